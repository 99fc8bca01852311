// Custom keyboard commands: the binding and bug-step arithmetic by tables, then stories told as scenarios
// over an ini file of their own (the keyboard is the simulated platform's, so these run on Linux only).
#include "gauges/panel/custom_keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/scenario/scenario.h"
#include "platform/sim/control.h"

namespace {

namespace fs = std::filesystem;
using namespace panel::custom_keys;

TEST(CustomKeys, BindingsReadLikeAtoiAndStopAtTheirBounds) {
    struct Case {
        const char* text;
        int32_t binding;
    } const cases[] = {
        {"65", 65},
        {"  65", 65},
        {"\t+65", 65},
        {"65abc", 65},
        {"6 5", 6},
        {"-65", -65},
        {"abc", 0},
        {"", 0},
        {"+", 0},
        {"- 5", 0},
        {"0", 0},
        {"300", 300},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_binding(c.text), c.binding) << '"' << c.text << '"';
    EXPECT_EQ(parse_binding(nullptr), 0);
}

TEST(CustomKeys, OnlyBindingsOneTo255NameAKey) {
    for (int32_t b : {1, 65, 255}) EXPECT_TRUE(names_a_key(b)) << b;
    for (int32_t b : {0, -1, -65, 256, 300, 65 + 256, INT32_MAX, INT32_MIN}) EXPECT_FALSE(names_a_key(b)) << b;
}

TEST(CustomKeys, BugStepsWrapAtBothEndsOfTheDial) {
    struct Case {
        int32_t from, down, up;
    } const cases[] = {
        {850, 848, 852}, {2, 1000, 4}, {1000, 998, 0}, {0, 1000, 2},
        {3, 1000, 5},    {4, 2, 6},    {999, 997, 0},  {-7, 1000, -5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bug_step_down(c.from), c.down) << c.from;
        EXPECT_EQ(bug_step_up(c.from), c.up) << c.from;
    }
}

// The sample settings file of the install folder names every command, each unbound, and leaves them off.
TEST(CustomKeys, SampleSettingsDocumentEveryCommandSwitchedOff) {
    namespace sim = platform::sim;
    const fs::path sample = fs::path(PANEL_SCENARIOS).parent_path().parent_path() / "assets" / "install" / "SL240.ini";
    const std::string path = sim::to_windows_path(sample.string());
    constexpr const char* kKeys[] = {
        "use custom keys", "yellow bug dec",      "yellow bug inc", "green bug dec", "green bug inc", "orange bug dec",
        "orange bug inc",  "toggle panel lights", "toggle radio1",  "toggle radio2", "toggle ADF",    "toggle DME",
        "select DME1/2",   "xpndr dec",           "xpndr inc",      "vor1 cover",    "vor2 cover",    "vsi cover",
        "alt cover",       "hsi cover",           "asi cover",      "tc cover",      "adf cover",
    };
    for (const char* key : kKeys) {
        char value[256] = {};
        platform::read_profile_string("Custom Keys", key, "missing", value, sizeof value, path.c_str());
        EXPECT_STREQ(value, "0") << key;
    }
}

// One story: an ini file in a host folder of its own, and a scenario run against the loaded module.
struct Story {
    const char* name;
    const char* ini;  // the "Custom Keys" section's lines; empty: no ini file at all
    const char* scenario;
};

class KeyStories : public ::testing::TestWithParam<Story> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("custom_keys_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Gauges");
        // The sound folder the build lays out, so the module's sound check is content.
        const fs::path sounds = fs::path(PANEL_MODULE_PATH).parent_path() / "hostdir" / "Sound";
        if (fs::exists(sounds)) fs::copy(sounds, dir_ / "Sound", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(const Story& story, std::string& transcript) {
        if (*story.ini != '\0')
            std::ofstream(dir_ / "Gauges" / "SL240.ini", std::ios::binary) << "[Custom Keys]\r\n" << story.ini;
        const fs::path script = dir_ / (std::string(story.name) + ".scn");
        std::ofstream(script, std::ios::binary) << story.scenario;
        std::ostringstream out, err;
        host::RunOptions options;
        options.module_path = PANEL_MODULE_PATH;
        options.host_dir = dir_.string();
        host::Runner runner(options, out, err);
        const int code = runner.run({script.string()});
        transcript = out.str() + err.str();
        return code;
    }

    fs::path dir_;
};

TEST_P(KeyStories, Hold) {
    std::string transcript;
    EXPECT_EQ(run(GetParam(), transcript), 0) << transcript;
}

// Ctrl is virtual key 0x11, Shift 0x10; the commands' keys below are letters (65 is A).
const Story kStories[] = {
    {"RepeatCommandsStepEveryFrameWithCtrlAndShift",
     "use custom keys=1\r\nyellow bug inc=65\r\nyellow bug dec=66\r\ngreen bug dec=67\r\n",
     R"(place 0 KEYBOARD Alt
key 65 down
frame 3
# Without Ctrl and Shift held nothing moves.
expect value Alt 7 850
key 0x11 down
frame 3
expect value Alt 7 850
key 0x10 down
frame 5
expect value Alt 7 860
# Dec and inc held together both act in the same frame.
key 66 down
frame 4
expect value Alt 7 860
key 65 up
frame
expect value Alt 7 858
key 66 up
# Down from 700 on the even numbers, and past the bottom of the dial to 1000.
key 67 down
frame 349
expect value Alt 9 2
frame
expect value Alt 9 1000
)"},

    {"ToggleFiresOncePerPressAndStaysLatchedWhenReleasedWithoutCtrl", "use custom keys=1\r\nalt cover=70\r\n",
     R"(place 0 KEYBOARD Alt
key 0x11 down
key 0x10 down
key 70 down
frame 5
expect shown Alt 10
key 70 up
frame
key 70 down
frame
expect hidden Alt 10
# Fires, then the key is released while Ctrl is up: the latch is never cleared, so the next press does nothing.
key 70 up
frame
key 70 down
frame
expect shown Alt 10
key 0x11 up
key 70 up
frame
key 70 down
key 0x11 down
frame 3
expect shown Alt 10
# The first polled frame with the key up clears the latch; the press after it acts.
key 70 up
frame
key 70 down
frame
expect hidden Alt 10
)"},

    {"UseCustomKeysTwoReadsTheBindingsButNothingFires",
     "use custom keys=2\r\nyellow bug inc=65\r\nalt cover=70\r\ntoggle ADF=71\r\n",
     R"(place 0 KEYBOARD Alt
key 0x11 down
key 0x10 down
key 65 down
key 70 down
key 71 down
frame 3
expect value Alt 7 850
expect hidden Alt 10
expect events
)"},

    // Transponder dec then inc (the table's order, whatever the file's) takes the selector from off to standby;
    // the other order would leave it off.
    {"OneKeyBoundToSeveralCommandsActsForAllInTableOrder",
     "use custom keys=1\r\nxpndr inc=71\r\nyellow bug inc=71\r\nxpndr dec=71\r\nvsi cover=71\r\n",
     R"(place 0 KEYBOARD Alt VSI KING_KT76A_XPNDR
key 0x11 down
key 0x10 down
key 71 down
frame
expect value Alt 7 852
expect shown VSI 2
expect image KING_KT76A_XPNDR 1 0x3241
)"},

    {"TwoKeyboardsStepRepeatsTwiceButToggleOnce", "use custom keys=1\r\nyellow bug inc=65\r\nhsi cover=72\r\n",
     R"(place 0 KEYBOARD KEYBOARD Alt DG
key 0x11 down
key 0x10 down
key 65 down
key 72 down
frame
expect value Alt 7 854
expect shown DG 6
frame 2
expect value Alt 7 862
expect shown DG 6
)"},

    {"EveryCoverCommandFlipsItsInstrument",
     "use custom keys=1\r\nvor1 cover=49\r\nvor2 cover=50\r\nvsi cover=51\r\nalt cover=52\r\nhsi cover=53\r\n"
     "asi cover=54\r\ntc cover=55\r\nadf cover=56\r\n",
     R"(place 0 KEYBOARD VOR1 VOR2 VSI Alt DG ASI TURN ADF_IND
key 0x11 down
key 0x10 down
key 49 down
key 50 down
key 51 down
key 52 down
key 53 down
key 54 down
key 55 down
key 56 down
frame
expect shown VOR1 9
expect shown VOR2 9
expect shown VSI 2
expect shown Alt 10
expect shown DG 6
expect shown ASI 4
expect shown TURN 5
expect shown ADF_IND 5
)"},

    {"AdfPowerParksTheHostAdfOn555AndPutsItBack", "use custom keys=1\r\ntoggle ADF=65\r\n",
     R"(place 0 KEY KEYBOARD
token 16 0x0350
key 0x11 down
key 0x10 down
key 65 down
frame
expect events 0x100B2=0x555
expect sound WAV_CLICK5 played 1
key 65 up
frame
key 65 down
frame
expect events 0x100B2=0x350
expect sound WAV_CLICK5 played 1
)"},

    {"LightsDmeAndTransponderCommandsWithTheirClicks",
     "use custom keys=1\r\ntoggle panel lights=76\r\ntoggle DME=68\r\nselect DME1/2=69\r\nxpndr dec=81\r\n"
     "xpndr inc=87\r\n",
     R"(place 0 KEY KEYBOARD KING_KX155_NAVCOM_1 KING_KN62A_DME KING_KT76A_XPNDR
frame
expect hidden KING_KX155_NAVCOM_1 6
expect hidden KING_KN62A_DME 3
expect hidden KING_KN62A_DME 4
expect image KING_KT76A_XPNDR 1 0x3240
# Sounds are counted from one expectation to the next.
key 0x11 down
key 0x10 down
key 76 down
key 68 down
key 69 down
frame
expect sound WAV_CLICK1 played 1
expect sound WAV_CLICK5 played 2
# Panel lights on (the radio's button lamps), DME off, DME on nav 2.
frame
expect shown KING_KX155_NAVCOM_1 6
expect shown KING_KN62A_DME 3
expect shown KING_KN62A_DME 4
key 76 up
key 68 up
key 69 up
# Off to standby, on, on: a click each; into test and on against the stop: silent.
key 87 down
frame
key 87 up
frame
key 87 down
frame
key 87 up
frame
key 87 down
frame
key 87 up
frame
key 87 down
frame
key 87 up
frame
key 87 down
frame
key 87 up
frame
expect sound WAV_CLICK5 played 3
expect image KING_KT76A_XPNDR 1 0x3244
# Down from test to 3 is silent, to 2 clicks.
key 81 down
frame
key 81 up
frame
key 81 down
frame
expect sound WAV_CLICK5 played 1
frame
expect image KING_KT76A_XPNDR 1 0x3242
)"},

    {"RadioPowerCommandGatesTheCourseNeedles", "use custom keys=1\r\ntoggle radio1=82\r\n",
     R"(place 0 KEYBOARD VOR1
token 40 60
frame
expect value VOR1 6 60
key 0x11 down
key 0x10 down
key 82 down
frame
expect value VOR1 6 0
key 82 up
frame
key 82 down
frame
expect value VOR1 6 60
expect events
)"},

    {"RadioPowerCommandsRestoreWhatTheRadiosParked", "use custom keys=1\r\ntoggle radio1=49\r\ntoggle radio2=50\r\n",
     R"(place 0 KEY KEYBOARD KING_KX155_NAVCOM_1 KING_KX155_NAVCOM_2
token 23 0x2345
token 24 0x0800
token 870 0x2100
token 27 0x1000
frame
expect events
key 0x11 down
key 0x10 down
# Off from the keyboard: nothing is parked yet, so nothing is sent; the radios park on their next frame.
key 49 down
key 50 down
frame
expect sound WAV_CLICK5 played 2
expect events 0x100AB=0x12345 0x100AC=0x11632 0x1038A=0x12345 0x100AD=0x11632
frame 3
expect events
expect text KING_KX155_NAVCOM_1 2 ""
# On again: both radios get their frequencies back, com before nav.
key 49 up
key 50 up
frame
key 49 down
key 50 down
frame
expect events 0x100AB=0x2345 0x100AC=0x800 0x1038A=0x2100 0x100AD=0x1000
expect token 23 0x2345
expect token 870 0x2100
frame
expect text KING_KX155_NAVCOM_1 2 "123.45"
# With static audible (knob position 2) the command switches the radio off.
key 49 up
frame
click KING_KX155_NAVCOM_1 40 120 right
frame
expect image KING_KX155_NAVCOM_1 8 0x2822
key 49 down
frame
expect image KING_KX155_NAVCOM_1 8 0x2820
expect events 0x100AB=0x12345 0x100AC=0x11632
)"},

    {"BindingsOutsideTheKeyRangeNeverReadAsDown",
     "use custom keys=1\r\nyellow bug inc=-65\r\ngreen bug inc=300\r\norange bug inc=99999999999999\r\n"
     "yellow bug dec=-99999999999\r\nalt cover=  65abc\r\nvsi cover=abc\r\n",
     R"(place 0 KEYBOARD Alt VSI
key 0x11 down
key 0x10 down
# The low bytes of the far bindings (the platform itself refuses key codes outside 0-255).
key 44 down
key 255 down
key 191 down
frame 3
expect value Alt 7 850
expect value Alt 9 700
expect value Alt 8 200
expect hidden VSI 2
# "  65abc" is 65.
key 65 down
frame
expect shown Alt 10
)"},

    {"WithoutAnIniFileTheCommandsStayOff", "",
     R"(place 0 KEYBOARD Alt
key 0x11 down
key 0x10 down
key 65 down
frame
expect value Alt 7 850
)"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyStories, ::testing::ValuesIn(kStories),
                         [](const ::testing::TestParamInfo<Story>& story) { return std::string(story.param.name); });

}  // namespace
