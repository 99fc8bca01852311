// The sound engine's two layers and the catalogue's set-up over the simulated platform: the host-kind
// table, the check layer's reading and its failure flag, the playback layer's resource-then-file rules,
// the volume clamps, and the warning rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sim/control.h"
#include "sound/catalogue.h"
#include "sound/engine.h"
#include "state/state.h"
#include "tests/unit/sound_wave_fixture.h"

namespace {

using namespace sound_test;
namespace sim = platform::sim;
namespace fs = std::filesystem;

const char* kModule = "sound_engine_test";

// A fake module image with sound resources, a host folder with sound files, and fresh engine state.
class SoundEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::reset();
        folder_ = fs::temp_directory_path() / ("sound_engine_test_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Sound" / "Skyloft K240");
        sim::set_host_folder(folder_.string());
        sim::set_main_window_class("FS98MAIN");
        state::CheckLayerUsable = 1;
        state::CheckDevice = nullptr;
        state::HostMainWindow = nullptr;
        state::ModuleInstance = nullptr;
        state::PlaybackDevice = nullptr;
        state::CheckBuffers = {};
        state::PlaybackBuffers = {};
        state::SoundCheckOk = 1;
        state::SoundWarningShown = 0;
    }
    void TearDown() override {
        sim::unregister_resources(kModule);
        sim::reset();
        fs::remove_all(folder_);
    }

    // Resources must outlive the registration: they are kept here.
    platform::Instance register_resources(std::vector<std::pair<std::string, Bytes>> named,
                                          std::vector<std::pair<uint32_t, Bytes>> numbered = {}) {
        named_ = std::move(named);
        numbered_ = std::move(numbered);
        std::vector<sim::Resource> table;
        for (const auto& [name, bytes] : named_)
            table.push_back({platform::ResourceType::kRawData, 0, name.c_str(), bytes.data(), bytes.size()});
        for (const auto& [id, bytes] : numbered_)
            table.push_back({platform::ResourceType::kWave, id, nullptr, bytes.data(), bytes.size()});
        return reinterpret_cast<platform::Instance>(sim::register_resources(kModule, table.data(), table.size()));
    }

    void write_file(const std::string& relative, const Bytes& bytes) {
        std::ofstream out(folder_ / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string windows_path(const std::string& relative) {
        return sim::to_windows_path((folder_ / relative).string());
    }

    static std::vector<sim::SoundBufferState> buffers_of(platform::SoundApi api) {
        std::vector<sim::SoundBufferState> out;
        for (auto& b : sim::sound_buffers())
            if (b.device_api == api) out.push_back(b);
        return out;
    }

    fs::path folder_;
    std::vector<std::pair<std::string, Bytes>> named_;
    std::vector<std::pair<uint32_t, Bytes>> numbered_;
};

TEST(SoundHostKind, Table) {
    struct Case {
        const char* name;
        int kind;
        const char* window_class;
    };
    const Case cases[] = {
        {"fs2002", 3, "FS98MAIN"},  // only the third character is "2"
        {"CFS2", 4, "MSCFSMAIN"},   // "C" first and "2" fourth: the fourth-character test comes first
        {"CFS3", 2, "MSCFSMAIN"},
        {"Cfs", 2, "MSCFSMAIN"},
        {"abc2", 4, "MSCFSMAIN"},
        {"fs9", 1, "FS98MAIN"},
        {"panelhost", 1, "FS98MAIN"},
        {"cfs2", 4, "MSCFSMAIN"},
        {"cfs", 1, "FS98MAIN"},  // the test is for an
                                 // upper-case "C"
        {"", 1, "FS98MAIN"},
        {"C", 2, "MSCFSMAIN"},
        {"ab2", 3, "FS98MAIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sound::host_kind(c.name), c.kind);
        EXPECT_STREQ(sound::host_window_class(c.kind), c.window_class);
    }
}

TEST_F(SoundEngine, HostMainWindowIsFoundByTheExecutablesKind) {
    // The simulated executable is panelhost.exe: kind 1, class "FS98MAIN".
    EXPECT_EQ(reinterpret_cast<uintptr_t>(sound::find_host_main_window()), sim::main_window_handle());
    sim::set_main_window_class("MSCFSMAIN");
    EXPECT_EQ(sound::find_host_main_window(), nullptr);
}

TEST_F(SoundEngine, CheckLayerLoadsResourceAndFileIntoBuffers) {
    const Bytes data = samples(64);
    const platform::Instance module = register_resources({}, {{0x6000, simple_wave(data, 16)}});
    write_file("a.wav", simple_wave(samples(32, 9), 18));
    ASSERT_EQ(sound::create_check_device(sound::find_host_main_window(), state::CheckDevice), 1u);
    EXPECT_EQ(sound::load_check_sound(state::CheckDevice, state::CheckBuffers[0], 0x6000, module), 64u);
    EXPECT_EQ(sound::load_check_sound(state::CheckDevice, state::CheckBuffers[1], windows_path("a.wav").c_str()), 32u);
    const auto made = buffers_of(platform::SoundApi::kLegacy);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].samples, data);
    EXPECT_EQ(made[0].flags, 0x80E0u);
    EXPECT_EQ(made[0].format.bits_per_sample, 16);
    EXPECT_EQ(made[0].format.extra_size, 0);  // a 16-byte record has no extra size: nothing is read past it
    EXPECT_FALSE(made[0].playing);
    EXPECT_EQ(state::CheckLayerUsable, 1u);
}

