// Device-independent bitmaps as a module's BITMAP resources hold them: an info header, a palette and the
// pixel rows, without the file header of a .bmp file. Only what the panel's pictures use is read:
// uncompressed, 8 bits per pixel with a palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Dib {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    std::vector<uint8_t> pixels;    // palette indices, top row first, width * height
    uint32_t rgb(int x, int y) const { return palette[pixels[static_cast<std::size_t>(y) * width + x]]; }
};

// Parses a resource's bytes; nullopt with `error` set when they are not a bitmap of that kind or lie about
// their sizes.
std::optional<Dib> parse_dib(const unsigned char* data, std::size_t size, std::string& error);

}  // namespace host
