// The arithmetic of the flight instruments, kept apart from the records so it can be checked on its own.
// Every step follows the instrument's own order of operations; the callbacks only feed tokens and state in.
#pragma once

#include <cmath>
#include <cstdint>

namespace panel::flight {

constexpr double clamped(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// ---- covers, readouts and knob pictures ----

// Covers hold exactly 0.0 or 1.0.
constexpr double toggled_cover(double cover) { return cover == 1.0 ? 0.0 : 1.0; }
constexpr int32_t toggled_readout(int32_t on) { return on != 1 ? 1 : 0; }

// Knob animations run through eight pictures, 0-7, both ways round.
constexpr double knob_frame_down(double frame) { return frame - 1.0 < 0.0 ? 7.0 : frame - 1.0; }
constexpr double knob_frame_up(double frame) { return frame + 1.0 > 7.0 ? 0.0 : frame + 1.0; }

// ---- altimeters ----

// Altitude bugs move in tenths of the 0-1000 dial turn and wrap past either end of the scale.
constexpr int32_t bug_down(int32_t bug) { return bug - 10 < 10 ? 1000 : bug - 10; }
constexpr int32_t bug_up(int32_t bug) { return bug + 10 > 1000 ? 10 : bug + 10; }

constexpr double ten_thousand_ft_needle(double altitude) { return altitude / 100.0; }
constexpr double thousand_ft_needle(double altitude) { return altitude / 10.0; }

// The 100-ft needle turns once per 1000 ft: anything above 1000 is brought into (0, 1000], so an exact
// thousand shows as a full turn; 1000 and below (negative altitudes too) pass unchanged. The remainder is
// taken in one step rather than by repeated subtraction, which never ends for an absurd altitude and is
// exact anyway (the same result for every altitude a dial can show).
inline double hundred_ft_needle(double altitude) {
    if (!(altitude > 1000.0)) return altitude;
    const double rest = std::fmod(altitude, 1000.0);
    return rest == 0.0 ? 1000.0 : rest;
}

// Barometric setting (millibars) as hundredths of an inch of mercury, and as inches.
constexpr double hundredths_inhg(double millibars) { return millibars / 1013.25 * 2992.0; }
constexpr double inches_hg(double millibars) { return millibars / 1013.25 * 29.92; }

// ---- airspeed, vertical speed, turn, attitude ----

constexpr double airspeed_needle(double knots) { return clamped(knots, 30.0, 170.0); }

// True airspeed from indicated airspeed (knots) and altitude (feet).
constexpr double true_airspeed(double knots, double feet) {
    return knots * (1.0 + 0.01072 * feet / 1000.0 + 0.000256 * feet * feet / 1000000.0);
}

// The host's vertical speed unit to feet per minute.
constexpr double feet_per_minute(double host_value) { return host_value * 60.0 * 3.28084 / 256.0; }
constexpr double vertical_speed_needle(double host_value) {
    return clamped(feet_per_minute(host_value), -2000.0, 2000.0);
}

constexpr double turn_needle(double turn_rate) { return clamped(turn_rate, -900.0, 900.0); }
constexpr double slip_ball(double deflection) { return deflection * 1.2; }

constexpr double pitch_card(double pitch) { return clamped(pitch, -25.0, 25.0); }

// The miniature aircraft moves a pixel per click within 0-27.
constexpr double aircraft_adjust_up(double adjust) { return adjust + 1.0 > 27.0 ? 27.0 : adjust + 1.0; }
constexpr double aircraft_adjust_down(double adjust) { return adjust - 1.0 < 0.0 ? 0.0 : adjust - 1.0; }

// ---- heading indicator ----

// The card turns against the heading; a heading outside 0-360 leaves the card at north.
constexpr double card_angle(double heading) {
    const double x = 360.0 - heading;
    return x < 0.0 || x > 360.0 ? 0.0 : x;
}

// The bug rides on the card, so it sits at its heading less the card's; no wrap.
constexpr double bug_angle(double bug_heading, double heading) { return bug_heading - heading; }

// ---- course and ADF indicators ----

// The deviation needles and the TO/FROM flag rest while nav/com 1 is switched off.
constexpr double power_gate(double value, double nav_power) { return nav_power != 0.0 ? value : 0.0; }

// TO/FROM flag picture: 1 TO, 2 FROM, 0 none.
constexpr double to_from_image(int32_t indication, double nav_power) {
    if (indication == 1 && nav_power != 0.0) return 1.0;
    if (indication == 2 && nav_power != 0.0) return 2.0;
    return 0.0;
}

struct AdfInputs {
    double bearing;  // relative bearing from the host
    int32_t adf_power;
    double bendix_mode;
    double needle_parked;
    double test_on;
    double test_bearing;
};

struct AdfNeedle {
    double angle;
    bool test_advances;  // the test bearing moves on by one degree after this update
};

// A receiver that is off, or tuned outside its band, parks the needle at 90 degrees; a running test
// overrides every parking rule and shows the test bearing.
constexpr AdfNeedle adf_needle(const AdfInputs& in) {
    double r = in.bearing;
    if (in.adf_power == 0) r = 90.0;
    if (in.bendix_mode == 0.0) r = 90.0;
    if (in.needle_parked == 1.0) r = 90.0;
    if (in.test_on == 1.0) return {in.test_bearing, true};
    return {r, false};
}

// ---- clock ----

constexpr double clock_hour_hand(double hours, double minutes) { return hours + minutes / 60.0; }

}  // namespace panel::flight
