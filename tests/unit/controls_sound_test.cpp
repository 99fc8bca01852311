// Sound volumes and positions through the loaded module, which scenarios cannot observe: the fuel pump
// switched on starts loud from its beginning, switched off it is quietened rather than stopped; the master
// switch crossfades the two gyro sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/sim/control.h"
#include "sound/wave.h"

namespace {

namespace sim = platform::sim;
namespace fs = std::filesystem;

const fs::path kHostDir = fs::path(PANEL_MODULE_PATH).parent_path() / "hostdir";

// The playback buffer holding the samples of a file of the sound folder.
std::optional<sim::SoundBufferState> playback_buffer(const char* file_name) {
    std::ifstream in(kHostDir / "Sound" / "Skyloft K240" / file_name, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    sound::WaveData wave{};
    if (!sound::parse_wave(file.data(), file.size(), wave)) return std::nullopt;
    const std::vector<unsigned char> samples(wave.samples, wave.samples + wave.sample_size);
    for (const sim::SoundBufferState& b : sim::sound_buffers())
        if (b.device_api == platform::SoundApi::kVersion8 && b.samples == samples) return b;
    return std::nullopt;
}

class FuelPumpSound : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::reset();
        sim::set_host_folder(kHostDir.string());
        sim::set_main_window_class("FS98MAIN");
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
        host.place(0, host.module()->find("KEY"));
        host.aircraft().tokens.set(769, 1.0);
        pump = &host.place(0, host.module()->find("FPUMP"));
        host.frame();
    }
    void TearDown() override {
        host.unload();
        sim::reset();
    }

    static std::optional<sim::SoundBufferState> pump_buffer() { return playback_buffer("240_FP.WAV"); }

    void switch_pump() { ASSERT_TRUE(host.click(*pump, 10, 10, panel::kLeftClick).record >= 0); }

    host::Host host;
    host::Placement* pump = nullptr;
};

TEST_F(FuelPumpSound, OnStartsLoudFromTheBeginningAndOffQuietensIt) {
    ASSERT_TRUE(pump_buffer().has_value());
    switch_pump();
    host.frame();
    sim::SoundBufferState b = pump_buffer().value();
    EXPECT_TRUE(b.playing);
    EXPECT_FALSE(b.looping);
    EXPECT_EQ(b.volume, 0);
    EXPECT_EQ(b.play_calls, 1u);

    switch_pump();
    host.frame();
    b = pump_buffer().value();
    EXPECT_EQ(b.volume, -4000);
    EXPECT_TRUE(b.playing);
    EXPECT_EQ(b.play_calls, 1u);

    // Switched on again part-way through: back to full volume, from the start.
    switch_pump();
    host.frame();
    b = pump_buffer().value();
    EXPECT_EQ(b.volume, 0);
    EXPECT_EQ(b.play_calls, 2u);
    EXPECT_LT(b.position, 4096u);  // rewound: one frame of sound at most
}

TEST_F(FuelPumpSound, PowerLossStopsItAndASwitchOffAndOnMeanwhileIsNotHeard) {
    switch_pump();
    host.frame();
    host.aircraft().tokens.set(769, 0.0);
    host.frame();
    sim::SoundBufferState b = pump_buffer().value();
    EXPECT_FALSE(b.playing);
    // Off and on again while unpowered: the switch ends where it was, so nothing is heard on return.
    switch_pump();
    switch_pump();
    host.aircraft().tokens.set(769, 1.0);
    host.frame();
    b = pump_buffer().value();
    EXPECT_FALSE(b.playing);
    EXPECT_EQ(b.play_calls, 1u);
}

// The master switch's gyro crossfade: the battery coming on starts the spin-up loud from its beginning and
// leaves the spin-down running 40 dB down; going off does the reverse. Neither is stopped.
TEST(GyroCrossfade, TheBatteryFadesOneGyroSoundInAndTheOtherDownWithoutStoppingIt) {
    sim::reset();
    sim::set_host_folder(kHostDir.string());
    sim::set_main_window_class("FS98MAIN");
    host::Host host;
    std::string error;
    ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
    host.place(0, host.module()->find("KEY"));
    host.place(0, host.module()->find("MSTR"));
    host.aircraft().tokens.set(891, 1.0);
    host.frame();

    host.aircraft().tokens.set(364, 1.0);
    host.frame();
    sim::SoundBufferState up = playback_buffer("SL240_GYRO_UP.WAV").value();
    sim::SoundBufferState down = playback_buffer("SL240_GYRO_DN.WAV").value();
    const sim::SoundBufferState pump = playback_buffer("240_FP.WAV").value();
    EXPECT_TRUE(up.playing);
    EXPECT_EQ(up.volume, 0);
    EXPECT_EQ(up.play_calls, 1u);
    EXPECT_EQ(down.volume, -4000);
    EXPECT_EQ(down.play_calls, 0u);
    // The fuel pump was on: it spins up with the gyros, loud.
    EXPECT_TRUE(pump.playing);
    EXPECT_EQ(pump.volume, 0);

    host.aircraft().tokens.set(364, 0.0);
    host.frame();
    up = playback_buffer("SL240_GYRO_UP.WAV").value();
    down = playback_buffer("SL240_GYRO_DN.WAV").value();
    EXPECT_TRUE(down.playing);
    EXPECT_EQ(down.volume, 0);
    EXPECT_EQ(down.play_calls, 1u);
    EXPECT_LT(down.position, 4096u);
    EXPECT_TRUE(up.playing);
    EXPECT_EQ(up.volume, -4000);
    EXPECT_EQ(up.play_calls, 1u);

    // On again part-way through the spin-down: the spin-up starts over from its beginning, loud.
    host.aircraft().tokens.set(364, 1.0);
    host.frame();
    up = playback_buffer("SL240_GYRO_UP.WAV").value();
    down = playback_buffer("SL240_GYRO_DN.WAV").value();
    EXPECT_EQ(up.volume, 0);
    EXPECT_EQ(up.play_calls, 2u);
    EXPECT_LT(up.position, 4096u);
    EXPECT_TRUE(down.playing);
    EXPECT_EQ(down.volume, -4000);

    host.unload();
    sim::reset();
}

}  // namespace
