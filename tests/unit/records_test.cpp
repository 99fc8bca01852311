// The record check on a small gauge built by hand, one fault at a time; and the pictures icons name when
// their tokens run past their strips.
#include "host/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/gauge.h"
#include "host/host.h"

namespace {

using namespace panel;

int32_t PANEL_CALL nothing(Point*, uint32_t) { return 0; }

MouseRect rec(uint32_t type, Box b = {}, int32_t cursor = -1, uint32_t flags = 0, uint32_t key_event = 0) {
    MouseRect r{};
    r.type = type;
    r.x = b.x, r.y = b.y, r.width = b.width, r.height = b.height;
    r.cursor = cursor;
    r.event_flags = flags;
    r.key_event = key_event;
    r.callback = type == kMouseChild && key_event == 0 ? nothing : nullptr;
    return r;
}

MouseRect tip(const char* text) {
    MouseRect r = rec(kMouseTooltip);
    r.tooltip = text;
    return r;
}

// A background, a readout and a lamp; a knob with its companion and a switch that sends a key event.
struct TinyGauge {
    StaticElement background{};
    StringElement readout{};
    IconElement lamp{};
    ElementHeader* lists[6] = {&background.header, nullptr, &readout.header, nullptr, &lamp.header, nullptr};
    std::vector<MouseRect> mouse = {
        rec(kMouseParent),                                    // 0 the whole gauge
        tip("Tiny"),                                          // 1
        rec(kMouseParent, {10, 10, 20, 20}),                  // 2 the knob
        tip("Knob"),                                          // 3
        rec(kMouseChild, {0, 0, 20, 20}, 1, 0xA0210000),      // 4
        rec(kMouseChild, {}, 2, 0xA0210000),                  // 5 its companion
        rec(kMouseParentEnd),                                 // 6
        rec(kMouseParent, {40, 10, 20, 20}),                  // 7 the switch
        tip("Switch"),                                        // 8
        rec(kMouseChild, {0, 0, 20, 20}, 5, 0xA0000000, 77),  // 9
        rec(kMouseParentEnd),                                 // 10
        rec(kMouseParentEnd),                                 // 11 closes the whole gauge
        rec(kMouseEnd),                                       // 12
    };
    GaugeHeader header{};

    TinyGauge() {
        background.header.type = kStaticImage;
        background.header.image_flags = 0x1;
        background.header.next_list = &lists[2];
        readout.header.type = kString;
        readout.header.image_flags = 0x7;
        readout.header.next_list = &lists[4];
        lamp.header.type = kIcon;
        lamp.header.image_flags = 0x3;
        header.version = kHeaderVersion;
        header.name = "TINY";
        header.element_list = lists;
    }

