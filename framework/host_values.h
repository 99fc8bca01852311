// Host values and settings-file values as whole numbers. The host may report any double in a token (NaN, infinities,
// values far outside a token's range); converting those with a plain cast is undefined, so every gauge that needs a
// whole number from a token goes through here.
#pragma once

#include <cstdint>

namespace panel {

// The whole part of `v` as a 32-bit integer, truncated toward zero; saturated at the ends, NaN as 0.
constexpr int32_t whole_int(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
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
