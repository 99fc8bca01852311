// Collins VHF250 nav/coms COLLINS_VHF250_1 and _2: com and nav windows of five drum digits showing the host's
// active frequencies, four tuning knobs that compute the new frequency themselves, a com knob pulled to test
// and a nav knob pulled for the identifier. Always on; no standby, transfer or power switch.
//
// Reads:  tokens 23 / 24 com and nav 1 (870 / 27 for radio 2), 874 (875) com selected, 876 COM BOTH,
//         740 avionics power, 877 (878) nav identifier audio; PanelLightsOn, Nav1/2AudioSelected.
// Writes: Com1TestPulled / Com2TestPulled, Nav1IdentOn / Nav2IdentOn.
// Sends:  0x100AB / 0x100AC set com 1 / nav 1 (0x1038A / 0x100AD for radio 2) with the packed frequency;
//         0x10132 (0x10133) nav identifier audio toggle.
// Mouse:  tuning knobs: left steps down, right and the companion up, no sound. Com knob: test pull with a
//         click. Nav knob: the IDENT rule, with a click while the audio panel's NAV button is off.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "gauges/avionics/radio_faces.h"

namespace panel {
namespace {

using namespace avionics;

constexpr uint32_t kUnlit = 0x3;
constexpr uint32_t kBacklit = 0x7;

constexpr auto drum_icon(uint32_t token, int32_t x, int32_t y, IconCallback cb, uint32_t flags) {
    return icon(0x4400, 10).at(x, y).flags(flags).token(token).callback(cb);
}

template <const NavComFace* R>
constexpr auto vhf_chain(GaugeHeader* gauge, uint32_t plate) {
    const uint32_t nav = R->nav_token;
    const uint32_t com = R->com_token;
    return Elements{
        gauge,
        static_image(plate).flags(0x1),
        icon(0x4460).at(210, 34).flags(kUnlit),
        icon(0x4420).at(41, 33).flags(kUnlit),
        drum_icon(nav, 251, 33, drum<0>, kUnlit),
        drum_icon(nav, 242, 33, drum<1>, kUnlit),
        drum_icon(nav, 230, 33, drum<2>, kUnlit),
        drum_icon(nav, 221, 33, drum<3>, kUnlit),
        drum_icon(nav, 212, 34, drum<4>, kUnlit),
        drum_icon(com, 82, 33, drum<0>, kUnlit),
        drum_icon(com, 73, 33, drum<1>, kUnlit),
        drum_icon(com, 61, 33, drum<2>, kUnlit),
        drum_icon(com, 52, 33, drum<3>, kUnlit),
        drum_icon(com, 43, 33, drum<4>, kUnlit),
        icon(0x4460).at(210, 34).flags(kBacklit),
        icon(0x4420).at(41, 33).flags(kBacklit),
        drum_icon(nav, 251, 33, drum<0>, kBacklit),
        drum_icon(nav, 242, 33, drum<1>, kBacklit),
        drum_icon(nav, 230, 33, drum<2>, kBacklit),
        drum_icon(nav, 221, 33, drum<3>, kBacklit),
        drum_icon(nav, 212, 34, drum<4>, kBacklit),
        drum_icon(com, 82, 33, drum<0>, kBacklit),
        drum_icon(com, 73, 33, drum<1>, kBacklit),
        drum_icon(com, 61, 33, drum<2>, kBacklit),
        drum_icon(com, 52, 33, drum<3>, kBacklit),
        drum_icon(com, 43, 33, drum<4>, kBacklit),
        icon(0x4430, 2).at(193, 97).flags(kUnlit).callback(ident_knob_image<R>),
        icon(0x4430, 2).at(24, 97).flags(kUnlit).callback(test_knob_image<R>),
    };
}

constinit auto vhf1_elements = vhf_chain<&kFace1>(&gauges::COLLINS_VHF250_1, 0x4440);
constinit auto vhf2_elements = vhf_chain<&kFace2>(&gauges::COLLINS_VHF250_2, 0x4450);

struct Tooltips {
    const char* gauge;
    const char* com_whole;
    const char* com_fraction;
    const char* nav_whole;
    const char* nav_fraction;
    const char* test;
    const char* ident;
};

// One mouse record per line, as the area table reads.
// clang-format off
template <const NavComFace* R>
constexpr auto vhf_mouse(const Tooltips& t) {
    using mouse_flags::kKnob;
    constexpr Box kKnobBox{0, 0, 36, 72};
    return mouse_list(
        whole_gauge(t.gauge),
        area({91, 34, 36, 72}, t.com_whole),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kComWhole>),
        companion(kKnob, tuning_knob_up<R, Knob::kComWhole>), end_area(),
        area({132, 34, 36, 72}, t.com_fraction),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kComFraction>),
        companion(kKnob, tuning_knob_up<R, Knob::kComFraction>), end_area(),
        area({265, 34, 36, 72}, t.nav_whole),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kNavWhole>),
        companion(kKnob, tuning_knob_up<R, Knob::kNavWhole>), end_area(),
        area({306, 34, 36, 72}, t.nav_fraction),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kNavFraction>),
        companion(kKnob, tuning_knob_up<R, Knob::kNavFraction>), end_area(),
        area({12, 88, 50, 50}, t.test), click(kKnobBox, cursor::kHand, kKnob, test_knob<R>), end_area(),
        area({181, 88, 50, 50}, t.ident), click(kKnobBox, cursor::kHand, kKnob, ident_knob<R>), end_area(),
        end_area());
}

constinit auto vhf1_mouse = vhf_mouse<&kFace1>({"Collins VHF250 Nav/Comm 1", "Set Com1 Whole Frequency",
    "Set Com1 Fractional Frequency", "Set Nav1 Whole Frequency", "Set Nav1 Fractional Frequency",
    "Collins COM1 Knob (pull to test)", "Collins NAV1 Knob (pull for ident)"});
constinit auto vhf2_mouse = vhf_mouse<&kFace2>({"Collins VHF250 Nav/Comm 2", "Set Com2 Whole Frequency",
    "Set Com2 Fractional Frequency", "Set Nav2 Whole Frequency", "Set Nav2 Fractional Frequency",
    "Collins COM2 Knob (pull to test)", "Collins NAV2 Knob (pull for ident)"});
// clang-format on

template <const NavComFace* R>
void PANEL_CALL vhf_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) nav_com_face_update(g, *R, 13, 24);
}

}  // namespace

constinit GaugeHeader gauges::COLLINS_VHF250_1 =
    gauge_header("COLLINS_VHF250_1", 233, vhf1_elements, vhf1_mouse, vhf_callback<&kFace1>);
constinit GaugeHeader gauges::COLLINS_VHF250_2 =
    gauge_header("COLLINS_VHF250_2", 233, vhf2_elements, vhf2_mouse, vhf_callback<&kFace2>);

}  // namespace panel
