// Course deviation indicators with glideslope: VOR1 and VOR2, and their virtual-cockpit copies VC_VOR1 and
// VC_VOR2 (course readout always blank). Each copy shares its 2D gauge's cover, readout switch and knob.
//
// Reads:  nav 1 / nav 2 tokens: 45 / 54 selected course (card, readout), 40 / 50 course deviation,
//         41 / 882 glideslope deviation, 43 / 52 TO/FROM (looked up, as an integer), 44 / 53 glideslope
//         signal (looked up in the pre-update). NavCom1Power gates the needles and the TO/FROM flag of both
//         indicators.
// Writes: Vor1Cover, Vor1ReadoutOn, Obs1KnobFrame; Vor2Cover, Vor2ReadoutOn, Obs2KnobFrame.
// Sends:  0x1007F / 0x1007E (nav 1 course down / up), 0x10081 / 0x10080 (nav 2), value 0, from the OBS knob.
// Mouse:  OBS knob: left steps the course down, right and the companion up; the event goes first, then the
//         knob picture turns. Dial: left switches the readout while uncovered; right puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "gauges/flight/tables.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

double PANEL_CALL powered_needle(NeedleElement* e) { return power_gate(e->source.value, state::NavCom1Power); }

template <ModuleVar* ToFrom>
double PANEL_CALL to_from_flag(IconElement*) {
    services().lookup_var(ToFrom);
    return to_from_image(token_int(*ToFrom), state::NavCom1Power);
}

template <double* Cover, int32_t* ReadoutOn, ModuleVar* Glideslope>
void PANEL_CALL course_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    services().lookup_var(Glideslope);
    if (*Cover == 1.0) {
        show_cover(g, true, 9, {1, 2, 3, 4, 5, 6, 7, 10});
        return;
    }
    show_cover(g, false, 9, {1, 2, 3, 4, 5, 6, 7});
    if (*ReadoutOn == 1)
        show_element(g, 10);
    else
        hide_element(g, 10);
    // The glideslope flag shows while there is no glideslope signal.
    if (Glideslope->value == 0.0)
        show_element(g, 2);
    else
        hide_element(g, 2);
}

struct Nav {
    uint32_t background;
    uint32_t course_token;
    uint32_t deviation_token;
    uint32_t glideslope_token;
    IconCallback to_from;
    IconCallback knob;
};

constexpr Nav kNav1{0x1900, 45, 40, 41, to_from_flag<&state::Vor1ToFromVar>, knob_picture<&state::Obs1KnobFrame>};
constexpr Nav kNav2{0x4090, 54, 50, 882, to_from_flag<&state::Vor2ToFromVar>, knob_picture<&state::Obs2KnobFrame>};

// Glideslope and course deviation needles: electrically powered, rate-limited, at rest while nav/com 1 is off.
constexpr auto deviation_needle(uint32_t bitmap, int32_t x, int32_t y, uint32_t token) {
    return needle(bitmap)
        .at(x, y)
        .pivot(0, 2)
        .flags(0x4083)
        .fails(kElectricFailure)
        .rate(3)
        .token(token)
        .callback(powered_needle);
}

constexpr auto course_chain(GaugeHeader* gauge, const Nav& nav, StringCallback readout) {
    return Elements{
        gauge,
        static_image(nav.background).flags(0x4001),
        icon(nav.background).flags(0x4003),
        icon(0x1930).at(108, 77).flags(0x4003),
        icon(0x1960, 3).at(80, 111).flags(0x4003).callback(nav.to_from),
        needle(0x1970).at(90, 89).pivot(74, 74).flags(0x4083).token(nav.course_token).table(kObsTable),
        deviation_needle(0x1920, 40, 89, nav.glideslope_token).table(kGlideslopeTable),
        deviation_needle(0x1950, 90, 40, nav.deviation_token).table(kCourseDeviationTable),
        icon(0x1890).at(84, 35).flags(0x4003),
        icon(0x1940, 8).at(10, 141).flags(0x3).callback(nav.knob),
        icon(0x1980).flags(0x3),
        text().at(120, 145).box(60, 50, 3).flags(0x7).tokens(nav.course_token).style(kYellowReadout).callback(readout),
    };
}

constinit auto vor1_elements =
    course_chain(&gauges::VOR1, kNav1, degrees_readout<&state::Vor1ReadoutOn, &state::Vor1Cover>);
constinit auto vor2_elements =
    course_chain(&gauges::VOR2, kNav2, degrees_readout<&state::Vor2ReadoutOn, &state::Vor2Cover>);
constinit auto vc_vor1_elements = course_chain(&gauges::VC_VOR1, kNav1, blank_readout);
constinit auto vc_vor2_elements = course_chain(&gauges::VC_VOR2, kNav2, blank_readout);

// The OBS knob callbacks answer 1 to the host.
// One mouse record per line, as the area table reads.
// clang-format off
template <uint32_t HelpId, uint32_t Down, uint32_t Up, double* Frame, double* Cover, int32_t* ReadoutOn>
constexpr auto course_mouse() {
    using mouse_flags::kKnob;
    return mouse_list(whole_gauge(HelpId),
                      area({0, 131, 50, 50}, "Omni Bearing Selector Knob NAV1"),
                      click({0, 0, 45, 45}, cursor::kKnob, kKnob, adjust_knob<Down, Up, 0, Frame, 1>),
                      companion(kKnob, adjust_knob_up<Up, 0, Frame, 1>),
                      end_area(),
                      click({0, 0, 180, 124}, cursor::kHand, mouse_flags::kClicks, readout_dial<Cover, ReadoutOn>),
                      end_area());
}
// clang-format on

constexpr auto nav1_mouse() {
    return course_mouse<0xAB72, 0x1007F, 0x1007E, &state::Obs1KnobFrame, &state::Vor1Cover, &state::Vor1ReadoutOn>();
}
constexpr auto nav2_mouse() {
    return course_mouse<0xAB74, 0x10081, 0x10080, &state::Obs2KnobFrame, &state::Vor2Cover, &state::Vor2ReadoutOn>();
}

constinit auto vor1_mouse = nav1_mouse();
constinit auto vc_vor1_mouse = nav1_mouse();
constinit auto vor2_mouse = nav2_mouse();
constinit auto vc_vor2_mouse = nav2_mouse();

constexpr GaugeCallback kNav1Update =
    course_update<&state::Vor1Cover, &state::Vor1ReadoutOn, &state::Vor1GlideslopeVar>;
constexpr GaugeCallback kNav2Update =
    course_update<&state::Vor2Cover, &state::Vor2ReadoutOn, &state::Vor2GlideslopeVar>;

}  // namespace

namespace gauges {

constinit GaugeHeader VOR1 = gauge_header("VOR1", 180, vor1_elements, vor1_mouse, kNav1Update);
constinit GaugeHeader VOR2 = gauge_header("VOR2", 180, vor2_elements, vor2_mouse, kNav2Update);
constinit GaugeHeader VC_VOR1 = gauge_header("VC_VOR1", 180, vc_vor1_elements, vc_vor1_mouse, kNav1Update);
constinit GaugeHeader VC_VOR2 = gauge_header("VC_VOR2", 180, vc_vor2_elements, vc_vor2_mouse, kNav2Update);

}  // namespace gauges
}  // namespace panel
