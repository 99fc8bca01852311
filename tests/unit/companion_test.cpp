// The companion module as the host loads it: its linkage and version-610 records, and its standard
// routines calling the element-list and mouse-list services in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/legacy_records.h"
#include "host/call.h"
#include "host/host.h"
#include "panelhost_process.h"

namespace {

using namespace panel;

class Companion : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host.load(PANEL_COMPANION_PATH, error)) << error;
        ASSERT_EQ(host.module()->gauges().size(), 1u);
        header = reinterpret_cast<LegacyGaugeHeader*>(host.module()->gauges()[0]);
    }
    std::vector<std::string> services() {
        std::vector<std::string> names;
        for (const host::ServiceCall& c : host.take_service_calls()) names.push_back(c.service);
        return names;
    }
    host::Host host;
    LegacyGaugeHeader* header = nullptr;
};

TEST_F(Companion, OneVersion610GaugeWithItsTwoElementsAndNoHeaderMouseList) {
    EXPECT_EQ(host.module()->linkage().module_id, 0x13u);
    EXPECT_EQ(header->version, 610u);
    EXPECT_STREQ(header->name, "qn28vx");
    EXPECT_EQ(header->size_mm, 100u);
    EXPECT_EQ(header->mouse_areas, nullptr);
    EXPECT_EQ(header->callback, nullptr);
    ASSERT_NE(header->element_list[0], nullptr);
    EXPECT_EQ(header->element_list[1], nullptr);

    const auto* face = reinterpret_cast<LegacyStaticElement*>(header->element_list[0]);
    EXPECT_EQ(face->header.type, static_cast<uint32_t>(kStaticImage));
    EXPECT_EQ(face->header.resource_id, 0x1000u);
    EXPECT_EQ(face->header.image_flags, 0x1u);
    EXPECT_EQ(face->header.gauge, header);
    EXPECT_EQ(face->image, nullptr);
    ASSERT_NE(face->header.next_list, nullptr);
    EXPECT_EQ(face->header.next_list[1], nullptr);

    const auto* lamp = reinterpret_cast<LegacyIconElement*>(face->header.next_list[0]);
    EXPECT_EQ(lamp->header.type, static_cast<uint32_t>(kIcon));
    EXPECT_EQ(lamp->header.resource_id, 0x2000u);
    EXPECT_EQ(lamp->header.image_flags, 0x3u);
    EXPECT_EQ(lamp->header.gauge, header);
    EXPECT_EQ(lamp->header.next_list, nullptr);
    EXPECT_EQ(lamp->source.id, 323u);
    EXPECT_EQ(lamp->mode, 0u);
    EXPECT_EQ(lamp->image_count, 2u);
}

TEST_F(Companion, LampCallbackReadsItsTokenRecord) {
    auto* face = reinterpret_cast<LegacyStaticElement*>(header->element_list[0]);
    auto* lamp = reinterpret_cast<LegacyIconElement*>(face->header.next_list[0]);
    ModuleVar token{323, nullptr, 0, 0.0, 0.0};
    for (const auto& [value, image] : {std::pair{0.0, 0.0}, {-0.0, 0.0}, {1.0, 1.0}, {0.001, 1.0}, {5.0, 1.0}}) {
        token.value = value;
        EXPECT_EQ(host::call_module(lamp->callback, &token), image) << value;
    }
}

TEST_F(Companion, InstallRegistersTheButtonWithTheLoadedFaceSizeAndKillUnregistersFirst) {
    host::Placement& p = host.place(0, host.module()->gauges()[0]);
    const std::vector<host::ServiceCall> calls = host.take_service_calls();
    ASSERT_EQ(calls.size(), 4u);
    auto* face = reinterpret_cast<LegacyStaticElement*>(header->element_list[0]);
    EXPECT_EQ(calls[0].service, "element_list_install");
    EXPECT_EQ(static_cast<void*>(calls[0].element), static_cast<void*>(face));
    EXPECT_EQ(calls[0].arg, host.module()->instance());
    // The third value is the host's picture record, stored in the root during the call before, plus 4.
    ASSERT_NE(face->image, nullptr);
    EXPECT_EQ(calls[1].service, "mouse_list_install");
    EXPECT_EQ(static_cast<const void*>(calls[1].image_size),
              static_cast<const void*>(reinterpret_cast<const char*>(face->image) + 4));
    EXPECT_EQ(calls[1].gauge, header);
    EXPECT_EQ(calls[2].service, "mouse_list_register");
    EXPECT_EQ(calls[2].mouse, calls[1].mouse);
    EXPECT_EQ(calls[3].service, "element_list_initialize");

    // The registered list: the whole-gauge parent, the button parent, its left-click area with the event.
    const MouseRect* m = calls[1].mouse;
    ASSERT_EQ(p.mouse, m);
    const uint32_t types[] = {kMouseParent, kMouseParent, kMouseChild, kMouseParentEnd, kMouseParentEnd, kMouseEnd};
    for (std::size_t i = 0; i < std::size(types); ++i) EXPECT_EQ(m[i].type, types[i]) << i;
    EXPECT_EQ(m[0].width, 0);
    EXPECT_EQ(m[0].cursor, -1);
    EXPECT_EQ(m[1].width, 104);
    EXPECT_EQ(m[1].height, 60);
    EXPECT_EQ(m[1].cursor, -1);
    EXPECT_EQ(m[2].width, 104);
    EXPECT_EQ(m[2].height, 60);
    EXPECT_EQ(m[2].cursor, 5);
    EXPECT_EQ(m[2].event_flags, kLeftClick);
    EXPECT_EQ(m[2].key_event, 0x100D8u);
    EXPECT_EQ(m[2].callback, nullptr);

    host.kill("qn28vx");
    EXPECT_EQ(services(), (std::vector<std::string>{"mouse_list_unregister", "element_list_kill"}));
}

TEST_F(Companion, EveryRoutineForwardsItsOwnRootAndArgument) {
    ElementHeader* root = reinterpret_cast<ElementHeader*>(header->element_list[0]);
    host::call_module(header->query);
    host::call_module(header->update);
    host::call_module(header->generate, 3u);
    host::call_module(header->draw);
    const std::vector<host::ServiceCall> calls = host.take_service_calls();
    ASSERT_EQ(calls.size(), 4u);
    const char* names[] = {"element_list_query", "element_list_update", "element_list_generate", "element_list_plot"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].service, names[i]);
        EXPECT_EQ(calls[i].element, root);
    }
    EXPECT_EQ(calls[2].arg, 3u);
}

TEST(CompanionCli, CatalogueListsTheButton) {
    const test::Outcome o = test::run_panelhost(std::string("catalogue --module ") + PANEL_COMPANION_PATH);
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find("  0  qn28vx                    100 mm  none\n"), std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find("1 gauges\n"), std::string::npos) << o.output;
}

}  // namespace
