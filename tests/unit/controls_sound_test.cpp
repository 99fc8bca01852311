// The fuel pump sound's volume and position through the loaded module, which scenarios cannot observe:
// switched on it starts loud from its beginning, switched off it is quietened rather than stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "host/host.h"
#include "platform/sim/control.h"
#include "sound/wave.h"

namespace {

namespace sim = platform::sim;
namespace fs = std::filesystem;

const fs::path kHostDir = fs::path(PANEL_MODULE_PATH).parent_path() / "hostdir";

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

    // The playback buffer holding the pump sound's samples.
    static std::optional<sim::SoundBufferState> pump_buffer() {
        std::ifstream in(kHostDir / "Sound" / "Skyloft K240" / "240_FP.WAV", std::ios::binary);
        const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        sound::WaveData wave{};
        if (!sound::parse_wave(file.data(), file.size(), wave)) return std::nullopt;
        const std::vector<unsigned char> samples(wave.samples, wave.samples + wave.sample_size);
        for (const sim::SoundBufferState& b : sim::sound_buffers())
            if (b.device_api == platform::SoundApi::kVersion8 && b.samples == samples) return b;
        return std::nullopt;
    }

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

}  // namespace
