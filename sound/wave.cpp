#include "sound/wave.h"

#include <cstring>

namespace sound {
namespace {

uint32_t word_at(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t half_at(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint32_t kRiff = platform::fourcc('R', 'I', 'F', 'F');
constexpr uint32_t kWave = platform::fourcc('W', 'A', 'V', 'E');
constexpr uint32_t kFmt = platform::fourcc('f', 'm', 't', ' ');
constexpr uint32_t kData = platform::fourcc('d', 'a', 't', 'a');

}  // namespace

bool parse_wave(const unsigned char* bytes, std::size_t size, WaveData& out) {
    if (bytes == nullptr || size < 12 || word_at(bytes) != kRiff || word_at(bytes + 8) != kWave) return false;
    const uint64_t riff_end = uint64_t{word_at(bytes + 4)} + 8;
    bool have_format = false, have_data = false;
    WaveData found{};
    for (uint64_t at = 12; at < riff_end && at + 8 <= size;) {
        const uint32_t id = word_at(bytes + at);
        const uint32_t length = word_at(bytes + at + 4);
        const uint64_t data_at = at + 8;
        if (data_at + length > size) return false;
        if (id == kFmt && !have_format) {
            if (length < kMinFormatSize) return false;
            found.format = bytes + data_at;
            found.format_size = length;
            have_format = true;
        } else if (id == kData && !have_data) {
            found.samples = bytes + data_at;
            found.sample_size = length;
            have_data = true;
        }
        if (have_format && have_data) {
            out = found;
            return true;
        }
        at = data_at + length + (length & 1u);
    }
    return false;
}

platform::WaveFormat wave_format(const unsigned char* bytes, std::size_t size) {
    unsigned char raw[sizeof(platform::WaveFormat::extra) + platform::kWaveFormatCoreSize] = {};
    std::memcpy(raw, bytes, size < sizeof raw ? size : sizeof raw);
    platform::WaveFormat f{};
    f.format_tag = half_at(raw);
    f.channels = half_at(raw + 2);
    f.samples_per_second = word_at(raw + 4);
    f.bytes_per_second = word_at(raw + 8);
    f.block_align = half_at(raw + 12);
    f.bits_per_sample = half_at(raw + 14);
    f.extra_size = half_at(raw + 16);
    const std::size_t held = size > platform::kWaveFormatCoreSize ? size - platform::kWaveFormatCoreSize : 0;
    const std::size_t room = sizeof f.extra < held ? sizeof f.extra : held;
    if (f.extra_size > room) f.extra_size = static_cast<uint16_t>(room);
    std::memcpy(f.extra, raw + platform::kWaveFormatCoreSize, f.extra_size);
    return f;
}

}  // namespace sound