TEST_F(SoundEngine, CheckLayerRejectsLengthsThatRunPastTheData) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Bytes fmt16 = chunk("fmt ", pcm_format(16));
    const Case cases[] = {
        {"data length past the end", riff({fmt16, chunk("data", 100, samples(10))})},
        {"format of 12 bytes", simple_wave(samples(10), 12)},
        {"format length past the end", riff({chunk("fmt ", 30, pcm_format(16))})},
        {"no data chunk", riff({fmt16})},
        {"data before format", riff({chunk("data", samples(10)), fmt16})},  // the reader searches forward
        {"not a wave", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state::CheckLayerUsable = 1;
        const platform::Instance module = register_resources({}, {{0x6000, c.bytes}});
        platform::SoundDevice device = platform::create_sound_device(platform::SoundApi::kLegacy);
        platform::SoundBuffer slot = nullptr;
        EXPECT_EQ(sound::load_check_sound(device, slot, 0x6000, module), 0u);
        EXPECT_EQ(slot, nullptr);
        EXPECT_EQ(state::CheckLayerUsable, 0u);
        platform::release_sound_device(device);
    }
}

TEST_F(SoundEngine, OneCheckFailureStopsTheLayerForGood) {
    const platform::Instance module = register_resources({}, {{0x6000, simple_wave(samples(8))}});
    write_file("a.wav", simple_wave(samples(8)));
    ASSERT_EQ(sound::create_check_device(sound::find_host_main_window(), state::CheckDevice), 1u);
    EXPECT_NE(sound::load_check_sound(state::CheckDevice, state::CheckBuffers[0], 0x6000, module), 0u);
    EXPECT_EQ(sound::load_check_sound(state::CheckDevice, state::CheckBuffers[1], 0x6020, module), 0u);  // missing
    // Present, but the layer has stopped.
    EXPECT_EQ(sound::load_check_sound(state::CheckDevice, state::CheckBuffers[2], 0x6000, module), 0u);
    EXPECT_EQ(sound::load_check_sound(state::CheckDevice, state::CheckBuffers[3], windows_path("a.wav").c_str()), 0u);
    EXPECT_EQ(buffers_of(platform::SoundApi::kLegacy).size(), 1u);
    // And its releases do nothing.
    sound::release_all_sounds();
    EXPECT_NE(state::CheckBuffers[0], nullptr);
    EXPECT_NE(state::CheckDevice, nullptr);
    EXPECT_EQ(buffers_of(platform::SoundApi::kLegacy).size(), 1u);
}

TEST_F(SoundEngine, CheckDeviceFailures) {
    // No window to cooperate with.
    EXPECT_EQ(sound::create_check_device(nullptr, state::CheckDevice), 0u);
    EXPECT_EQ(state::CheckDevice, nullptr);
    EXPECT_EQ(state::CheckLayerUsable, 0u);
    // No device.
    state::CheckLayerUsable = 1;
    sim::set_sound_device_present(false);
    EXPECT_EQ(sound::create_check_device(sound::find_host_main_window(), state::CheckDevice), 0u);
    EXPECT_EQ(state::CheckLayerUsable, 0u);
    EXPECT_EQ(sim::live_sound_devices(), 0u);
}

