// Nav/com radios KING_KX155_NAVCOM_1 and KING_KX155_NAVCOM_2: com and nav, each with an active and a
// standby frequency, frequency knobs and a transfer button, a three-position power knob and an IDENT switch.
// The host's radios do the tuning; switched off, the radio parks them on dead frequencies until it is
// switched on again or the gauge is killed.
//
// Reads:  com standby / active, nav standby / active (617, 23, 872, 24 radio 1; 871, 870, 873, 27 radio 2),
//         874 / 875 com selected, 876 both coms, 740 avionics power, 877 / 878 nav identifier audio;
//         radio 2 also 10 panel lights. Nav1AudioSelected, PanelLightsOn.
// Writes: NavCom1Power / NavCom2Power, the saved com and nav frequencies, Nav1IdentOn; radio 2 copies
//         PanelLightsOn and Nav2IdentOn from the host every frame.
// Sends:  the host's com and nav step and transfer events (value 0, only while on), the set-frequency
//         events when parking and restoring, the nav identifier toggle from the IDENT switch.
// Mouse:  frequency knobs: left and right step as the table says, the companion steps like the right
//         button. Power: left switches on or off (and restores), right (and its companion) moves
//         between on and static.
//         IDENT: any click. Transfer buttons: any click.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/linkage.h"
#include "gauges/avionics/radio_common.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

struct Kx155 {
    const NavComRadio* radio;
    sound::Sound power_click;
    sound::Sound static_buffer;
    uint32_t com_selected_token;
    uint32_t com_whole_left, com_whole_right, com_fraction_left, com_fraction_right;
    uint32_t nav_whole_left, nav_whole_right, nav_fraction_left, nav_fraction_right;
    uint32_t com_transfer, nav_transfer;
    uint32_t nav_ident_token;
    int32_t* ident_lamp;
};

constexpr Kx155 kRadio1{&kNavCom1,
                        sound::Sound::kClick5,
                        sound::Sound::kCommStatic1,
                        874,
                        0x10064,
                        0x10065,
                        0x10066,
                        0x10067,
                        0x10068,
                        0x10069,
                        0x1006A,
                        0x1006B,
                        0x10344,
                        0x10390,
                        877,
                        &state::Nav1IdentOn};
constexpr Kx155 kRadio2{&kNavCom2,
                        sound::Sound::kClick1,
                        sound::Sound::kCommStatic2,
                        875,
                        0x10384,
                        0x10385,
                        0x10386,
                        0x10388,
                        0x1006C,
                        0x1006D,
                        0x1006E,
                        0x1006F,
                        0x1038C,
                        0x10394,
                        878,
                        &state::Nav2IdentOn};

constexpr uint32_t kComStandby = 1, kComActive = 2, kNavStandby = 3, kNavActive = 4;
constexpr uint32_t kIdentLamp = 5, kNavTransferLit = 6, kComTransferLit = 7;

bool is_on(const Kx155& r) { return radio_on(*r.radio->power); }

// Steps and transfers reach the host only while the radio is on.
template <const Kx155* R, uint32_t Left, uint32_t Right>
int32_t PANEL_CALL frequency_knob(Point*, uint32_t flags) {
    if (!is_on(*R)) return 0;
    if (flags == kLeftClick) send_event(Left);
    if (flags == kRightClick) send_event(Right);
    return 0;
}

template <const Kx155* R, uint32_t Event>
int32_t PANEL_CALL any_click_event(Point*, uint32_t) {
    if (is_on(*R)) send_event(Event);
    return 0;
}

template <const Kx155* R>
int32_t PANEL_CALL power_knob(Point*, uint32_t flags) {
    double& power = *R->radio->power;
    if (flags == kLeftClick) {
        sound::play_once(R->power_click);
        power = power_left_click(power);
        restore_host_radios(*R->radio);
    } else if (flags == kRightClick) {
        power = power_right_click(power);
    }
    return 0;
}

// The power knob's companion: the right click's step between the two on positions.
template <const Kx155* R>
int32_t PANEL_CALL power_knob_right(Point* where, uint32_t) {
    return power_knob<R>(where, kRightClick);
}

