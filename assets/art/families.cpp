// How each family looks: colours by gauge name, scales and hands that read otherwise than plainly. A new
// gauge needs nothing here; it gets its family's colours by its name, or the default.
#include "assets/art/families.h"

#include <cstring>
#include <string_view>

namespace art {
namespace {

constexpr Style kFlight{0x3C3E42, 0x141414, 0xF0F0F0, 0xFFFFFF};
constexpr Style kEngine{0x3C3E42, 0x181818, 0xE8E8E8, 0xFFFFFF};
constexpr Style kRadio{0x26282B, 0x101010, 0xC8C8C8, 0xFFFFFF, true};
constexpr Style kControl{0x55585D, 0x2A2A2A, 0xE0E0E0, 0xF0F0F0};

struct Family {
    const char* prefix;
    const Style* style;
};

constexpr Family kFamilies[] = {
    {"KING_", &kRadio},    {"COLLINS_", &kRadio},  {"BENDIX_", &kRadio},   {"CESSNA_", &kRadio},
    {"AP", &kRadio},       {"NAVOMATIC", &kRadio}, {"RADIOMSTR", &kRadio}, {"NAVGPS", &kRadio},
    {"TACH", &kEngine},    {"VC_TACH", &kEngine},  {"DIGITACH", &kEngine}, {"MAP", &kEngine},
    {"VC_MAP", &kEngine},  {"EGT", &kEngine},      {"OIL", &kEngine},      {"VC_OIL", &kEngine},
    {"CHT", &kEngine},     {"VC_CHT", &kEngine},   {"FPRESS", &kEngine},   {"TIT", &kEngine},
    {"AMPS", &kEngine},    {"VC_AMPS", &kEngine},  {"VACUUM", &kEngine},   {"FUEL", &kEngine},
    {"LFUEL", &kEngine},   {"RFUEL", &kEngine},    {"VC_LFUEL", &kEngine}, {"VC_RFUEL", &kEngine},
    {"HOBBS", &kEngine},   {"OAT", &kEngine},      {"Alt", &kFlight},      {"VC_", &kFlight},
    {"ASI", &kFlight},     {"VSI", &kFlight},      {"TURN", &kFlight},     {"ADI", &kFlight},
    {"DG", &kFlight},      {"VOR", &kFlight},      {"ADF_IND", &kFlight},  {"CLOCK", &kFlight},
    {"COMPASS", &kFlight},
};

// Scales that read otherwise than their table's values.
constexpr Mark kTurnMarks[] = {
    {0, "", Side::kBoth},     {-546, "L", Side::kOpposite},  // standard rate left: the left wing tip down
    {-546, "", Side::kTable}, {546, "R", Side::kTable},     {546, "", Side::kOpposite},
};
constexpr Mark kClockMarks[] = {{0, "12"}};
// A course indicator's deviation scale: five dots either side of centre over the needles' full swing
// (127 either way), the centre one larger; no numbers, as on the real instrument.
constexpr Mark kDeviationDots[] = {
    {-127, ""}, {-101.6, ""}, {-76.2, ""}, {-50.8, ""}, {-25.4, ""}, {0, ""},
    {25.4, ""}, {50.8, ""},   {76.2, ""},  {101.6, ""}, {127, ""},
};

struct NamedScale {
    const char* gauge;
    Scale scale;
};

// The main instruments' faces fill their cases as real ones do, so that placed at one width they look
// one size whatever their needle tables' reach.
constexpr double kMainFace = 0.9;

const NamedScale kScales[] = {
    {"Alt", {100, false, 4, false, {}}},
    {"VC_ALT", {100, false, 4, false, {}}},
    {"Alt2", {100, false, 4, false, {}}},
    {"VSI", {100, true, 4, false, {}, kMainFace, false, "FT/MIN x100"}},
    {"ASI", {1, false, 1, false, {}, kMainFace, false, "KNOTS"}},
    {"VC_ASI", {1, false, 1, false, {}, kMainFace, false, "KNOTS"}},
    {"MAPRG", {1, false, 1, false, {}, 0, false, "IN HG     GPH"}},
    {"MAP", {1, false, 1, false, {}, 0, false, "MAN PRESS"}},
    {"TACH", {0, false, 1, false, {}, 0, false, "RPM x100", -0.4}},
    {"TACHRG", {0, false, 1, false, {}, 0, false, "RPM x100", -0.4}},
    {"TURN", {1, false, 0, true, kTurnMarks}},
    {"CLOCK", {1, false, 4, false, kClockMarks}},
    {"TIT", {0, false, 0, false, {}, 0, false, "TIT"}},
    {"TIT2", {0, false, 0, false, {}, 0, false, "TIT"}},
    {"EGT", {100, false, 1, false, {}, 0, true}},
    {"VOR1", {1, false, 0, true, kDeviationDots}},
    {"VOR2", {1, false, 0, true, kDeviationDots}},
    {"VC_VOR1", {1, false, 0, true, kDeviationDots}},
    {"VC_VOR2", {1, false, 0, true, kDeviationDots}},
};

// Needles that are not one plain full-length hand.
struct NamedHand {
    uint32_t id;
    HandLook look;
};

constexpr NamedHand kHands[] = {
    {0x1710, {Hand::kBlade, 1.0, 0.8, 0}},          // altimeter: hundreds, long and slim
    {0x1700, {Hand::kBlade, 0.62, 1.6, 0}},         // thousands, short and wide
    {0x1720, {Hand::kPointer, 0.97, 0.5, 0}},       // ten thousands, a thin hand with a rim pointer
    {0x1730, {Hand::kBug, 1.0, 1.0, 0x30C040}},     // green bug
    {0x1750, {Hand::kBug, 1.0, 1.0, 0xF08020}},     // orange bug
    {0x1740, {Hand::kBug, 1.0, 1.0, 0xF0D020}},     // yellow bug
    {0x1830, {Hand::kWings, 1.0, 1.0, 0}},          // turn coordinator aircraft
    {0x4050, {Hand::kBlade, 0.6, 1.6, 0}},          // clock: hours
    {0x4070, {Hand::kBlade, 1.0, 0.45, 0xE04020}},  // seconds
};

// Legends of the controls, by their tooltips.
struct Legend {
    const char* tooltip;
    const char* text;
};

constexpr Legend kLegends[] = {
    // audio panel
    {"Com Both Select Button", "BOTH"},
    {"Com1 Select Button", "COM 1"},
    {"Com2 Select Button", "COM 2"},
    {"Nav1 Select Button", "NAV 1"},
    {"Nav2 Select Button", "NAV 2"},
    {"DME Select Button", "DME"},
    {"Marker Beacons Select Button", "MKR"},
    {"ADF Select Button", "ADF"},
    {"Telephone Select Button", "TEL"},
    {"Test Beacon Lights Button", "TEST"},
    // nav/coms, ADF, DME, transponders
    {"Power Switch", "PWR"},
    {"Transfer Com1 Frequency Button", "COM <>"},
    {"Transfer Nav1 Frequency Button", "NAV <>"},
    {"Transfer Com2 Frequency Switch", "COM <>"},
    {"Transfer Nav2 Frequency Switch", "NAV <>"},
    {"Set Com1 Whole Frequency", "COM"},
    {"Set Com2 Whole Frequency", "COM"},
    {"Set Nav1 Whole Frequency", "NAV"},
    {"Set Nav2 Whole Frequency", "NAV"},
    {"ANT/ADF Mode Button", "ADF"},
    {"BFO Button", "BFO"},
    {"Frequency Transfer Button", "FRQ"},
    {"Flight Timer/Elapsed Timer Select Button", "FLT/ET"},
    {"FT/ET Start/Reset Button", "SET/RST"},
    {"Nav Selector Switch", "N1 R N2"},
    {"RMT Function Switch", "RMT"},
    {"Ident Switch", "IDT"},
    {"Test Switch", "TST"},
    {"ADF test", "TEST"},
    {"Mode Selector Knob", "MODE"},
    {"Band Selector Knob", "BAND"},
    {"Function Selector Knob", "OFF SBY ON ALT"},
    // autopilots
    {"Autopilot On/Off Rocker Switch", "AP"},
    {"Autopilot Heading Hold Switch", "HDG"},
    {"Autopilot Nav Hold Switch", "NAV"},
    {"Autopilot Approach Switch", "APR"},
    {"Autopilot Backcourse Switch", "REV"},
    {"Master Switch", "ON"},
    {"Heading Select", "HDG SEL"},
    {"Nav Intercept", "NAV INT"},
    {"Nav Track", "NAV TRK"},
    {"Hi Sensitivity", "HI SENS"},
    {"Back Course", "BACK CRS"},
};

}  // namespace

const char* control_label(const char* tooltip) {
    const std::string_view t = tooltip != nullptr ? tooltip : "";
    for (const Legend& l : kLegends)
        if (t == l.tooltip) return l.text;
    return "";
}

Scale scale_of(const char* name) {
    const std::string_view n = name != nullptr ? name : "";
    for (const NamedScale& s : kScales)
        if (n == s.gauge) return s.scale;
    return {};
}

HandLook hand_of(uint32_t id) {
    for (const NamedHand& h : kHands)
        if (h.id == id) return h.look;
    return {};
}

const Style& style_of(const char* name) {
    const std::string_view n = name != nullptr ? name : "";
    for (const Family& f : kFamilies)
        if (n.starts_with(f.prefix)) return *f.style;
    return kControl;
}

}  // namespace art
