// Outside air temperature OAT (needle in degrees C, Celsius and Fahrenheit readouts) and the suction gauge
// VACUUM.
//
// Reads:  token 341 outside air temperature (degrees C), 353 suction (inches of mercury).
// Writes: OatReadoutOn.
// Sends:  nothing.
// Mouse:  OAT: any click on the dial switches both readouts. VACUUM: a tooltip only.
#include "gauges/engine/engine_gauges.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine_instruments;

// Degrees C; the needle's stop at -50 lies below the first mark.
constexpr NeedleTable<11> kOatTable{
    point(-40, 18, 61), point(-30, 12, 46), point(-20, 11, 29), point(-10, 20, 16), point(0, 35, 7),   point(10, 51, 5),
    point(20, 68, 11),  point(30, 79, 26),  point(40, 81, 43),  point(50, 76, 59),  point(60, 63, 72),
};

// Inches of mercury.
constexpr NeedleTable<4> kVacuumTable{point(0, 0, 31), point(4, 8, 16), point(5, 24, 7), point(6, 41, 14)};

// Both readouts give back the raw temperature.
double PANEL_CALL oat_fahrenheit(StringElement* e) {
    const double celsius = e->tokens[0].value;
    readout(e, state::OatReadoutOn == 1, fahrenheit_from_celsius(celsius), kOatF);
    return celsius;
}

double PANEL_CALL oat_celsius(StringElement* e) {
    return readout(e, state::OatReadoutOn == 1, e->tokens[0].value, kOatC);
}

int32_t PANEL_CALL toggle_oat_readout(Point*, uint32_t) {
    state::OatReadoutOn = negated_readout(state::OatReadoutOn);
    return 0;
}

// ---- records ----

constexpr auto oat_text() { return text().box(91, 31, 7).flags(0x7).tokens(341).style(kReadoutStyle); }

constinit Elements oat_elements{
    &gauges::OAT,
    static_image(0x5530).flags(0x1),
    needle(0x5540).at(46, 38).pivot(33, 7).flags(0x4083).rate(0).token(341).table(kOatTable).callback(
        needle_value<oat_needle>),
    oat_text().at(0, 40).callback(oat_fahrenheit),
    oat_text().at(0, 20).callback(oat_celsius),
};

constinit Elements vacuum_elements{
    &gauges::VACUUM,
    static_image(0x1150).flags(0x4001),
    needle(0x1160)
        .at(24, 31)
        .pivot(8, 4)
        .flags(0x4083)
        .rate(6)
        .token(353)
        .table(kVacuumTable)
        .callback(needle_value<unchanged>),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto oat_mouse_areas = mouse_list(whole_gauge("Outside Air Temperature"),
                                            click({17, 17, 60, 60}, cursor::kHand, mouse_flags::kClicks, toggle_oat_readout),
                                            end_area());
constinit auto vacuum_mouse_areas = mouse_list(whole_gauge(),
                                               area({0, 0, 49, 49}, "Vacuum Gauge"),
                                               end_area(),
                                               end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader OAT = gauge_header("OAT", 93, oat_elements, oat_mouse_areas, ignore_service);
constinit GaugeHeader VACUUM = gauge_header("VACUUM", 33, vacuum_elements, vacuum_mouse_areas, ignore_service);

}  // namespace gauges
}  // namespace panel
