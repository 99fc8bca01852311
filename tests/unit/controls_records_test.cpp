// The click records of the cockpit controls as the host reads them: which areas take which events, with
// which cursor, and whether the module or the host acts on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"

namespace {

using namespace panel;

struct Child {
    int32_t cursor;
    uint32_t flags;
    uint32_t key_event;  // 0: the module's callback acts
};

struct Gauge {
    const char* name;
    uint32_t help_id;  // of the whole-gauge parent
    std::size_t elements;
    std::vector<Child> children;  // in record order
};

constexpr uint32_t kClicks = 0xA0000000;

const Gauge kGauges[] = {
    {"THROT",
     0,
     4,
     {{1, 0xA2810000, 0},
      {2, 0xA2810000, 0},
      {1, 0xA2810000, 0},
      {2, 0xA2810000, 0},
      {1, 0xA2810000, 0},
      {2, 0xA2810000, 0}}},
    {"PRIMR", 0xA03D, 3, {{5, kClicks, 0}}},
    {"PRIMC", 0, 1, {}},
    {"CARBHT", 0xA00F, 3, {{5, kClicks, 0}}},
    {"FUELSELECT", 0, 3, {{5, kClicks, 0}}},
    {"FUELSELECTRG", 0, 2, {{5, kClicks, 0}}},
    {"FUELOFF", 0, 2, {{5, kClicks, 0}}},
    {"FPUMP", 0, 2, {{5, kClicks, 0x10323}}},
    {"COWLFLAP", 0, 2, {{1, 0xA0010000, 0}, {2, 0xA0010000, 0}}},
    {"PARKBRAKE", 0, 2, {{5, kClicks, 0}}},
    {"FLAPS", 0, 2, {{1, kClicks, 0}, {2, 0xA0010000, 0}}},
    {"FLAP2", 0, 6, {{1, kClicks, 0}, {2, 0xA0010000, 0}}},
    {"TRIM", 0, 3, {{1, 0xA0200000, 0}, {2, 0xA0200000, 0}}},
    {"TRIMVC", 0, 2, {{1, 0xA0200000, 0}, {2, 0xA0200000, 0}}},
    {"RUD_TRIM", 0, 3, {{1, 0xA0210000, 0}, {2, 0xA0210000, 0}}},
    {"GEARLAMP", 0, 3, {{5, kClicks, 0}, {5, kClicks, 0}}},
    {"GEARLEVER", 0, 3, {{5, kClicks, 0x10022}}},
    {"BOX", 0, 2, {{5, kClicks, 0}}},
    {"ASHTRAY", 0, 2, {{5, kClicks, 0}}},
    {"HEAT", 0, 5, {{5, kClicks, 0}, {5, kClicks, 0}}},
    {"DOOR", 0, 1, {}},
    {"ALTSTATIC", 0, 2, {{5, kClicks, 0x1030D}}},
    {"STBYVACUUM", 0, 3, {{5, kClicks, 0x102F2}}},
};

TEST(ControlRecords, ChildAreasCursorsFlagsAndEvents) {
    host::Host host;
    std::string error;
    ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
    for (const Gauge& want : kGauges) {
        SCOPED_TRACE(want.name);
        GaugeHeader* g = host.module()->find(want.name);
        ASSERT_NE(g, nullptr);
        const MouseRect* list = g->mouse_areas;
        ASSERT_EQ(list[0].type, static_cast<uint32_t>(kMouseParent));
        EXPECT_EQ(list[0].width, 0);
        EXPECT_EQ(list[0].help_id, want.help_id);

        std::vector<const MouseRect*> children;
        int depth = 0;
        std::size_t i = 0;
        for (; list[i].type != kMouseEnd; ++i) {
            if (list[i].type == kMouseParent) ++depth;
            if (list[i].type == kMouseParentEnd) --depth;
            if (list[i].type == kMouseChild) children.push_back(&list[i]);
            // A tooltip always follows its parent directly; a parent has a help id or a tooltip, not both.
            if (list[i].type == kMouseTooltip) {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(list[i - 1].type, static_cast<uint32_t>(kMouseParent));
                EXPECT_EQ(list[i - 1].help_id, 0u);
            }
        }
        EXPECT_EQ(depth, 0);

        ASSERT_EQ(children.size(), want.children.size());
        for (std::size_t c = 0; c < children.size(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(children[c]->cursor, want.children[c].cursor);
            EXPECT_EQ(children[c]->event_flags, want.children[c].flags);
            EXPECT_EQ(children[c]->key_event, want.children[c].key_event);
            EXPECT_EQ(children[c]->callback == nullptr, want.children[c].key_event != 0);
            // Companions have an empty box.
            if (want.children[c].cursor == 2) {
                EXPECT_EQ(children[c]->width, 0);
            }
        }

        std::size_t elements = 0;
        for (ElementHeader* e = g->element_list[0]; e != nullptr; e = e->next_list ? e->next_list[0] : nullptr)
            ++elements;
        EXPECT_EQ(elements, want.elements);
    }
}

}  // namespace
