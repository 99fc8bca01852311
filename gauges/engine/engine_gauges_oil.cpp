// Oil gauges: the combined OIL (temperature left, pressure right), the single OILTEMP and OILPRESS and their
// virtual-cockpit copies VC_OILTEMP and VC_OILPRESS. A readout switched on one gauge shows on every gauge of
// the same quantity.
//
// Reads:  token 416 oil temperature (degrees Rankine), 148 oil pressure (29789 is 100 PSI).
// Writes: OilTempReadoutOn, OilPressReadoutOn.
// Sends:  nothing.
// Mouse:  OILTEMP and OIL's left dial switch the temperature readout; OILPRESS and OIL's right dial the
//         pressure readout. The virtual-cockpit copies answer no click.
#include "gauges/engine/engine_gauges.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine_instruments;

constexpr NeedleTable<2> kOilTempTable{point(0, 7, 11), point(245, 41, 12)};
constexpr NeedleTable<3> kOilPressTable{point(0, 65, 13), point(17873, 89, 10), point(29789, 106, 11)};
constexpr NeedleTable<2> kOilTempSingleTable{point(0, 11, 4), point(245, 42, 5)};
constexpr NeedleTable<3> kOilPressSingleTable{point(0, 3, 6), point(17873, 33, 7), point(29789, 47, 7)};

constexpr auto oil_temp_readout = flag_readout<oil_temperature, &state::OilTempReadoutOn, &kDegreesF>;
constexpr auto oil_press_readout = flag_readout<oil_pressure_psi, &state::OilPressReadoutOn, &kPsi>;

// ---- records ----

constexpr auto oil_needle() { return needle(0x1330).pivot(1, 3).flags(0x4083).fails(kElectricFailure).rate(6); }
constexpr auto oil_text() { return text().box(55, 22, 7).flags(0x7).fails(kElectricFailure).style(kReadoutStyle); }

constinit Elements oil_elements{
    &gauges::OIL,
    static_image(0x1320).flags(0x4001),
    oil_needle().at(24, 39).token(416).table(kOilTempTable).callback(needle_value<oil_temperature>),
    oil_needle().at(85, 39).token(148).table(kOilPressTable).callback(needle_value<oil_pressure_needle>),
    oil_text().at(5, 11).tokens(416).callback(oil_temp_readout),
    oil_text().at(65, 11).tokens(148).callback(oil_press_readout),
    icon(0x1340).at(0, 32).flags(0x3),
};

constexpr Dial kOilTempDial{0x5160, 0x5150, {25, 28}, 416, 0x5140, 23, 49, 22};
constexpr Dial kOilPressDial{0x5190, 0x5180, {25, 28}, 148, 0x5170, 23, 56, 24};

constexpr auto oiltemp_chain(GaugeHeader* gauge, StringCallback readout_text) {
    return dial_chain(gauge, kOilTempDial, kOilTempSingleTable, needle_value<oil_temperature>, readout_text);
}
constexpr auto oilpress_chain(GaugeHeader* gauge, StringCallback readout_text) {
    return dial_chain(gauge, kOilPressDial, kOilPressSingleTable, needle_value<oil_pressure_needle>, readout_text);
}

constinit auto oiltemp_elements = oiltemp_chain(&gauges::OILTEMP, oil_temp_readout);
constinit auto vc_oiltemp_elements = oiltemp_chain(&gauges::VC_OILTEMP, blank_readout<oil_temperature>);
constinit auto oilpress_elements = oilpress_chain(&gauges::OILPRESS, oil_press_readout);
constinit auto vc_oilpress_elements = oilpress_chain(&gauges::VC_OILPRESS, blank_readout<oil_pressure_psi>);

using mouse_flags::kClicks;

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto oil_mouse_areas = mouse_list(whole_gauge(),
                                            area({0, 0, 52, 32}, "OIL Quantity Left"),
                                            click({0, 0, 52, 32}, cursor::kHand, kClicks, toggle_readout<&state::OilTempReadoutOn>),
                                            end_area(),
                                            area({60, 0, 52, 32}, "OIL Quantity Right"),
                                            click({0, 0, 52, 32}, cursor::kHand, kClicks, toggle_readout<&state::OilPressReadoutOn>),
                                            end_area(),
                                            end_area());
// clang-format on

constinit auto oiltemp_mouse_areas =
    readout_switch_mouse<&state::OilTempReadoutOn>(kEngineHelp, {0, 0, 49, 30}, "Oil Temperature");
constinit auto oilpress_mouse_areas =
    readout_switch_mouse<&state::OilPressReadoutOn>(kEngineHelp, {0, 0, 56, 31}, "Oil Pressure");
constinit auto vc_oiltemp_mouse_areas = help_only_mouse(kEngineHelp);
constinit auto vc_oilpress_mouse_areas = help_only_mouse(kEngineHelp);

}  // namespace

namespace gauges {

constinit GaugeHeader OIL = gauge_header("OIL", 114, oil_elements, oil_mouse_areas, ignore_service);
constinit GaugeHeader OILTEMP = gauge_header("OILTEMP", 49, oiltemp_elements, oiltemp_mouse_areas, ignore_service);
constinit GaugeHeader VC_OILTEMP =
    gauge_header("VC_OILTEMP", 49, vc_oiltemp_elements, vc_oiltemp_mouse_areas, ignore_service);
constinit GaugeHeader OILPRESS = gauge_header("OILPRESS", 56, oilpress_elements, oilpress_mouse_areas, ignore_service);
constinit GaugeHeader VC_OILPRESS =
    gauge_header("VC_OILPRESS", 56, vc_oilpress_elements, vc_oilpress_mouse_areas, ignore_service);

}  // namespace gauges
}  // namespace panel
