// A panel file laid out on the host: gauges scaled to the width (and height) their line gives, clicks in
// window pixels mapped back into the gauge's own, pictures drawn at the same spots, and the checks of
// `panelhost panel`.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/panel/check.h"
#include "host/panel/layout.h"
#include "host/render/render.h"
#include "host/scenario/scenario.h"

namespace {

// A folder of this process's own (the test cases run as parallel processes).
std::string folder() {
    const std::string f = ::testing::TempDir() + "panel_layout_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(f);
    return f;
}

// A 24-bit .bmp of one colour (0xRRGGBB).
void write_bmp(const std::string& path, int w, int h, uint32_t rgb) {
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t data = static_cast<uint32_t>(stride * h);
    std::string b = "BM";
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](uint32_t v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>((v >> 8) & 0xFF); };
    u32(54 + data), u32(0), u32(54), u32(40), u32(static_cast<uint32_t>(w)), u32(static_cast<uint32_t>(h));
    u16(1), u16(24), u32(0), u32(data), u32(2835), u32(2835), u32(0), u32(0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) b += {char(rgb & 0xFF), char((rgb >> 8) & 0xFF), char((rgb >> 16) & 0xFF)};
        b.append(static_cast<std::size_t>(stride - w * 3), '\0');
    }
    std::ofstream(path, std::ios::binary) << b;
}

std::string write_cfg(const std::string& name, const std::string& window_body) {
    const std::string path = folder() + name;
    std::ofstream(path) << "[Window Titles]\nwindow00=Main\n[Window00]\nident=0\nvisible=1\n" << window_body;
    return path;
}

constexpr uint32_t kMagenta = 0xFF00FF;