int32_t PANEL_CALL ident_switch_1(Point*, uint32_t) {
    click_ident_switch(kNavIdent1);
    return 0;
}

// Radio 2's IDENT switch only toggles the host's identifier; its lamp follows the host.
int32_t PANEL_CALL ident_switch_2(Point*, uint32_t) {
    send_event(kNavIdent2.toggle_event);
    return 0;
}

template <const Kx155* R>
double PANEL_CALL frequency_text(StringElement* e) {
    return print_frequency(e, e->tokens[0].value, is_on(*R));
}

// Plain functions rather than a template: a template's address is not a constant the sanitizer build
// can test in the element builders.
// The lit transfer buttons have one picture and are shown or hidden by the pre-update; only the knob has a
// picture for each position, so the index stays within the element's own strip.
double power_image(const IconElement* e, double position) {
    const double last = e->image_count > 0 ? e->image_count - 1.0 : 0.0;
    return position < last ? position : last;
}
double PANEL_CALL power_image_1(IconElement* e) { return power_image(e, state::NavCom1Power); }
double PANEL_CALL power_image_2(IconElement* e) { return power_image(e, state::NavCom2Power); }

template <const Kx155* R>
void PANEL_CALL navcom_callback(GaugeHeader* g, int32_t service, uint32_t) {
    const NavComRadio& radio = *R->radio;
    switch (service) {
        case kPreInstall:
            if (token_on(R->nav_ident_token)) *R->ident_lamp = 1;
            break;
        case kPreUpdate: {
            if (R == &kRadio2) {
                state::PanelLightsOn = token_on(kPanelLightsToken) ? 1 : 0;
                state::Nav2IdentOn = token_on(R->nav_ident_token) ? 1 : 0;
            }
            const bool com_both = token_on(kComBothToken);
            const bool com_selected = token_on(R->com_selected_token);
            const bool avionics = token_on(kAvionicsToken);
            const double com_active = read_token(radio.com_active_token).value;
            const double nav_active = read_token(radio.nav_active_token).value;
            drive_static(R->static_buffer, static_audible(*radio.power == 2.0, com_both, com_selected, avionics));
            if (radio_on(*radio.power)) {
                for (uint32_t i = kComStandby; i <= kNavActive; ++i) show_element(g, i);
                for (uint32_t i : {kNavTransferLit, kComTransferLit}) {
                    if (state::PanelLightsOn == 1)
                        show_element(g, i);
                    else
                        hide_element(g, i);
                }
            } else {
                for (uint32_t i : {kComStandby, kComActive, kNavStandby, kNavActive, kNavTransferLit, kComTransferLit})
                    hide_element(g, i);
                park_host_radios(radio, com_active, nav_active);
            }
            if (*R->ident_lamp == 1)
                show_element(g, kIdentLamp);
            else
                hide_element(g, kIdentLamp);
            break;
        }
        case kPreKill:
            restore_host_radios(radio);
            break;
        default:
            break;
    }
}

constexpr TextStyle kFrequencyStyle{0x000B7AC0, 0x00000000, 0x0000FFFF, "QUARTZ", 400, 0x25};

template <const Kx155* R>
constexpr auto frequency(int32_t x, uint32_t token) {
    return text()
        .at(x, 21)
        .flags(0x7)
        .box(96, 31, 7)
        .fails(kRadioFailure)
        .tokens(token)
        .style(kFrequencyStyle)
        .callback(frequency_text<R>);
}

template <const Kx155* R>
constexpr auto navcom_chain(GaugeHeader* gauge, uint32_t face, IconCallback power_image, uint32_t com_stby,
                            uint32_t com_act, uint32_t nav_stby, uint32_t nav_act) {
    return Elements{
        gauge,
        static_image(face).flags(0x1),
        frequency<R>(145, com_stby),
        frequency<R>(38, com_act),
        frequency<R>(406, nav_stby),
        frequency<R>(292, nav_act),
        icon(0x2810).at(313, 127).flags(0x3),
        icon(0x2860).at(358, 84).flags(0x3).fails(kRadioFailure).callback(power_image),
        icon(0x2850).at(96, 84).flags(0x3).fails(kRadioFailure).callback(power_image),
        icon(0x2820, 3).at(45, 127).flags(0x3).callback(power_image),
    };
}

