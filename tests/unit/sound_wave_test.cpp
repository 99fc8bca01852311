// Parsing wave data: the chunk walk, the format record, and lengths that lie about the bytes.
#include <gtest/gtest.h>

#include <memory>

#include "sound/wave.h"
#include "tests/unit/sound_wave_fixture.h"

namespace {

using namespace sound_test;

struct ParseCase {
    const char* name;
    Bytes bytes;
    bool parses;
    std::size_t data_offset;  // where the samples start, when it parses
    uint32_t data_size;
};

std::vector<ParseCase> parse_cases() {
    const Bytes data = samples(10);
    const Bytes fmt16 = chunk("fmt ", pcm_format(16));
    const Bytes whole = simple_wave(data);
    std::vector<ParseCase> cases = {
        {"format of 16 bytes", whole, true, 12 + 24 + 8, 10},
        {"format of 14 bytes", simple_wave(data, 14), true, 12 + 22 + 8, 10},
        {"format of 18 bytes", simple_wave(data, 18), true, 12 + 26 + 8, 10},
        {"format of 12 bytes fails", simple_wave(data, 12), false, 0, 0},
        // An odd length 3 is padded: the next chunk starts 8 + 4 bytes later.
        {"odd chunk padded", riff({chunk("junk", Bytes{1, 2, 3}), fmt16, chunk("data", data)}), true, 12 + 12 + 24 + 8,
         10},
        {"data before format", riff({chunk("data", data), fmt16}), true, 12 + 8, 10},
        {"first format chunk counts", riff({chunk("fmt ", pcm_format(12)), fmt16, chunk("data", data)}), false, 0, 0},
        {"no data chunk", riff({fmt16}), false, 0, 0},
        {"not RIFF",
         [&] {
             Bytes b = whole;
             b[0] = 'X';
             return b;
         }(),
         false, 0, 0},
        {"not WAVE",
         [&] {
             Bytes b = whole;
             b[8] = 'A';
             return b;
         }(),
         false, 0, 0},
        {"header only", Bytes(whole.begin(), whole.begin() + 12), false, 0, 0},
        {"shorter than a header", Bytes(whole.begin(), whole.begin() + 11), false, 0, 0},
        {"empty", Bytes{}, false, 0, 0},
        // A RIFF length shorter than the file ends the walk at length + 8: the data chunk after it is not seen.
        {"RIFF length stops the walk", riff({fmt16, chunk("data", data)}, 4 + 24), false, 0, 0},
        {"RIFF length covering both chunks", riff({fmt16, chunk("data", data), chunk("tail", samples(6))}, 4 + 24 + 18),
         true, 12 + 24 + 8, 10},
        // Lengths longer than the bytes given.
        {"RIFF length past the end", riff({fmt16, chunk("data", data)}, 0xFFFFFFF0), true, 12 + 24 + 8, 10},
        {"data length past the end", riff({fmt16, chunk("data", 11, data)}), false, 0, 0},
        {"data length near 4 GiB", riff({fmt16, chunk("data", 0xFFFFFFFF, data)}), false, 0, 0},
        {"format length past the end", riff({chunk("fmt ", 40, pcm_format(16))}), false, 0, 0},
        {"chunk header cut short",
         [&] {
             Bytes b = riff({fmt16}, 0xFFFF);
             b.insert(b.end(), {'d', 'a', 't', 'a', 10});
             return b;
         }(),
         false, 0, 0},
        {"skipped chunk runs past the end", riff({chunk("junk", 0x7FFFFFFF, Bytes{1, 2}), fmt16}), false, 0, 0},
    };
    return cases;
}

TEST(SoundWave, ParseCases) {
    for (const ParseCase& c : parse_cases()) {
        SCOPED_TRACE(c.name);
        sound::WaveData w{};
        ASSERT_EQ(sound::parse_wave(c.bytes.data(), c.bytes.size(), w), c.parses);
        if (!c.parses) continue;
        EXPECT_EQ(w.samples, c.bytes.data() + c.data_offset);
        EXPECT_EQ(w.sample_size, c.data_size);
        EXPECT_GE(w.format_size, sound::kMinFormatSize);
    }
}

TEST(SoundWave, ParseNeverReadsPastTheBytesGiven) {
    // Every prefix of a good file either parses within itself or fails; a copy sized exactly to the prefix
    // lets the sanitizer build catch a read past it.
    const Bytes whole = riff({chunk("junk", Bytes{1, 2, 3}), chunk("fmt ", pcm_format(18)), chunk("data", samples(9))});
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const auto copy = std::make_unique<unsigned char[]>(n == 0 ? 1 : n);
        std::copy(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n), copy.get());
        sound::WaveData w{};
        const bool ok = sound::parse_wave(copy.get(), n, w);
        // Only the pad byte after the odd data chunk may be missing.
        EXPECT_EQ(ok, n + 1 >= whole.size()) << n;
        if (ok) {
            EXPECT_LE(w.samples + w.sample_size, copy.get() + n);
        }
    }
}

TEST(SoundWave, FormatRecordTakesOnlyWhatTheChunkHolds) {
    const Bytes f14 = pcm_format(14, 2, 44100, 16);
    platform::WaveFormat a = sound::wave_format(f14.data(), f14.size());
    EXPECT_EQ(a.format_tag, 1);
    EXPECT_EQ(a.channels, 2);
    EXPECT_EQ(a.samples_per_second, 44100u);
    EXPECT_EQ(a.block_align, 4);
    EXPECT_EQ(a.bits_per_sample, 0);  // not in a 14-byte record
    EXPECT_EQ(a.extra_size, 0);

    // An extra size larger than the chunk's remaining bytes is cut to them.
    Bytes f20 = pcm_format(18);
    f20[16] = 9;
    f20.insert(f20.end(), {0xAA, 0xBB});
    platform::WaveFormat b = sound::wave_format(f20.data(), f20.size());
    EXPECT_EQ(b.bits_per_sample, 16);
    EXPECT_EQ(b.extra_size, 2);
    EXPECT_EQ(b.extra[0], 0xAA);
    EXPECT_EQ(b.extra[1], 0xBB);

    Bytes f18 = pcm_format(18);
    f18[16] = 30;
    EXPECT_EQ(sound::wave_format(f18.data(), f18.size()).extra_size, 0);
}

}  // namespace
