// The panel configuration reader: what a good file gives, and the file:line message of each bad one.
#include <gtest/gtest.h>

#include <string>

#include "host/panel/panel_config.h"

namespace {

const char* const kGood = R"(// A panel with a main window, a pop-up and a virtual cockpit.
[Window Titles]
Window00=Main Panel
window01=Radio Stack   // trailing comment

[Window00]
file=main.bmp
size_mm=1024,768
position=7
visible=1
ident=MAIN_PANEL
gauge00=sl240pnl!ASI, 10, 20, 100
gauge01=sl240pnl!VOR1_KO,10,20,100,50
gauge02=qn28vx, 300, 400

[Window01]
size_mm = 300
visible=0
ident=33
window_size=0.25, 0.5
window_pos=0.7
gauge00=sl240pnl!KMA24, 0, 0, 300

[Default View]
X=0
anything goes here

[Vcockpit01]
pixel_size=512,512
texture=$petrel
gauge00=sl240pnl!VC_AMPS, 1, 2, 64, 64
)";

TEST(PanelConfigReader, ReadsWindowsTitlesSizesAndGaugesInFileOrder) {
    std::string error;
    const auto cfg = panelcfg::parse_text(kGood, "panel.cfg", error);
    ASSERT_TRUE(cfg) << error;
    ASSERT_EQ(cfg->windows.size(), 3u);

    const panelcfg::Window& main = cfg->windows[0];
    EXPECT_EQ(main.number, 0);
    EXPECT_FALSE(main.vcockpit);
    EXPECT_EQ(main.title, "Main Panel");
    EXPECT_EQ(main.file, "main.bmp");
    EXPECT_EQ(main.size_w, 1024);
    EXPECT_EQ(main.size_h, 768);
    EXPECT_EQ(main.position, 7);
    EXPECT_TRUE(main.visible);
    EXPECT_EQ(main.ident, 0);
    EXPECT_EQ(main.line, 6);
    ASSERT_EQ(main.gauges.size(), 3u);
    const panelcfg::GaugeLine& asi = main.gauges[0];
    EXPECT_EQ(asi.module, "sl240pnl");
    EXPECT_EQ(asi.gauge, "ASI");
    EXPECT_EQ(asi.x, 10);
    EXPECT_EQ(asi.y, 20);
    EXPECT_EQ(asi.w, 100);
    EXPECT_EQ(asi.h, 0);
    EXPECT_EQ(asi.line, 12);
    EXPECT_EQ(main.gauges[1].h, 50);
    EXPECT_EQ(main.gauges[2].module, "qn28vx");
    EXPECT_EQ(main.gauges[2].gauge, "");
    EXPECT_EQ(main.gauges[2].w, 0);

    const panelcfg::Window& radios = cfg->windows[1];
    EXPECT_EQ(radios.title, "Radio Stack");
    EXPECT_EQ(radios.file, "");
    EXPECT_EQ(radios.size_w, 300);
    EXPECT_EQ(radios.size_h, 0);
    EXPECT_EQ(radios.position, -1);
    EXPECT_FALSE(radios.visible);
    EXPECT_EQ(radios.ident, 33);
    ASSERT_TRUE(radios.window_size);
    EXPECT_DOUBLE_EQ((*radios.window_size)[1], 0.5);
    ASSERT_TRUE(radios.window_pos);
    EXPECT_DOUBLE_EQ((*radios.window_pos)[0], 0.7);

    const panelcfg::Window& vc = cfg->windows[2];
    EXPECT_TRUE(vc.vcockpit);
    EXPECT_EQ(vc.number, 1);
    EXPECT_EQ(vc.ident, -1);
    EXPECT_EQ(vc.pixel_w, 512);
    EXPECT_EQ(vc.texture, "$petrel");
    ASSERT_EQ(vc.gauges.size(), 1u);
    EXPECT_EQ(vc.gauges[0].h, 64);
}

TEST(PanelConfigReader, KnownIdentNamesAndNumbers) {
    EXPECT_EQ(panelcfg::ident_of_name("MAIN_PANEL"), 0);
    EXPECT_EQ(panelcfg::ident_of_name("gps_panel"), 225);
    EXPECT_EQ(panelcfg::ident_of_name("33"), std::nullopt);
    EXPECT_EQ(panelcfg::ident_of_name("NO_SUCH_PANEL"), std::nullopt);
}

struct Bad {
    const char* name;
    const char* text;
    const char* message;  // the whole message, "FILE:LINE: ..."
};

// Every file below begins with a good title section; the fault is in what follows.
constexpr const char* kHead = "[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=200,100\nident=0\n";  // lines 1-5

