// The radio logic several faces share, applied to the module state and the host: parking and restoring
// the host's radios while a set is off, the digit-packed frequency text, the IDENT switch and the audio
// panel's NAV button, receiver static, the ADF power switch, and the transponder's selector, ident,
// seconds counter and reply lamp. The arithmetic itself is in radio_math.h.
#pragma once

#include <cstdint>

#include "framework/records.h"
#include "gauges/avionics/radio_math.h"
#include "sound/catalogue.h"

namespace panel::avionics {

// ---- host tokens ----

inline constexpr uint32_t kClockSecondToken = 5;
inline constexpr uint32_t kPanelLightsToken = 10;
inline constexpr uint32_t kAdfFrequencyToken = 16;  // integer: packed whole kilohertz
inline constexpr uint32_t kAdfFractionToken = 18;
inline constexpr uint32_t kAvionicsToken = 740;
inline constexpr uint32_t kElectricalToken = 769;
inline constexpr uint32_t kComBothToken = 876;

// Looks the token up now and returns its record.
ModuleVar read_token(uint32_t id);
// The token is exactly 1.0.
bool token_on(uint32_t id);
void send_event(uint32_t event, uint32_t value = 0);

// ---- nav/com radios ----

// One nav/com radio's share of the module state and the host events that tune its com and nav.
struct NavComRadio {
    double* power;  // knob position: 0 off, 1 on, 2 on with static
    uint32_t* saved_com;
    uint32_t* saved_nav;
    uint32_t com_active_token;
    uint32_t nav_active_token;
    uint32_t com_set_event;
    uint32_t nav_set_event;
};
extern const NavComRadio kNavCom1;
extern const NavComRadio kNavCom2;

// Puts back any frequency parked on the dead frequency and clears it; nothing when none is parked. Runs
// on every left click of the power knob, at the gauge's pre-kill and from the keyboard power command.
void restore_host_radios(const NavComRadio& radio);
// While the set is off: parks the host's com and nav once per off period, saving what they had
// (`com_active` and `nav_active` are the active-frequency tokens as read this frame).
void park_host_radios(const NavComRadio& radio, double com_active, double nav_active);

// A frequency string: "1%d%d.%d%d" from the packed token value while on, an empty text while off.
double print_frequency(StringElement* e, double packed, bool on);

// Loops the static buffer while `audible`, stops it otherwise.
void drive_static(sound::Sound buffer, bool audible);

// ---- nav identifier ----

struct NavIdent {
    int32_t* ident_on;       // the radio's IDENT switch (or pulled ident knob)
    int32_t* nav_button_on;  // the audio panel's NAV button
    uint32_t host_ident_token;
    uint32_t toggle_event;
};
extern const NavIdent kNavIdent1;
extern const NavIdent kNavIdent2;

// The radio's IDENT switch; sends the host's identifier toggle when the rule asks for it.
void click_ident_switch(const NavIdent& nav);
// The audio panel's NAV button; true when the identifier toggle was sent (the panel clicks otherwise).
bool click_nav_button(const NavIdent& nav);
// The audio panel's per-frame follow-up of the host's identifier audio.
void follow_host_ident(const NavIdent& nav);

// ---- ADF ----

inline constexpr uint32_t kSetAdfEvent = 0x100B2;
// Toggles AdfPower and parks the host ADF on 555 kHz, or restores the frequency parked before: parking
// and restoring alternate with whether a frequency is saved. No sound.
void adf_power_switch();
// Puts back a parked ADF frequency and clears it (pre-kill).
void restore_host_adf();

// ---- transponder ----

Transponder load_transponder();
void store_transponder(const Transponder& t);

// Selector steps with their click (WAV_CLICK5); stepping up into test arms its end two host seconds on.
void xpndr_selector_down();
void xpndr_selector_up();
void xpndr_ident_click();
// The test period's end: two seconds after the host clock's second now.
void xpndr_arm_test_end();

// Per-frame steps of every transponder face, in order: backlight (the unlit digits from `unlit_first`, the
// backlit ones from `lit_first`, four each), then count_second, then the lamp steps, then show_lamp.
void xpndr_backlight(GaugeHeader* gauge, uint32_t unlit_first, uint32_t lit_first);
// The seconds counter steps on the frames of one face only (face_counts).
void xpndr_count_second(const GaugeHeader* face);
// Ident period and blink; then, with `test_position_steps`, the test position's lamp and fall-back.
void xpndr_lamp_steps(bool test_position_steps);
// Off, standby and no avionics power darken the lamp; then the lamp element follows it.
void xpndr_show_lamp(GaugeHeader* gauge, uint32_t lamp_element);

// The digit icons (unlit and backlit) of a code packed in token 38.
double PANEL_CALL code_thousands(IconElement* e);
double PANEL_CALL code_hundreds(IconElement* e);
double PANEL_CALL code_tens(IconElement* e);
double PANEL_CALL code_units(IconElement* e);
// The selector icon: XpndrMode, held at the face's last picture (the Cessna 300 strip stops at 3).
double PANEL_CALL xpndr_selector_image(IconElement* e);

// Knob callbacks of every face: left click one way, right click the other, the companion area the
// right-click way on any call; as actions, or as host events with value 0.
template <void (*Left)(), void (*Right)()>
int32_t PANEL_CALL action_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) Left();
    if (flags == kRightClick) Right();
    return 0;
}
template <void (*Action)()>
int32_t PANEL_CALL action_any(Point*, uint32_t) {
    Action();
    return 0;
}
template <uint32_t Left, uint32_t Right>
int32_t PANEL_CALL event_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) send_event(Left);
    if (flags == kRightClick) send_event(Right);
    return 0;
}
template <uint32_t Right>
int32_t PANEL_CALL event_companion(Point*, uint32_t) {
    send_event(Right);
    return 0;
}

}  // namespace panel::avionics
