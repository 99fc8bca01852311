// KX175B nav/coms KING_KX175B_NAVCOM_1 and _2: a second face for the VHF250 radio logic on the same module
// state, with four drum digits per window (the leading 1 is on the face plate). A panel carrying both faces
// of one radio number shows one radio twice.
//
// Reads, writes, sends and mouse actions: those of the VHF250 faces (vhf250.cpp) for the same radio number.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "gauges/avionics/radio_faces.h"

namespace panel {
namespace {

using namespace avionics;

constexpr uint32_t kUnlit = 0x3;
constexpr uint32_t kBacklit = 0x7;

constexpr auto drum_icon(uint32_t token, int32_t x, IconCallback cb, uint32_t flags) {
    return icon(0x5840, 10).at(x, 42).flags(flags).token(token).callback(cb);
}

template <const NavComFace* R>
constexpr auto kx175b_chain(GaugeHeader* gauge, uint32_t plate) {
    const uint32_t nav = R->nav_token;
    const uint32_t com = R->com_token;
    return Elements{
        gauge,
        static_image(plate).flags(0x1),
        icon(0x5900).at(181, 36).flags(kUnlit),
        icon(0x5860).at(17, 36).flags(kUnlit),
        drum_icon(nav, 225, drum<0>, kUnlit),
        drum_icon(nav, 215, drum<1>, kUnlit),
        drum_icon(nav, 199, drum<2>, kUnlit),
        drum_icon(nav, 190, drum<3>, kUnlit),
        drum_icon(com, 61, drum<0>, kUnlit),
        drum_icon(com, 51, drum<1>, kUnlit),
        drum_icon(com, 35, drum<2>, kUnlit),
        drum_icon(com, 25, drum<3>, kUnlit),
        icon(0x5900).at(181, 36).flags(kBacklit),
        icon(0x5860).at(17, 36).flags(kBacklit),
        drum_icon(nav, 225, drum<0>, kBacklit),
        drum_icon(nav, 215, drum<1>, kBacklit),
        drum_icon(nav, 199, drum<2>, kBacklit),
        drum_icon(nav, 190, drum<3>, kBacklit),
        drum_icon(com, 61, drum<0>, kBacklit),
        drum_icon(com, 51, drum<1>, kBacklit),
        drum_icon(com, 35, drum<2>, kBacklit),
        drum_icon(com, 25, drum<3>, kBacklit),
        icon(0x5910, 2).at(263, 30).flags(kUnlit).callback(ident_knob_image<R>),
        icon(0x5870, 2).at(92, 32).flags(kUnlit).callback(test_knob_image<R>),
    };
}

constinit auto kx1_elements = kx175b_chain<&kFace1>(&gauges::KING_KX175B_NAVCOM_1, 0x5880);
constinit auto kx2_elements = kx175b_chain<&kFace2>(&gauges::KING_KX175B_NAVCOM_2, 0x5890);

// One mouse record per line, as the area table reads. Both radios carry the same four knob texts.
// clang-format off
template <const NavComFace* R>
constexpr auto kx175b_mouse(const char* gauge, const char* test, const char* ident) {
    using mouse_flags::kKnob;
    constexpr Box kKnobBox{0, 0, 40, 75};
    constexpr Box kPullBox{0, 0, 75, 40};
    return mouse_list(
        whole_gauge(gauge),
        area({76, 46, 40, 75}, "Set Com1 Whole Frequency"),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kComWhole>),
        companion(kKnob, tuning_knob_up<R, Knob::kComWhole>), end_area(),
        area({119, 46, 40, 75}, "Set Com1 Fractional Frequency"),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kComFraction>),
        companion(kKnob, tuning_knob_up<R, Knob::kComFraction>), end_area(),
        area({251, 46, 40, 75}, "Set Nav1 Whole Frequency"),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kNavWhole>),
        companion(kKnob, tuning_knob_up<R, Knob::kNavWhole>), end_area(),
        area({294, 46, 40, 75}, "Set Nav1 Fractional Frequency"),
        click(kKnobBox, cursor::kKnob, kKnob, tuning_knob<R, Knob::kNavFraction>),
        companion(kKnob, tuning_knob_up<R, Knob::kNavFraction>), end_area(),
        area({79, 4, 75, 40}, test), click(kPullBox, cursor::kHand, kKnob, test_knob<R>), end_area(),
        area({255, 4, 75, 40}, ident), click(kPullBox, cursor::kHand, kKnob, ident_knob<R>), end_area(),
        end_area());
}

constinit auto kx1_mouse = kx175b_mouse<&kFace1>("King KX175B Nav/Comm 1", "KX175 COM1 Knob", "KX175 NAV1 Knob");
constinit auto kx2_mouse = kx175b_mouse<&kFace2>("King KX175B Nav/Comm 2", "KX175 COM2 Knob", "KX175 NAV2 Knob");
// clang-format on

template <const NavComFace* R>
void PANEL_CALL kx175b_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) nav_com_face_update(g, *R, 11, 20);
}

}  // namespace

constinit GaugeHeader gauges::KING_KX175B_NAVCOM_1 =
    gauge_header("KING_KX175B_NAVCOM_1", 236, kx1_elements, kx1_mouse, kx175b_callback<&kFace1>);
constinit GaugeHeader gauges::KING_KX175B_NAVCOM_2 =
    gauge_header("KING_KX175B_NAVCOM_2", 236, kx2_elements, kx2_mouse, kx175b_callback<&kFace2>);

}  // namespace panel
