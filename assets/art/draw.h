// Drawing each picture with Cairo, and turning it into the 8-bit palettised bitmap the host loads.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/art/layout.h"

namespace art {

// The picture as a device-independent bitmap (info header, palette, rows bottom-up), without a file header.
std::vector<uint8_t> draw(const Picture& p, const std::vector<Gauge>& gauges);

}  // namespace art