TEST_F(SoundEngine, CheckLayerFailsWhenBufferOrLockFails) {
    const platform::Instance module = register_resources({}, {{0x6000, simple_wave(samples(8))}});
    for (int failing = 0; failing < 2; ++failing) {
        state::CheckLayerUsable = 1;
        sim::set_buffer_creation_fails(failing == 0);
        sim::set_lock_fails(failing == 1);
        platform::SoundDevice device = platform::create_sound_device(platform::SoundApi::kLegacy);
        platform::SoundBuffer slot = nullptr;
        EXPECT_EQ(sound::load_check_sound(device, slot, 0x6000, module), 0u);
        EXPECT_EQ(state::CheckLayerUsable, 0u);
        EXPECT_TRUE(buffers_of(platform::SoundApi::kLegacy).empty());  // a buffer that could not be filled is let go
        platform::release_sound_device(device);
    }
}

// Playback: a resource of the name first; the file only when there is no such resource, it cannot be
// loaded, or it does not parse.
TEST_F(SoundEngine, PlaybackResourceThenFileRules) {
    const Bytes resource_data = samples(40, 3);
    const Bytes file_data = samples(50, 5);
    Bytes twenty_four_bit = riff({chunk("fmt ", pcm_format(16, 2, 22050, 24)), chunk("data", samples(48))});
    const platform::Instance module = register_resources({{"GOOD", simple_wave(resource_data)},
                                                          {"UNPARSED", Bytes{'R', 'I', 'F', 'F'}},
                                                          {"UNPLAYABLE", twenty_four_bit}});
    for (const char* name : {"GOOD", "UNPARSED", "UNPLAYABLE", "FILEONLY"}) write_file(name, simple_wave(file_data));
    ASSERT_EQ(sound::create_playback_device(module), 1u);

    struct Case {
        const char* name;
        const Bytes* expected;  // null: no buffer
    };
    const Case cases[] = {
        {"GOOD", &resource_data},
        {"UNPARSED", &file_data},  // a resource that does not parse falls through to the file
        {"UNPLAYABLE", nullptr},   // parses, but the device refuses it: the file is not tried
        {"FILEONLY", &file_data},
        {"NOWHERE", nullptr},
        {".\\FILEONLY", &file_data},  // relative to the current folder, the host's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::SoundBuffer b = sound::load_playback_sound(c.name);
        ASSERT_EQ(b != nullptr, c.expected != nullptr);
        if (b == nullptr) continue;
        const auto made = buffers_of(platform::SoundApi::kVersion8);
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back().samples, *c.expected);
        EXPECT_EQ(made.back().flags, 0x100E2u);
    }
}

TEST_F(SoundEngine, PlaybackResourceThatCannotBeFilledGivesNullWithoutTheFile) {
    const platform::Instance module = register_resources({{"GOOD", simple_wave(samples(40))}});
    write_file("GOOD", simple_wave(samples(40)));
    ASSERT_EQ(sound::create_playback_device(module), 1u);
    sim::set_lock_fails(true);
    EXPECT_EQ(sound::load_playback_sound("GOOD"), nullptr);
    EXPECT_TRUE(buffers_of(platform::SoundApi::kVersion8).empty());
}

TEST_F(SoundEngine, PlaybackWithoutDeviceGivesNull) {
    const platform::Instance module = register_resources({{"GOOD", simple_wave(samples(40))}});
    sim::set_sound_device_present(false);
    EXPECT_EQ(sound::create_playback_device(module), 1u);
    EXPECT_EQ(state::ModuleInstance, module);
    EXPECT_EQ(sound::load_playback_sound("GOOD"), nullptr);
}

TEST_F(SoundEngine, VolumeIsClampedBeforeItIsApplied) {
    const platform::Instance module = register_resources({{"GOOD", simple_wave(samples(40))}});
    sound::create_playback_device(module);
    const platform::SoundBuffer b = sound::load_playback_sound("GOOD");
    ASSERT_NE(b, nullptr);
    const std::pair<int32_t, int32_t> cases[] = {{500, 0},         {0, 0},           {-1, -1},        {-2500, -2500},
                                                 {-10000, -10000}, {-10001, -10000}, {-20000, -10000}};
    for (const auto& [given, applied] : cases) {
        EXPECT_EQ(sound::set_volume(b, given), 1u);
        EXPECT_EQ(buffers_of(platform::SoundApi::kVersion8).back().volume, applied) << given;
    }
}

