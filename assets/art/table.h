// What every picture of the panel is and shows, by bitmap id: the one thing the records cannot say.
// Geometry (sizes, pivots, positions) keeps coming from the records; this table gives the kind of
// picture, its legend or placard, the position each image of a strip shows, and a lamp's colour.
#pragma once

#include <cstdint>
#include <span>

namespace art {

enum class Role {
    kFace,      // a gauge background
    kPlate,     // a further fixed picture: a lower bezel, a window frame, a lubber line
    kBezel,     // a frame whose opening shows the instrument beneath
    kSpot,      // a click spot: nothing to see
    kNeedle,    // a hand or pointer
    kBug,       // a marker that rides the rim
    kWings,     // a miniature aircraft that turns
    kCard,      // a disc turning about its centre
    kRing,      // a bank ring turning about its centre
    kHorizon,   // an attitude sphere
    kBall,      // a slip ball sliding in its tube
    kCover,     // an instrument cover over the whole dial
    kLamp,      // a lens, dark or lit
    kFlag,      // a warning or TO/FROM flag
    kButton,    // a push button cap, unlit or lit
    kSwitch,    // a two-position switch, one image per position
    kToggle,    // a switch in one position, one picture
    kSelector,  // a rotary selector, one image per position
    kKnob,      // a turning knob
    kPushPull,  // a push-pull control in one position
    kValve,     // a fuel valve handle in one position
    kLever,     // a lever or handle in one position
    kDoor,      // a lid or door, open
    kWheel,     // a trim wheel in one frame of its turning
    kSlider,    // a lever knob or pointer sliding along a slot
    kStrip,     // a moving image sliding through its window
    kDrum,      // a counter drum: the digits 0-9 and 0 again
    kDigit,     // one digit of a code or frequency wheel, image i showing the digit i
};

struct Art {
    uint32_t id;
    Role role;
    const char* shows;  // what the picture shows: its legend, placard or position
    uint32_t colour;    // 0xRRGGBB: a lamp's or flag's lit colour, a bug's paint; 0 for none
    // The picture's size (a strip's window, a background's least size) where the records leave it open;
    // 0 to take it from the records.
    int w = 0, h = 0;
};

// A marking on a dial, in the units of its needle's table: a coloured arc from `from` to `to`, or a
// red line where the two are equal. Keyed by the dial's face and the token its needle shows, so the two
// scales of a dial that carries two needles keep theirs apart.
enum class Band { kWhite, kGreen, kYellow, kRed };

struct Range {
    uint32_t face;
    uint32_t token;
    Band band;
    double from, to;
};

// The entry of a bitmap, or nullptr for one the table does not know.
const Art* art_of(uint32_t id);
std::span<const Art> art_table();
std::span<const Range> range_table();
const char* role_name(Role r);

}  // namespace art
