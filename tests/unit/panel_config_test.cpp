// The sample panel configuration of the install folder, read back as the simulator reads it: window titles
// in order without gaps, a section for each, gauge lines numbered in order, every gauge of both modules
// placed, and a window for every window id that the gauges' clicks open, close or toggle.
#include "host/panel/panel_config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/host.h"

namespace {

class SamplePanel : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        std::optional<panelcfg::Config> read = panelcfg::parse(PANEL_SAMPLE_CONFIG, error);
        ASSERT_TRUE(read) << error;
        cfg = std::move(*read);
    }
    const panelcfg::Window* vcockpit(int number) const {
        for (const panelcfg::Window& w : cfg.windows)
            if (w.vcockpit && w.number == number) return &w;
        return nullptr;
    }
    panelcfg::Config cfg;
};

// The reader itself refuses titles with gaps or without a section, and duplicate idents.
TEST_F(SamplePanel, WindowTitlesNameEveryWindowInOrderEachWithAnIdent) {
    int expected = 0;
    for (const panelcfg::Window& w : cfg.windows) {
        if (w.vcockpit) continue;
        EXPECT_EQ(w.number, expected++);
        EXPECT_FALSE(w.title.empty()) << "window " << w.number;
        EXPECT_GE(w.ident, 0) << "window " << w.number << " has no ident";
    }
    EXPECT_GT(expected, 0);
    const panelcfg::Window* vc = vcockpit(1);
    ASSERT_NE(vc, nullptr);
    EXPECT_FALSE(vc->texture.empty());
    EXPECT_GT(vc->pixel_w, 0);
    EXPECT_GT(vc->pixel_h, 0);
}

// The simulator reads gauge00, gauge01 ... and stops at the first number missing.
TEST_F(SamplePanel, GaugeLinesAreNumberedInOrderWithoutGaps) {
    for (const panelcfg::Window& w : cfg.windows)
        for (std::size_t i = 0; i < w.gauges.size(); ++i)
            EXPECT_EQ(w.gauges[i].number, static_cast<int>(i))
                << (w.vcockpit ? "[Vcockpit" : "[Window") << w.number << "] line " << w.gauges[i].line;
}

TEST_F(SamplePanel, PlacesEveryGaugeOfBothModulesAndNothingTheyLack) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    ASSERT_NE(h.add_module(PANEL_COMPANION_PATH, error), nullptr) << error;
    for (const std::unique_ptr<host::Module>& m : h.modules()) {
        std::set<std::string> names;
        for (const panelcfg::Window& w : cfg.windows)
            for (const panelcfg::GaugeLine& g : w.gauges)
                if (g.module == m->name()) names.insert(g.gauge);
        for (const panel::GaugeHeader* g : m->gauges())
            EXPECT_TRUE(names.count(g->name)) << m->name() << "!" << g->name << " is not placed";
        // A module still without gauges cannot vouch for the names placed from it.
        if (!m->gauges().empty()) {
            for (const std::string& n : names) EXPECT_NE(m->find(n), nullptr) << m->name() << "!" << n;
        }
    }
    for (const panelcfg::Window& w : cfg.windows)
        for (const panelcfg::GaugeLine& g : w.gauges)
            EXPECT_TRUE(g.module == "sl240pnl" || g.module == "qn28vx") << g.module << "!" << g.gauge;
}

// The door sound and the custom keys work only while their window is updated, and show nothing a pilot
// should see: on the main panel, which is always shown, at one pixel.
TEST_F(SamplePanel, GaugesWithoutAPictureOfTheirOwnSitOnTheMainPanelOutOfSight) {
    for (const char* gauge : {"DOOR", "KEYBOARD"}) {
        std::size_t found = 0;
        for (const panelcfg::Window& w : cfg.windows)
            for (const panelcfg::GaugeLine& g : w.gauges) {
                if (g.module != "sl240pnl" || g.gauge != gauge) continue;
                ++found;
                EXPECT_TRUE(!w.vcockpit && w.number == 0) << gauge;
                EXPECT_EQ(g.w, 1) << gauge;
                EXPECT_EQ(g.h, 1) << gauge;
            }
        EXPECT_EQ(found, 1u) << gauge;
    }
    ASSERT_FALSE(cfg.windows.empty());
    EXPECT_TRUE(cfg.windows[0].visible);
}

TEST_F(SamplePanel, HasAWindowForEveryWindowIdTheGaugesSwitch) {
    std::set<uint32_t> idents;
    for (const panelcfg::Window& w : cfg.windows)
        if (!w.vcockpit && w.ident >= 0) idents.insert(static_cast<uint32_t>(w.ident));
    // Every click of every mouse area of every gauge, with both buttons.
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    std::set<uint32_t> used;
    for (panel::GaugeHeader* g : h.module()->gauges()) {
        host::Placement& p = h.place(0, g);
        for (std::size_t i = 0; g->mouse_areas != nullptr && g->mouse_areas[i].type != panel::kMouseEnd; ++i)
            for (uint32_t button : {panel::kLeftClick, panel::kRightClick}) h.deliver(p, i, button);
        for (const host::WindowRequest& r : h.take_window_requests()) used.insert(r.window);
    }
    EXPECT_FALSE(used.empty());
    used.erase(225);  // the simulator's own GPS window
    for (uint32_t id : used) EXPECT_TRUE(idents.count(id)) << "no panel window with ident=" << id;
}

}  // namespace
