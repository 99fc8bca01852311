// The panel as the server shows it: the module loaded in a host, its gauges placed on the windows of a
// panel configuration, and what the page needs to draw it. Everything here runs on the frame loop's thread.
//
// The page gets each picture once (`bitmap_png`) and a description of every window and element (`scene`),
// then per frame only each element's state (`frame_json`): shown or not, the picture, the needle's turn, the
// slider's or strip's offset, the sprite's move and turn, the text. The page composes them on a canvas with
// the renderer's rules (host/render.cpp), so its picture and a `render` of the same frame agree.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/serve/protocol.h"

namespace serve {

struct Spot {
    std::string label;  // the placement's label in the host
    int x = 0, y = 0, w = 0, h = 0;
};

struct WindowView {
    uint32_t id = 0;
    std::string title;
    int w = 1, h = 1;
    std::vector<Spot> gauges;  // drawing order
};

// A panel configuration's windows and the gauges of `module_stem` on them (other modules' lines are left
// out), in file order. Gauge names the module does not have are skipped.
struct PanelConfig {
    struct Window {
        uint32_t id = 0;
        std::string title;
        std::vector<std::string> gauges;
    };
    std::vector<Window> windows;
};
std::optional<PanelConfig> read_panel_config(const std::string& path, const std::string& module_stem,
                                             std::string& error);

// What one page's pointer is doing: the area a held button reaches until it lets go.
struct Pointer {
    bool held = false;
    bool right = false;
    std::string label;  // placement
    int record = -1;
    int32_t origin_x = 0, origin_y = 0;  // the area's corner in gauge pixels
    int32_t where_x = 0, where_y = 0;    // the press inside the area
    uint32_t repeat_flags = 0;           // a held knob or wheel clicks again while held
    int repeat_in = 0;                   // frames until the next repeat
};

class View {
  public:
    explicit View(host::Host& host) : host_(host) {}

    // Places the configured gauges and lays the windows out as the renderer does.
    void place(const PanelConfig& config);

    // The description of every window and element, as JSON.
    std::string scene_json() const;
    // Every element's state now (and which windows are open), as JSON, into `out`.
    void frame_json(uint64_t frame, std::string& out) const;
    // The module's bitmap as a PNG, pure black see-through when `transparent`.
    std::optional<std::string> bitmap_png(uint32_t id, bool transparent) const;

    // A message of one page; `reply` gets what goes back to that page only ("" for nothing).
    void handle(const Message& m, Pointer& pointer, std::string& reply);
    // Per frame: held knobs and wheels repeat.
    void repeat(Pointer& pointer);

    const std::vector<WindowView>& windows() const { return windows_; }

  private:
    struct Hit {
        host::Placement* p = nullptr;
        int32_t x = 0, y = 0;  // in gauge pixels
    };
    Hit hit(uint32_t window, int32_t x, int32_t y);
    void set(Quantity q, double value);

    // The size of a bitmap, read once.
    std::pair<int, int> bitmap_size(uint32_t id) const;

    host::Host& host_;
    std::vector<WindowView> windows_;
    mutable std::map<uint32_t, std::pair<int, int>> sizes_;
};

// Text for a JSON string: quotes, backslashes and control bytes escaped, Windows-1252 readouts in UTF-8.
void append_json_string(std::string& out, const std::string& text);

}  // namespace serve
