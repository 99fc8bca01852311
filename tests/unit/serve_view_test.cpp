// The served panel's view of a panel file: windows and gauges where the host's layout places them, the
// companion module's gauge among the main module's in file order, presses in window pixels reaching the
// scaled gauges, the companion's button working the aircraft's brake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/serve/view.h"
#include "host/tokens.h"

namespace {

namespace fs = std::filesystem;

// HOBBS is 128 by 76 of its own; here it is drawn at half size, the companion's 104 by 60 button at
// double size, in between two gauges of the main module.
const char* const kPanel = R"([Window Titles]
Window00=Main Panel
Window01=Radio Stack

[Window00]
size_mm=600,400
ident=MAIN_PANEL
gauge00=sl240pnl!HOBBS, 10, 20, 64
gauge01=qn28vx!qn28vx, 100, 100, 208
gauge02=sl240pnl!CLICK_RADIOS, 400, 10

[Window01]
size_mm=300,200
visible=0
ident=33
gauge00=sl240pnl!HOBBS, 0, 0

[Vcockpit01]
pixel_size=256,256
texture=$VC01
gauge00=sl240pnl!VC_ASI, 0, 0, 100
)";

constexpr uint32_t kParkingBrake = 323;

class ServeView : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("serve_view_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "panel.cfg") << kPanel;
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
        auto layout = host::PanelLayout::load(host, (folder / "panel.cfg").string(), error);  // qn28vx too
        ASSERT_TRUE(layout) << error;
        view.emplace(host, std::move(*layout), 36);
        host.frame();
    }
    void TearDown() override {
        view.reset();
        host.unload();
        fs::remove_all(folder);
    }
    std::string hover(uint32_t window, int x, int y) {
        serve::Message m;
        m.verb = serve::Verb::kHover;
        m.window = window;
        m.x = x;
        m.y = y;
        serve::Pointer pointer;
        std::string reply;
        view->handle(m, pointer, reply);
        return reply;
    }
    void press(uint32_t window, int x, int y) {
        serve::Message m;
        m.verb = serve::Verb::kDown;
        m.window = window;
        m.x = x;
        m.y = y;
        serve::Pointer pointer;
        std::string reply;
        view->handle(m, pointer, reply);
    }
    fs::path folder;
    host::Host host;
    std::optional<serve::View> view;
};

TEST_F(ServeView, WindowsAndGaugesWhereTheFilePlacesThem) {
    const auto& windows = view->windows();
    ASSERT_EQ(windows.size(), 2u);  // the virtual cockpit is no window on the screen
    EXPECT_EQ(windows[0].id, 0u);
    EXPECT_EQ(windows[0].title, "Main Panel");
    EXPECT_EQ(windows[0].w, 600);
    EXPECT_EQ(windows[0].h, 400);
    EXPECT_EQ(windows[1].id, 33u);

    struct Want {
        std::size_t module;
        const char* label;
        host::Rect rect;
    };
    const Want want[] = {
        {0, "HOBBS", {10, 20, 64, 38}},
        {1, "qn28vx", {100, 100, 208, 120}},
        {0, "CLICK_RADIOS", {400, 10, 0, 0}},  // at its own size: only where it lies is checked
    };
    ASSERT_EQ(windows[0].gauges.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const serve::Spot& s = windows[0].gauges[i];
        EXPECT_EQ(s.module, want[i].module) << i;
        EXPECT_EQ(s.label, want[i].label) << i;
        EXPECT_EQ(s.rect.x, want[i].rect.x) << i;
        EXPECT_EQ(s.rect.y, want[i].rect.y) << i;
        if (want[i].rect.w > 0) {
            EXPECT_EQ(s.rect.w, want[i].rect.w) << i;
            EXPECT_EQ(s.rect.h, want[i].rect.h) << i;
        }
    }
    // The second HOBBS of the main module is a placement of its own, on the radio stack.
    ASSERT_EQ(windows[1].gauges.size(), 1u);
    EXPECT_EQ(windows[1].gauges[0].label, "HOBBS#2");

    const std::string scene = view->scene_json();
    EXPECT_NE(scene.find(R"("m":1,"label":"qn28vx","x":100,"y":100,"w":208,"h":120,"ow":104,"oh":60)"),
              std::string::npos);
}

TEST_F(ServeView, PointerInWindowPixelsFindsTheScaledGauge) {
    struct Case {
        uint32_t window;
        int x, y;
        const char* tip;  // nullptr: no tooltip there
    };
    const Case cases[] = {
        {0, 12, 22, "Hobbsmeter"},  // inside the half-size HOBBS
        {0, 73, 57, "Hobbsmeter"},  // its last pixel
        {0, 80, 60, nullptr},       // inside its own size, outside the drawn one
        {33, 5, 5, nullptr},        // the radio stack is closed
    };
    for (const Case& c : cases) {
        const std::string reply = hover(c.window, c.x, c.y);
        if (c.tip != nullptr)
            EXPECT_NE(reply.find(std::string("\"tip\":\"") + c.tip + "\""), std::string::npos)
                << c.x << "," << c.y << ": " << reply;
        else
            EXPECT_NE(reply.find("\"tip\":null"), std::string::npos) << c.x << "," << c.y << ": " << reply;
    }
}

TEST_F(ServeView, CompanionPressSetsTheBrakeOfTheOneAircraft) {
    host::Placement* button = host.find("qn28vx");
    ASSERT_NE(button, nullptr);
    const uint32_t dark = button->readout.back().image;
    EXPECT_EQ(host.aircraft().tokens.get(kParkingBrake), 0);

    press(0, 100 + 200, 100 + 110);  // the button's far corner, drawn at double size
    EXPECT_NE(host.aircraft().tokens.get(kParkingBrake), 0);
    host.frame();
    EXPECT_NE(button->readout.back().image, dark);

    host.aircraft().tokens.set(kParkingBrake, 0);
    host.frame();
    EXPECT_EQ(button->readout.back().image, dark);
}

}  // namespace