    host::RecordReport check(const host::RecordCounts& expected) {
        header.mouse_areas = mouse.data();
        return host::check_records(
            {&header}, [](const GaugeHeader* g) { return g->mouse_areas; }, expected);
    }
};

constexpr host::RecordCounts kTinyCounts{1, 0};

TEST(RecordCheck, EachRuleFindsItsFault) {
    auto swap = [](std::size_t a, std::size_t b) { return [=](TinyGauge& g) { std::swap(g.mouse[a], g.mouse[b]); }; };
    auto erase = [](std::size_t i) {
        return [=](TinyGauge& g) { g.mouse.erase(g.mouse.begin() + static_cast<std::ptrdiff_t>(i)); };
    };
    const struct Case {
        const char* what;
        std::function<void(TinyGauge&)> change;
        host::RecordCounts expected;
        const char* fault;  // the first fault, or "" for none
    } cases[] = {
        {"as built", [](TinyGauge&) {}, kTinyCounts, ""},
        {"a readout without drawing flags", [](TinyGauge& g) { g.readout.header.image_flags = 0; }, kTinyCounts,
         "TINY: element 1: image flags 0x0, not one of a string's (0x7, 0x4002)"},
        {"a lamp hidden in the image", [](TinyGauge& g) { g.lamp.header.image_flags |= kHideBit; }, kTinyCounts,
         "TINY: element 2: hidden in the image (flags 0x40000003)"},
        {"a whole-gauge parent with a box", [](TinyGauge& g) { g.mouse[0].width = 22; }, kTinyCounts,
         "TINY: area 0: the whole-gauge parent has box (0,0,22,0), not (0,0,0,0)"},
        {"a list opening with a control", erase(0), kTinyCounts,
         "TINY: area 0: the list does not open with the whole-gauge parent"},
        {"a knob without its companion", erase(5), kTinyCounts,
         "TINY: area 4: a knob area (cursor 1) without its companion after it"},
        {"a companion in front of its knob", swap(4, 5), kTinyCounts,
         "TINY: area 5: a knob area (cursor 1) without its companion after it"},
        {"a companion with a box", [](TinyGauge& g) { g.mouse[5].width = 5; }, kTinyCounts,
         "TINY: area 5: a companion with box (0,0,5,0), not an empty one"},
        {"a companion with other flags", [](TinyGauge& g) { g.mouse[5].event_flags = 0xA0000000; }, kTinyCounts,
         "TINY: area 5: a companion with flags 0xA0000000, its knob's are 0xA0210000"},
        {"a tooltip away from its parent", swap(2, 3), kTinyCounts,
         "TINY: area 2: a tooltip that does not follow its parent"},
        {"a help id beside a tooltip", [](TinyGauge& g) { g.mouse[7].help_id = 0xAB2C; }, kTinyCounts,
         "TINY: area 7: a parent with both help id 0xAB2C and a tooltip"},
        {"mouse flags not in use", [](TinyGauge& g) { g.mouse[9].event_flags = kLeftClick; }, kTinyCounts,
         "TINY: area 9: mouse flags 0x20000000 are not among those in use"},
        {"the end record before the whole gauge's end", erase(11), kTinyCounts,
         "TINY: area 11: the end record comes with 1 parent open"},
        {"a record after the whole gauge's end", [](TinyGauge& g) { g.mouse.insert(g.mouse.begin() + 10, rec(3)); },
         kTinyCounts, "TINY: area 12: a record after the whole-gauge parent's end"},
        {"fewer key-event areas than the module has",
         [](TinyGauge&) {},
         {2, 0},
         "all gauges: key-event areas: 1, not 2"},
        {"fewer parents with a help id", [](TinyGauge&) {}, {1, 1}, "all gauges: parents with a help id: 0, not 1"},
        {"a whole-gauge help id instead of a tooltip",
         [](TinyGauge& g) {
             g.mouse[0].help_id = 0xAB07;
             g.mouse.erase(g.mouse.begin() + 1);
         },
         {1, 1},
         ""},
        // The altimeters' barometric knobs keep their companion in front; the key's removal area has none.
        {"a barometric knob with its companion in front",
         [](TinyGauge& g) {
             g.mouse[3].tooltip = "Altimeter Barometric Calibration Knob";
             std::swap(g.mouse[4], g.mouse[5]);
         },
         kTinyCounts, ""},
        {"a barometric knob with its companion after it",
         [](TinyGauge& g) { g.mouse[3].tooltip = "Altimeter Barometric Calibration Knob"; }, kTinyCounts,
         "TINY: area 4: a knob area (cursor 1) without its companion before it"},
        {"the key's removal area",
         [](TinyGauge& g) {
             g.header.name = "KEY";
             g.mouse[9].cursor = 1;
         },
         kTinyCounts, ""},
        {"a button with a knob's cursor", [](TinyGauge& g) { g.mouse[9].cursor = 1; }, kTinyCounts,
         "TINY: area 9: a knob area (cursor 1) without its companion after it"},
    };
    for (const Case& c : cases) {
        TinyGauge g;
        c.change(g);
        const host::RecordReport report = g.check(c.expected);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(report.faults.empty()) << c.what << ": " << report.faults.front();
        } else {
            ASSERT_FALSE(report.faults.empty()) << c.what;
            EXPECT_EQ(report.faults.front(), c.fault) << c.what;
        }
    }
}

TEST(RecordCheck, CountsWhatItWalks) {
    TinyGauge g;
    const host::RecordReport report = g.check(kTinyCounts);
    EXPECT_EQ(report.gauges, 1u);
    EXPECT_EQ(report.elements, 3u);
    EXPECT_EQ(report.areas, 12u);
    EXPECT_EQ(report.key_event_areas, 1u);
    EXPECT_EQ(report.help_ids, 0u);
}

// Whatever its own token reports, an icon computed by the module names a picture of its strip.
TEST(IconPictures, EveryComputedIconStaysWithinItsStripWhateverItsToken) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    for (GaugeHeader* g : h.module()->gauges()) h.place(0, g);
    for (const double v : {-1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 8.0, 10.0, 17.0, 255.0, 1e6, -1e6}) {
        for (const host::Placement& p : h.placements())
            for (const ElementHeader* e : p.chain)
                if (e->type == kIcon) {
                    const auto* icon = reinterpret_cast<const IconElement*>(e);
                    if (icon->callback != nullptr && icon->source.id != 0) h.aircraft().tokens.set(icon->source.id, v);
                }
        h.frame();
        for (const host::Placement& p : h.placements())
            for (std::size_t i = 0; i < p.chain.size(); ++i) {
                const auto* icon = reinterpret_cast<const IconElement*>(p.chain[i]);
                if (icon->header.type != kIcon || icon->callback == nullptr || icon->source.id == 0) continue;
                const double shown = p.readout[i].value;
                EXPECT_TRUE(shown >= 0 && shown <= icon->image_count - 1.0)
                    << p.label << " element " << i << " shows picture " << shown << " of " << icon->image_count
                    << " with token " << icon->source.id << " at " << v;
            }
    }
}

}  // namespace
