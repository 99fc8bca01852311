// Heading indicators: DG, with a digital heading readout that a dial click switches, and its
// virtual-cockpit copy VC_DG without it. Both share their knob pictures, readout switch and cover.
//
// Reads:  token 84 heading shown by the gyro (card, readout; looked up again for the bug), token 107 heading
//         bug.
// Writes: DgKnobFrame, HdgBugKnobFrame, DgReadoutOn, DgCover.
// Sends:  0x10155 / 0x10156 (gyro one step each way), value 0, from the gyro adjust knob;
//         0x10158 / 0x10157 (bug one step each way), value 1, from the heading bug knob.
// Mouse:  each knob: left steps down, right and the companion step up; the event goes first, then the knob
//         picture turns. Dial: left switches the readout while uncovered; right puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

constexpr uint32_t kGyroDown = 0x10155;
constexpr uint32_t kGyroUp = 0x10156;
constexpr uint32_t kBugUp = 0x10157;
constexpr uint32_t kBugDown = 0x10158;

double PANEL_CALL card(NeedleElement* e) { return card_angle(e->source.value); }

double PANEL_CALL heading_bug(NeedleElement* e) {
    services().lookup_var(&state::DgHeadingVar);
    return bug_angle(e->source.value, state::DgHeadingVar.value);
}

void PANEL_CALL dg_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::DgCover == 1.0, 6, {1, 2, 3, 7});
}

void PANEL_CALL vc_dg_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::DgCover == 1.0, 6, {1, 2, 3});
}

// Elements 0-6 of both gauges; DG adds the readout.
template <class... Extra>
constexpr auto dg_chain(GaugeHeader* gauge, El<Extra>... extra) {
    return Elements{
        gauge,
        static_image(0x5440).flags(0x4001),
        needle(0x5450).at(94, 95).pivot(74, 74).flags(0x4083).fails(kGyroFailure).token(84).callback(card),
        needle(0x5410).at(94, 95).pivot(5, 76).flags(0x4083).token(107).callback(heading_bug),
        icon(0x5400).at(47, 48).flags(0x4003),
        icon(0x5480, 8).at(150, 159).flags(0x3).callback(knob_picture<&state::HdgBugKnobFrame>),
        icon(0x5460, 8).at(5, 158).flags(0x3).callback(knob_picture<&state::DgKnobFrame>),
        icon(0x5430).flags(0x3),
        extra...,
    };
}

constexpr auto heading_readout() {
    return text()
        .at(61, 155)
        .box(60, 50, 3)
        .flags(0x7)
        .tokens(84)
        .style(kYellowReadout)
        .callback(degrees_readout<&state::DgReadoutOn, &state::DgCover>);
}

constinit auto dg_elements = dg_chain(&gauges::DG, heading_readout());
constinit auto vc_dg_elements = dg_chain(&gauges::VC_DG);

using mouse_flags::kKnob;

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto dg_mouse() {
    return mouse_list(
        whole_gauge(0xAB34u),
        area({0, 150, 50, 50}, "Heading Indicator Adjust Knob"),
        click({0, 0, 50, 50}, cursor::kKnob, kKnob, adjust_knob<kGyroDown, kGyroUp, 0, &state::DgKnobFrame, 0>),
        companion(kKnob, adjust_knob_up<kGyroUp, 0, &state::DgKnobFrame, 0>),
        end_area(),
        area({143, 150, 50, 50}, "Heading Bug Adjust Knob"),
        click({0, 0, 50, 50}, cursor::kKnob, kKnob, adjust_knob<kBugDown, kBugUp, 1, &state::HdgBugKnobFrame, 0>),
        companion(kKnob, adjust_knob_up<kBugUp, 1, &state::HdgBugKnobFrame, 0>),
        end_area(),
        click({0, 0, 200, 130}, cursor::kHand, mouse_flags::kWheel, readout_dial<&state::DgCover, &state::DgReadoutOn>),
        end_area());
}
// clang-format on

constinit auto dg_mouse_areas = dg_mouse();
constinit auto vc_dg_mouse_areas = dg_mouse();

}  // namespace

namespace gauges {

constinit GaugeHeader DG = gauge_header("DG", 186, dg_elements, dg_mouse_areas, dg_update);
constinit GaugeHeader VC_DG = gauge_header("VC_DG", 186, vc_dg_elements, vc_dg_mouse_areas, vc_dg_update);

}  // namespace gauges
}  // namespace panel
