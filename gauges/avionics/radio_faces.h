// What the second radio faces add to the shared radio logic, once for every face that uses it: the VHF250
// tuning arithmetic (own bands, 25 kHz channels, carry and band wrap) and its pull knobs, which the KX175B
// runs too; the T12D band check; the ADF knob steps, tone and test; the Cessna 300 transponder's selector
// clamp and TEST switch. Pure rules first (tested by tables), then their application to module state.
#pragma once

#include <cstdint>

#include "framework/records.h"
#include "gauges/avionics/radio_common.h"
#include "gauges/avionics/radio_math.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel::avionics {

// ---- VHF250 tuning ----

// A band of plain decimal frequencies (2345 for 123.45 MHz) and the span a step wraps by.
struct Band {
    double low, high, span;
};
inline constexpr Band kComBand{1800, 3699, 1900};  // 118.00-136.99 MHz
inline constexpr Band kNavBand{800, 1799, 1000};   // 108.00-117.99 MHz

// A frequency outside the band wraps only when the step leaves the band on the side it moves to.
constexpr double wrap_down(double f, Band b) { return f < b.low ? f + b.span : f; }
constexpr double wrap_up(double f, Band b) { return f > b.high ? f - b.span : f; }

constexpr double whole_step(double f, Band b, bool up) { return up ? wrap_up(f + 100, b) : wrap_down(f - 100, b); }

// 25 kHz channels shown with two decimals: up from x0 runs x2, x5, x7, (x+1)0, carrying into the megahertz.
constexpr double fraction_step(double f, Band b, bool up) {
    const uint32_t d = whole_u32(f) % 10;
    const bool short_step = d == 2 || d == 7;
    return up ? wrap_up(f + (short_step ? 3 : 2), b) : wrap_down(f - (short_step ? 2 : 3), b);
}

// The digit a drum shows of a packed frequency: place 0 hundredths .. 3 tens of megahertz; place 4 is the
// leading 1, always 1.
constexpr uint32_t drum_digit(uint32_t packed, int place) {
    if (place >= 4) return 1;
    uint32_t f = from_bcd(packed) % 10000;
    for (int i = 0; i < place; ++i) f /= 10;
    return f % 10;
}

// ---- ADF faces ----

// The T12D finds the tuned frequency (whole kilohertz) outside its band knob's range, or outside 200-1599.
constexpr bool adf_out_of_band(uint32_t khz, double band) {
    if (khz < 200 || khz > 1599) return true;
    if (khz <= 399) return band != 0.0;
    if (khz <= 799) return band != 1.0;
    return band != 2.0;
}

// The steady tone: the audio panel's ADF identifier on, avionics and main power on, the tone position.
constexpr bool adf_tone(bool ident_audio, bool avionics, bool electrical, bool tone_position) {
    return ident_audio && avionics && electrical && tone_position;
}

// A host fraction digit of 5 (with or without the host's added 256) is stepped once at install.
constexpr bool adf_fraction_steps_at_install(double fraction) { return (fraction > 255 ? fraction - 256 : fraction) == 5.0; }

// A stepped knob with end stops: a step past an end stays there silently; any other step clicks.
struct KnobStep {
    double position;
    bool click;
};
constexpr KnobStep knob_down(double position) {
    return position - 1 < 0 ? KnobStep{0, false} : KnobStep{position - 1, true};
}
constexpr KnobStep knob_up(double position, double top) {
    return position + 1 > top ? KnobStep{top, false} : KnobStep{position + 1, true};
}

inline constexpr double kCessnaAdfTest = 3;
inline constexpr double kCessnaAdfTone = 0;

// ---- Cessna 300 transponder ----

// Four positions (off, standby, on, altitude): a step up stops at 3 silently, from 4 too.
constexpr SelectorStep cessna_selector_up(double mode) {
    return mode + 1 > 3 ? SelectorStep{3, false} : SelectorStep{mode + 1, true};
}

// The TEST switch period in place of the test position: the lamp lit until its end second, the selector
// untouched.
struct TestSwitch {
    Transponder t;
    double on;
};
constexpr TestSwitch test_switch_period(Transponder t, double on) {
    if (on == 1.0) {
        t.lamp = 1;
        if (t.second == t.test_end) {
            t.lamp = 0;
            on = 0.0;
        }
    }
    return {t, on};
}

// ---- applied to module state and the host ----

// One nav/com radio as the VHF250 and KX175B faces drive it.
struct NavComFace {
    uint32_t com_token;  // active frequencies, packed
    uint32_t nav_token;
    uint32_t com_set_event;
    uint32_t nav_set_event;
    uint32_t com_select_token;  // the audio panel's com selection for this radio
    double* test_pulled;
    const NavIdent* ident;
    sound::Sound static_buffer;
};
inline constexpr NavComFace kFace1{
    23, 24, 0x100AB, 0x100AC, 874, &state::Com1TestPulled, &kNavIdent1, sound::Sound::kCommStatic3};
inline constexpr NavComFace kFace2{
    870, 27, 0x1038A, 0x100AD, 875, &state::Com2TestPulled, &kNavIdent2, sound::Sound::kCommStatic4};

enum class Knob { kComWhole, kComFraction, kNavWhole, kNavFraction };

// Reads the radio's frequency afresh, steps it and sets the host's active frequency in one event.
void tune(const NavComFace& r, Knob knob, bool up);
// Com knob: pulled to test (static audible) or pushed in, with a click.
void pull_test_knob(const NavComFace& r);
// Nav knob: the IDENT rule, with a click only while the audio panel's NAV button is off.
void pull_ident_knob(const NavComFace& r);
// Per frame: the static, then the backlit set (elements first_lit..last_lit) with the panel lights.
void nav_com_face_update(GaugeHeader* g, const NavComFace& r, uint32_t first_lit, uint32_t last_lit);

// Knob callbacks: left click steps down, right click up; the companion area steps up on any call.
template <const NavComFace* R, Knob K>
int32_t PANEL_CALL tuning_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) tune(*R, K, false);
    if (flags == kRightClick) tune(*R, K, true);
    return 0;
}
template <const NavComFace* R, Knob K>
int32_t PANEL_CALL tuning_knob_up(Point*, uint32_t) {
    tune(*R, K, true);
    return 0;
}
template <const NavComFace* R>
int32_t PANEL_CALL test_knob(Point*, uint32_t) {
    pull_test_knob(*R);
    return 0;
}
template <const NavComFace* R>
int32_t PANEL_CALL ident_knob(Point*, uint32_t) {
    pull_ident_knob(*R);
    return 0;
}

template <int Place>
double PANEL_CALL drum(IconElement* e) {
    return drum_digit(whole_u32(e->source.value), Place);
}
template <const NavComFace* R>
double PANEL_CALL ident_knob_image(IconElement*) {
    return static_cast<uint32_t>(*R->ident->ident_on);
}
template <const NavComFace* R>
double PANEL_CALL test_knob_image(IconElement*) {
    return *R->test_pulled;
}

// ADF faces: the install-time fraction step, the backlit digits (elements 1-4 lit, 5-8 unlit) and the tone.
void adf_face_install();
void adf_backlight(GaugeHeader* g);
void drive_adf_tone(bool tone_position);
// A test starts from the bearing the needle shows now; a running test is left running.
void start_adf_test();

}  // namespace panel::avionics
