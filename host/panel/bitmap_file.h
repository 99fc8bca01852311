// A window background as the simulator reads it from the panel folder: a .bmp file, uncompressed, 8 bits
// with a palette or 24 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct BitmapFile {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // 0x00RRGGBB, top row first, width * height
};

// The file's picture; nullopt with `error` set when it cannot be read or is not such a bitmap.
std::optional<BitmapFile> read_bitmap_file(const std::string& path, std::string& error);
// The same for bytes already read.
std::optional<BitmapFile> parse_bitmap_file(const std::string& bytes, std::string& error);

}  // namespace host
