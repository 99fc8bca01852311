// The arithmetic of the custom keyboard commands: reading a binding from its ini text, whether a binding
// names a key at all, and the altimeter bugs' keyboard steps.
#pragma once

#include <cstdint>

#include "framework/host_values.h"

namespace panel::custom_keys {

// A binding as the settings file gives it: atoi's reading of the text, saturated at the 32-bit bounds.
constexpr int32_t parse_binding(const char* text) { return ini_number(text); }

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
