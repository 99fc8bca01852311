// The arithmetic of the tachometers and the two hour meters, kept apart from the records so it can be
// checked on its own.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/host_values.h"

namespace panel::engine {

// Engine speed in RPM from the host's raw speed and its scaler.
constexpr double engine_rpm(double raw, double scaler) { return raw * scaler / 65536.0; }

// Counter drums travel 0 to 10 for one turn of their digit strip.
constexpr double drum_travel(double seconds, double seconds_per_turn) { return seconds / seconds_per_turn * 10.0; }

// A digit shown by a ten-picture icon: a digit read from a damaged ini file must not pick a picture the
// icon does not have.
constexpr double digit_picture(double digit) { return digit < 0.0 ? 0.0 : (digit > 9.0 ? 9.0 : digit); }

// The clock second as a whole number, truncated. A value no int can hold (or NaN) gives the nearest
// end (or 0) instead of undefined behaviour; the clock never holds such a value in flight.
inline int32_t whole_second(double seconds) { return whole_int(seconds); }

// The digits of one meter: four hour digits and the seconds within the current hour.
struct HourDigits {
    double& thousands;
    double& hundreds;
    double& tens;
    double& units;
    double& seconds;
};

// One counted second. Each counter is reset when it passes its limit, not when it reaches it (the
// seconds take the values 0 to 3600), and carries into the next digit; the thousands roll over to 0.
constexpr void count_second(HourDigits d) {
    d.seconds += 1;
    if (d.seconds > 3600) {
        d.seconds = 0;
        d.units += 1;
    }
    if (d.units > 9) {
        d.units = 0;
        d.tens += 1;
    }
    if (d.tens > 9) {
        d.tens = 0;
        d.hundreds += 1;
    }
    if (d.hundreds > 9) {
        d.hundreds = 0;
        d.thousands += 1;
    }
    if (d.thousands > 9) d.thousands = 0;
}

// The hundredths drum of the engine meter: seconds within the current tenth of an hour, 0 to 360.
constexpr double count_drum_second(double drum) { return drum + 1 > 360 ? 0 : drum + 1; }

}  // namespace panel::engine
