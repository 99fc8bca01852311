// The host's sound options: a machine without a sound device, sounds that were never shipped, and the
// mix-down of what played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "panelhost_process.h"

namespace {

namespace fs = std::filesystem;

using test::Outcome;
using test::run_panelhost;

// The test host folder, with the sound folder the build lays out, beside the module.
std::string host_dir() { return (fs::path(PANEL_MODULE_PATH).parent_path() / "hostdir").string(); }

class SoundCli : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sound_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome run(const std::string& script, const std::string& options) {
        const fs::path scn = dir_ / "case.scn";
        std::ofstream(scn) << script;
        return run_panelhost("run " + scn.string() + " --module " + PANEL_MODULE_PATH + " --host-dir " + host_dir() +
                             " " + options);
    }
    fs::path dir_;
};

TEST_F(SoundCli, OptionsChangeTheMachineUnderTheModule) {
    struct Case {
        const char* options;
        int boxes;
        int clicks;  // WAV_CLICK1 plays on a turn from OFF
        int clear_calls;
    };
    const Case cases[] = {
        {"", 0, 1, 1},
        {"--no-sound-device", 1, 0, 0},
        {"--remove-sound CLEAR.wav", 1, 1, 0},
        {"--remove-sound clear.WAV", 1, 1, 0},   // file names ignore case, as on Windows
        {"--remove-sound WAV_CLICK1", 0, 0, 1},  // the check layer loads the numbered resources, not this one
        {"--remove-sound '#24576'", 1, 1, 1},    // the check layer's first numbered resource
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string script = "place 0 KEY\nexpect box " + std::to_string(c.boxes) +
                                   "\nclick KEY 30 20 right\nexpect sound WAV_CLICK1 played " +
                                   std::to_string(c.clicks) +
                                   "\ntoken 364 1\ntoken 132 3\nclick KEY 30 20 right\nexpect sound CLEAR.wav played " +
                                   std::to_string(c.clear_calls) + "\n";
        const Outcome o = run(script, c.options);
        EXPECT_EQ(o.code, 0) << o.output;
    }
}

TEST_F(SoundCli, BadSoundOptions) {
    EXPECT_EQ(run("frame\n", "--wav").code, 2);
    EXPECT_EQ(run("frame\n", "--remove-sound").code, 2);
    const Outcome o = run("sound device maybe\n", "");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.output.find("sound device none|present"), std::string::npos) << o.output;
}

TEST_F(SoundCli, MixDownHoldsWhatPlayedAtItsTime) {
    // One second of silence (18 frames), a click, one more second.
    const fs::path wav = dir_ / "out.wav";
    const Outcome o = run("place 0 KEY\nframe 18\nclick KEY 30 20 right\nframe 18\n", "--wav " + wav.string());
    ASSERT_EQ(o.code, 0) << o.output;
    std::ifstream in(wav, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    const std::size_t samples = (bytes.size() - 44) / 2;
    EXPECT_EQ(samples, 2u * 22050u);  // 36 frames at 18 a second
    auto loudest = [&](std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < to; ++i) {
            int16_t s;
            std::memcpy(&s, bytes.data() + 44 + 2 * i, 2);
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    };
    EXPECT_EQ(loudest(0, 22050), 0);
    EXPECT_GT(loudest(22050, 22050 + 2205), 10000);  // the click, right after the first second
    EXPECT_EQ(loudest(22050 + 4410, samples), 0);
}

}  // namespace