TEST_F(SoundEngine, PlayStopAndPosition) {
    const platform::Instance module = register_resources({{"GOOD", simple_wave(samples(44100))}});
    sound::create_playback_device(module);
    const platform::SoundBuffer b = sound::load_playback_sound("GOOD");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(sound::play(b, true), 1u);
    sim::advance_sound_clock(0.5);  // 22050 frames of 2 bytes: the whole buffer, so it wraps
    auto s = buffers_of(platform::SoundApi::kVersion8).back();
    EXPECT_TRUE(s.playing);
    EXPECT_TRUE(s.looping);
    EXPECT_EQ(sound::stop(b), 1u);
    EXPECT_EQ(sound::set_position(b, 1000), 1u);
    s = buffers_of(platform::SoundApi::kVersion8).back();
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.position, 1000u);
    sound::play(b, false);
    sim::advance_sound_clock(1.0);
    s = buffers_of(platform::SoundApi::kVersion8).back();
    EXPECT_FALSE(s.playing);  // a one-shot buffer stops at its end and rewinds
    EXPECT_EQ(s.position, 0u);
    EXPECT_EQ(s.play_calls, 2u);
}

// ---- the catalogue's set-up and the warning ----

class SoundSetUp : public SoundEngine {
  protected:
    void SetUp() override {
        SoundEngine::SetUp();
        std::vector<std::pair<std::string, Bytes>> named;
        for (const char* n : {"WAV_COMM_STATIC", "WAV_CLICK1", "WAV_CLICK2", "WAV_CLICK5", "WAV_T300", "WAV_T1000"})
            named.push_back({n, simple_wave(samples(20, static_cast<unsigned char>(named.size())))});
        std::vector<std::pair<uint32_t, Bytes>> numbered;
        for (uint32_t id : {0x6000u, 0x6020u, 0x6030u, 0x6040u, 0x6050u, 0x6060u})
            numbered.push_back({id, simple_wave(samples(20))});
        module_ = register_resources(std::move(named), std::move(numbered));
        for (const char* file : sound::kSoundFiles)
            write_file(std::string("Sound/Skyloft K240/") + file, simple_wave(samples(30)));
    }
    platform::Instance module_ = nullptr;
};

TEST_F(SoundSetUp, AllPresentNoBoxAndEighteenBuffers) {
    sound::load_all_sounds(module_);
    EXPECT_TRUE(sim::message_boxes().empty());
    EXPECT_EQ(state::SoundCheckOk, 1u);
    EXPECT_EQ(state::SoundWarningShown, 1u);
    for (std::size_t i = 0; i < state::kSoundSlots; ++i) {
        EXPECT_NE(state::PlaybackBuffers[i], nullptr) << i;
        EXPECT_NE(state::CheckBuffers[i], nullptr) << i;
    }
    EXPECT_EQ(buffers_of(platform::SoundApi::kVersion8).size(), 18u);
    EXPECT_EQ(buffers_of(platform::SoundApi::kLegacy).size(), 18u);
    // The pre-kill lets the check layer go; the playback buffers stay until the module unloads.
    sound::release_all_sounds();
    EXPECT_EQ(buffers_of(platform::SoundApi::kLegacy).size(), 0u);
    EXPECT_EQ(state::CheckDevice, nullptr);
    EXPECT_EQ(buffers_of(platform::SoundApi::kVersion8).size(), 18u);
    sound::release_playback_sounds();
    EXPECT_EQ(sim::sound_buffers().size(), 0u);
    EXPECT_EQ(sim::live_sound_devices(), 0u);
}

TEST_F(SoundSetUp, OneFileMissingWarnsOnceAndTheRestPlay) {
    fs::remove(folder_ / "Sound" / "Skyloft K240" / "SL240_DOOR_OPEN.wav");
    sound::load_all_sounds(module_);
    ASSERT_EQ(sim::message_boxes().size(), 1u);
    const sim::MessageBox& box = sim::message_boxes()[0];
    EXPECT_EQ(box.owner, sim::main_window_handle());
    EXPECT_EQ(box.caption, "Skyloft Petrel");
    EXPECT_EQ(box.text,
              "There is a problem with DirectSound.\nCheck the FS2002\\Sound\\Skyloft K240\nfolder for missing files "
              "or re-install\nthe product.\n");
    EXPECT_EQ(box.flags, 0x30u);
    EXPECT_EQ(state::PlaybackBuffers[static_cast<std::size_t>(sound::Sound::kDoorOpen)], nullptr);
    EXPECT_TRUE(sound::loaded(sound::Sound::kDoorClose));
    sound::play_once(sound::Sound::kDoorOpen);  // skipped, not a crash
    sound::play_once(sound::Sound::kDoorClose);

    // A later set-up in the same module load checks again, fails again, and warns no more.
    sound::release_all_sounds();
    sound::load_all_sounds(module_);
    EXPECT_EQ(sim::message_boxes().size(), 1u);
    EXPECT_EQ(state::SoundCheckOk, 0u);
    // Only one set of playback buffers: the earlier set went with its device.
    EXPECT_EQ(buffers_of(platform::SoundApi::kVersion8).size(), 17u);
}

