// The one thing the records cannot say: how each family of instruments looks.
#pragma once

#include <cstdint>

namespace art {

struct Style {
    uint32_t plate;  // 0xRRGGBB of the panel around the instrument
    uint32_t face;   // dial face
    uint32_t marks;  // scale marks and labels
    uint32_t needle;
};

const Style& style_of(const char* gauge_name);

// Scale labels: a table value divided by this before printing (altimeter 0-900 reads 0-9).
double label_divisor(const char* gauge_name, double largest);

}  // namespace art
