// The panel file on the host: `panel FILE` loads every module it names beside the main one and lays out
// their gauges; with a panel, `click WINDOW X Y BUTTON` clicks in window pixels and `render WINDOW FILE.png`
// draws the window as laid out. Without one, both keep their gauge-by-gauge meaning. `module NAME` makes
// NAME the main module and lays the whole panel out again around it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/format.h"
#include "host/panel/layout.h"
#include "host/render/render.h"
#include "host/scenario/scenario.h"

namespace host {
namespace {

std::string describe(const PanelLayout::Hit& hit) {
    if (hit.gauge == nullptr) return "no gauge takes it";
    std::string s = hit.gauge->label + " at " + std::to_string(hit.x) + "," + std::to_string(hit.y) + ": area " +
                    std::to_string(hit.result.record);
    if (!hit.result.by_callback && hit.result.key_event != 0) s += " sends " + format_hex(hit.result.key_event);
    return s;
}

std::string placed_text(const PanelLayout& layout) {
    std::size_t gauges = 0, waiting = 0;
    for (const PanelWindow& w : layout.windows())
        for (const PanelGauge& g : w.gauges) (g.label.empty() ? waiting : gauges) += 1;
    std::string s = std::to_string(layout.windows().size()) + " windows, " + std::to_string(gauges) + " gauges placed";
    if (waiting > 0) s += ", " + std::to_string(waiting) + " of other modules";
    return s;
}

// The first fault of a layout is a script error: a scenario runs only on a panel that lays out whole.
void require_whole(Command& c, const PanelLayout& layout) {
    if (!layout.faults().empty()) c.fail(layout.faults().front());
}

bool names_window(const Command& c) { return parse_number(c.arg(0)).has_value(); }

// The command as the other groups define it, to fall back on.
CommandDef built_in(Runner& r, const char* name) {
    const CommandDef* def = r.command(name);
    if (def != nullptr) return *def;
    return {0, SIZE_MAX, [name](Command& c) { c.fail(std::string("no ") + name + " in this host"); }};
}

}  // namespace

void add_panel_commands(Runner& r) {
    r.add_command("panel", {1, 1, [&r](Command& c) {
                                std::filesystem::path file(c.arg(0));
                                if (file.is_relative()) file = std::filesystem::path(r.script_folder()) / file;
                                std::string error;
                                std::optional<PanelLayout> layout = PanelLayout::load(c.host(), file.string(), error);
                                if (!layout) c.fail(error);
                                require_whole(c, *layout);
                                c.result(c.arg(0) + ": " + placed_text(*layout));
                                r.set_panel(std::move(layout));
                            }});

    const CommandDef gauge_click = built_in(r, "click");
    r.add_command("click", {4, 4, [&r, gauge_click](Command& c) {
                                PanelLayout* panel = r.panel();
                                if (panel == nullptr || !names_window(c)) return gauge_click.run(c);
                                const uint32_t w = c.window(0);
                                const auto x = static_cast<int>(c.integer(1, INT32_MIN, INT32_MAX));
                                const auto y = static_cast<int>(c.integer(2, INT32_MIN, INT32_MAX));
                                const uint32_t flags = c.button(3);
                                if (!c.host().window_open(w)) return c.result("window " + c.arg(0) + " is closed");
                                c.result(describe(panel->click(c.host(), w, x, y, flags)));
                            }});

    const CommandDef contact_sheet = built_in(r, "render");
    r.add_command("render",
                  {2, 2, [&r, contact_sheet](Command& c) {
                       PanelLayout* panel = r.panel();
                       const PanelWindow* w =
                           panel != nullptr && names_window(c) ? panel->window(c.window(0)) : nullptr;
                       if (w == nullptr) return contact_sheet.run(c);
                       if (!renderer_available()) return c.skip();
                       std::string file = c.arg(1);
                       const std::string& dir = r.options().render_dir;
                       if (!dir.empty() && !file.empty() && file[0] != '/') file = dir + "/" + file;
                       std::string error;
                       if (!render_panel_window(c.host(), *w, file, error)) c.fail(error);
                       c.result("wrote " + c.arg(1) + " (" + std::to_string(w->w) + "x" + std::to_string(w->h) + ")");
                   }});

    const CommandDef load_module = built_in(r, "module");
    r.add_command("module", {1, 1, [&r, load_module](Command& c) {
                                 load_module.run(c);
                                 PanelLayout* panel = r.panel();
                                 if (panel == nullptr) return;
                                 panel->place(c.host());
                                 require_whole(c, *panel);
                                 c.more_lines("panel: " + placed_text(*panel));
                             }});
}

}  // namespace host
