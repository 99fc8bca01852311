// The engine, fuel, electrical and air gauges through the host: a readout switch belongs to its quantity,
// and a virtual-cockpit copy turns its needles as its 2D gauge does but never shows a readout.
#include <gtest/gtest.h>

#include <string>

#include "host/host.h"

namespace {

using namespace panel;

class EngineGauges : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
    }
    host::Placement& place(const char* name) {
        GaugeHeader* g = host.module()->find(name);
        EXPECT_NE(g, nullptr) << name;
        return host.place(0, g);
    }
    void set_tokens(const uint32_t (&ids)[2], double value) {
        for (uint32_t id : ids)
            if (id != 0) host.aircraft().tokens.set(id, value);
    }
    host::Host host;
};

struct SharedSwitch {
    const char* clicked;
    int32_t x, y;
    const char* other;
    std::size_t readout;
};

TEST_F(EngineGauges, AReadoutSwitchedOnOneGaugeShowsOnEveryGaugeOfItsQuantity) {
    const SharedSwitch cases[] = {
        {"OILTEMP", 20, 15, "OIL", 3},  {"OIL", 10, 10, "OILTEMP", 3}, {"OILPRESS", 30, 20, "OIL", 4},
        {"OIL", 70, 10, "OILPRESS", 3}, {"LFUEL", 20, 15, "FUEL", 4},  {"FUEL", 20, 10, "LFUEL", 3},
        {"RFUEL", 20, 15, "FUEL", 3},   {"FUEL", 80, 10, "RFUEL", 3},  {"MAP", 80, 80, "MAPRG", 5},
        {"MAP", 80, 80, "MAPRG", 4},    {"MAPRG", 80, 80, "MAP", 2},   {"MAPRGVC", 80, 80, "MAP", 2},
    };
    for (const SharedSwitch& c : cases) {
        SCOPED_TRACE(std::string(c.clicked) + " -> " + c.other);
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;  // every switch starts off
        host::Placement& clicked = place(c.clicked);
        host::Placement& other = place(c.other);
        host.frame();
        ASSERT_LT(c.readout, other.readout.size());
        EXPECT_EQ(other.readout[c.readout].text, "");
        host.click(clicked, c.x, c.y, kLeftClick);
        host.frame();
        EXPECT_NE(other.readout[c.readout].text, "");
        host.click(clicked, c.x, c.y, kRightClick);
        host.frame();
        EXPECT_EQ(other.readout[c.readout].text, "");
    }
}

struct Copy {
    const char* dial;
    const char* copy;
    int32_t x, y;        // where a click switches the dial's readouts
    uint32_t tokens[2];  // 0: none
};

TEST_F(EngineGauges, VirtualCockpitCopiesTurnTheirNeedlesAlikeAndNeverShowAReadout) {
    const Copy cases[] = {
        {"MAP", "VC_MAP", 80, 80, {152}},
        {"MAPRG", "MAPRGVC", 80, 80, {152, 421}},
        {"OILTEMP", "VC_OILTEMP", 20, 15, {416}},
        {"OILPRESS", "VC_OILPRESS", 30, 20, {148}},
        {"CHT", "VC_CHT", 25, 15, {146}},
        {"LFUEL", "VC_LFUEL", 20, 15, {304}},
        {"RFUEL", "VC_RFUEL", 20, 15, {303}},
        {"AMPS", "VC_AMPS", 20, 15, {762}},  // engine stopped: both ammeters show the host's value
    };
    const double values[] = {-1e6, -55, 0, 12.5, 480, 700, 20000, 1e9};
    for (const Copy& c : cases) {
        SCOPED_TRACE(c.copy);
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
        host::Placement& dial = place(c.dial);
        host::Placement& copy = place(c.copy);
        host.click(dial, c.x, c.y, kLeftClick);
        for (double v : values) {
            SCOPED_TRACE(v);
            set_tokens(c.tokens, v);
            host.frame();
            ASSERT_EQ(dial.readout.size(), copy.readout.size());
            bool dial_shows_a_readout = false;
            for (std::size_t i = 0; i < copy.readout.size(); ++i) {
                if (copy.readout[i].type == kNeedle) {
                    EXPECT_EQ(copy.readout[i].value, dial.readout[i].value) << i;
                }
                if (copy.readout[i].type != kString) continue;
                EXPECT_EQ(copy.readout[i].text, "") << i;
                dial_shows_a_readout = dial_shows_a_readout || !dial.readout[i].text.empty();
            }
            EXPECT_TRUE(dial_shows_a_readout);
        }
    }
}

}  // namespace
