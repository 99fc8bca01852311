// Scenario lines that drive or observe the platform under the module. The simulated platform lets the host
// set them; on Windows the real platform does not, and these lines print as skipped.
#include "host/render/render.h"
#include "host/scenario/scenario.h"
#include "host/scenario/sound_commands.h"
#if !defined(_WIN32)
#include "platform/sim/control.h"
#endif

namespace host {

void add_platform_commands(Runner& r) {
    r.add_command("key", {2, 2, [](Command& c) {
                              [[maybe_unused]] const auto vk = static_cast<int>(c.integer(0, 0, 255));
                              const std::string& state = c.arg(1);
                              if (state != "down" && state != "up") c.fail("key VK down|up");
#if defined(_WIN32)
                              c.skip();
#else
                             platform::sim::set_key_down(vk, state == "down");
                             c.result("key " + c.arg(0) + " " + state);
#endif
                          }});
    // render GAUGE|WINDOW FILE.png: a picture of what the gauge or panel window shows now; a relative FILE
    // lands in the render folder when one is given.
    r.add_command("render", {2, 2, [&r](Command& c) {
                                 const std::string& what = c.arg(0);
                                 const bool window = parse_number(what).has_value();
                                 const Placement* gauge = window ? nullptr : &c.gauge(0);
                                 if (window) (void)c.window(0);
                                 if (!renderer_available()) return c.skip();
                                 std::string file = c.arg(1);
                                 const std::string& dir = r.options().render_dir;
                                 if (!dir.empty() && !file.empty() && file[0] != '/') file = dir + "/" + file;
                                 std::string error;
                                 const bool ok = window ? render_window(c.host(), c.window(0), file, error)
                                                        : render_gauge(c.host(), *gauge, file, error);
                                 if (!ok) c.fail(error);
                                 c.result("wrote " + c.arg(1));
                             }});
    add_sound_commands(r);
}

}  // namespace host
