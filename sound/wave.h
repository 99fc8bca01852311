// Wave data in memory: the RIFF "WAVE" form with a "fmt " and a "data" chunk. Every length written in
// the data is checked against the bytes actually given; nothing outside them is ever read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace sound {

// The shortest format record accepted (the record without bits per sample and extra size).
inline constexpr uint32_t kMinFormatSize = 14;

struct WaveData {
    const unsigned char* format;  // the "fmt " chunk's data
    uint32_t format_size;
    const unsigned char* samples;  // the "data" chunk's data
    uint32_t sample_size;
};

// Walks the chunks after the 12-byte RIFF header while a chunk starts before the RIFF length's end
// (and a whole chunk header is left in `size`). The first "fmt " chunk (at least 14 bytes) and the first
// "data" chunk are taken; a chunk whose length runs past the end of the bytes given fails the parse.
bool parse_wave(const unsigned char* bytes, std::size_t size, WaveData& out);

// The format record from a "fmt " chunk's bytes: fields the chunk is too short to hold are 0, and the
// extra bytes are cut to what the chunk holds.
platform::WaveFormat wave_format(const unsigned char* bytes, std::size_t size);

}  // namespace sound
