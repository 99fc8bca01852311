// Host values as whole numbers. The host may report any double in a token (NaN, infinities, values far
// outside a token's range); converting those with a plain cast is undefined, so every gauge that needs a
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

}  // namespace panel
