#include "host/render/dib.h"

#include <cstring>

namespace host {
namespace {

uint32_t u32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr std::size_t kInfoHeader = 40;
constexpr int32_t kLargest = 4096;

}  // namespace

std::optional<Dib> parse_dib(const unsigned char* data, std::size_t size, std::string& error) {
    if (data == nullptr || size < kInfoHeader || u32(data) < kInfoHeader) {
        error = "no bitmap info header";
        return std::nullopt;
    }
    const std::size_t header = u32(data);
    int32_t width, height;
    std::memcpy(&width, data + 4, 4);
    std::memcpy(&height, data + 8, 4);
    const uint16_t bits = u16(data + 14);
    const uint32_t compression = u32(data + 16);
    uint32_t colours = u32(data + 32);
    if (bits != 8 || compression != 0) {
        error = "not an uncompressed 8-bit bitmap (" + std::to_string(bits) + " bits, compression " +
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
    if (colours == 0) colours = 256;
    if (colours > 256 || header > size || (size - header) / 4 < colours) {
        error = "palette outside the resource";
        return std::nullopt;
    }
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    const std::size_t bits_at = header + 4 * std::size_t{colours};
    if ((size - bits_at) / stride < static_cast<std::size_t>(height)) {
        error = "pixel rows outside the resource";
        return std::nullopt;
    }
    Dib dib;
    dib.width = width;
    dib.height = height;
    for (uint32_t i = 0; i < colours; ++i) dib.palette.push_back(u32(data + header + 4 * i) & 0xFFFFFF);
    dib.palette.resize(256, 0);
    dib.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int row = top_down ? y : height - 1 - y;
        std::memcpy(&dib.pixels[static_cast<std::size_t>(y) * width], data + bits_at + stride * row, width);
    }
    return dib;
}

}  // namespace host
