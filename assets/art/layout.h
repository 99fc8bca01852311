// Which pictures a module names and how large each must be, worked out from the module's own records:
// element positions, pivots, nonlinearity tables, icon image counts, string boxes and mouse boxes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/art/table.h"
#include "framework/records.h"

namespace art {

// The cursor a mouse record names over a knob.
constexpr int kKnobCursor = 1;

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Picture {
    uint32_t id = 0;
    int w = 0, h = 0;
    Role role = Role::kPlate;
    bool transparent = false;
    int frame = 0, frames = 1;  // icon image i of n
    int pivot_x = 0, pivot_y = 0;
    bool up = false;  // a hand without a table: drawn pointing up, turned by its value in degrees
    bool strip_x = false, strip_y = false;
    const panel::GaugeHeader* gauge = nullptr;
    const panel::ElementHeader* element = nullptr;
};

// A gauge as the walk found it.
struct Gauge {
    const panel::GaugeHeader* header = nullptr;
    std::vector<const panel::ElementHeader*> chain;
    std::vector<Box> areas;  // mouse boxes in background pixels, empty boxes left out
    std::vector<int> cursors;
    std::vector<std::string> tips;  // each box's tooltip, or its parent's; "" without one
    int w = 0, h = 0;               // background size
    bool placeholder = false;
};

// The element chain from the root, and the mouse boxes with children moved to their parent's origin.
std::vector<const panel::ElementHeader*> chain_of(const panel::GaugeHeader* g);
void mouse_boxes(const panel::GaugeHeader* g, std::vector<Box>& boxes, std::vector<int>& cursors,
                 std::vector<std::string>& tips);

// A round dial the records imply: a needle's pivot and the reach of its table, with the rim beyond it.
struct Disc {
    double x = 0, y = 0, reach = 0, radius = 0;
};
std::vector<Disc> discs_of(const Gauge& g);

// A digit wheel's picture: as wide as the closest pitch of its row allows, so neighbours never overlap.
Box digit_size(const Gauge& g, const panel::ElementHeader* e);

// The gauges of a module loaded for the walk (a build without pictures), in catalogue order; empty with
// `error` set when it does not load or exports no Linkage. The module stays loaded: the headers live in it.
std::vector<Gauge> gauges_of_module(const std::string& path, std::string& error);

// Writes `bytes` to `path` unless the file already holds them, so an unchanged picture keeps its time
// and the build does not redo what depends on it.
bool write_if_changed(const std::string& path, const std::string& bytes);

// Every picture the gauges name, by resource id; each gauge with its background size.
std::map<uint32_t, Picture> lay_out(std::vector<Gauge>& gauges);

}  // namespace art
