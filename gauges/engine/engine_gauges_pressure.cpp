// Manifold pressure MAP and its virtual-cockpit copy VC_MAP; the combined manifold-pressure and fuel-flow
// gauges MAPRG and MAPRGVC; fuel pressure FPRESS.
//
// Reads:  token 152 manifold pressure (/ 1021 gives inches of mercury), 421 fuel flow (/ 5.87 gives
//         gallons per hour), 425 fuel pressure (x 0.0069444 gives PSI); TrimWheelFrame.
// Writes: MapReadoutOn.
// Sends:  nothing.
// Mouse:  MAP, MAPRG, MAPRGVC: any click on the dial switches the manifold-pressure and fuel-flow readouts
//         of MAP and MAPRG (the virtual-cockpit copies never show them). VC_MAP and FPRESS: no clicks.
#include "gauges/engine/engine_gauges.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine_instruments;

// Inches of mercury; the needle stops at 10, above the dial's first mark.
constexpr NeedleTable<7> kMapTable{
    point(5, 30, 120),  point(10, 14, 91),  point(15, 22, 46),  point(20, 56, 18),
    point(25, 101, 17), point(30, 137, 45), point(35, 147, 92),
};

// MAPRG: gallons per hour run counter-clockwise; inches of mercury straight up the dial's right half.
constexpr NeedleTable<9> kFuelFlowTable{
    point(18, 106, 30), point(16, 127, 51), point(14, 135, 74), point(12, 136, 92), point(10, 129, 108),
    point(8, 121, 120), point(6, 109, 128), point(4, 101, 131), point(0, 93, 133),
};
constexpr NeedleTable<2> kMaprgMapTable{point(10, 65, 134), point(35, 64, 28)};

// PSI.
constexpr NeedleTable<6> kFuelPressureTable{
    point(0, 17, 53), point(2, 13, 34), point(4, 24, 19), point(6, 45, 20), point(8, 57, 35), point(10, 48, 56),
};

bool map_readout_on() { return state::MapReadoutOn == 1.0; }

// Readouts print the unclamped value where the needle has reached its stop.
double PANEL_CALL map_readout(StringElement* e) {
    return readout(e, map_readout_on(), manifold_pressure(e->tokens[0].value), kInchesHg);
}

double PANEL_CALL fuel_flow_readout(StringElement* e) {
    return readout(e, map_readout_on(), fuel_flow(e->tokens[0].value), kGallonsPerHour);
}

double PANEL_CALL trim_wheel(IconElement*) { return state::TrimWheelFrame; }

int32_t PANEL_CALL toggle_map_readout(Point*, uint32_t) {
    state::MapReadoutOn = toggled_map_readout(state::MapReadoutOn);
    return 0;
}

// ---- records ----

constexpr auto map_needle() {
    return needle(0x4970).at(79, 81).pivot(32, 8).flags(0x4083).rate(6).token(152).table(kMapTable).callback(
        needle_value<manifold_pressure_needle>);
}
constexpr auto map_text() { return text().at(44, 64).box(68, 33, 5).flags(0x7).tokens(152).style(kReadoutStyle); }

constinit Elements map_elements{
    &gauges::MAP,
    static_image(0x4980).flags(0x4001),
    map_needle(),
    map_text().callback(map_readout),
};

constinit Elements vc_map_elements{
    &gauges::VC_MAP,
    static_image(0x4980).flags(0x4001),
    map_needle().fails(kElectricFailure),
    map_text().callback(blank_readout<manifold_pressure>),
};

// Elements 0-5 of MAPRG and MAPRGVC; only their readout callbacks differ.
constexpr auto maprg_chain(GaugeHeader* gauge, StringCallback fuel_flow_text, StringCallback map_pressure_text) {
    const auto pointer = needle(0x6250).at(79, 81).pivot(0, 7).flags(0x4083).rate(6);
    const auto readout_text = text().flags(0x7).style(kReadoutStyle);
    return Elements{
        gauge,
        static_image(0x6230).flags(0x4001),
        pointer.token(421).table(kFuelFlowTable).callback(needle_value<fuel_flow_needle>),
        pointer.token(152).table(kMaprgMapTable).callback(needle_value<manifold_pressure_needle>),
        // The trim wheel turns through the same four frames as on TRIM, so the strip holds four pictures.
        icon(0x6240, 4).at(50, 52).flags(0x3).callback(trim_wheel),
        // Room for "10.00 GPH" and up: eight characters would cut the unit from every two-digit flow.
        readout_text.at(24, 84).box(109, 33, 9).tokens(421).callback(fuel_flow_text),
        readout_text.at(44, 44).box(68, 33, 5).tokens(152).callback(map_pressure_text),
    };
}

constinit auto maprg_elements = maprg_chain(&gauges::MAPRG, fuel_flow_readout, map_readout);
constinit auto maprgvc_elements =
    maprg_chain(&gauges::MAPRGVC, blank_readout<fuel_flow>, blank_readout<manifold_pressure>);

constinit Elements fpress_elements{
    &gauges::FPRESS,
    static_image(0x4960).flags(0x4001),
    needle(0x4950)
        .at(33, 39)
        .pivot(12, 8)
        .flags(0x4083)
        .fails(kElectricFailure)
        .rate(6)
        .token(425)
        .table(kFuelPressureTable)
        .callback(needle_value<fuel_pressure_needle>),
};

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto map_mouse() {
    return mouse_list(whole_gauge(0xAB46u),
                      click({0, 0, 162, 163}, cursor::kHand, mouse_flags::kClicks, toggle_map_readout),
                      end_area());
}
// clang-format on

constinit auto map_mouse_areas = map_mouse();
constinit auto vc_map_mouse_areas = help_only_mouse(0xAB46u);
constinit auto maprg_mouse_areas = map_mouse();
constinit auto maprgvc_mouse_areas = map_mouse();
constinit auto fpress_mouse_areas = help_only_mouse(kEngineHelp);

}  // namespace

namespace gauges {

constinit GaugeHeader MAP = gauge_header("MAP", 110, map_elements, map_mouse_areas, ignore_service);
constinit GaugeHeader VC_MAP = gauge_header("VC_MAP", 110, vc_map_elements, vc_map_mouse_areas, ignore_service);
constinit GaugeHeader MAPRG = gauge_header("MAPRG", 152, maprg_elements, maprg_mouse_areas, ignore_service);
constinit GaugeHeader MAPRGVC = gauge_header("MAPRGVC", 152, maprgvc_elements, maprgvc_mouse_areas, ignore_service);
constinit GaugeHeader FPRESS = gauge_header("FPRESS", 47, fpress_elements, fpress_mouse_areas, ignore_service);

}  // namespace gauges
}  // namespace panel
