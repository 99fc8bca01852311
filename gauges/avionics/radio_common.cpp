#include "gauges/avionics/radio_common.h"

#include "framework/element_ops.h"
#include "framework/linkage.h"
#include "framework/text.h"
#include "state/state.h"

namespace panel::avionics {

ModuleVar read_token(uint32_t id) {
    ModuleVar var{id, nullptr, 0, 0.0, 0.0};
    services().lookup_var(&var);
    return var;
}

bool token_on(uint32_t id) { return token_is_one(read_token(id)); }

void send_event(uint32_t event, uint32_t value) { services().trigger_key_event(event, value); }

// ---- nav/com radios ----

const NavComRadio kNavCom1{
    &state::NavCom1Power, &state::SavedCom1Freq, &state::SavedNav1Freq, 23, 24, 0x100AB, 0x100AC};
const NavComRadio kNavCom2{
    &state::NavCom2Power, &state::SavedCom2Freq, &state::SavedNav2Freq, 870, 27, 0x1038A, 0x100AD};

namespace {

void restore_one(uint32_t& saved, uint32_t set_event) {
    if (saved == 0) return;
    send_event(set_event, to_bcd(saved));
    saved = 0;
}

}  // namespace

void restore_host_radios(const NavComRadio& radio) {
    restore_one(*radio.saved_com, radio.com_set_event);
    restore_one(*radio.saved_nav, radio.nav_set_event);
}

void park_host_radios(const NavComRadio& radio, double com_active, double nav_active) {
    if (*radio.saved_com == 0) {
        send_event(radio.com_set_event, kDeadComPacked);
        *radio.saved_com = from_bcd(whole_u32(com_active));
    }
    if (*radio.saved_nav == 0) {
        send_event(radio.nav_set_event, kDeadNavPacked);
        *radio.saved_nav = from_bcd(whole_u32(nav_active));
    }
}

double print_frequency(StringElement* e, double packed, bool on) {
    if (!on) return print_blank(e, packed);
    const FourDigits d = packed_digits(whole_u32(packed));
    return print_text(e, packed, "1%d%d.%d%d", d.d3, d.d2, d.d1, d.d0);
}

void drive_static(sound::Sound buffer, bool audible) {
    if (audible)
        sound::play_looped(buffer);
    else
        sound::stop(buffer);
}

// ---- nav identifier ----

const NavIdent kNavIdent1{&state::Nav1IdentOn, &state::Nav1AudioSelected, 877, 0x10132};
const NavIdent kNavIdent2{&state::Nav2IdentOn, &state::Nav2AudioSelected, 878, 0x10133};

void click_ident_switch(const NavIdent& nav) {
    const IdentClick c = ident_switch_click(*nav.ident_on, *nav.nav_button_on, read_token(nav.host_ident_token).value);
    *nav.ident_on = c.now_on;
    if (c.send_toggle) send_event(nav.toggle_event);
}

bool click_nav_button(const NavIdent& nav) {
    const IdentClick c = nav_button_click(*nav.nav_button_on, *nav.ident_on, read_token(nav.host_ident_token).value);
    *nav.nav_button_on = c.now_on;
    if (c.send_toggle) send_event(nav.toggle_event);
    return c.send_toggle;
}

void follow_host_ident(const NavIdent& nav) {
    const IdentPair p =
        avionics::follow_host_ident({*nav.ident_on, *nav.nav_button_on}, read_token(nav.host_ident_token).value);
    *nav.ident_on = p.ident_on;
    *nav.nav_button_on = p.nav_button_on;
}

// ---- ADF ----

void adf_power_switch() {
    state::AdfPower = state::AdfPower == 0 ? 1 : 0;
    if (state::SavedAdfFreq != 0) {
        restore_host_adf();
        return;
    }
    state::SavedAdfFreq = from_bcd(static_cast<uint32_t>(token_int(read_token(kAdfFrequencyToken))));
    send_event(kSetAdfEvent, kDeadAdfPacked);
}

void restore_host_adf() {
    if (state::SavedAdfFreq == 0) return;
    send_event(kSetAdfEvent, to_bcd(state::SavedAdfFreq));
    state::SavedAdfFreq = 0;
}

// ---- transponder ----

Transponder load_transponder() {
    return {state::XpndrMode,    state::XpndrSecond,     state::XpndrIdentActive, state::XpndrIdentEnd,
            state::XpndrTestEnd, state::XpndrBlinkState, state::XpndrBlinkNext,   state::XpndrReplyLamp};
}

void store_transponder(const Transponder& t) {
    state::XpndrMode = t.mode;
    state::XpndrSecond = t.second;
    state::XpndrIdentActive = t.ident_active;
    state::XpndrIdentEnd = t.ident_end;
    state::XpndrTestEnd = t.test_end;
    state::XpndrBlinkState = t.blink_state;
    state::XpndrBlinkNext = t.blink_next;
    state::XpndrReplyLamp = t.lamp;
}

void xpndr_selector_down() {
    const SelectorStep s = selector_down(state::XpndrMode);
    state::XpndrMode = s.mode;
    if (s.click) sound::play_once(sound::Sound::kClick5);
}

void xpndr_selector_up() {
    const SelectorStep s = selector_up(state::XpndrMode);
    state::XpndrMode = s.mode;
    if (s.click) sound::play_once(sound::Sound::kClick5);
    if (s.mode == kXpndrTest) xpndr_arm_test_end();
}

void xpndr_ident_click() { store_transponder(ident_press(load_transponder())); }

void xpndr_arm_test_end() { state::XpndrTestEnd = second_after(read_token(kClockSecondToken).value, kTestSeconds); }

void xpndr_backlight(GaugeHeader* gauge, uint32_t unlit_first, uint32_t lit_first) {
    const bool lit = state::XpndrMode != kXpndrOff && token_on(kAvionicsToken) && state::PanelLightsOn == 1;
    for (uint32_t i = 0; i < 4; ++i) {
        if (lit)
            show_one_of(gauge, lit_first + i, unlit_first + i);
        else
            show_one_of(gauge, unlit_first + i, lit_first + i);
    }
}

void xpndr_count_second(const GaugeHeader* face) {
    SecondCounting counting{state::XpndrCountingFace, state::XpndrWaitingFace};
    const bool counts = face_counts(counting, face);
    state::XpndrCountingFace = counting.counting;
    state::XpndrWaitingFace = counting.waiting;
    if (counts) state::XpndrSecond = count_second(state::XpndrSecond, read_token(kClockSecondToken).value);
}

void xpndr_lamp_steps(bool test_position_steps) {
    Transponder t = blink(ident_period(load_transponder()));
    if (test_position_steps) t = test_position(t);
    store_transponder(t);
}

void xpndr_show_lamp(GaugeHeader* gauge, uint32_t lamp_element) {
    store_transponder(lamp_gate(load_transponder(), token_on(kAvionicsToken)));
    if (state::XpndrReplyLamp != 0)
        show_element(gauge, lamp_element);
    else
        hide_element(gauge, lamp_element);
}

namespace {

// A packed digit as the strip's picture index. A token that is not a packed code (a negative or huge value,
// a nibble of 8 or more on an octal strip) would name a picture past the strip's end: the last one is shown.
double shown_digit(IconElement* e, int place) {
    const uint32_t digit = code_digit(static_cast<uint32_t>(token_int(e->source)), place);
    const uint32_t last = e->image_count > 0 ? e->image_count - 1 : 0;
    return digit < last ? digit : last;
}

}  // namespace

double PANEL_CALL code_thousands(IconElement* e) { return shown_digit(e, 3); }
double PANEL_CALL code_hundreds(IconElement* e) { return shown_digit(e, 2); }
double PANEL_CALL code_tens(IconElement* e) { return shown_digit(e, 1); }
double PANEL_CALL code_units(IconElement* e) { return shown_digit(e, 0); }
double PANEL_CALL xpndr_selector_image(IconElement* e) { return held_picture(e, state::XpndrMode); }

}  // namespace panel::avionics
