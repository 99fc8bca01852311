// The art table says what each picture is: one entry per bitmap the module names, and the kinds, legends
// and colours of the element tables (digit wheels are digits, lamps have their colours, the only covers
// are the eight instrument covers).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/art/table.h"
#include "host/host.h"
#include "host/render/pictures.h"

namespace {

using art::Role;

TEST(ArtTable, HasOneEntryForEveryBitmapTheModuleNames) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    std::set<uint32_t> named;
    const host::Module& m = *h.module();
    host::check_pictures(m.gauges(), [&m, &named](uint32_t id, const unsigned char*& data, std::size_t& size) {
        named.insert(id);
        return m.bitmap(id, data, size);
    });
    EXPECT_EQ(named.size(), 422u);
    for (uint32_t id : named) EXPECT_NE(art::art_of(id), nullptr) << std::hex << id;
    std::set<uint32_t> listed;
    for (const art::Art& a : art::art_table()) {
        EXPECT_TRUE(listed.insert(a.id).second) << "listed twice: " << std::hex << a.id;
        EXPECT_TRUE(named.contains(a.id)) << "named by no gauge: " << std::hex << a.id;
    }
}

TEST(ArtTable, TheOnlyCoversAreTheEightInstrumentCovers) {
    std::set<uint32_t> covers;
    for (const art::Art& a : art::art_table())
        if (a.role == Role::kCover) covers.insert(a.id);
    // altimeters, airspeed, vertical speed, turn, attitude, heading, course indicators, ADF indicator
    EXPECT_EQ(covers, (std::set<uint32_t>{0x1790, 0x1800, 0x1190, 0x1880, 0x5370, 0x5430, 0x1980, 0x4170}));
}

TEST(ArtTable, DigitWheelsShowTheirDigitInEachImage) {
    const struct {
        uint32_t base;
        int images;
    } wheels[] = {
        {0x3150, 8},  {0x4480, 8},  {0x4840, 8},  // transponder code digits
        {0x4400, 10}, {0x5840, 10},               // nav/com frequency drums
        {0x4720, 10}, {0x4780, 10},               // ADF frequency digits
        {0x4350, 10},                             // Hobbs hours
    };
    for (const auto& w : wheels)
        for (int i = 0; i < w.images; ++i) {
            const art::Art* a = art::art_of(w.base + static_cast<uint32_t>(i));
            ASSERT_NE(a, nullptr) << std::hex << w.base << "+" << i;
            EXPECT_EQ(a->role, Role::kDigit) << std::hex << a->id;
            EXPECT_EQ(std::string(a->shows), std::to_string(i)) << std::hex << a->id;
        }
}

TEST(ArtTable, KindsLegendsAndColoursFollowTheElementTables) {
    const struct {
        uint32_t id;
        Role role;
        const char* shows;  // found in the entry's text
        uint32_t colour;    // 0: not checked
    } cases[] = {
        {0x1020, Role::kSelector, "OFF", 0},
        {0x1021, Role::kSelector, " L", 0},
        {0x1022, Role::kSelector, " R", 0},
        {0x1023, Role::kSelector, "BOTH", 0},
        {0x1024, Role::kSelector, "START", 0},
        {0x1025, Role::kSelector, "key removed", 0},
        {0x5960, Role::kLamp, "gear down", 0x30E040},
        {0x5970, Role::kLamp, "transit", 0xF02020},
        {0x2702, Role::kLamp, "outer", 0x3070F0},
        {0x2701, Role::kLamp, "middle", 0xF0B020},
        {0x2700, Role::kLamp, "inner", 0xF0F0F0},
        {0x1961, Role::kFlag, "TO", 0},
        {0x1962, Role::kFlag, "FROM", 0},
        {0x1930, Role::kFlag, "GS", 0},
        {0x1061, Role::kPushPull, "primer out", 0},
        {0x1060, Role::kPushPull, "primer in", 0},
        {0x1240, Role::kLever, "UP", 0},
        {0x1243, Role::kLever, "FULL", 0},
        {0x1370, Role::kSlider, "black", 0},
        {0x1380, Role::kSlider, "blue", 0},
        {0x1360, Role::kSlider, "red", 0},
        {0x5450, Role::kCard, "compass card", 0},
        {0x1970, Role::kCard, "OBS", 0},
        {0x5390, Role::kRing, "bank", 0},
        {0x5360, Role::kHorizon, "horizon", 0},
        {0x5610, Role::kDrum, "hour", 0},
        {0x4870, Role::kLamp, "reply", 0},
        {0x1680, Role::kSpot, "click spot", 0},
        {0x4230, Role::kBezel, "ADF", 0},
        {0x2000, Role::kDoor, "open", 0},
    };
    for (const auto& c : cases) {
        const art::Art* a = art::art_of(c.id);
        ASSERT_NE(a, nullptr) << std::hex << c.id;
        EXPECT_EQ(a->role, c.role) << std::hex << c.id << " is a " << art::role_name(a->role);
        EXPECT_NE(std::string(a->shows).find(c.shows), std::string::npos) << std::hex << c.id << ": " << a->shows;
        if (c.colour != 0) {
            EXPECT_EQ(a->colour, c.colour) << std::hex << c.id;
        }
    }
    // Every lens and flag says what colour it lights in.
    for (const art::Art& a : art::art_table())
        if (a.role == Role::kLamp || a.role == Role::kFlag) {
            EXPECT_NE(a.colour, 0u) << std::hex << a.id;
        }
}

}  // namespace
