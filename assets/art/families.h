// The one thing the records cannot say: how each family of instruments looks.
#pragma once

#include <cstdint>
#include <span>

namespace art {

struct Style {
    uint32_t plate;  // 0xRRGGBB of the panel around the instrument
    uint32_t face;   // dial face
    uint32_t marks;  // scale marks and labels
    uint32_t needle;
    bool bezel = false;  // an avionics face: a dark bezel with a raised edge round the plate
};

const Style& style_of(const char* gauge_name);

// Where a scale mark sits: at the table's point, at the opposite end of the needle (the other wing tip of
// a turn coordinator's aircraft), or at both.
enum class Side { kTable, kOpposite, kBoth };

struct Mark {
    double value;
    const char* text;  // printed instead of the value; "" for a bare tick
    Side side = Side::kTable;
};

// How a dial's scale reads where the table's values alone would not.
struct Scale {
    double divisor = 0;       // table values are divided by this before printing; 0: 100 from 500 up, else 1
    bool magnitude = false;   // print the value without its sign (a scale that reads the same up and down)
    int minor = 0;            // minor ticks between two labelled ones
    bool marks_only = false;  // only the marks below, nothing printed from the table
    std::span<const Mark> marks;
    double fill = 0;               // the face's diameter as a share of the background's smaller side; 0: from the table
    bool ends_only = false;        // print the two ends of the scale only
    const char* legend = nullptr;  // printed on the face
    double legend_y = 0.42;        // where, in the scale's reach below the hub (negative: above)
};

Scale scale_of(const char* gauge_name);

// How a needle picture is drawn where one plain full-length needle would not read: hands of different
// lengths on one dial, bugs that only mark the rim, an aircraft symbol.
enum class Hand { kBlade, kPointer, kBug, kWings };

struct HandLook {
    Hand hand = Hand::kBlade;
    double length = 1.0;  // of the reach the picture's size gives
    double width = 1.0;
    uint32_t colour = 0;  // 0: the family's needle colour
};

HandLook hand_of(uint32_t picture_id);

// The legend printed on or beside a control, found by the tooltip its mouse area carries; "" for none.
const char* control_label(const char* tooltip);

}  // namespace art
