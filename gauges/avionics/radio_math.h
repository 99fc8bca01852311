// The arithmetic shared by the radios: digit packing, power-knob positions, the ident and audio-panel
// rule, ADF standby tuning and timers, and the transponder's seconds counter, ident period and reply-lamp
// blink. Pure functions over plain values, so each rule can be checked on its own; radio_common.h applies
// them to the module state and the host.
#pragma once

#include <cmath>
#include <cstdint>

#include "framework/host_values.h"
#include "framework/rebase.h"

namespace panel::avionics {

// ---- digit packing ----

constexpr uint32_t to_bcd(uint32_t decimal) { return rebase(decimal, 10, 16); }
constexpr uint32_t from_bcd(uint32_t packed) { return rebase(packed, 16, 10); }

// The whole part of a token value as an unsigned 32-bit number, wrapping like the host's integer tokens.
// Values no integer can hold (NaN, beyond 64 bits) give 0 rather than undefined behaviour.
constexpr uint32_t whole_u32(double v) {
    if (!(v > -9.0e18 && v < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(v));
}
constexpr int64_t whole_part(double v) { return (v > -9.0e18 && v < 9.0e18) ? static_cast<int64_t>(v) : 0; }

// The four digits of a digit-packed frequency without its leading 1 (0x2345 is 1, 2|3, 4|5 of 123.45),
// most significant first. Only the low 16 bits count.
struct FourDigits {
    int d3, d2, d1, d0;
};
constexpr FourDigits packed_digits(uint32_t packed) {
    return {static_cast<int>((packed >> 12) & 0xF), static_cast<int>((packed >> 8) & 0xF),
            static_cast<int>((packed >> 4) & 0xF), static_cast<int>(packed & 0xF)};
}

// Frequencies the host radios are parked on while a set is off: com 123.45, nav 116.32, ADF 555 kHz.
inline constexpr uint32_t kDeadComPacked = 0x12345;
inline constexpr uint32_t kDeadNavPacked = 0x11632;
inline constexpr uint32_t kDeadAdfPacked = 0x555;

// ---- nav/com power knob: 0 off, 1 on, 2 on with receiver static ----

constexpr bool radio_on(double position) { return position != 0.0; }
// Left click: on goes off; off and the static position go to on.
constexpr double power_left_click(double position) { return position == 1.0 ? 0.0 : 1.0; }
// Right click: between on and the static position; off stays off.
constexpr double power_right_click(double position) {
    if (position == 2.0) return 1.0;
    if (position == 1.0) return 2.0;
    return position;
}
// Keyboard power command: only off goes on; both on positions go off.
constexpr double power_keyboard_toggle(double position) { return position == 0.0 ? 1.0 : 0.0; }

// Receiver static is heard with static allowed (knob in position 2, or a pulled test knob), the radio's com
// (or both coms) selected on the audio panel, and avionics power on.
constexpr bool static_audible(bool static_allowed, bool com_both, bool com_selected, bool avionics_on) {
    return static_allowed && (com_both || com_selected) && avionics_on;
}

// ---- nav identifier: the radio's IDENT switch and the audio panel's NAV button ----

// The host's identifier audio is meant to be on exactly while both the IDENT switch and the NAV button are
// on; each side toggles it when its own change completes or breaks the pair. `host_ident` is the host's
// identifier-audio token as read at the click.
struct IdentClick {
    int32_t now_on;    // the new state of the side that was clicked
    bool send_toggle;  // send the host's identifier toggle
};

// The radio's IDENT switch, with the audio panel's NAV button as the other side.
constexpr IdentClick ident_switch_click(int32_t ident_on, int32_t nav_button_on, double host_ident) {
    if (ident_on == 0) return {1, nav_button_on == 1 && whole_part(host_ident) == 0};
    return {0, host_ident == 1.0};
}

// The audio panel's NAV button (`ident_on` is the radio's IDENT switch). The panel clicks only when it
// sends nothing: a sent toggle is heard as the host's change.
constexpr IdentClick nav_button_click(int32_t nav_button_on, int32_t ident_on, double host_ident) {
    if (nav_button_on == 0) return {1, ident_on == 1 && whole_part(host_ident) == 0};
    return {0, whole_part(host_ident) == 1};
}

// The audio panel follows the host: identifier audio on forces both sides on; off clears them when both
// were on.
struct IdentPair {
    int32_t ident_on;
    int32_t nav_button_on;
    friend constexpr bool operator==(const IdentPair&, const IdentPair&) = default;
};
constexpr IdentPair follow_host_ident(IdentPair pair, double host_ident) {
    if (whole_part(host_ident) == 1) return {1, 1};
    if (pair.ident_on == 1 && pair.nav_button_on == 1) return {0, 0};
    return pair;
}

// ---- ADF ----

// The fraction digit (tenths of a kilohertz) without the 256 the host's value may carry.
constexpr uint32_t adf_fraction_digit(uint32_t fraction) { return fraction > 255 ? fraction - 256 : fraction; }

// The standby fraction knob toggles the digit between 0 and 5, keeping any carried 256. A digit brought in
// by a transfer that is neither 0 nor 5 goes to 0 rather than below it.
constexpr uint32_t adf_fraction_toggle(uint32_t fraction) {
    const uint32_t digit = adf_fraction_digit(fraction);
    if (digit == 0) return fraction + 5;
    return fraction - (digit < 5 ? digit : 5);
}

// Standby knobs step by 100, 10 or 1 kHz within 100-999, wrapping by 900. A value brought in by a transfer
// (1000 and above, or below 100) steps back into the range the same way.
constexpr uint32_t adf_standby_down(uint32_t khz, uint32_t step) {
    int64_t f = static_cast<int64_t>(khz) - step;
    if (f < 100) f += 900;
    return static_cast<uint32_t>(f < 0 ? 0 : f);
}
constexpr uint32_t adf_standby_up(uint32_t khz, uint32_t step) {
    uint32_t f = khz + step;
    if (f > 999) f -= 900;
    return f;
}

// Transfer moves the host's fraction with five single steps whenever one side is x.0 and the other x.5.
constexpr bool adf_transfer_steps_fraction(uint32_t standby_fraction, uint32_t active_fraction) {
    const uint32_t s = adf_fraction_digit(standby_fraction);
    const uint32_t a = adf_fraction_digit(active_fraction);
    return (s == 5 && a == 0) || (s == 0 && a == 5);
}

// The frequency window: four digits with a leading zero below 1000 kHz.
constexpr const char* adf_frequency_format(uint32_t khz) { return khz > 999 ? "%d.%d" : "0%d.%d"; }

// A running timer counts one step each time the host clock's second changes.
struct AdfTimer {
    uint32_t hours;  // flight timer only
    uint32_t minutes;
    uint32_t seconds;
    int32_t colon;  // separator: 1 colon, 0 blank; flips every counted second
    int32_t last_second;
    friend constexpr bool operator==(const AdfTimer&, const AdfTimer&) = default;
};
enum class TimerKind { kFlight, kElapsed };
constexpr AdfTimer count_timer(AdfTimer t, TimerKind kind, int32_t clock_second) {
    if (t.last_second == clock_second) return t;
    t.colon = t.colon == 0 ? 1 : 0;
    t.last_second = clock_second;
    if (++t.seconds > 59) {
        t.seconds = 0;
        if (++t.minutes > 59) {
            t.minutes = 0;
            if (kind == TimerKind::kFlight && ++t.hours > 59) t.hours = 0;
        }
    }
    return t;
}

// The right window's timer text "%s%d%s%d": a blank or " 0" before the first number, a colon or blank
// (with a padding zero below 10) before the second.
struct TimerText {
    const char* lead;
    uint32_t first;
    const char* separator;
    uint32_t second;
};
constexpr TimerText timer_text(uint32_t first, uint32_t second, int32_t colon) {
    const bool wide = second > 9;
    const char* sep = colon == 0 ? (wide ? " " : " 0") : (wide ? ":" : ":0");
    return {first > 9 ? " " : " 0", first, sep, second};
}

// ---- DME ----

// Horizontal distance and altitude to slant range: 0.000165 nautical miles per foot.
inline double slant_range(double horizontal_nm, double altitude_ft) {
    const double h = altitude_ft * 0.000165;
    return std::sqrt(horizontal_nm * horizontal_nm + h * h);
}
// Minutes to the station at the shown speed, 99 at most (and with no speed).
constexpr double time_to_station(double distance_nm, double knots) {
    const double minutes = knots != 0.0 ? distance_nm / knots * 60.0 : 99.0;
    return minutes > 99.0 ? 99.0 : minutes;
}

// ---- transponder ----

// Seconds run 0-59; a deadline past 59 wraps once.
constexpr uint32_t wrap_second(uint32_t second) { return second > 59 ? second - 60 : second; }
// The second `ahead` seconds after the host clock's second (whole part), always on the 0-59 clock so that the
// transponder's own counter reaches it whatever second the host reported.
inline uint32_t second_after(double clock_second, uint32_t ahead) { return clock_second_after(clock_second, ahead); }

// The transponder's own seconds counter steps once per frame towards the host clock's second.
constexpr uint32_t count_second(uint32_t counter, double clock_second) {
    if (static_cast<double>(counter) != clock_second) ++counter;
    return counter > 59 ? 0 : counter;
}

// Which transponder face steps the seconds counter, so that it steps once a host frame however many faces
// are shown: the counting face; the first other face since its step waits, and seen again before the
// counting face has stepped, takes the counting over (the counting face's window has closed).
struct SecondCounting {
    const void* counting;
    const void* waiting;
};
constexpr bool face_counts(SecondCounting& c, const void* face) {
    if (c.counting == nullptr || c.counting == face || c.waiting == face) {
        c = {face, nullptr};
        return true;
    }
    if (c.waiting == nullptr) c.waiting = face;
    return false;
}

// One digit of the code (four packed digits 0-7); place 3 is the thousands, which takes everything above
// the hundreds as it comes.
constexpr uint32_t code_digit(uint32_t code, int place) {
    const uint32_t unit = 1u << (4 * place);
    return place >= 3 ? code / unit : (code % (unit * 16)) / unit;
}

inline constexpr double kXpndrOff = 0.0;
inline constexpr double kXpndrStandby = 1.0;
inline constexpr double kXpndrTest = 4.0;

struct SelectorStep {
    double mode;
    bool click;
};
// Step down: clamped at off (silently); clicks below position 3, so leaving test is silent.
constexpr SelectorStep selector_down(double mode) {
    const double m = mode - 1.0;
    if (m < 0.0) return {0.0, false};
    return {m, m < 3.0};
}
// Step up: clamped at test; entering or staying in test is silent.
constexpr SelectorStep selector_up(double mode) {
    double m = mode + 1.0;
    if (m > kXpndrTest) m = kXpndrTest;
    return {m, m < kXpndrTest};
}

// The transponder's timers and lamp, as the module state holds them.
struct Transponder {
    double mode;
    uint32_t second;
    int32_t ident_active;
    uint32_t ident_end;
    uint32_t test_end;
    int32_t blink_state;  // 0 not started, 1 lamp on, 2 lamp off
    uint32_t blink_next;
    int32_t lamp;
    friend constexpr bool operator==(const Transponder&, const Transponder&) = default;
};

inline constexpr uint32_t kIdentSeconds = 6;
inline constexpr uint32_t kBlinkOnSeconds = 1;
inline constexpr uint32_t kBlinkOffSeconds = 6;
inline constexpr uint32_t kTestSeconds = 2;

// IDENT press: nothing while off; starts a six-second period, or ends one that runs.
constexpr Transponder ident_press(Transponder t) {
    if (t.mode == kXpndrOff) {
        t.ident_active = 0;
    } else if (t.ident_active == 0) {
        t.ident_active = 1;
        t.ident_end = wrap_second(t.second + kIdentSeconds);
    } else {
        t.ident_active = 0;
    }
    return t;
}

// The ident period ends at its second; while it runs the lamp is held lit.
constexpr Transponder ident_period(Transponder t) {
    if (t.ident_active == 1 && t.second == t.ident_end) {
        t.lamp = 0;
        t.ident_active = 0;
    }
    if (t.ident_active == 1) t.lamp = 1;
    return t;
}

// The reply-lamp blink: one second on, six off, running from the first frame for the life of the module.
constexpr Transponder blink(Transponder t) {
    if (t.blink_state == 0) {
        t.blink_state = 1;
        t.blink_next = wrap_second(t.second + kBlinkOnSeconds);
        t.lamp = 1;
    }
    if (t.blink_state == 1 && t.second == t.blink_next) {
        t.lamp = 0;
        t.blink_next = wrap_second(t.second + kBlinkOffSeconds);
        t.blink_state = 2;
    }
    if (t.blink_state == 2 && t.second == t.blink_next) {
        t.lamp = 1;
        t.blink_next = wrap_second(t.second + kBlinkOnSeconds);
        t.blink_state = 1;
    }
    return t;
}

// The test position lights the lamp and springs back to 3 at its end second.
constexpr Transponder test_position(Transponder t) {
    if (t.mode == kXpndrTest) {
        t.lamp = 1;
        if (t.second == t.test_end) {
            t.lamp = 0;
            t.mode = 3.0;
        }
    }
    return t;
}

// Off, standby and no avionics power hold the lamp dark.
constexpr Transponder lamp_gate(Transponder t, bool avionics_on) {
    if (t.mode == kXpndrOff || t.mode == kXpndrStandby) t.lamp = 0;
    if (!avionics_on) t.lamp = 0;
    return t;
}

}  // namespace panel::avionics
