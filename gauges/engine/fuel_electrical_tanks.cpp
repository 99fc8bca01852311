// Fuel quantity: the single-tank gauges LFUEL and RFUEL with their virtual-cockpit copies VC_LFUEL and
// VC_RFUEL, and the two-tank FUEL whose needles follow the tanks smoothly. A readout switched on one gauge
// shows on every gauge of the same tank.
//
// Reads:  token 304 left tank, 303 right tank (gallons).
// Writes: LeftFuelReadoutOn, RightFuelReadoutOn; FuelLeftShown, FuelRightShown (FUEL's needles, each
//         update).
// Sends:  nothing.
// Mouse:  LFUEL and FUEL's left dial switch the left readout; RFUEL and FUEL's right dial the right one.
//         The virtual-cockpit copies answer no click.
#include "gauges/engine/engine_gauges.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine_instruments;

constexpr NeedleTable<2> kLeftTankTable{point(0, 9, 6), point(24, 46, 6)};
constexpr NeedleTable<2> kRightTankTable{point(0, 7, 4), point(24, 39, 5)};
constexpr NeedleTable<3> kFuelRightTable{point(0, 68, 11), point(10, 88, 12), point(13, 104, 12)};
constexpr NeedleTable<3> kFuelLeftTable{point(0, 4, 11), point(10, 26, 12), point(13, 41, 12)};

// FUEL's needles move the shown quantity on by a step each update.
template <double* Shown>
double PANEL_CALL smoothed_tank(NeedleElement* e) {
    *Shown = smoothed_fuel(*Shown, e->source.value);
    return *Shown;
}

// FUEL's readouts print what the needle shows, and give back the tank's own quantity.
template <double* Shown, int32_t* On>
double PANEL_CALL shown_tank_readout(StringElement* e) {
    readout(e, *On == 1, *Shown, kGallons);
    return e->tokens[0].value;
}

// The readouts print the raw quantity where the needle has reached its stop.
constexpr auto left_readout = flag_readout<unchanged, &state::LeftFuelReadoutOn, &kGallons>;
constexpr auto right_readout = flag_readout<unchanged, &state::RightFuelReadoutOn, &kGallons>;

// ---- records ----

constexpr Dial kLeftDial{0x5100, 0x5090, {29, 28}, 304, 0x5080, 24, 56, 24};
constexpr Dial kRightDial{0x5130, 0x5120, {25, 28}, 303, 0x5110, 24, 47, 20};
constexpr NeedleCallback kTankNeedle = needle_value<tank_needle>;

constinit auto lfuel_elements = dial_chain(&gauges::LFUEL, kLeftDial, kLeftTankTable, kTankNeedle, left_readout);
constinit auto vc_lfuel_elements =
    dial_chain(&gauges::VC_LFUEL, kLeftDial, kLeftTankTable, kTankNeedle, blank_readout<unchanged>);
constinit auto rfuel_elements = dial_chain(&gauges::RFUEL, kRightDial, kRightTankTable, kTankNeedle, right_readout);
constinit auto vc_rfuel_elements =
    dial_chain(&gauges::VC_RFUEL, kRightDial, kRightTankTable, kTankNeedle, blank_readout<unchanged>);

constexpr auto fuel_needle() { return needle(0x1290).pivot(1, 3).flags(0x4083).fails(kElectricFailure).rate(6); }
constexpr auto fuel_text() { return text().box(55, 22, 7).flags(0x7).fails(kElectricFailure).style(kReadoutStyle); }

constinit Elements fuel_elements{
    &gauges::FUEL,
    static_image(0x1280).flags(0x4002),
    fuel_needle().at(88, 41).token(303).table(kFuelRightTable).callback(smoothed_tank<&state::FuelRightShown>),
    fuel_needle().at(26, 41).token(304).table(kFuelLeftTable).callback(smoothed_tank<&state::FuelLeftShown>),
    fuel_text().at(65, 11).tokens(303).callback(shown_tank_readout<&state::FuelRightShown, &state::RightFuelReadoutOn>),
    fuel_text().at(5, 11).tokens(304).callback(shown_tank_readout<&state::FuelLeftShown, &state::LeftFuelReadoutOn>),
    icon(0x1300).at(0, 32).flags(0x3),
};

using mouse_flags::kClicks;

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto fuel_mouse_areas = mouse_list(whole_gauge(),
                                             area({0, 0, 52, 32}, "Fuel Quantity Left"),
                                             click({0, 0, 52, 32}, cursor::kHand, kClicks, toggle_readout<&state::LeftFuelReadoutOn>),
                                             end_area(),
                                             area({60, 0, 52, 32}, "Fuel Quantity Right"),
                                             click({0, 0, 52, 32}, cursor::kHand, kClicks, toggle_readout<&state::RightFuelReadoutOn>),
                                             end_area(),
                                             end_area());
// clang-format on

constinit auto lfuel_mouse_areas =
    readout_switch_mouse<&state::LeftFuelReadoutOn>(kEngineHelp, {0, 0, 56, 31}, "Fuel Quantity Left");
constinit auto rfuel_mouse_areas =
    readout_switch_mouse<&state::RightFuelReadoutOn>(kEngineHelp, {0, 0, 56, 31}, "Fuel Quantity Right");
constinit auto vc_lfuel_mouse_areas = help_only_mouse(kEngineHelp);
constinit auto vc_rfuel_mouse_areas = help_only_mouse(kEngineHelp);

}  // namespace

namespace gauges {

constinit GaugeHeader LFUEL = gauge_header("LFUEL", 56, lfuel_elements, lfuel_mouse_areas, ignore_service);
constinit GaugeHeader VC_LFUEL = gauge_header("VC_LFUEL", 56, vc_lfuel_elements, vc_lfuel_mouse_areas, ignore_service);
constinit GaugeHeader RFUEL = gauge_header("RFUEL", 47, rfuel_elements, rfuel_mouse_areas, ignore_service);
constinit GaugeHeader VC_RFUEL = gauge_header("VC_RFUEL", 47, vc_rfuel_elements, vc_rfuel_mouse_areas, ignore_service);
constinit GaugeHeader FUEL = gauge_header("FUEL", 114, fuel_elements, fuel_mouse_areas, ignore_service);

}  // namespace gauges
}  // namespace panel
