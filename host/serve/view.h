// The panel as the server shows it: each module loaded in a host, its gauges placed on the windows of the
// panel file as the host lays them out, and what the page needs to draw it. Everything here runs on the
// frame loop's thread.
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
#include "host/panel/layout.h"
#include "host/serve/protocol.h"

namespace serve {

struct Spot {
    std::size_t module = 0;  // which of the host's modules the gauge is of (its pictures are that module's)
    std::string label;       // the placement's label
    host::Rect rect;         // in window pixels
    int own_w = 0, own_h = 0;
};

struct WindowView {
    uint32_t id = 0;
    std::string title;
    int w = 1, h = 1;
    std::string background;    // the bitmap file, "" when none
    std::vector<Spot> gauges;  // drawing order: the file's, whatever the module
};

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
    // The windows are the panel file's 2D windows, in its order, as laid out on `host`.
    View(host::Host& host, host::PanelLayout layout, int fps = 18);

    // The description of every window and element, as JSON.
    std::string scene_json() const;
    // Every element's state now (and which windows are open), as JSON, into `out`.
    void frame_json(uint64_t frame, std::string& out) const;
    // A module's bitmap as a PNG, pure black see-through when `transparent`.
    std::optional<std::string> bitmap_png(std::size_t module, uint32_t id, bool transparent) const;
    // A window's background as a PNG at the bitmap's own size.
    std::optional<std::string> background_png(uint32_t window) const;
    // The window as the renderer draws it.
    bool render(uint32_t window, const std::string& png, std::string& error) const;

    // A message of one page; `reply` gets what goes back to that page only ("" for nothing).
    void handle(const Message& m, Pointer& pointer, std::string& reply);
    // Per timed frame: held knobs and wheels repeat.
    void repeat(Pointer& pointer);
    const std::vector<WindowView>& windows() const { return windows_; }

  private:
    struct Hit {
        const Spot* spot = nullptr;
        host::Placement* p = nullptr;
        int32_t x = 0, y = 0;  // in the gauge's own pixels
    };
    Hit hit(uint32_t window, int32_t x, int32_t y);
    const Spot* spot_of(uint32_t window, const std::string& label) const;
    void set(Quantity q, double value);
    std::pair<int32_t, int32_t> own(const Spot& s, int32_t x, int32_t y) const;

    // The size of a bitmap, read once.
    std::pair<int, int> bitmap_size(std::size_t module, uint32_t id) const;
    host::Module* module_at(std::size_t i) const;

    host::Host& host_;
    host::PanelLayout layout_;
    int repeat_delay_ = 7, repeat_every_ = 3;  // frames before a held knob clicks again, then between clicks
    std::vector<WindowView> windows_;
    mutable std::map<std::pair<std::size_t, uint32_t>, std::pair<int, int>> sizes_;
};

// Text for a JSON string: quotes, backslashes and control bytes escaped, Windows-1252 readouts in UTF-8.
void append_json_string(std::string& out, const std::string& text);

}  // namespace serve
