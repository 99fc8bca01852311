// Audio panel KING_KMA24_ASP: nine push buttons with lamps, the com selector picture, a test switch and
// three marker-beacon lamps. Most buttons drive the host's audio selections and their lamps follow the
// host, clicking when the host's identifier audio changes; NAV 1 and NAV 2 are the panel's own and work
// with the radios' IDENT switches; TEL and TEST are local.
//
// Reads:  874 / 875 com 1 / com 2 selected, 876 both coms, 877-880 nav 1, nav 2, DME and ADF identifier
//         audio, 881 marker audio, 354 marker received, 740 avionics, 769 electrical power.
//         NavCom1Power, NavCom2Power.
// Writes: Nav1AudioSelected, Nav2AudioSelected, Nav1IdentOn, Nav2IdentOn, KmaTelephoneOn, KmaTestOn,
//         KmaIdentLast.
// Sends:  0x103A1 both coms, 0x1039F / 0x103A0 select com 1 / 2, 0x10132 / 0x10133 nav identifiers,
//         0x10134 DME identifier, 0x103AD marker audio, 0x10136 ADF identifier (value 0).
// Mouse:  every button acts on any click.
#include <array>

#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "gauges/avionics/radio_common.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

constexpr uint32_t kCom1Token = 874, kCom2Token = 875, kMarkerAudioToken = 881, kMarkerToken = 354;
constexpr uint32_t kDmeIdentToken = 879, kAdfIdentToken = 880;
constexpr std::array<uint32_t, 4> kIdentTokens{877, 878, kDmeIdentToken, kAdfIdentToken};

void click() { sound::play_once(sound::Sound::kClick5); }

int32_t PANEL_CALL com_both(Point*, uint32_t) {
    click();
    send_event(0x103A1);
    return 0;
}

// Selecting the com already selected does nothing, not even a click.
template <uint32_t Token, uint32_t Event>
int32_t PANEL_CALL com_select(Point*, uint32_t) {
    if (read_token(Token).value != 0.0) return 0;
    click();
    send_event(Event);
    return 0;
}

template <const NavIdent* Nav>
int32_t PANEL_CALL nav_select(Point*, uint32_t) {
    if (!click_nav_button(*Nav)) click();
    return 0;
}

template <uint32_t Event>
int32_t PANEL_CALL silent_toggle(Point*, uint32_t) {
    send_event(Event);
    return 0;
}

int32_t PANEL_CALL marker_select(Point*, uint32_t) {
    click();
    send_event(0x103AD);
    return 0;
}

int32_t PANEL_CALL telephone(Point*, uint32_t) {
    click();
    state::KmaTelephoneOn = state::KmaTelephoneOn == 0 ? 1 : 0;
    return 0;
}

int32_t PANEL_CALL test_switch(Point*, uint32_t) {
    state::KmaTestOn = state::KmaTestOn == 0 ? 1 : 0;
    return 0;
}

// Button lamps: the lit image (the odd element of each pair) while the condition holds.
void lamp(GaugeHeader* g, uint32_t unlit, bool lit) {
    if (lit)
        show_one_of(g, unlit + 1, unlit);
    else
        show_one_of(g, unlit, unlit + 1);
}

void marker_lamps(GaugeHeader* g) {
    if (state::KmaTestOn == 1) {
        for (uint32_t i = 1; i <= 3; ++i) show_element(g, i);
        return;
    }
    const double marker = read_token(kMarkerToken).value;
    for (uint32_t i = 1; i <= 3; ++i) hide_element(g, i);
    if (marker == 0.0) return;
    show_element(g, marker == 1.0 ? 3 : marker == 2.0 ? 2 : 1);
}

