// The simulator's panel configuration file (panel.cfg): its windows, their backgrounds and sizes, and the
// gauges placed on each. Only the file is read here; which modules and gauges exist is the host's to check.
// Depends on nothing else of the host, so tools that draw or lay out panels can link it alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace panelcfg {

struct GaugeLine {              // gaugeNN=module!GAUGE, x, y[, w[, h]]
    int number = 0;             // NN
    std::string module, gauge;  // gauge "" when the line names a module only: its first gauge
    int x = 0, y = 0;
    int w = 0, h = 0;  // 0 when not given: the host uses the bitmap's size / keeps the aspect ratio
    int line = 0;      // line in the file, for messages
};

struct Window {  // [WindowNN] or [VcockpitNN]
    int number = 0;
    bool vcockpit = false;
    std::string title;             // from [Window Titles]
    std::string file;              // background bitmap (file=), "" when none
    int size_w = 0, size_h = 0;    // size_mm=W[,H], the panel's design size in pixels; size_h 0 when only W is given
    int pixel_w = 0, pixel_h = 0;  // pixel_size=W,H of a virtual-cockpit texture
    std::string texture;           // texture= of a virtual cockpit: the model's surface the gauges draw on
    int ident = -1;                // numeric id the module opens/closes (ident=NN, or a known name such as MAIN_PANEL)
    bool visible = false;
    int position = -1;                                             // 0 to 8, -1 when not given
    std::optional<std::array<double, 2>> window_size, window_pos;  // fractions of the screen, where given
    std::vector<GaugeLine> gauges;                                 // file order = draw order
    int line = 0;
};

struct Config {
    std::string path;
    std::vector<Window> windows;  // [WindowNN] in title order, then [VcockpitNN] in file order
};

// Parses the file; on error returns nullopt and sets error to "FILE:LINE: message".
std::optional<Config> parse(const std::string& path, std::string& error);
// The same for text already read; `path` names it in messages.
std::optional<Config> parse_text(const std::string& text, const std::string& path, std::string& error);

// The id of a named ident (MAIN_PANEL is 0), nullopt for a name the simulator does not know.
std::optional<int> ident_of_name(const std::string& name);

}  // namespace panelcfg