// The box of the pixels that are not the background's colour.
host::Rect drawn_box(const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t px = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
            if (px == kMagenta) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    cairo_surface_destroy(s);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(PanelLayout, AGaugeAtHalfAndDoubleWidthHitTestsAndDrawsAtTheMatchingSpots) {
    write_bmp(folder() + "plain.bmp", 8, 8, kMagenta);
    // The nav/com's own picture is 512 x 162; its com whole knob is at (170, 100) of it.
    struct Case {
        int width;
        host::Rect rect;
        int knob_x, knob_y;
    };
    const Case cases[] = {
        {256, {30, 20, 256, 81}, 30 + 85, 20 + 50},
        {1024, {30, 20, 1024, 324}, 30 + 340, 20 + 200},
    };
    for (const Case& k : cases) {
        const std::string cfg =
            write_cfg("scaled_" + std::to_string(k.width) + ".cfg",
                      "file=plain.bmp\nsize_mm=1100,400\ngauge00=sl240pnl!KING_KX155_NAVCOM_1, 30, 20, " +
                          std::to_string(k.width) + "\n");
        host::Host h;
        std::string error;
        ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
        h.aircraft().tokens.set(10, 1);
        std::optional<host::PanelLayout> layout = host::PanelLayout::load(h, cfg, error);
        ASSERT_TRUE(layout) << error;
        ASSERT_TRUE(layout->faults().empty()) << layout->faults().front();
        const host::PanelGauge& g = layout->window(0)->gauges.at(0);
        EXPECT_EQ(g.rect.x, k.rect.x) << k.width;
        EXPECT_EQ(g.rect.w, k.rect.w) << k.width;
        EXPECT_EQ(g.rect.h, k.rect.h) << k.width;
        h.frame();
        h.take_events();

        const host::PanelLayout::Hit hit = layout->click(h, 0, k.knob_x, k.knob_y, panel::kRightClick);
        ASSERT_NE(hit.gauge, nullptr) << k.width;
        EXPECT_EQ(hit.x, 170) << k.width;
        EXPECT_EQ(hit.y, 100) << k.width;
        const std::vector<host::EventRecord> events = h.take_events();
        ASSERT_EQ(events.size(), 1u) << k.width;
        EXPECT_EQ(events[0].event, 0x10065u) << k.width;
        // Just outside the gauge, nothing takes the click.
        EXPECT_EQ(layout->click(h, 0, k.rect.x + k.rect.w, k.knob_y, panel::kRightClick).gauge, nullptr);

        if (!host::renderer_available()) continue;
        const std::string png = folder() + "scaled_" + std::to_string(k.width) + ".png";
        ASSERT_TRUE(host::render_panel_window(h, *layout->window(0), png, error)) << error;
        const host::Rect box = drawn_box(png);
        EXPECT_NEAR(box.x, k.rect.x, 1) << k.width;
        EXPECT_NEAR(box.y, k.rect.y, 1) << k.width;
        EXPECT_NEAR(box.w, k.rect.w, 1) << k.width;
        EXPECT_NEAR(box.h, k.rect.h, 1) << k.width;
    }
}

TEST(PanelLayout, ScaledRectKeepsTheAspectWhenOnlyTheWidthIsGiven) {
    struct Case {
        int w, h, own_w, own_h;
        host::Rect want;
    };
    const Case cases[] = {
        {0, 0, 120, 80, {5, 6, 120, 80}},     // own size
        {60, 0, 120, 80, {5, 6, 60, 40}},     // half
        {240, 0, 120, 80, {5, 6, 240, 160}},  // double
        {61, 0, 120, 80, {5, 6, 61, 41}},     // rounded
        {60, 100, 120, 80, {5, 6, 60, 100}},  // both given
    };
    for (const Case& c : cases) {
        const host::Rect r = host::scaled_rect(5, 6, c.w, c.h, c.own_w, c.own_h);
        EXPECT_EQ(r.w, c.want.w) << c.w;
        EXPECT_EQ(r.h, c.want.h) << c.w;
        EXPECT_EQ(r.x, 5);
    }
}

TEST(PanelLayout, OverlapIsAllowedForClickSpotsAndFramesOverTheirInstrument) {
    struct Case {
        const char *over, *under;
        bool allowed;
    };
    const Case cases[] = {
        {"VOR1_KO", "VOR1", true},   {"VOR1", "VOR1_KO", false},  {"VOR1_KO", "VOR2", false},
        {"CLICK_ATC", "ASI", true},  {"ASI", "TACHSWITCH", true}, {"DG", "VSI", false},
        {"TACH_KO", "TACHRG", true}, {"clock_ko", "CLOCK", true}, {"KEYBOARD", "KEY", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::overlap_allowed(c.over, c.under), c.allowed) << c.over << " " << c.under;
}

TEST(PanelLayout, CheckVerbSaysWhatIsWrongWithFileAndLine) {
    write_bmp(folder() + "back.bmp", 300, 200, 0x404040);
    struct Case {
        const char* name;
        std::string body;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {"clean", "file=back.bmp\ngauge00=sl240pnl!PNLTS, 0, 0\ngauge01=sl240pnl!CLICK_ATC, 0, 0, 20\n", 0,
         "  0 sl240pnl!PNLTS 0,0 43x41\n"},
        {"size from background", "file=back.bmp\ngauge00=sl240pnl!PNLTS, 257, 0\n", 0, "id 0, 300x200"},
        {"overlap", "size_mm=300,200\ngauge00=sl240pnl!PNLTS, 0, 0\ngauge01=sl240pnl!MSTR, 20, 20\n", 1,
         ":8: sl240pnl!MSTR (20,20 "},
        {"outside", "size_mm=300,200\ngauge00=sl240pnl!PNLTS, 280, 0\n", 1,
         ":7: sl240pnl!PNLTS at 280,0 size 43x41 lies outside its window (300x200)"},
        {"unknown gauge", "size_mm=300,200\ngauge00=sl240pnl!NO_SUCH, 0, 0\n", 1,
         ":7: module sl240pnl has no gauge NO_SUCH"},
        {"unknown module", "size_mm=300,200\ngauge00=nomodule!X, 0, 0\n", 1, ":7: unknown module nomodule"},
        {"missing background", "file=none.bmp\nsize_mm=300,200\n", 1, ":3: background none.bmp: not found"},
        {"companion", "size_mm=300,200\ngauge00=qn28vx!qn28vx, 0, 0\n", 0, "  0 qn28vx!qn28vx 0,0 "},
        {"bad number", "size_mm=300,200\ngauge00=sl240pnl!PNLTS, 0, zero\n", 2,
         ":7: y of sl240pnl!PNLTS: expected a whole number from 0, got \"zero\""},
    };
    for (const Case& c : cases) {
        const std::string cfg = write_cfg(std::string(c.name) + ".cfg", c.body);
        std::ostringstream out, err;
        EXPECT_EQ(host::check_panel(cfg, PANEL_MODULE_PATH, out, err), c.code) << c.name << "\n"
                                                                               << out.str() << err.str();
        EXPECT_NE((out.str() + err.str()).find(c.says), std::string::npos) << c.name << "\n" << out.str() << err.str();
    }
}

// The share of the rectangle's pixels that are not the background's colour.
double drawn_share(const std::string& png, const host::Rect& r) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int drawn = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            drawn += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF) != kMagenta;
    cairo_surface_destroy(s);
    return double(drawn) / (r.w * r.h);
}

