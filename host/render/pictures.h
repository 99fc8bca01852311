// The pictures a module must carry: every bitmap that an element of any gauge names (an icon's base id plus
// each image index) is one of the module's BITMAP resources, and each one's size fits what the records
// place on it: elements and mouse boxes inside their background, a needle's pivot inside the needle, the
// tip of a needle drawn to the right reaching its table points, a sprite's pivot inside the sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/records.h"

namespace host {

using BitmapLookup = std::function<bool(uint32_t id, const unsigned char*& data, std::size_t& size)>;

struct PictureReport {
    std::size_t gauges = 0;
    std::size_t named = 0;    // distinct bitmap ids named
    std::size_t present = 0;  // of those, found and readable
    std::vector<std::string> problems;
};

PictureReport check_pictures(const std::vector<panel::GaugeHeader*>& gauges, const BitmapLookup& lookup);

}  // namespace host
