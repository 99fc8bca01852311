// Scenario lines that drive or observe the platform under the module. The simulated platform lets the host
// set them; on Windows the real platform does not, and these lines print as skipped.
#include "host/scenario.h"
#include "host/sound_commands.h"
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
    add_sound_commands(r);
}

}  // namespace host