void PANEL_CALL audio_panel_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        if (token_on(kNavIdent1.host_ident_token)) state::Nav1AudioSelected = 1;
        if (token_on(kNavIdent2.host_ident_token)) state::Nav2AudioSelected = 1;
        for (std::size_t i = 0; i < kIdentTokens.size(); ++i)
            state::KmaIdentLast[i] = read_token(kIdentTokens[i]).value;
        return;
    }
    if (service != kPreUpdate) return;
    for (std::size_t i = 0; i < kIdentTokens.size(); ++i) {
        if (took_new_value(read_token(kIdentTokens[i]).value, state::KmaIdentLast[i])) click();
    }
    const bool powered = token_on(kAvionicsToken) && token_on(kElectricalToken);
    if (state::KmaTestOn == 0)
        show_one_of(g, 25, 24);
    else
        show_one_of(g, 24, 25);
    const bool com1 = token_on(kCom1Token);
    if (com1)
        show_one_of(g, 23, 22);
    else
        show_one_of(g, 22, 23);
    lamp(g, 20, state::KmaTelephoneOn == 1 && powered);
    lamp(g, 18, token_on(kAdfIdentToken) && powered);
    lamp(g, 16, token_on(kMarkerAudioToken) && powered);
    lamp(g, 14, token_on(kDmeIdentToken) && powered);
    lamp(g, 12, state::Nav2AudioSelected == 1 && powered);
    lamp(g, 10, state::Nav1AudioSelected == 1 && powered);
    lamp(g, 8, token_on(kCom2Token) && powered && state::NavCom2Power != 0.0);
    lamp(g, 6, com1 && powered && state::NavCom1Power != 0.0);
    lamp(g, 4, token_on(kComBothToken) && powered);
    marker_lamps(g);
    follow_host_ident(kNavIdent1);
    follow_host_ident(kNavIdent2);
}

constexpr auto marker(uint32_t bitmap, int32_t y) { return icon(bitmap).at(19, y).flags(0x7).fails(kRadioFailure); }
constexpr auto unlit(int32_t x) { return icon(0x2720).at(x, 16).flags(0x3); }
constexpr auto lit(int32_t x) { return icon(0x2730).at(x, 16).flags(0x7); }

constinit Elements audio_panel_elements{
    &gauges::KING_KMA24_ASP,
    static_image(0x2710).flags(0x1),
    marker(0x2700, 19),
    marker(0x2701, 68),
    marker(0x2702, 41),
    unlit(97),
    lit(97),
    unlit(135),
    lit(135),
    unlit(173),
    lit(173),
    unlit(212),
    lit(212),
    unlit(249),
    lit(249),
    unlit(288),
    lit(288),
    unlit(325),
    lit(325),
    unlit(363),
    lit(363),
    unlit(401),
    lit(401),
    icon(0x2750).at(435, 26).flags(0x3),
    icon(0x2740).at(435, 26).flags(0x3),
    icon(0x2760).at(54, 21).flags(0x3),
    icon(0x2770).at(54, 21).flags(0x3),
};

constexpr auto button(int32_t x, int32_t y, const char* tooltip, MouseCallback cb) {
    return group(area({x, y, 25, 80}, tooltip), click({0, 0, 25, 80}, cursor::kHand, mouse_flags::kClicks, cb),
                 end_area());
}

// clang-format off
constinit auto audio_panel_mouse = mouse_list(whole_gauge("Bendix/King KMA24 Audio Control Panel"),
    button(91, 14, "Com Both Select Button", com_both),
    button(129, 14, "Com1 Select Button", com_select<kCom1Token, 0x1039F>),
    button(167, 14, "Com2 Select Button", com_select<kCom2Token, 0x103A0>),
    button(205, 14, "Nav1 Select Button", nav_select<&kNavIdent1>),
    button(249, 14, "Nav2 Select Button", nav_select<&kNavIdent2>),
    button(288, 14, "DME Select Button", silent_toggle<0x10134>),
    button(325, 14, "Marker Beacons Select Button", marker_select),
    button(363, 14, "ADF Select Button", silent_toggle<0x10136>),
    button(401, 14, "Telephone Select Button", telephone),
    button(54, 25, "Test Beacon Lights Button", test_switch),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::KING_KMA24_ASP =
    gauge_header("KING_KMA24_ASP", 313, audio_panel_elements, audio_panel_mouse, audio_panel_callback);

}  // namespace panel
