// Host values and settings-file values as whole numbers. The host may report any double in a token (NaN, infinities,
// values far outside a token's range); converting those with a plain cast is undefined, so every gauge that needs a
// whole number from a token goes through here.
#pragma once

#include <cmath>
#include <cstdint>

namespace panel {

// The whole part of `v` as a 32-bit integer, truncated toward zero; saturated at the ends, NaN as 0.
constexpr int32_t whole_int(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Whether a watched token has moved from `last`, taking the new value into `last` when it has. A NaN is no
// reading, never a change: it leaves `last` as it was, so a switch watching the token neither clicks every
// frame nor when the reading comes back. A `last` that is NaN (read at set-up) takes the first reading
// silently.
constexpr bool took_new_value(double now, double& last) {
    if (!(now == now) || now == last) return false;
    const bool had_value = last == last;
    last = now;
    return had_value;
}

// The clock second `ahead` seconds after `seconds`, wrapped into 0-59. For the whole seconds 0-59 the clock
// shows, this is the integer part of (seconds + ahead) less 60 above 59. Anything else the host may report
// (negative, 60 and over, not whole, not a number) still gives a second in 0-59, so a deadline set on it is
// always reached by a counter or clock that runs round the minute.
inline uint32_t clock_second_after(double seconds, uint32_t ahead) {
    if (!std::isfinite(seconds)) seconds = 0.0;
    double end = std::fmod(std::trunc(std::fmod(seconds, 60.0) + ahead), 60.0);
    if (end < 0.0) end += 60.0;
    return static_cast<uint32_t>(end) % 60u;
}

// A number from the settings file, read as the C runtime's atoi reads it (leading white space and one sign
// accepted, reading stops at the first non-digit, no digits or no text give 0), except that a number
// beyond the 32-bit range stops at its bound where atoi's behaviour is undefined.
constexpr int32_t ini_number(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > kLimit) magnitude = kLimit;
    }
    if (negative) return static_cast<int32_t>(-magnitude);
    return magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
}

}  // namespace panel