TEST_F(SoundSetUp, SetUpsKillsAndFailuresNeverHoldMoreThanOneSetUp) {
    // Set up three times without a pre-kill (KEY on several windows, or placed again).
    for (int i = 0; i < 3; ++i) sound::load_all_sounds(module_);
    EXPECT_EQ(sim::live_sound_devices(), 2u);
    EXPECT_EQ(sim::sound_buffers().size(), 36u);
    for (int i = 0; i < 3; ++i) sound::release_all_sounds();
    EXPECT_EQ(sim::live_sound_devices(), 1u);
    EXPECT_EQ(buffers_of(platform::SoundApi::kLegacy).size(), 0u);

    // A stopped check layer: its pre-kill releases nothing, but the next set-up lets go of what it held.
    fs::remove(folder_ / "Sound" / "Skyloft K240" / "SL240_GYRO_DN.WAV");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        sound::load_all_sounds(module_);
        sound::release_all_sounds();
        EXPECT_EQ(sim::live_sound_devices(), 2u);
        EXPECT_EQ(buffers_of(platform::SoundApi::kLegacy).size(), round == 0 ? 11u : 0u);
        EXPECT_EQ(buffers_of(platform::SoundApi::kVersion8).size(), 17u);
    }
    EXPECT_TRUE(sim::message_boxes().empty());  // decided at the first set-up, when all was there
    // Shut-down leaves nothing.
    sound::release_playback_sounds();
    EXPECT_EQ(sim::live_sound_devices(), 0u);
    EXPECT_EQ(sim::sound_buffers().size(), 0u);
}

TEST_F(SoundSetUp, NoDeviceWarnsOnceAndEveryPlaySiteIsSilent) {
    sim::set_sound_device_present(false);
    sound::load_all_sounds(module_);
    EXPECT_EQ(sim::message_boxes().size(), 1u);
    for (platform::SoundBuffer b : state::PlaybackBuffers) EXPECT_EQ(b, nullptr);
    for (int s = 0; s < static_cast<int>(sound::Sound::kCount); ++s) {
        const auto sound = static_cast<sound::Sound>(s);
        EXPECT_FALSE(sound::loaded(sound));
        sound::play_once(sound);
        sound::play_looped(sound);
        sound::set_volume(sound, -100);
        sound::set_position(sound, 0);
        sound::stop(sound);
    }
    sound::load_all_sounds(module_);
    EXPECT_EQ(sim::message_boxes().size(), 1u);
}

TEST_F(SoundSetUp, T300IsLoadedButNothingPlaysIt) {
    sound::load_all_sounds(module_);
    EXPECT_TRUE(sound::loaded(sound::Sound::kTone300));
    EXPECT_STREQ(sound::playback_name(sound::Sound::kTone300), "WAV_T300");
    EXPECT_STREQ(sound::playback_name(sound::Sound::kClear), ".\\Sound\\Skyloft K240\\CLEAR.wav");
}

// The mix-down streams to its file and stops, with a whole file, at its size limit.
TEST_F(SoundEngine, MixdownStreamsAndStopsAtItsLimit) {
    const platform::Instance module = register_resources({{"TONE", simple_wave(samples(2000, 200))}});
    sound::create_playback_device(module);
    platform::SoundBuffer b = sound::load_playback_sound("TONE");
    ASSERT_NE(b, nullptr);
    const std::string path = (folder_ / "mix.wav").string();
    ASSERT_TRUE(sim::start_mixdown(path, 1000));
    sound::play(b, true);
    sim::advance_sound_clock(0.01);  // 221 samples, 442 bytes
    EXPECT_FALSE(sim::mixdown_full());
    EXPECT_EQ(fs::file_size(path), 44u + 442u);  // already on disk
    sim::advance_sound_clock(0.05);
    EXPECT_TRUE(sim::mixdown_full());
    EXPECT_TRUE(sim::finish_mixdown());
    std::ifstream in(path, std::ios::binary);
    Bytes wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(wave.size(), 44u + 1000u);
    uint32_t riff = 0, data = 0;
    std::memcpy(&riff, wave.data() + 4, 4);
    std::memcpy(&data, wave.data() + 40, 4);
    EXPECT_EQ(riff, 36u + 1000u);
    EXPECT_EQ(data, 1000u);
    sound::release_playback_layer();
}

}  // namespace
