// ADF bearing indicators: ADF_IND, with a card readout that a dial click switches, and its virtual-cockpit
// copy VC_ADF_IND (readout always blank). Both share their cover, readout switch and knob.
//
// Reads:  token 22 card heading (card, readout), token 39 relative bearing (needle); AdfPower, BendixAdfMode
//         and AdfNeedleParked park the needle at 90 degrees; AdfTestOn shows AdfTestBearing instead.
// Writes: AdfIndCover, AdfReadoutOn, AdfCardKnobFrame; AdfTestBearing moves on a degree per needle update
//         while a test runs.
// Sends:  0x10159 / 0x1015A (card down / up), value 0, from the card knob.
// Mouse:  card knob: left turns the card down, right and the companion up; the event goes first, then the
//         knob picture turns. Dial: left switches the readout while uncovered; right puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

constexpr uint32_t kCardDown = 0x10159;
constexpr uint32_t kCardUp = 0x1015A;

double PANEL_CALL bearing_needle(NeedleElement* e) {
    const AdfNeedle n = adf_needle({e->source.value, state::AdfPower, state::BendixAdfMode, state::AdfNeedleParked,
                                    state::AdfTestOn, state::AdfTestBearing});
    if (n.test_advances) state::AdfTestBearing += 1.0;
    return n.angle;
}

void PANEL_CALL adf_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    if (state::AdfIndCover == 1.0) {
        show_cover(g, true, 5, {1, 2, 4, 6});
        return;
    }
    show_cover(g, false, 5, {1, 2, 4});
    if (state::AdfReadoutOn == 1)
        show_element(g, 6);
    else
        hide_element(g, 6);
}

constexpr TextStyle kCardReadout{0x00FFFF, 0x000000, 0x000000, "ARIAL", 700, 5};

constexpr auto adf_chain(GaugeHeader* gauge, StringCallback readout) {
    return Elements{
        gauge,
        static_image(0x4180).flags(0x4001),
        sprite(0x4120).at(27, 25).pivot(101, 99).flags(0x4083).rotation(22, 1.0),
        needle(0x4140)
            .at(101, 99)
            .pivot(10, 52)
            .flags(0x4083)
            .fails(kElectricFailure)
            .rate(3)
            .token(39)
            .callback(bearing_needle),
        icon(0x4150, 8).at(10, 160).flags(0x3).callback(knob_picture<&state::AdfCardKnobFrame>),
        icon(0x5230).at(95, 13).flags(0x4003),
        icon(0x4170).flags(0x3),
        text().at(125, 140).box(60, 50, 3).flags(0x7).tokens(22).style(kCardReadout).callback(readout),
    };
}

constinit auto adf_elements = adf_chain(&gauges::ADF_IND, degrees_readout<&state::AdfReadoutOn, &state::AdfIndCover>);
constinit auto vc_adf_elements = adf_chain(&gauges::VC_ADF_IND, blank_readout);

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto adf_mouse() {
    using mouse_flags::kKnob;
    return mouse_list(
        whole_gauge(0xAB00u),
        area({7, 151, 50, 50}, "ADF Heading Adjust Knob"),
        click({0, 0, 50, 50}, cursor::kKnob, kKnob, adjust_knob<kCardDown, kCardUp, 0, &state::AdfCardKnobFrame, 0>),
        companion(kKnob, adjust_knob_up<kCardUp, 0, &state::AdfCardKnobFrame, 0>),
        end_area(),
        click({29, 29, 140, 120}, cursor::kHand, mouse_flags::kWheel,
              readout_dial<&state::AdfIndCover, &state::AdfReadoutOn>),
        end_area());
}
// clang-format on

constinit auto adf_mouse_areas = adf_mouse();
constinit auto vc_adf_mouse_areas = adf_mouse();

}  // namespace

namespace gauges {

constinit GaugeHeader ADF_IND = gauge_header("ADF_IND", 200, adf_elements, adf_mouse_areas, adf_update);
constinit GaugeHeader VC_ADF_IND = gauge_header("VC_ADF_IND", 200, vc_adf_elements, vc_adf_mouse_areas, adf_update);

}  // namespace gauges
}  // namespace panel
