// Any text as a custom-key binding: the reader must agree with the C runtime's decimal reading, held to
// the 32-bit range, and only a binding of 1-255 may name a key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "gauges/panel/custom_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A value as the profile reader returns it: at most 255 characters, ended by NUL.
    char text[256] = {};
    std::memcpy(text, data, size < 255 ? size : 255);

    const int32_t binding = panel::custom_keys::parse_binding(text);
    long long expected = std::strtoll(text, nullptr, 10);
    if (expected > INT32_MAX) expected = INT32_MAX;
    if (expected < INT32_MIN) expected = INT32_MIN;
    if (binding != expected) std::abort();
    if (panel::custom_keys::names_a_key(binding) != (binding >= 1 && binding <= 255)) std::abort();
    return 0;
}