const Bad kBad[] = {
    {"section without bracket", "[Window01\n", "p.cfg:6: section name without ']'"},
    {"line without equals", "gauge00 sl240pnl!ASI\n", "p.cfg:6: expected KEY=VALUE, got \"gauge00 sl240pnl!ASI\""},
    {"too few fields", "gauge00=sl240pnl!ASI, 10\n",
     "p.cfg:6: expected module!GAUGE, X, Y[, W[, H]], got \"sl240pnl!ASI, 10\""},
    {"too many fields", "gauge00=a!B,1,2,3,4,5\n",
     "p.cfg:6: too many fields in \"a!B,1,2,3,4,5\" (module!GAUGE, X, Y[, W[, H]])"},
    {"no gauge after bang", "gauge00=sl240pnl!, 1, 2\n", "p.cfg:6: expected module!GAUGE, got \"sl240pnl!\""},
    {"malformed x", "gauge00=a!B, 1x, 2\n", "p.cfg:6: x of a!B: expected a whole number from 0, got \"1x\""},
    {"fractional y", "gauge00=a!B, 1, 2.5\n", "p.cfg:6: y of a!B: expected a whole number from 0, got \"2.5\""},
    {"negative x", "gauge00=a!B, -1, 2\n", "p.cfg:6: x of a!B: expected a whole number from 0, got \"-1\""},
    {"zero width", "gauge00=a!B, 1, 2, 0\n", "p.cfg:6: width of a!B: expected a whole number above 0, got \"0\""},
    {"huge height", "gauge00=a!B, 1, 2, 3, 99999999999999999999\n",
     "p.cfg:6: height of a!B: expected a whole number above 0, got \"99999999999999999999\""},
    {"empty number", "gauge00=a!B, , 2\n", "p.cfg:6: x of a!B: expected a whole number from 0, got \"\""},
    {"duplicate gauge", "gauge00=a!B,0,0\ngauge00=a!C,0,0\n", "p.cfg:7: duplicate gauge00 (first at line 6)"},
    {"gauge past the right edge", "gauge00=a!B, 150, 0, 51\n",
     "p.cfg:6: a!B reaches x=201, outside its window (200 wide)"},
    {"gauge past the bottom", "gauge00=a!B, 0, 50, 10, 51\n",
     "p.cfg:6: a!B reaches y=101, outside its window (100 high)"},
    {"size_mm not a number", "size_mm=wide\n", "p.cfg:6: size_mm: expected W[,H] in whole pixels, got \"wide\""},
    {"size_mm three values", "size_mm=1,2,3\n", "p.cfg:6: size_mm: expected W[,H] in whole pixels, got \"1,2,3\""},
    {"pixel_size one value", "pixel_size=512\n", "p.cfg:6: pixel_size: expected W,H in whole pixels, got \"512\""},
    {"position out of range", "position=9\n", "p.cfg:6: position: expected 0 to 8, got \"9\""},
    {"visible not a flag", "visible=yes\n", "p.cfg:6: visible: expected 0 or 1, got \"yes\""},
    {"unknown ident name", "ident=COCKPIT\n",
     "p.cfg:6: ident: expected a number or a known window name, got \"COCKPIT\""},
    {"window_pos not a fraction", "window_pos=left\n",
     "p.cfg:6: window_pos: expected X[,Y] as fractions of the screen, got \"left\""},
    {"duplicate window", "[Window00]\n", "p.cfg:6: duplicate section [Window00] (first at line 3)"},
    {"duplicate ident", "[Window Titles]\nwindow01=Two\n[Window01]\nident=0\n",
     "p.cfg:8: duplicate ident 0 (also the window at line 3)"},
    {"title without section", "[Window Titles]\nwindow01=Two\n",
     "p.cfg:7: window 1 has a title but no [Window01] section"},
    {"gap in titles", "[Window Titles]\nwindow02=Three\n[Window02]\n",
     "p.cfg:7: window titles skip window01: the windows after it are never made"},
    {"section without title", "[Window01]\nident=3\n", "p.cfg:6: window has no title in [Window Titles]"},
    {"duplicate title", "[Window Titles]\nwindow00=Again\n", "p.cfg:7: duplicate title of window 0 (first at line 2)"},
    {"title key not numbered", "[Window Titles]\nmain=Main\n", "p.cfg:7: expected windowNN=TITLE, got \"main\""},
};

TEST(PanelConfigReader, BadFilesSayFileLineAndWhat) {
    for (const Bad& b : kBad) {
        std::string error;
        EXPECT_FALSE(panelcfg::parse_text(std::string(kHead) + b.text, "p.cfg", error)) << b.name;
        EXPECT_EQ(error, b.message) << b.name;
    }
}

TEST(PanelConfigReader, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(panelcfg::parse("/nonexistent/panel.cfg", error));
    EXPECT_EQ(error, "/nonexistent/panel.cfg: cannot open the file");
}

}  // namespace
