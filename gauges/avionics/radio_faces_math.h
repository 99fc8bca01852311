// What the second radio faces add to the shared radio rules, as pure functions: the VHF250 tuning arithmetic
// (own bands, 25 kHz channels, carry and band wrap), the T12D band check, the ADF knob steps, tone and
// install-time fraction step, and the Cessna 300 transponder's selector clamp and TEST switch period.
#pragma once

#include <cstdint>

#include "gauges/avionics/radio_math.h"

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
constexpr bool adf_fraction_steps_at_install(double fraction) {
    return (fraction > 255 ? fraction - 256 : fraction) == 5.0;
}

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

}  // namespace panel::avionics
