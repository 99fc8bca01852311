// Small wave files built in memory for the sound tests: every length field can be set on its own, so a
// test can write a length that does not match the bytes that follow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_test {

using Bytes = std::vector<unsigned char>;

inline void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// A chunk: id, the length written, then the bytes given (which may be fewer or more than the length says).
inline Bytes chunk(const std::string& id, uint32_t written_length, const Bytes& body) {
    Bytes b(id.begin(), id.end());
    put32(b, written_length);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
inline Bytes chunk(const std::string& id, const Bytes& body) {
    Bytes b = chunk(id, static_cast<uint32_t>(body.size()), body);
    if (body.size() % 2 != 0) b.push_back(0);
    return b;
}

// A PCM format record of `size` bytes (14, 16 or 18; longer ones padded with zeros).
inline Bytes pcm_format(std::size_t size, uint16_t channels = 1, uint32_t rate = 22050, uint16_t bits = 16) {
    Bytes f;
    put16(f, 1);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * channels * bits / 8);
    put16(f, static_cast<uint16_t>(channels * bits / 8));
    put16(f, bits);
    put16(f, 0);
    f.resize(size, 0);
    return f;
}

inline Bytes samples(std::size_t n, unsigned char seed = 1) {
    Bytes s(n);
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<unsigned char>(seed + i * 7);
    return s;
}

// "RIFF", the RIFF length written (by default what follows it), "WAVE", then the chunks.
inline Bytes riff(const std::vector<Bytes>& chunks, int64_t written_length = -1) {
    Bytes body;
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    put32(b, written_length >= 0 ? static_cast<uint32_t>(written_length) : static_cast<uint32_t>(4 + body.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes simple_wave(const Bytes& data, std::size_t format_size = 16) {
    return riff({chunk("fmt ", pcm_format(format_size)), chunk("data", data)});
}

}  // namespace sound_test
