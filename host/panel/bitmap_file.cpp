#include "host/panel/bitmap_file.h"

#include <fstream>
#include <sstream>

namespace host {
namespace {

uint32_t u32(const std::string& b, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint32_t u16(const std::string& b, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
// Larger than any panel a screen of the time could show.
constexpr int64_t kLargest = 8192;

}  // namespace

std::optional<BitmapFile> parse_bitmap_file(const std::string& b, std::string& error) {
    if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M') {
        error = "not a .bmp file";
        return std::nullopt;
    }
    const std::size_t pixels_at = u32(b, 10);
    const std::size_t header = u32(b, kFileHeader);
    const auto width = static_cast<int64_t>(static_cast<int32_t>(u32(b, kFileHeader + 4)));
    int64_t height = static_cast<int32_t>(u32(b, kFileHeader + 8));
    const uint32_t bits = u16(b, kFileHeader + 14);
    const uint32_t compression = u32(b, kFileHeader + 16);
    uint32_t colours = u32(b, kFileHeader + 32);
    if ((bits != 8 && bits != 24) || compression != 0 || header < kInfoHeader) {
        error = "not an uncompressed 8-bit or 24-bit bitmap (" + std::to_string(bits) + " bits, compression " +
                std::to_string(compression) + ")";
        return std::nullopt;
    }
    // A negative height means the rows are stored top row first.
    const bool top_down = height < 0;
    if (top_down) height = -height;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) {
        error = "bad size " + std::to_string(width) + " x " + std::to_string(height);
        return std::nullopt;
    }
    std::vector<uint32_t> palette(256, 0);
    if (bits == 8) {
        if (colours == 0) colours = 256;
        const std::size_t palette_at = kFileHeader + header;
        if (colours > 256 || palette_at > b.size() || (b.size() - palette_at) / 4 < colours) {
            error = "palette outside the file";
            return std::nullopt;
        }
        for (uint32_t i = 0; i < colours; ++i) palette[i] = u32(b, palette_at + 4 * i) & 0xFFFFFF;
    }
    const std::size_t stride = (static_cast<std::size_t>(width) * (bits / 8) + 3) & ~std::size_t{3};
    if (pixels_at > b.size() || (b.size() - pixels_at) / stride < static_cast<std::size_t>(height)) {
        error = "pixel rows outside the file";
        return std::nullopt;
    }
    BitmapFile out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgb.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < out.height; ++y) {
        const std::size_t row = pixels_at + stride * static_cast<std::size_t>(top_down ? y : out.height - 1 - y);
        for (int x = 0; x < out.width; ++x) {
            uint32_t c;
            if (bits == 8) {
                c = palette[static_cast<unsigned char>(b[row + static_cast<std::size_t>(x)])];
            } else {
                // Blue, green, red: read little-endian they make 0xRRGGBB.
                const std::size_t p = row + 3 * static_cast<std::size_t>(x);
                c = u16(b, p) | static_cast<uint32_t>(static_cast<unsigned char>(b[p + 2])) << 16;
            }
            out.rgb[static_cast<std::size_t>(y) * out.width + x] = c;
        }
    }
    return out;
}

std::optional<BitmapFile> read_bitmap_file(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return parse_bitmap_file(bytes.str(), error);
}

}  // namespace host
