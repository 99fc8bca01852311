// A panel configuration laid out on the host: each window with its id, background and size in window
// pixels, each gauge of every module the file names placed on it and scaled the way the simulator scales a
// gauge to the width (and height) its line gives. Clicks in window pixels reach the topmost gauge that
// takes them, whichever module it is of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/panel/panel_config.h"

namespace host {

// Ids the host gives windows the module cannot name: virtual cockpits, and windows without an ident.
inline constexpr uint32_t kVcockpitIdBase = 0x10000;
inline constexpr uint32_t kUnnamedWindowIdBase = 0x20000;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

struct PanelGauge {
    std::string module, gauge;  // as the line names them; gauge is the module's first one when the line has none
    std::string label;          // the host's placement; "" when not placed (no such module or gauge)
    Rect rect;                  // in window pixels
    int own_w = 0, own_h = 0;   // the gauge's own size: its background bitmap's
    int line = 0;
};

struct PanelWindow {
    uint32_t id = 0;
    panelcfg::Window config;  // as the file gives it
    std::string background;   // path of the background bitmap, "" when none
    int w = 0, h = 0;         // window pixels
    bool sized = false;       // the file or the background gives the size (else the gauges' extent does)
    std::vector<PanelGauge> gauges;
};

// A gauge placed at (w, h) from its own (own_w, own_h): without w at its own size, with w alone keeping
// its aspect ratio.
Rect scaled_rect(int x, int y, int w, int h, int own_w, int own_h);

// The gauge's own size: its first element's bitmap, or 100 by 100 where it has none.
void own_size(Host& host, const Placement& p, int& w, int& h);

class PanelLayout {
  public:
    // Reads the file, loads every module it names beside the host's main module (from the main module's
    // folder), and places every gauge of them, in file order. Nullopt with `error` ("FILE:LINE: message")
    // for a file that does not read; what is wrong with the layout itself is in faults().
    static std::optional<PanelLayout> load(Host& host, const std::string& path, std::string& error);
    // Places the gauges again on a host whose modules were reloaded or replaced (after `module NAME`),
    // loading beside its main module those the file names that it lacks.
    void place(Host& host);
    // "FILE:LINE: message" for each: a background that does not read, a module that is not beside the
    // main one or does not load, a gauge its module lacks, a gauge outside its window.
    const std::vector<std::string>& faults() const { return faults_; }
    // The modules the file names that are loaded or beside the main one, in the order first named.
    const std::vector<std::string>& modules() const { return modules_; }

    const std::string& path() const { return config_.path; }
    const std::vector<PanelWindow>& windows() const { return windows_; }
    const PanelWindow* window(uint32_t id) const;
    std::size_t placed() const;
    // The name of the host's main module (its file name without folder and extension).
    static std::string module_name(Host& host);

    struct Hit {
        const PanelGauge* gauge = nullptr;  // nullptr: no gauge there takes the click
        int x = 0, y = 0;                   // in the gauge's own pixels
        MouseResult result;
    };
    // A click at (x, y) in window pixels: the gauges under it, topmost first, until one's mouse areas take it.
    Hit click(Host& host, uint32_t window, int x, int y, uint32_t flags) const;

  private:
    std::string where(int line) const { return config_.path + ":" + std::to_string(line) + ": "; }
    panelcfg::Config config_;
    std::vector<PanelWindow> windows_;
    std::vector<std::string> file_faults_;  // what the file itself gets wrong, found once on loading
    std::vector<std::string> faults_;
    std::vector<std::string> modules_;
    std::vector<int> module_lines_;  // the line that first names each of modules_
};

// The module file beside `loaded` (same folder and extension) for a module name; "" when none is there.
std::string module_beside(const std::string& loaded, const std::string& name);

}  // namespace host