TEST(PanelLayout, GaugesOfBothModulesShareAWindowEachDrawnFromItsOwnModule) {
    write_bmp(folder() + "plain.bmp", 8, 8, kMagenta);
    const std::string cfg = write_cfg("both.cfg",
                                      "file=plain.bmp\nsize_mm=480,140\n"
                                      "gauge00=sl240pnl!KING_KX155_NAVCOM_1, 0, 0, 256\n"
                                      "gauge01=qn28vx!qn28vx, 260, 10, 208\n");
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    std::optional<host::PanelLayout> layout = host::PanelLayout::load(h, cfg, error);
    ASSERT_TRUE(layout) << error;
    ASSERT_TRUE(layout->faults().empty()) << layout->faults().front();
    ASSERT_EQ(h.modules().size(), 2u);
    EXPECT_EQ(h.modules()[1]->name(), "qn28vx");
    const host::PanelGauge& button = layout->window(0)->gauges.at(1);
    EXPECT_EQ(button.rect.w, 208);
    EXPECT_EQ(button.rect.h, 120);
    // Each placement knows its module; the companion's was installed with its own instance.
    EXPECT_EQ(h.find(button.label)->module, h.modules()[1].get());
    EXPECT_EQ(h.find(layout->window(0)->gauges.at(0).label)->module, h.module());
    std::size_t installs = 0;
    for (const host::ServiceCall& call : h.take_service_calls())
        if (call.service == "element_list_install") {
            ++installs;
            EXPECT_EQ(call.arg, h.modules()[1]->instance());
        }
    EXPECT_EQ(installs, 1u);
    EXPECT_NE(h.modules()[1]->instance(), h.module()->instance());
    h.frame();

    if (!host::renderer_available()) return;
    const std::string png = folder() + "both.png";
    ASSERT_TRUE(host::render_panel_window(h, *layout->window(0), png, error)) << error;
    EXPECT_GT(drawn_share(png, layout->window(0)->gauges.at(0).rect), 0.9);
    EXPECT_GT(drawn_share(png, button.rect), 0.9);
    EXPECT_EQ(drawn_share(png, {256, 0, 4, 140}), 0.0);
}

// A companion module that is beside the main one but is no module: a fault on the line that names it.
TEST(PanelLayout, ACompanionThatDoesNotLoadIsAFaultOfItsLine) {
    const std::string dir = folder() + "broken_companion/";
    std::filesystem::create_directories(dir);
    const std::filesystem::path main(PANEL_MODULE_PATH);
    std::filesystem::copy_file(main, dir + main.filename().string(), std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir + "qn28vx" + main.extension().string()) << "not a module";
    const std::string cfg = write_cfg("broken_companion.cfg",
                                      "size_mm=300,200\ngauge00=sl240pnl!PNLTS, 0, 0\n"
                                      "gauge01=qn28vx!qn28vx, 100, 0\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::check_panel(cfg, dir + main.filename().string(), out, err), 1) << out.str() << err.str();
    EXPECT_NE(out.str().find(":8: module qn28vx does not load: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 gauges placed"), std::string::npos) << out.str();
}

TEST(PanelLayout, AScenarioOnABadPanelFileStopsWithItsFileAndLine) {
    const std::string cfg = write_cfg("bad_for_scenario.cfg", "size_mm=300,200\ngauge00=sl240pnl!PNLTS, 0\n");
    const std::string scn = folder() + "bad_panel.scn";
    std::ofstream(scn) << "panel bad_for_scenario.cfg\nframe\n";
    std::ostringstream out, err;
    host::Runner runner({PANEL_MODULE_PATH, "", ""}, out, err);
    EXPECT_EQ(runner.run({scn}), 2);
    EXPECT_NE(err.str().find("bad_panel.scn:1: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("bad_for_scenario.cfg:7: expected module!GAUGE, X, Y"), std::string::npos) << err.str();
}

}  // namespace
