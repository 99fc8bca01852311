// The module framework's pure operations: digit re-basing, host-folder paths, element operations, bounded text.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_path.h"
#include "framework/host_values.h"
#include "framework/rebase.h"
#include "framework/text.h"
#include "host/host.h"

namespace {

using namespace panel;

struct RebaseCase {
    uint32_t value, from;
    int32_t to;
    uint32_t expected;
};

TEST(Rebase, MapsDigitsBetweenPackedAndOrdinaryForms) {
    const RebaseCase cases[] = {
        {0, 16, 10, 0},
        {0x12345, 16, 10, 12345},
        {12345, 10, 16, 0x12345},
        {0x1A, 16, 10, 20},    // no digit check: A carries into the next decimal place
        {100, 10, 16, 0x100},  // inner zeros stay
        {0x2760, 16, 10, 2760},
        {2760, 10, 16, 0x2760},
        {0x0099, 16, 10, 99},                // leading zeros vanish
        {4294967295u, 10, 16, 0x94967295u},  // the top digit's place wraps at 32 bits
    };
    for (const RebaseCase& c : cases)
        EXPECT_EQ(rebase(c.value, c.from, c.to), c.expected) << c.value << " from base " << c.from;
}

TEST(HostValues, WholeIntTruncatesAndSaturatesAnyDouble) {
    struct Case {
        double value;
        int32_t whole;
    };
    const Case cases[] = {
        {0.0, 0},
        {59.9, 59},
        {-0.5, 0},
        {-7.9, -7},
        {1e300, INT32_MAX},
        {-1e300, INT32_MIN},
        {2147483647.5, INT32_MAX},
        {-2147483648.0, INT32_MIN},
        {std::numeric_limits<double>::infinity(), INT32_MAX},
        {-std::numeric_limits<double>::infinity(), INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(panel::whole_int(c.value), c.whole) << c.value;
}

TEST(HostPath, JoinsTheExecutableFolderAndTheRelativePath) {
    EXPECT_STREQ(join_host_path("D:\\Games\\Sim\\sim.exe", "\\Gauges\\SL240.ini").data(),
                 "D:\\Games\\Sim\\\\Gauges\\SL240.ini");
    EXPECT_STREQ(join_host_path("C:\\sim.exe", "\\Sound\\a.wav").data(), "C:\\\\Sound\\a.wav");
    EXPECT_STREQ(join_host_path("C:sim.exe", "\\x").data(), "C:\\x");
}

TEST(HostPath, ALongFolderIsCutInsideTheBufferNeverPastIt) {
    const std::string folder = "C:\\" + std::string(300, 'f') + "\\";
    const PathBuffer path = join_host_path((folder + "sim.exe").c_str(), "\\Gauges\\SL240.ini");
    EXPECT_EQ(std::strlen(path.data()), kMaxPath - 1);
    EXPECT_EQ(path.back(), '\0');
    EXPECT_EQ(std::string(path.data()), folder.substr(0, kMaxPath - 1));

    // A folder that leaves room for part of the relative path: cut at the buffer's end.
    const std::string near_full = "C:\\" + std::string(250, 'g') + "\\sim.exe";
    const PathBuffer cut = join_host_path(near_full.c_str(), "\\Gauges\\SL240.ini");
    EXPECT_EQ(std::strlen(cut.data()), kMaxPath - 1);
    EXPECT_EQ(std::string(cut.data()).substr(253), "\\\\Gaug");
}

// A small gauge of three elements for the element operations.
extern GaugeHeader test_gauge;
constinit Elements test_chain{&test_gauge, static_image(0x100).flags(0x1), icon(0x200).flags(0x3),
                              needle(0x300).flags(0x4083)};
constinit MouseRecords<3> test_mouse = no_mouse();
// The standard routines live with the module's linkage; this gauge needs only its chain and mouse list.
constexpr GaugeHeader test_header() {
    GaugeHeader h{};
    h.version = kHeaderVersion;
    h.name = "TEST";
    h.element_list = test_chain.root_list();
    h.mouse_areas = test_mouse.data();
    return h;
}
constinit GaugeHeader test_gauge = test_header();

ElementHeader* root() { return test_gauge.element_list[0]; }

TEST(ElementOps, FindWalksTheChainAndStopsAtItsEnd) {
    EXPECT_EQ(find_element(root(), 0)->resource_id, 0x100u);
    EXPECT_EQ(find_element(root(), 1)->resource_id, 0x200u);
    EXPECT_EQ(find_element(root(), 2)->resource_id, 0x300u);
    EXPECT_EQ(find_element(root(), 3), nullptr);
    EXPECT_EQ(find_element(root(), 1000), nullptr);
    EXPECT_EQ(find_element(nullptr, 0), nullptr);
    EXPECT_EQ(find_element(root(), 2)->next_list, nullptr);
}

TEST(ElementOps, SetAndClearChangeOnlyTheNamedElement) {
    hide_element(&test_gauge, 0);
    EXPECT_EQ(find_element(root(), 0)->image_flags, 0x1u | kHideBit);
    EXPECT_EQ(find_element(root(), 1)->image_flags, 0x3u);

    // Twice set, once cleared: shown again.
    hide_element(&test_gauge, 1);
    hide_element(&test_gauge, 1);
    show_element(&test_gauge, 1);
    EXPECT_EQ(find_element(root(), 1)->image_flags, 0x3u);

    // An index equal to the chain's length, or a null root, changes nothing.
    set_element_flags(root(), 3, kHideBit);
    clear_element_flags(root(), 3, kHideBit);
    set_element_flags(nullptr, 0, kHideBit);
    clear_element_flags(nullptr, 0, kHideBit);
    EXPECT_EQ(find_element(root(), 0)->image_flags, 0x1u | kHideBit);
    EXPECT_EQ(find_element(root(), 2)->image_flags, 0x4083u);

    show_one_of(&test_gauge, 0, 2);
    EXPECT_EQ(find_element(root(), 0)->image_flags, 0x1u);
    EXPECT_EQ(find_element(root(), 2)->image_flags, 0x4083u | kHideBit);
    show_element(&test_gauge, 2);
}

// Hide and show reach element n in one step; it must be the element the walk from the root reaches, for
// every index, in and past the chain, and for every gauge of the module.
void expect_direct_reach_matches_walk(GaugeHeader* gauge) {
    for (uint32_t n = 0; n < kMaxChainLength + 4; ++n)
        EXPECT_EQ(gauge_element(gauge, n), find_element(gauge->element_list[0], n)) << gauge->name << " element " << n;
}

TEST(ElementOps, DirectReachFindsWhatTheWalkFinds) {
    expect_direct_reach_matches_walk(&test_gauge);
    EXPECT_EQ(gauge_element(nullptr, 0), nullptr);
    GaugeHeader no_list{};
    EXPECT_EQ(gauge_element(&no_list, 0), nullptr);
    hide_element(&no_list, 0);  // no list: nothing to change, no fault

    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    ASSERT_FALSE(h.module()->gauges().empty());
    for (GaugeHeader* gauge : h.module()->gauges()) expect_direct_reach_matches_walk(gauge);
}

TEST(GaugeBuilders, LinkTheChainAndPointRecordsAtThemselvesAndTheirGauge) {
    auto* icon_rec = reinterpret_cast<IconElement*>(find_element(root(), 1));
    EXPECT_EQ(icon_rec->self, icon_rec);
    EXPECT_EQ(icon_rec->header.gauge, &test_gauge);
    EXPECT_EQ(icon_rec->mode, 0u);  // one image, no callback
    EXPECT_EQ(icon_rec->image_count, 1u);
    EXPECT_EQ(test_mouse[0].type, static_cast<uint32_t>(kMouseParent));
    EXPECT_EQ(test_mouse[1].type, static_cast<uint32_t>(kMouseParentEnd));
    EXPECT_EQ(test_mouse[2].type, static_cast<uint32_t>(kMouseEnd));
}

TEST(Text, NeverWritesMoreThanTheElementsMaximum) {
    StringElement e{};
    e.max_chars = 4;
    char buffer[5 + 8];
    std::memset(buffer, 'Z', sizeof buffer);
    e.text = buffer;
    EXPECT_EQ(print_text(&e, 1013.25, "%4.1f", 1013.25), 1013.25);
    EXPECT_STREQ(buffer, "1013");
    EXPECT_EQ(buffer[5], 'Z');
    print_blank(&e, 0);
    EXPECT_STREQ(buffer, "");
}

// Fixed texts are copied rather than formatted; the bytes must be the formatter's, cut included.
TEST(Text, FixedTextsGiveTheFormattersBytes) {
    struct Case {
        const char* format;
        const char* arg;
        uint32_t max_chars;
        const char* expected;
    };
    const Case cases[] = {
        {"%s", "", 4, ""},     {"%s", "KTS ", 4, "KTS "},    {"%s", "12345678", 4, "1234"},
        {"%s", "KTS ", 0, ""}, {"----", nullptr, 4, "----"}, {"999  ", nullptr, 3, "999"},
        {"", nullptr, 4, ""},  {"%%", nullptr, 4, "%"},      {"%s%s", "AB", 4, "ABCD"},
    };
    for (const Case& c : cases) {
        char got[16];
        std::memset(got, 'Z', sizeof got);
        StringElement e{};
        e.max_chars = c.max_chars;
        e.text = got;
        if (std::strcmp(c.format, "%s%s") == 0)
            EXPECT_EQ(print_text(&e, 2.5, "%s%s", c.arg, "CD"), 2.5);
        else
            EXPECT_EQ(print_text(&e, 2.5, c.format, c.arg), 2.5);
        EXPECT_STREQ(got, c.expected) << c.format << " max " << c.max_chars;
        EXPECT_EQ(got[std::strlen(c.expected) + 1], 'Z') << c.format << ": nothing written past the end mark";
    }
}

}  // namespace
