#include "host/aircraft.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace host {
namespace {

using Effect = void (*)(Aircraft&, uint32_t value);

struct EventRule {
    uint32_t event;
    const char* name;
    Effect effect;
};

// Barometric setting (token 75, millibars): one millibar a step, within the altimeter window's 948-1050.
void step_barometric(Aircraft& a, double step) { a.tokens.set(75, std::clamp(a.tokens.get(75) + step, 948.0, 1050.0)); }

// Headings and courses turn a degree a step and stay within 0-360.
void turn_degrees(Aircraft& a, uint32_t token, double step) {
    const double turned = std::fmod(a.tokens.get(token) + step, 360.0);
    a.tokens.set(token, turned < 0.0 ? turned + 360.0 : turned);
}

// ---- engine, flight and cabin controls ----

// A switch token: 1.0 on, 0.0 off; any other value counts as off. Returns the new value.
double toggle(Aircraft& a, uint32_t token) {
    const double on = a.tokens.get(token) == 1.0 ? 0.0 : 1.0;
    a.tokens.set(token, on);
    return on;
}

// A lever event's value is the signed 32-bit number the panel sent (a step below the end sends -4200 as
// 0xFFFFEF98); the lever stops at either end of its travel.
void set_lever(Aircraft& a, uint32_t token, uint32_t value) {
    a.tokens.set(token, std::clamp(static_cast<int32_t>(value), 0, 16383));
}

// Rounded to the step so that a run of steps lands on the notches exactly.
void step_within(Aircraft& a, uint32_t token, double step, double lo, double hi) {
    const double steps = std::round(a.tokens.get(token) / std::fabs(step)) + (step > 0 ? 1 : -1);
    a.tokens.set(token, std::clamp(steps * std::fabs(step), lo, hi));
}

// The flap handle stops at UP, 10, 20 and FULL, a quarter of its 0-16383 travel apart (FULL at three
// quarters), which is where the FLAPS handle shows those pictures.
void step_flaps(Aircraft& a, int notches) {
    constexpr double kNotch = 16383.0 / 4.0;
    constexpr double kFull = 3.0;
    const double notch = std::clamp(std::round(a.tokens.get(328) / kNotch) + notches, 0.0, kFull);
    a.tokens.set(328, notch * kNotch);
    a.tokens.set(329, notch * kNotch);
}

// ---- radios ----
// Frequencies travel as four packed digits without the leading 1 (0x2345 is 123.45 MHz); a set event may
// carry the leading 1 (0x12345), which is dropped.
struct Band {
    int low_mhz, high_mhz;
};
constexpr Band kComBand{118, 136};
constexpr Band kNavBand{108, 117};

int unpack(uint32_t packed) {
    int v = 0, place = 1;
    for (int i = 0; i < 4; ++i, packed >>= 4, place *= 10) v += static_cast<int>(packed & 0xF) * place;
    return v;
}
uint32_t pack(int v) {
    uint32_t packed = 0;
    for (int i = 0; i < 4; ++i, v /= 10) packed |= static_cast<uint32_t>(v % 10) << (4 * i);
    return packed;
}
uint32_t token_bits(const Aircraft& a, uint32_t token) {
    const double v = a.tokens.get(token);
    return v >= 0.0 && v < 4294967296.0 ? static_cast<uint32_t>(v) : 0;
}

// Whole megahertz step within the band, wrapping at either end; the fraction stays.
void step_whole(Aircraft& a, uint32_t token, Band band, int step) {
    const int v = unpack(token_bits(a, token));
    const int span = band.high_mhz - band.low_mhz + 1;
    int mhz = 100 + v / 100 + step;
    if (mhz > band.high_mhz) mhz -= span;
    if (mhz < band.low_mhz) mhz += span;
    a.tokens.set(token, pack((mhz - 100) * 100 + v % 100));
}
// Fractional step of 50 kHz within the megahertz, wrapping .95 to .00 and back.
void step_fraction(Aircraft& a, uint32_t token, int step) {
    const int v = unpack(token_bits(a, token));
    const int fraction = ((v % 100) / 5 * 5 + step * 5 + 100) % 100;
    a.tokens.set(token, pack(v / 100 * 100 + fraction));
}
void swap_tokens(Aircraft& a, uint32_t active, uint32_t standby) {
    const double t = a.tokens.get(active);
    a.tokens.set(active, a.tokens.get(standby));
    a.tokens.set(standby, t);
}
void set_frequency(Aircraft& a, uint32_t token, uint32_t value) { a.tokens.set(token, value & 0xFFFF); }
// One packed digit (place 0 the units) steps within 0 to `top`, wrapping.
void step_digit(Aircraft& a, uint32_t token, int place, int top, int step) {
    const uint32_t v = token_bits(a, token);
    const int digit = static_cast<int>((v >> (4 * place)) & 0xF);
    const int next = ((digit > top ? top : digit) + step + top + 1) % (top + 1);
    a.tokens.set(token, (v & ~(0xFu << (4 * place))) | (static_cast<uint32_t>(next) << (4 * place)));
}
// The ADF tenths digit (token 18) steps once, wrapping 9 to 0; an added 256 the host's value carries stays.
void step_adf_tenths(Aircraft& a) {
    const double v = a.tokens.get(18);
    const double carry = v > 255.0 ? 256.0 : 0.0;
    a.tokens.set(18, carry + std::fmod(v - carry + 1.0, 10.0));
}
// The battery feeds the main bus (token 769).
void set_masters(Aircraft& a, double battery, double alternator) {
    a.tokens.set(364, battery);
    a.tokens.set(363, alternator);
    a.tokens.set(769, battery);
}

// One row per key event the panel sends, grouped by the system it acts on.
constexpr EventRule kEvents[] = {
    // ---- panel windows and views ----
    {0x1001C, "ATC", [](Aircraft& a, uint32_t) { a.atc_window_shown = !a.atc_window_shown; }},

    // ---- flight instrument knobs ----
    {0x1015B, "BAROMETRIC_UP", [](Aircraft& a, uint32_t) { step_barometric(a, 1.0); }},
    {0x1015C, "BAROMETRIC_DOWN", [](Aircraft& a, uint32_t) { step_barometric(a, -1.0); }},
    {0x10155, "GYRO_ADJUST_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 84, -1.0); }},
    {0x10156, "GYRO_ADJUST_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 84, 1.0); }},
    {0x10157, "HEADING_BUG_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 107, 1.0); }},
    {0x10158, "HEADING_BUG_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 107, -1.0); }},
    {0x1007E, "COURSE1_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 45, 1.0); }},
    {0x1007F, "COURSE1_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 45, -1.0); }},
    {0x10080, "COURSE2_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 54, 1.0); }},
    {0x10081, "COURSE2_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 54, -1.0); }},
    {0x10159, "ADF_CARD_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 22, -1.0); }},
    {0x1015A, "ADF_CARD_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 22, 1.0); }},

    // ---- engine and systems ----
    // The EGT reference pointer (token 145) spans 0-16384 and moves 1/128 of it a step.
    {0x10221, "EGT_REF_INCR",
     [](Aircraft& a, uint32_t) { a.tokens.set(145, std::min(16384.0, a.tokens.get(145) + 128)); }},
    {0x10222, "EGT_REF_DECR", [](Aircraft& a, uint32_t) { a.tokens.set(145, std::max(0.0, a.tokens.get(145) - 128)); }},
    {0x10223, "EGT_REF_SET", [](Aircraft& a, uint32_t v) { a.tokens.set(145, std::min(16384.0, v * 1.0)); }},

    // ---- radios ----
    // Com (23 active, 617 standby / 870, 871) and nav (24, 872 / 27, 873): whole steps wrap within 118-136
    // and 108-117 MHz, fraction steps of 50 kHz wrap within the megahertz; swaps exchange active and standby;
    // sets take the packed frequency (a leading 1 is dropped).
    {0x10064, "COM_RADIO_WHOLE_DEC", [](Aircraft& a, uint32_t) { step_whole(a, 617, kComBand, -1); }},
    {0x10065, "COM_RADIO_WHOLE_INC", [](Aircraft& a, uint32_t) { step_whole(a, 617, kComBand, 1); }},
    {0x10066, "COM_RADIO_FRACT_DEC", [](Aircraft& a, uint32_t) { step_fraction(a, 617, -1); }},
    {0x10067, "COM_RADIO_FRACT_INC", [](Aircraft& a, uint32_t) { step_fraction(a, 617, 1); }},
    {0x10384, "COM2_RADIO_WHOLE_DEC", [](Aircraft& a, uint32_t) { step_whole(a, 871, kComBand, -1); }},
    {0x10385, "COM2_RADIO_WHOLE_INC", [](Aircraft& a, uint32_t) { step_whole(a, 871, kComBand, 1); }},
    {0x10386, "COM2_RADIO_FRACT_DEC", [](Aircraft& a, uint32_t) { step_fraction(a, 871, -1); }},
    {0x10388, "COM2_RADIO_FRACT_INC", [](Aircraft& a, uint32_t) { step_fraction(a, 871, 1); }},
    {0x10068, "NAV1_RADIO_WHOLE_DEC", [](Aircraft& a, uint32_t) { step_whole(a, 872, kNavBand, -1); }},
    {0x10069, "NAV1_RADIO_WHOLE_INC", [](Aircraft& a, uint32_t) { step_whole(a, 872, kNavBand, 1); }},
    {0x1006A, "NAV1_RADIO_FRACT_DEC", [](Aircraft& a, uint32_t) { step_fraction(a, 872, -1); }},
    {0x1006B, "NAV1_RADIO_FRACT_INC", [](Aircraft& a, uint32_t) { step_fraction(a, 872, 1); }},
    {0x1006C, "NAV2_RADIO_WHOLE_DEC", [](Aircraft& a, uint32_t) { step_whole(a, 873, kNavBand, -1); }},
    {0x1006D, "NAV2_RADIO_WHOLE_INC", [](Aircraft& a, uint32_t) { step_whole(a, 873, kNavBand, 1); }},
    {0x1006E, "NAV2_RADIO_FRACT_DEC", [](Aircraft& a, uint32_t) { step_fraction(a, 873, -1); }},
    {0x1006F, "NAV2_RADIO_FRACT_INC", [](Aircraft& a, uint32_t) { step_fraction(a, 873, 1); }},
    {0x10344, "COM_STBY_RADIO_SWAP", [](Aircraft& a, uint32_t) { swap_tokens(a, 23, 617); }},
    {0x1038C, "COM2_RADIO_SWAP", [](Aircraft& a, uint32_t) { swap_tokens(a, 870, 871); }},
    {0x10390, "NAV1_RADIO_SWAP", [](Aircraft& a, uint32_t) { swap_tokens(a, 24, 872); }},
    {0x10394, "NAV2_RADIO_SWAP", [](Aircraft& a, uint32_t) { swap_tokens(a, 27, 873); }},
    {0x100AB, "COM_RADIO_SET", [](Aircraft& a, uint32_t v) { set_frequency(a, 23, v); }},
    {0x1038A, "COM2_RADIO_SET", [](Aircraft& a, uint32_t v) { set_frequency(a, 870, v); }},
    {0x100AC, "NAV1_RADIO_SET", [](Aircraft& a, uint32_t v) { set_frequency(a, 24, v); }},
    {0x100AD, "NAV2_RADIO_SET", [](Aircraft& a, uint32_t v) { set_frequency(a, 27, v); }},
    // ADF: 16 packed whole kilohertz, set whole by ADF_SET; 18 the tenths digit, which may carry an added
    // 256 (the carry stays, the digit steps 0-9 and wraps). The digit knobs step the hundreds, tens and
    // units of 16 on their own, 0-9 with wrap and no carry; a thousands digit stays as it is.
    {0x100B2, "ADF_SET", [](Aircraft& a, uint32_t v) { a.tokens.set(16, v); }},
    {0x10396, "ADF_FRACT_INC_CARRY", [](Aircraft& a, uint32_t) { step_adf_tenths(a); }},
    {0x10082, "ADF_100_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 16, 2, 9, -1); }},
    {0x10070, "ADF_100_INC", [](Aircraft& a, uint32_t) { step_digit(a, 16, 2, 9, 1); }},
    {0x10083, "ADF_10_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 16, 1, 9, -1); }},
    {0x10071, "ADF_10_INC", [](Aircraft& a, uint32_t) { step_digit(a, 16, 1, 9, 1); }},
    {0x10084, "ADF_1_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 16, 0, 9, -1); }},
    {0x10072, "ADF_1_INC", [](Aircraft& a, uint32_t) { step_digit(a, 16, 0, 9, 1); }},
    {0x101FF, "ADF_CARD_SET", [](Aircraft&, uint32_t) {}},  // sent once at install; changes nothing here
    // Transponder code (38): four packed digits 0-7, each stepping on its own and wrapping.
    {0x10397, "XPNDR_1000_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 3, 7, -1); }},
    {0x10073, "XPNDR_1000_INC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 3, 7, 1); }},
    {0x10398, "XPNDR_100_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 2, 7, -1); }},
    {0x10074, "XPNDR_100_INC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 2, 7, 1); }},
    {0x10399, "XPNDR_10_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 1, 7, -1); }},
    {0x10075, "XPNDR_10_INC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 1, 7, 1); }},
    {0x1039A, "XPNDR_1_DEC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 0, 7, -1); }},
    {0x10076, "XPNDR_1_INC", [](Aircraft& a, uint32_t) { step_digit(a, 38, 0, 7, 1); }},
    // Audio panel: com 1 / com 2 selection (874, 875, one at a time), both coms (876), identifier audio
    // of nav 1, nav 2, DME and ADF (877-880), marker audio (881); each toggle flips 0 and 1.
    {0x1039F, "COM1_TRANSMIT_SELECT",
     [](Aircraft& a, uint32_t) {
         a.tokens.set(874, 1);
         a.tokens.set(875, 0);
     }},
    {0x103A0, "COM2_TRANSMIT_SELECT",
     [](Aircraft& a, uint32_t) {
         a.tokens.set(875, 1);
         a.tokens.set(874, 0);
     }},
    {0x103A1, "COM_RECEIVE_ALL_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 876); }},
    {0x10132, "RADIO_VOR1_IDENT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 877); }},
    {0x10133, "RADIO_VOR2_IDENT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 878); }},
    {0x10134, "RADIO_DME1_IDENT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 879); }},
    {0x10136, "RADIO_ADF_IDENT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 880); }},
    {0x103AD, "MARKER_SOUND_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 881); }},
    // Avionics master (740) and the NAV/GPS selection (848).
    {0x102F5, "TOGGLE_AVIONICS_MASTER", [](Aircraft& a, uint32_t) { toggle(a, 740); }},
    {0x10347, "TOGGLE_GPS_DRIVES_NAV1", [](Aircraft& a, uint32_t) { toggle(a, 848); }},

    // ---- autopilots ----
    // Master (token 103) and the lateral modes: heading hold (106), nav hold (105), approach (112) and back
    // course (113, flown as an approach, so it brings the approach with it). The toggles flip their own
    // mode only; the heads turn the other mode off first where they want them exclusive. Switching the
    // master leaves the modes as they are. Token 49 (the nav-intercept condition) is the scenario's.
    {0x1002C, "AP_MASTER", [](Aircraft& a, uint32_t) { toggle(a, 103); }},
    {0x10106, "AP_HDG_HOLD", [](Aircraft& a, uint32_t) { toggle(a, 106); }},
    {0x1023A, "AP_HDG_HOLD_ON", [](Aircraft& a, uint32_t) { a.tokens.set(106, 1.0); }},   // heading on
    {0x1023B, "AP_HDG_HOLD_OFF", [](Aircraft& a, uint32_t) { a.tokens.set(106, 0.0); }},  // heading off
    {0x100C1, "AP_NAV1_HOLD", [](Aircraft& a, uint32_t) { toggle(a, 105); }},
    // Nav captured: nav hold on, and it takes over from heading hold.
    {0x10113, "AP_NAV1_HOLD_ON",
     [](Aircraft& a, uint32_t) {
         a.tokens.set(105, 1.0);
         a.tokens.set(106, 0.0);
     }},
    {0x1011B, "AP_NAV1_HOLD_OFF", [](Aircraft& a, uint32_t) { a.tokens.set(105, 0.0); }},  // nav off
    {0x100BB, "AP_APR_HOLD", [](Aircraft& a, uint32_t) { toggle(a, 112); }},
    // Back course toggles; coming on, it brings the approach on with it.
    {0x100C0, "AP_BC_HOLD",
     [](Aircraft& a, uint32_t) {
         toggle(a, 113);
         if (a.tokens.get(113) == 1.0) a.tokens.set(112, 1.0);
     }},
    // Approach off ends a back-course approach too.
    {0x10116, "AP_APR_HOLD_OFF",
     [](Aircraft& a, uint32_t) {
         a.tokens.set(112, 0.0);
         a.tokens.set(113, 0.0);
     }},
    // Back course off; the approach stays on, flown front course.
    {0x1011A, "AP_BC_HOLD_OFF", [](Aircraft& a, uint32_t) { a.tokens.set(113, 0.0); }},

    // ---- electrical, engine, flight and cabin controls ----
    // Electrical and lights. Battery (364) and alternator (363) masters; the battery feeds the main bus
    // (769). The combined event switches both off when the battery is on, otherwise both on.
    {0x102C1, "TOGGLE_MASTER_BATTERY",
     [](Aircraft& a, uint32_t) { set_masters(a, a.tokens.get(364) == 1.0 ? 0.0 : 1.0, a.tokens.get(363)); }},
    {0x102C2, "TOGGLE_MASTER_ALTERNATOR",
     [](Aircraft& a, uint32_t) { set_masters(a, a.tokens.get(364), a.tokens.get(363) == 1.0 ? 0.0 : 1.0); }},
    {0x10346, "TOGGLE_MASTER_BATTERY_ALTERNATOR",
     [](Aircraft& a, uint32_t) {
         const double on = a.tokens.get(364) == 1.0 ? 0.0 : 1.0;
         set_masters(a, on, on);
     }},
    {0x100D6, "PANEL_LIGHTS_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 10); }},
    {0x10142, "PITOT_HEAT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 13); }},
    {0x1034B, "TOGGLE_NAV_LIGHTS", [](Aircraft& a, uint32_t) { toggle(a, 619); }},
    {0x10018, "STROBES_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 11); }},
    {0x102BF, "TOGGLE_BEACON_LIGHTS", [](Aircraft& a, uint32_t) { toggle(a, 368); }},
    {0x102C0, "TOGGLE_TAXI_LIGHTS", [](Aircraft& a, uint32_t) { toggle(a, 369); }},
    {0x100D7, "LANDING_LIGHTS_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 14); }},

    // Engine controls. Levers (tokens 128-130) are set to the event's value within 0-16383; the selector
    // (token 307) is 0 off or tank 1-3; cowl flaps (token 395) move a tenth of their travel a step.
    {0x100A1, "THROTTLE_SET", [](Aircraft& a, uint32_t v) { set_lever(a, 128, v); }},
    {0x100E7, "PROPELLER_SET", [](Aircraft& a, uint32_t v) { set_lever(a, 129, v); }},
    {0x100ED, "MIXTURE_SET", [](Aircraft& a, uint32_t v) { set_lever(a, 130, v); }},
    {0x102BE, "PRIMER", [](Aircraft& a, uint32_t) { ++a.primer_strokes; }},
    {0x10023, "CARB_HEAT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 742); }},
    {0x101A3, "FUEL_SELECTOR_OFF", [](Aircraft& a, uint32_t) { a.tokens.set(307, 0); }},
    {0x101A4, "FUEL_SELECTOR_1", [](Aircraft& a, uint32_t) { a.tokens.set(307, 1); }},
    {0x101A5, "FUEL_SELECTOR_2", [](Aircraft& a, uint32_t) { a.tokens.set(307, 2); }},
    {0x101A6, "FUEL_SELECTOR_3", [](Aircraft& a, uint32_t) { a.tokens.set(307, 3); }},
    // The pump runs (token 367) whenever its switch (token 891) is on.
    {0x10323, "FUEL_PUMP_TOGGLE", [](Aircraft& a, uint32_t) { a.tokens.set(367, toggle(a, 891)); }},
    {0x102C3, "COWL_FLAPS_INCR", [](Aircraft& a, uint32_t) { step_within(a, 395, 0.1, 0.0, 1.0); }},
    {0x102C4, "COWL_FLAPS_DECR", [](Aircraft& a, uint32_t) { step_within(a, 395, -0.1, 0.0, 1.0); }},

    // Flight controls. The flap handle (token 328) steps between UP, 10, 20 and FULL and the flaps (token
    // 329) follow it at once; trim (tokens 783 elevator, 787 rudder) moves 0.01 a step within +-0.5; the gear
    // lever (token 331: 1 down) moves the gear (token 334) all the way at once.
    {0x100D8, "PARKING_BRAKE_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 323); }},
    {0x100DE, "FLAPS_DECR", [](Aircraft& a, uint32_t) { step_flaps(a, -1); }},
    {0x100DF, "FLAPS_INCR", [](Aircraft& a, uint32_t) { step_flaps(a, 1); }},
    {0x10047, "ELEVATOR_TRIM_DOWN", [](Aircraft& a, uint32_t) { step_within(a, 783, -0.01, -0.5, 0.5); }},
    {0x1004F, "ELEVATOR_TRIM_UP", [](Aircraft& a, uint32_t) { step_within(a, 783, 0.01, -0.5, 0.5); }},
    {0x102E6, "RUDDER_TRIM_LEFT", [](Aircraft& a, uint32_t) { step_within(a, 787, -0.01, -0.5, 0.5); }},
    {0x102E7, "RUDDER_TRIM_RIGHT", [](Aircraft& a, uint32_t) { step_within(a, 787, 0.01, -0.5, 0.5); }},
    {0x10022, "GEAR_TOGGLE", [](Aircraft& a, uint32_t) { a.tokens.set(334, toggle(a, 331) * 16383.0); }},

    // Cabin: alternate static source (token 397) and standby vacuum (token 778).
    {0x1030D, "ALTERNATE_STATIC_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 397); }},
    {0x102F2, "STANDBY_VACUUM_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 778); }},

    // ---- ignition ----
    // The magneto switch (token 132) steps one position per event: 0 off, 1 right, 2 left, 3 both, 4 start.
    {0x10062, "MAGNETO_DECR", [](Aircraft& a, uint32_t) { a.tokens.set(132, std::max(0.0, a.tokens.get(132) - 1)); }},
    {0x10063, "MAGNETO_INCR", [](Aircraft& a, uint32_t) { a.tokens.set(132, std::min(4.0, a.tokens.get(132) + 1)); }},
};

const EventRule* find_rule(uint32_t event) {
    for (const EventRule& rule : std::span(kEvents))
        if (rule.event == event) return &rule;
    return nullptr;
}

}  // namespace

bool perform_event(Aircraft& aircraft, uint32_t event, uint32_t value) {
    const EventRule* rule = find_rule(event);
    if (rule == nullptr) return false;
    rule->effect(aircraft, value);
    return true;
}

std::string event_name(uint32_t event) {
    const EventRule* rule = find_rule(event);
    return rule != nullptr ? rule->name : "";
}

}  // namespace host
