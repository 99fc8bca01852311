// Engine temperatures: exhaust gas EGT with its settable reference pointer, cylinder head CHT and its
// virtual-cockpit copy VC_CHT, turbine inlet TIT and TIT2 (two faces of one instrument) with an
// over-temperature light.
//
// Reads:  token 144 exhaust gas temperature (0-7000 dial), 145 EGT reference (0-16384), 146 cylinder head
//         temperature (degrees F), 414 turbine inlet temperature (degrees Rankine), 769 electrical power.
// Writes: ChtReadoutOn.
// Sends:  0x10223 with 8150 when EGT is installed (the reference's starting place); 0x10221 reference up
//         and 0x10222 reference down, value 0, from EGT's knob.
// Mouse:  EGT knob: left steps the reference down while it reads above 1000, right steps it up while it
//         reads below 15000; its companion steps up. CHT: any click switches the readout. VC_CHT, TIT and
//         TIT2: no clicks.
// TIT and TIT2 light their lamp above 1650 degrees F every frame; their readout shows only with power.
#include "gauges/engine/engine_gauges.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine_instruments;

constexpr uint32_t kEgtReferenceUp = 0x10221;
constexpr uint32_t kEgtReferenceDown = 0x10222;
constexpr uint32_t kEgtReferenceSet = 0x10223;

constexpr NeedleTable<7> kEgtTable{
    point(0, 4, 50),     point(2000, 7, 32),  point(3000, 20, 23), point(4000, 36, 18),
    point(5000, 52, 28), point(6000, 69, 23), point(7000, 82, 32),
};
constexpr NeedleTable<2> kEgtReferenceTable{point(0, 7, 32), point(16384, 82, 32)};
constexpr NeedleTable<2> kChtTable{point(200, 9, 7), point(500, 43, 7)};

constexpr TextStyle kQuartzRed{0x0000FF, 0x000000, 0x00FFFF, "QUARTZ", 400, 0x25};
constexpr uint32_t kOverTemperatureLight = 2;

// ---- EGT ----

double egt_reference() {
    services().lookup_var(&state::EgtReferenceVar);
    return state::EgtReferenceVar.value;
}

void step_reference_up() {
    if (egt_reference_may_step_up(egt_reference())) services().trigger_key_event(kEgtReferenceUp, 0);
}

int32_t PANEL_CALL egt_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) {
        if (egt_reference_may_step_down(egt_reference())) services().trigger_key_event(kEgtReferenceDown, 0);
    } else if (flags == kRightClick) {
        step_reference_up();
    }
    return 0;
}

int32_t PANEL_CALL egt_knob_up(Point*, uint32_t) {
    step_reference_up();
    return 0;
}

void PANEL_CALL egt_update(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) services().trigger_key_event(kEgtReferenceSet, kEgtReferenceInstalled);
}

// ---- TIT ----

double PANEL_CALL tit_readout(StringElement* e) {
    const double t = turbine_inlet_temperature(e->tokens[0].value);
    services().lookup_var(&state::TitPowerVar);
    if (state::TitPowerVar.value != 0.0) return print_text(e, t, "%4.0f", t);
    return print_blank(e, t);
}

void PANEL_CALL tit_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    services().lookup_var(&state::TitRankineVar);
    if (turbine_over_temperature(state::TitRankineVar.value)) {
        show_element(g, kOverTemperatureLight);
    } else {
        hide_element(g, kOverTemperatureLight);
    }
}

// ---- records ----

constinit Elements egt_elements{
    &gauges::EGT,
    static_image(0x4940).flags(0x1),
    icon(0x4920).flags(0x4003),
    needle(0x4910)
        .at(45, 70)
        .pivot(0, 2)
        .flags(0x4083)
        .fails(kElectricFailure)
        .rate(6)
        .token(144)
        .table(kEgtTable)
        .callback(needle_value<egt_needle>),
    needle(0x4930)
        .at(45, 70)
        .pivot(0, 1)
        .flags(0x4083)
        .token(145)
        .table(kEgtReferenceTable)
        .callback(needle_value<egt_reference_needle>),
    icon(0x4900).at(2, 49).flags(0x4003),
};

constexpr Dial kChtDial{0x5220, 0x5210, {26, 30}, 146, 0x5200, 25, 50, 20};
// The readout keeps the raw temperature where the needle has reached its stop.
constinit auto cht_elements = dial_chain(&gauges::CHT, kChtDial, kChtTable, needle_value<cht_needle>,
                                         flag_readout<unchanged, &state::ChtReadoutOn, &kDegreesF>);
constinit auto vc_cht_elements =
    dial_chain(&gauges::VC_CHT, kChtDial, kChtTable, needle_value<cht_needle>, blank_readout<unchanged>);

constexpr auto tit_chain(GaugeHeader* gauge, uint32_t background) {
    return Elements{
        gauge,
        static_image(background).flags(0x1),
        icon(0x6140).at(41, 31).flags(0x3),
        icon(0x6150).at(97, 42).flags(0x7),
        text().at(66, 40).box(30, 10, 4).flags(0x7).tokens(414).style(kQuartzRed).callback(tit_readout),
    };
}

constinit auto tit_elements = tit_chain(&gauges::TIT, 0x6160);
constinit auto tit2_elements = tit_chain(&gauges::TIT2, 0x6130);

using mouse_flags::kKnob;

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto egt_mouse_areas = mouse_list(whole_gauge(0xAB1Du),
                                            click({0, 50, 91, 40}, cursor::kKnob, kKnob, egt_knob),
                                            click({0, 50, 0, 0}, cursor::kCompanion, kKnob, egt_knob_up),
                                            end_area());
// clang-format on

constinit auto cht_mouse_areas = readout_switch_mouse<&state::ChtReadoutOn>(kEngineHelp, {0, 0, 56, 31}, "CHT");
constinit auto vc_cht_mouse_areas = help_only_mouse(kEngineHelp);
constinit auto tit_mouse_areas = mouse_list(whole_gauge("Turbine Inlet Temperature"), end_area());
constinit auto tit2_mouse_areas = mouse_list(whole_gauge("Turbine Inlet Temperature"), end_area());

}  // namespace

namespace gauges {

constinit GaugeHeader EGT = gauge_header("EGT", 61, egt_elements, egt_mouse_areas, egt_update);
constinit GaugeHeader CHT = gauge_header("CHT", 50, cht_elements, cht_mouse_areas, ignore_service);
constinit GaugeHeader VC_CHT = gauge_header("VC_CHT", 50, vc_cht_elements, vc_cht_mouse_areas, ignore_service);
constinit GaugeHeader TIT = gauge_header("TIT", 134, tit_elements, tit_mouse_areas, tit_update);
constinit GaugeHeader TIT2 = gauge_header("TIT2", 134, tit2_elements, tit2_mouse_areas, tit_update);

}  // namespace gauges
}  // namespace panel
