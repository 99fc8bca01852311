// The arithmetic of the custom keyboard commands: reading a binding from its ini text, whether a binding
// names a key at all, and the altimeter bugs' keyboard steps.
#pragma once

#include <cstdint>

namespace panel::custom_keys {

// The decimal number at the start of `text`, read as the C runtime's atoi does (leading blanks and one
// sign accepted, reading stops at the first non-digit, no number gives 0), except that a number beyond
// the 32-bit range stops at its bound instead of being undefined.
constexpr int32_t parse_binding(const char* text) {
    if (text == nullptr) return 0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' || *text == '\f') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value);
}

// Windows virtual-key codes run from 1 to 254; a binding outside 1-255 names no key and is never down.
constexpr bool names_a_key(int32_t binding) { return binding >= 1 && binding <= 255; }

// Keyboard steps of an altimeter bug on its 0-1000 scale (the bug knobs have their own, coarser steps).
constexpr int32_t bug_step_down(int32_t bug) {
    const int32_t moved = bug - 2;
    return moved < 2 ? 1000 : moved;
}
constexpr int32_t bug_step_up(int32_t bug) {
    const int32_t moved = bug + 2;
    return moved > 1000 ? 0 : moved;
}

}  // namespace panel::custom_keys
