// Re-basing digits between the host's digit-packed form and ordinary numbers.
#pragma once

#include <cstdint>

namespace panel {

// Reads `value` as digits in `from` and returns the number with the same digits in `to`
// (rebase(0x2760, 16, 10) == 2760, rebase(2760, 10, 16) == 0x2760). Digits are not checked against
// the target base and the arithmetic wraps at 32 bits, as the host's digit packing expects.
constexpr uint32_t rebase(uint32_t value, uint32_t from, int32_t to) {
    uint32_t result = 0;
    uint32_t place = 1;
    while (value != 0) {
        result += (value % from) * place;
        place *= static_cast<uint32_t>(to);
        value /= from;
    }
    return result;
}

}  // namespace panel