constinit auto navcom1_elements =
    navcom_chain<&kRadio1>(&gauges::KING_KX155_NAVCOM_1, 0x2790, power_image_1, 617, 23, 872, 24);
constinit auto navcom2_elements =
    navcom_chain<&kRadio2>(&gauges::KING_KX155_NAVCOM_2, 0x2800, power_image_2, 871, 870, 873, 27);

// A frequency knob: the knob child handles both buttons, its companion steps like the right button.
template <const Kx155* R, uint32_t Left, uint32_t Right>
constexpr auto knob(Box box, const char* tooltip) {
    using mouse_flags::kKnob;
    return group(area(box, tooltip),
                 click({0, 0, box.width, box.height}, cursor::kKnob, kKnob, frequency_knob<R, Left, Right>),
                 companion(kKnob, any_click_event<R, Right>), end_area());
}

// clang-format off
template <const Kx155* R>
constexpr auto navcom_mouse(const char* gauge_tip, const char* com_whole, const char* com_fraction,
                            const char* nav_whole, const char* nav_fraction, const char* com_transfer,
                            const char* nav_transfer, MouseCallback ident) {
    using mouse_flags::kClicks;
    return mouse_list(
        whole_gauge(gauge_tip),
        knob<R, R->com_whole_left, R->com_whole_right>({162, 84, 27, 65}, com_whole),
        knob<R, R->com_fraction_left, R->com_fraction_right>({195, 84, 27, 65}, com_fraction),
        knob<R, R->nav_whole_left, R->nav_whole_right>({423, 84, 27, 65}, nav_whole),
        knob<R, R->nav_fraction_left, R->nav_fraction_right>({460, 84, 27, 65}, nav_fraction),
        area({29, 112, 50, 50}, "Power Switch"), click({0, 0, 50, 50}, cursor::kKnob, mouse_flags::kKnob, power_knob<R>),
            companion(mouse_flags::kKnob, power_knob_right<R>), end_area(),
        area({298, 112, 50, 50}, "Ident Switch"), click({0, 0, 50, 50}, cursor::kHand, kClicks, ident), end_area(),
        area({87, 69, 50, 50}, com_transfer), click({0, 0, 50, 50}, cursor::kHand, kClicks, any_click_event<R, R->com_transfer>), end_area(),
        area({348, 69, 50, 50}, nav_transfer), click({0, 0, 50, 50}, cursor::kHand, kClicks, any_click_event<R, R->nav_transfer>), end_area(),
        end_area());
}
// clang-format on

constinit auto navcom1_mouse =
    navcom_mouse<&kRadio1>("Bendix/King KX155 Nav/Comm 1", "Set Com1 Whole Frequency", "Set Com1 Fractional Frequency",
                           "Set Nav1 Whole Frequency", "Set Nav1 Fractional Frequency",
                           "Transfer Com1 Frequency Button", "Transfer Nav1 Frequency Button", ident_switch_1);
constinit auto navcom2_mouse =
    navcom_mouse<&kRadio2>("Bendix/King KX155 Nav/Comm 2", "Set Com2 Whole Frequency", "Set Com2 Fractional Frequency",
                           "Set Nav2 Whole Frequency", "Set Nav2 Fractional Frequency",
                           "Transfer Com2 Frequency Switch", "Transfer Nav2 Frequency Switch", ident_switch_2);

}  // namespace

namespace gauges {

constinit GaugeHeader KING_KX155_NAVCOM_1 =
    gauge_header("KING_KX155_NAVCOM_1", 313, navcom1_elements, navcom1_mouse, navcom_callback<&kRadio1>);
constinit GaugeHeader KING_KX155_NAVCOM_2 =
    gauge_header("KING_KX155_NAVCOM_2", 313, navcom2_elements, navcom2_mouse, navcom_callback<&kRadio2>);

}  // namespace gauges
}  // namespace panel
