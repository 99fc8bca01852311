// Host readings that are no number: a NaN never counts as a switch change, and no readout prints what the
// C runtime makes of a NaN or an infinity. Every gauge of the module is on the panel at once, so a slip in
// any gauge that watches a token or prints a number shows up here.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "host/host.h"
#include "platform/sim/control.h"

namespace {

namespace sim = platform::sim;
namespace fs = std::filesystem;

const fs::path kHostDir = fs::path(PANEL_MODULE_PATH).parent_path() / "hostdir";
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class WholePanel : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::reset();
        sim::set_host_folder(kHostDir.string());
        sim::set_main_window_class("FS98MAIN");
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
        for (panel::GaugeHeader* g : host.module()->gauges()) host.place(0, g);
        // Powered, with the avionics on, so that the radios show their readings.
        host.aircraft().tokens.set(769, 1.0);
        host.aircraft().tokens.set(740, 1.0);
        host.aircraft().tokens.set(5, 30.0);
        for (int i = 0; i < 3; ++i) host.frame();
    }
    void TearDown() override {
        host.unload();
        sim::reset();
    }

    static uint64_t plays() {
        uint64_t n = 0;
        for (const sim::SoundBufferState& b : sim::sound_buffers()) n += b.play_calls;
        return n;
    }

    // The first readout that shows a non-number, as "GAUGE index: text", or empty.
    std::string non_number_text() const {
        for (const host::Placement& p : host.placements())
            for (std::size_t i = 0; i < p.readout.size(); ++i) {
                const std::string& t = p.readout[i].text;
                if (t.find("nan") != std::string::npos || t.find("inf") != std::string::npos ||
                    t.find("NAN") != std::string::npos || t.find("INF") != std::string::npos)
                    return p.label + " " + std::to_string(i) + ": " + t;
            }
        return {};
    }

    const std::string& text(const char* gauge, std::size_t index) { return host.find(gauge)->readout.at(index).text; }

    host::Host host;
};

TEST_F(WholePanel, ANanReadingClicksNoSwitchNorWhenTheReadingComesBack) {
    // Light and master switches, the autopilot modes, the NAV/GPS switch, the audio panel's identifiers, the
    // brake, the door and the fuel pump.
    const uint32_t watched[] = {10,  11,  13,  14,  105, 106, 112, 113, 363, 364, 368, 369,
                                619, 740, 848, 877, 878, 879, 880, 323, 868, 891, 103, 108};
    for (const uint32_t token : watched) {
        const double before = host.aircraft().tokens.get(token);
        host.frame();
        const uint64_t quiet = plays();
        host.aircraft().tokens.set(token, kNan);
        for (int i = 0; i < 3; ++i) host.frame();
        EXPECT_EQ(plays(), quiet) << "token " << token << " read as NaN";
        host.aircraft().tokens.set(token, before);
        for (int i = 0; i < 2; ++i) host.frame();
        EXPECT_EQ(plays(), quiet) << "token " << token << " back to " << before;
    }
    // A real change still clicks.
    const uint64_t quiet = plays();
    host.aircraft().tokens.set(364, 1.0);
    host.frame();
    EXPECT_GT(plays(), quiet);
}

TEST_F(WholePanel, NoReadoutShowsANanOrAnInfinity) {
    for (uint32_t token = 1; token < 1000; ++token) {
        if (token == 3 || token == 4 || token == 5) continue;  // the clock, tested on its own faces
        const double before = host.aircraft().tokens.get(token);
        for (const double strange : {kNan, kInf, -kInf}) {
            host.aircraft().tokens.set(token, strange);
            host.frame();
            ASSERT_EQ(non_number_text(), "") << "token " << token << " = " << strange;
        }
        host.aircraft().tokens.set(token, before);
        host.frame();
    }
}

TEST_F(WholePanel, DmeShowsDashesForAReadingThatIsNoNumber) {
    // Channel 1: the distance window (element 1) from tokens 31 and 73; with the function switch at speed and
    // time, the second window (element 2) from token 32.
    host::Placement& dme = *host.find("KING_KN62A_DME");
    struct Case {
        uint32_t token;
        double value;
        std::size_t element;
        const char* shown;
    };
    const Case cases[] = {
        {31, kNan, 1, "----"},  {31, kInf, 1, "----"},    {73, kNan, 1, "----"},
        {73, -kInf, 1, "----"}, {32, kNan, 2, "---  --"}, {32, kInf, 2, "999   0"},
    };
    host.aircraft().tokens.set(31, 5.0);
    host.aircraft().tokens.set(32, 120.0);
    for (int i = 0; i < 2; ++i) ASSERT_GE(host.click(dme, 300, 20, panel::kLeftClick).record, 0);
    host.frame();
    ASSERT_EQ(text("KING_KN62A_DME", 1), "05.0");
    ASSERT_EQ(text("KING_KN62A_DME", 2), "120   2");
    for (const Case& c : cases) {
        const double before = host.aircraft().tokens.get(c.token);
        host.aircraft().tokens.set(c.token, c.value);
        host.frame();
        EXPECT_EQ(text("KING_KN62A_DME", c.element), c.shown) << c.token << " = " << c.value;
        host.aircraft().tokens.set(c.token, before);
    }
}

TEST_F(WholePanel, KollsmanReadoutsShowNothingForASettingThatIsNoNumber) {
    for (const double strange : {kNan, kInf, -kInf}) {
        host.aircraft().tokens.set(75, strange);
        host.frame();
        for (const char* gauge : {"Alt", "VC_ALT", "Alt2"})
            for (const host::ElementReadout& r : host.find(gauge)->readout) {
                if (r.type == panel::kString) {
                    EXPECT_EQ(r.text, "") << gauge << " with " << strange;
                }
            }
    }
}

}  // namespace
