// The modules' pictures: every bitmap the gauges name is present at a size that fits the records; the
// check itself on small hand-made records; and renders of fixed states checked pixel by pixel.
#include "host/render/pictures.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "assets/art/table.h"
#include "host/host.h"
#include "host/render/art_rules.h"
#include "host/render/dib.h"
#include "host/render/render.h"
#include "panelhost_process.h"
#include "platform/sim/control.h"

namespace {

using namespace panel;

// An 8-bit bitmap without file header, every pixel palette index 2 (a grey).
std::vector<unsigned char> dib(int w, int h) {
    std::vector<unsigned char> d;
    auto put = [&d](uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) d.push_back(static_cast<unsigned char>(v >> (8 * k)));
    };
    const uint32_t stride = (static_cast<uint32_t>(w) + 3) & ~3u;
    put(40, 4), put(static_cast<uint32_t>(w), 4), put(static_cast<uint32_t>(h), 4), put(1, 2), put(8, 2);
    put(0, 4), put(stride * static_cast<uint32_t>(h), 4), put(0, 4), put(0, 4), put(3, 4), put(0, 4);
    put(0, 4), put(0x080808, 4), put(0x808080, 4);
    d.insert(d.end(), stride * static_cast<uint32_t>(h), 2);
    return d;
}

TEST(PictureFile, ReadsTheHeaderPaletteAndBottomUpRows) {
    std::vector<unsigned char> d = dib(3, 2);
    d[40 + 12 + 0] = 1;  // bottom row, first pixel
    std::string error;
    const auto parsed = host::parse_dib(d.data(), d.size(), error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->width, 3);
    EXPECT_EQ(parsed->height, 2);
    EXPECT_EQ(parsed->rgb(0, 1), 0x080808u);
    EXPECT_EQ(parsed->rgb(0, 0), 0x808080u);
}

TEST(PictureFile, RejectsWhatIsNotAnUncompressedPalettedBitmapOrLiesAboutItsSize) {
    struct Case {
        const char* what;
        std::size_t offset;
        unsigned char byte;
        std::size_t cut;
    } cases[] = {
        {"24 bits per pixel", 14, 24, 0}, {"run-length compressed", 16, 1, 0}, {"rows cut short", 0, 40, 3},
        {"no header", 0, 40, 60},         {"huge width", 7, 0x7F, 0},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> d = dib(5, 4);
        d[c.offset] = c.byte;
        d.resize(d.size() - c.cut);
        std::string error;
        EXPECT_FALSE(host::parse_dib(d.data(), d.size(), error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// One gauge: a 100 x 100 background and a needle about (50,50) whose only table point lies 40 pixels to the
// right; a mouse box of 20 x 20 at (70,70).
struct TinyGauge {
    NonlinearityEntry table[1] = {{90, 50, 1.0, {0, 0}}};
    NeedleElement needle{};
    ElementHeader* needle_list[2] = {&needle.header, nullptr};
    StaticElement background{};
    ElementHeader* root_list[2] = {&background.header, nullptr};
    MouseRect mouse[4] = {};
    GaugeHeader header{};

    TinyGauge() {
        background.header = {kStaticImage, 0x100,       {0, 0},  {0, 0}, {0, 0}, &header,
                             nullptr,      needle_list, nullptr, 0x1,    {0, 0}};
        needle.header = {kNeedle, 0x101, {50, 50}, {0, 0}, {2, 3}, &header, nullptr, nullptr, nullptr, 0x4083, {0, 0}};
        needle.table = table;
        needle.table_count = 1;
        mouse[0].type = kMouseParent;
        mouse[1] = mouse[0];
        mouse[1].x = mouse[1].y = 70;
        mouse[1].width = mouse[1].height = 20;
        mouse[2].type = kMouseParentEnd;
        mouse[3].type = kMouseEnd;
        header.name = "TINY";
        header.element_list = root_list;
        header.mouse_areas = mouse;
    }
};

TEST(PictureCheck, FindsMissingPicturesAndSizesThatDoNotFitTheRecords) {
    struct Case {
        const char* what;
        std::map<uint32_t, std::vector<unsigned char>> bitmaps;
        std::size_t problems;
        const char* mentions;
    } cases[] = {
        {"all fit", {{0x100, dib(100, 100)}, {0x101, dib(43, 7)}}, 0, ""},
        {"needle missing", {{0x100, dib(100, 100)}}, 1, "bitmap 0x101 is missing"},
        {"needle too short for its table", {{0x100, dib(100, 100)}, {0x101, dib(20, 7)}}, 1, "reaches 17 pixels"},
        {"pivot outside the needle", {{0x100, dib(100, 100)}, {0x101, dib(43, 3)}}, 1, "pivot (2,3)"},
        {"mouse box beyond the background", {{0x100, dib(100, 80)}, {0x101, dib(43, 7)}}, 1, "mouse record 1"},
    };
    for (const Case& c : cases) {
        TinyGauge g;
        const host::PictureReport report =
            host::check_pictures({&g.header}, [&c](uint32_t id, const unsigned char*& data, std::size_t& size) {
                auto it = c.bitmaps.find(id);
                if (it == c.bitmaps.end()) return false;
                data = it->second.data();
                size = it->second.size();
                return true;
            });
        EXPECT_EQ(report.named, 2u) << c.what;
        ASSERT_EQ(report.problems.size(), c.problems) << c.what;
        if (c.problems > 0) {
            EXPECT_NE(report.problems[0].find(c.mentions), std::string::npos) << report.problems[0];
        }
    }
}

TEST(ModulePictures, EveryBitmapAGaugeNamesIsInTheModuleAtASizeThatFits) {
    for (const char* path : {PANEL_MODULE_PATH, PANEL_COMPANION_PATH}) {
        host::Host h;
        std::string error;
        ASSERT_TRUE(h.load(path, error)) << error;
        const host::Module& m = *h.module();
        const host::PictureReport report = host::check_pictures(
            m.gauges(),
            [&m](uint32_t id, const unsigned char*& data, std::size_t& size) { return m.bitmap(id, data, size); });
        EXPECT_EQ(report.gauges, m.gauges().size());
        EXPECT_EQ(report.present, report.named) << path;
        EXPECT_TRUE(report.problems.empty()) << path << ": " << report.problems.front();
    }
}

TEST(ModulePictures, PanelhostChecksTheModuleItLoads) {
    // The companion's lamp is a version-610 icon: its two images (0x2000, 0x2001) are named beside the face.
    const struct {
        const char* module;
        const char* summary;
    } cases[] = {{PANEL_MODULE_PATH, "115 gauges name"}, {PANEL_COMPANION_PATH, "1 gauges name 3 bitmaps: 3 present"}};
    for (const auto& c : cases) {
        const test::Outcome o = test::run_panelhost(std::string("pictures --module ") + c.module);
        EXPECT_EQ(o.code, 0) << o.output;
        EXPECT_NE(o.output.find(c.summary), std::string::npos) << o.output;
        EXPECT_NE(o.output.find(", 0 problems"), std::string::npos) << o.output;
    }
}

// ---- renders ----

class Render : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
        dir = std::filesystem::temp_directory_path() / ("panel_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    struct Image {
        cairo_surface_t* s;
        ~Image() { cairo_surface_destroy(s); }
        uint32_t at(int x, int y) const {
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                                y * cairo_image_surface_get_stride(s));
            return row[x] & 0xFFFFFF;
        }
        // A needle or mark: every channel bright.
        bool bright_near(int x, int y, int r) const {
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const uint32_t c = at(x + dx, y + dy);
                    if ((c & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && ((c >> 16) & 0xFF) > 200) return true;
                }
            return false;
        }
    };

    Image render(host::Placement& p, const std::string& name) {
        host.frame();
        const std::string file = (dir / name).string();
        std::string error;
        EXPECT_TRUE(host::render_gauge(host, p, file, error)) << error;
        return Image{cairo_image_surface_create_from_png(file.c_str())};
    }

    host::Host host;
    std::filesystem::path dir;
};

TEST_F(Render, TheNeedleTipLiesOnTheTablePointOfTheValueShown) {
    host::Placement& asi = host.place(0, host.module()->find("ASI"));
    const auto* needle = reinterpret_cast<const NeedleElement*>(asi.chain.at(1));
    ASSERT_EQ(needle->header.type, kNeedle);
    for (uint32_t k : {0u, 7u, 14u}) {
        const NonlinearityEntry& at = needle->table[k];
        const NonlinearityEntry& away = needle->table[(k + 7) % needle->table_count];
        host.aircraft().tokens.set(61, at.value);
        const Image shown = render(asi, "at.png");
        host.aircraft().tokens.set(61, away.value);
        const Image elsewhere = render(asi, "away.png");
        // The tip is there, and it is the needle: with the needle elsewhere the spot shows no needle.
        EXPECT_TRUE(shown.bright_near(at.x, at.y, 2)) << "needle at " << at.value;
        int changed = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                changed += shown.at(at.x + dx, at.y + dy) != elsewhere.at(at.x + dx, at.y + dy);
        EXPECT_GT(changed, 2) << "needle at " << at.value << ", then at " << away.value;
    }
}

TEST_F(Render, AHiddenPictureLeavesItsPixelsAndAShownOneCoversThem) {
    host::Placement& vsi = host.place(0, host.module()->find("VSI"));
    const Image open = render(vsi, "open.png");
    host.click(vsi, 80, 40, kLeftClick);  // any click puts the cover on
    const Image covered = render(vsi, "covered.png");
    ASSERT_FALSE(vsi.readout.at(2).hidden);
    EXPECT_NE(open.at(80, 40), covered.at(80, 40));
    host.click(vsi, 80, 40, kLeftClick);
    const Image again = render(vsi, "again.png");
    EXPECT_EQ(open.at(80, 40), again.at(80, 40));
}

TEST_F(Render, AReadoutDrawsItsTextInsideItsBox) {
    host::Placement& alt = host.place(0, host.module()->find("Alt"));
    host.frame();
    std::size_t index = 0;
    for (std::size_t i = 0; i < alt.chain.size(); ++i)
        if (alt.chain[i]->type == kString && !alt.readout[i].text.empty() && !alt.readout[i].hidden) index = i;
    ASSERT_NE(index, 0u) << "no readout with text";
    const auto* s = reinterpret_cast<const StringElement*>(alt.chain[index]);
    const Image img = render(alt, "alt.png");
    int inked = 0;
    const uint32_t back =
        (s->background_color & 0xFF) << 16 | (s->background_color & 0xFF00) | (s->background_color >> 16 & 0xFF);
    for (int y = 0; y < s->box.y; ++y)
        for (int x = 0; x < s->box.x; ++x) inked += img.at(s->header.position.x + x, s->header.position.y + y) != back;
    EXPECT_GT(inked, 10) << "\"" << alt.readout[index].text << "\"";
}

// The oil temperature readout prints a degree sign (0xB0 in the module's code page): the picture draws it and
// every gauge after it, so switching the readout on changes its box and nothing else.
TEST_F(Render, AReadoutWithADegreeSignLeavesTheRestOfTheWindowDrawn) {
    host::Placement& oil = host.place(0, host.module()->find("OILTEMP"));
    host.place(0, host.module()->find("VSI"));
    auto window = [&](const std::string& name) {
        host.frame();
        const std::string file = (dir / name).string();
        std::string error;
        EXPECT_TRUE(host::render_window(host, 0, file, error)) << error;
        return Image{cairo_image_surface_create_from_png(file.c_str())};
    };
    host.aircraft().tokens.set(416, 645);
    const Image off = window("off.png");
    host.click(oil, 20, 20, kLeftClick);
    const Image on = window("on.png");
    ASSERT_NE(oil.readout.at(3).text.find('\xB0'), std::string::npos) << oil.readout.at(3).text;
    const auto* s = reinterpret_cast<const StringElement*>(oil.chain.at(3));
    int changed = 0;
    for (int y = 0; y < cairo_image_surface_get_height(on.s); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(on.s); ++x) changed += on.at(x, y) != off.at(x, y);
    EXPECT_GT(changed, 10);
    EXPECT_LE(changed, s->box.x * s->box.y);
}

TEST(RenderCommand, ScenariosWriteGaugesWindowsAndOnePictureAFrameIntoTheRenderFolder) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("panel_render_cli_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "story.scn").string();
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("place 0 VSI CLOCK\nframe 2\nrender VSI vsi.png\nrender 0 main.png\nrender 33 radios.png\n", f);
        std::fclose(f);
    }
    const test::Outcome o =
        test::run_panelhost("run " + script + " --module " + PANEL_MODULE_PATH + " --render-dir " + dir.string());
    EXPECT_EQ(o.code, 0) << o.output;
    for (const char* file : {"vsi.png", "main.png", "radios.png", "story-0001-window00.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file << "\n" << o.output;
    std::filesystem::remove_all(dir);
}

}  // namespace

// Cards and the ADF needle read right: the card's north index (the only orange-red on the card) lies at
// the angle the heading or course puts it, and the ADF needle's tip points at the relative bearing.
TEST_F(Render, CardsAndTheAdfNeedleReadTheValueUnderTheLubberLine) {
    const auto north_index = [](uint32_t c) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r > 190 && g > 70 && g < 130 && b < 70;
    };
    const struct {
        const char* gauge;
        int token;
        int cx, cy, reach;  // the card's centre and how far out its index sits
    } cards[] = {{"DG", 84, 94, 95, 69}, {"VOR1", 45, 90, 89, 69}};
    for (const auto& c : cards) {
        host::Placement& p = host.place(0, host.module()->find(c.gauge));
        for (int value : {0, 90, 180, 270}) {
            host.aircraft().tokens.set(c.token, value);
            const Image shown = render(p, "card.png");
            // Heading 90 turns the card so E is under the lubber line: north goes to 9 o'clock.
            const double a = (-value) * std::numbers::pi / 180;
            const int x = c.cx + static_cast<int>(std::lround(std::sin(a) * c.reach));
            const int y = c.cy - static_cast<int>(std::lround(std::cos(a) * c.reach));
            bool found = false;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) found |= north_index(shown.at(x + dx, y + dy));
            EXPECT_TRUE(found) << c.gauge << " at " << value;
        }
    }
    host::Placement& adf = host.place(0, host.module()->find("ADF_IND"));
    for (int bearing : {0, 90, 180, 270}) {
        host.aircraft().tokens.set(39, bearing);
        const Image shown = render(adf, "adf.png");
        const double a = bearing * std::numbers::pi / 180;
        EXPECT_TRUE(shown.bright_near(101 + static_cast<int>(std::lround(std::sin(a) * 48)),
                                      99 - static_cast<int>(std::lround(std::cos(a) * 48)), 2))
            << "ADF needle at " << bearing;
    }
}

// A cover caps the dial only: the knobs it sits beside stay visible (its pixels there are the see-through
// pure black). A fixed bezel's opening is see-through too, so the instrument beneath shows.
TEST(ModulePictures, CoversLeaveTheKnobsAndBezelsTheirOpeningSeeThrough) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    const struct {
        uint32_t id;
        int x, y;
        bool see_through;
    } cases[] = {
        {0x5430, 17, 170, true},   {0x5430, 162, 171, true},  // heading indicator cover, both knobs
        {0x1980, 22, 153, true},   {0x4170, 22, 172, true},   // course and ADF indicator covers, their knobs
        {0x5430, 100, 100, false},                            // the cap itself
        {0x4250, 65, 65, true},    {0x4230, 65, 65, true},    // bezels: the opening
        {0x4250, 3, 65, false},                               // and the rim
    };
    for (const auto& c : cases) {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(h.module()->bitmap(c.id, data, size)) << std::hex << c.id;
        const auto dib = host::parse_dib(data, size, error);
        ASSERT_TRUE(dib) << error;
        const uint32_t rgb = dib->rgb(c.x, c.y);
        EXPECT_EQ(rgb == 0, c.see_through) << std::hex << c.id << " at " << std::dec << c.x << "," << c.y;
    }
}

namespace {

host::Dib module_bitmap(host::Host& h, uint32_t id) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::string error;
    EXPECT_TRUE(h.module()->bitmap(id, data, size)) << std::hex << id;
    auto dib = host::parse_dib(data, size, error);
    EXPECT_TRUE(dib) << error;
    return dib ? *dib : host::Dib{};
}

int differing_pixels(const host::Dib& a, const host::Dib& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += a.rgb(x, y) != b.rgb(x, y);
    return n;
}

}  // namespace

// Every position of a switch, key or rocker reads differently from every other, so on and off, or OFF and
// "key removed", cannot be taken for one another.
TEST(ModulePictures, ControlPositionsLookDifferent) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    const std::vector<std::vector<uint32_t>> strips = {
        {0x1020, 0x1021, 0x1022, 0x1023, 0x1024, 0x1025},  // key: OFF L R BOTH START, removed
        {0x1090, 0x1091, 0x1092},                          // master: BAT, BAT and ALT, off
        {0x1100, 0x1101},
        {0x5000, 0x5001},
        {0x5040, 0x5041},
        {0x1130, 0x1131},
        {0x5070, 0x5071},
        {0x1060, 0x1061},
        {0x1210, 0x1220},
        {0x2010, 0x2020},
        {0x6110, 0x6120},
        {0x6200, 0x6201, 0x6202, 0x6203},
        {0x1240, 0x1241, 0x1242, 0x1243},
        {0x5680, 0x5690},
        {0x5780, 0x5770},
        {0x1990, 0x2000},
        {0x5930, 0x5940},
        {0x2880, 0x2870},
        {0x1960, 0x1961, 0x1962},  // course flag: OFF, TO, FROM
        {0x1050, 0x1051},          // parking brake released, set
    };
    for (const auto& s : strips)
        for (std::size_t i = 0; i < s.size(); ++i)
            for (std::size_t j = i + 1; j < s.size(); ++j)
                EXPECT_GT(differing_pixels(module_bitmap(h, s[i]), module_bitmap(h, s[j])), 20)
                    << std::hex << s[i] << " and " << s[j];
}

// The small fixed parts of the instruments and radios are pictures of what they are, not blank tiles:
// each has a size of its own and some ink on it, and the flags carry their colour.
TEST(ModulePictures, SmallPartsAreDrawnAsWhatTheyShow) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    const struct {
        uint32_t id;
        const char* what;
        bool red;  // a warning flag: red ink
    } parts[] = {
        {0x5400, "DG aircraft and lubber", false},
        {0x1890, "VOR lubber", false},
        {0x5230, "ADF lubber", false},
        {0x1930, "GS flag", true},
        {0x1960, "OFF flag", true},
        {0x4900, "EGT legend", false},
        {0x6140, "TIT window frame", false},
        {0x4020, "DME channel", false},
        {0x4030, "DME power", false},
        {0x2810, "KX155 IDENT", false},
    };
    for (const auto& part : parts) {
        const host::Dib d = module_bitmap(h, part.id);
        EXPECT_FALSE(d.width == 14 && d.height == 10) << part.what;
        int bright = 0, red = 0;
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                const uint32_t c = d.rgb(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                bright += r + g + b > 450;
                red += r > 170 && g < 90 && b < 90;
            }
        EXPECT_GT(bright + red, 6) << part.what;
        if (part.red) {
            EXPECT_GT(red, 10) << part.what;
        }
    }
}

// The quadrant's knobs: throttle black, propeller blue, mixture red, sampled in the knob below its cap.
TEST(ModulePictures, QuadrantKnobsHaveTheirColours) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    const struct {
        uint32_t id;
        const char* colour;
    } knobs[] = {{0x1370, "black"}, {0x1380, "blue"}, {0x1360, "red"}};
    for (const auto& k : knobs) {
        const host::Dib d = module_bitmap(h, k.id);
        const uint32_t c = d.rgb(d.width / 2, 32);
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        const std::string want = k.colour;
        const bool ok = want == "black"  ? std::max({r, g, b}) < 80
                        : want == "blue" ? b > r + 40 && b > g + 20
                                         : r > g + 60 && r > b + 60;
        EXPECT_TRUE(ok) << k.colour << " knob reads " << std::hex << c;
    }
}

// The compass window is clear over the card but for the lubber line, and the card carries its headings.
TEST_F(Render, TheCompassCardShowsThroughItsWindowUnderTheLubberLine) {
    host::Placement& p = host.place(0, host.module()->find("COMPASS"));
    host.aircraft().tokens.set(81, 0);
    const Image north = render(p, "n.png");
    host.aircraft().tokens.set(81, 90);
    const Image east = render(p, "e.png");
    // Beside the lubber line the card's letters change with the heading; under it the line stays white.
    int changed = 0;
    for (int y = 26; y < 34; ++y)
        for (int x = 30; x < 46; ++x) changed += north.at(x, y) != east.at(x, y);
    EXPECT_GT(changed, 10);
    EXPECT_TRUE(north.bright_near(38, 12, 1));
}
namespace {

// Reading digits off a render: the bright ink of a window is compared, pixel by pixel, with each digit 0-9
// drawn in a plain face at the ink's own height, at the best of a few small shifts.
double luminance(uint32_t c) { return ((c >> 16 & 0xFF) * 3 + (c >> 8 & 0xFF) * 6 + (c & 0xFF)) / 2550.0; }

char read_digit(cairo_surface_t* img, int x, int y, int w, int h) {
    const auto* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    auto seen = [&](int dx, int dy) {
        if (dx < 0 || dy < 0 || dx >= w || dy >= h) return 0.0;
        const double l = luminance(reinterpret_cast<const uint32_t*>(data + (y + dy) * stride)[x + dx] & 0xFFFFFF);
        return l > 0.6 ? l : 0.0;  // the digit, not the drum's edges or its face
    };
    int top = h, bottom = -1, left = w, right = -1;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (seen(dx, dy) > 0)
                top = std::min(top, dy), bottom = std::max(bottom, dy), left = std::min(left, dx),
                right = std::max(right, dx);
    if (bottom < 0) return ' ';
    const double ink_h = bottom - top + 1, centre_x = (left + right + 1) / 2.0;
    char best = '?';
    double best_d = 1e18;
    for (char d = '0'; d <= '9'; ++d) {
        const char text[2] = {d, 0};
        cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(t);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 100);
        cairo_text_extents_t e;
        cairo_text_extents(cr, "0", &e);
        cairo_set_font_size(cr, 100 * ink_h / e.height);
        cairo_text_extents(cr, text, &e);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, centre_x - e.width / 2 - e.x_bearing, top - e.y_bearing);
        cairo_show_text(cr, text);
        cairo_destroy(cr);
        cairo_surface_flush(t);
        const auto* td = cairo_image_surface_get_data(t);
        const int ts = cairo_image_surface_get_stride(t);
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy) {
                double dist = 0;
                for (int dy = 0; dy < h; ++dy)
                    for (int dx = 0; dx < w; ++dx) {
                        const int tx = dx + sx, ty = dy + sy;
                        const double want =
                            tx < 0 || ty < 0 || tx >= w || ty >= h
                                ? 0.0
                                : luminance(reinterpret_cast<const uint32_t*>(td + ty * ts)[tx] & 0xFFFFFF);
                        dist += std::fabs(std::min(1.0, seen(dx, dy) * 1.2) - want);
                    }
                if (dist < best_d) best_d = dist, best = d;
            }
        cairo_surface_destroy(t);
    }
    return best;
}

// What a row of digit elements shows in a render of the gauge: each element's window is its icon's
// picture, or one cell of its drum.
std::string read_row(host::Host& h, host::Placement& p, cairo_surface_t* img, std::initializer_list<std::size_t> row) {
    std::string out;
    for (std::size_t i : row) {
        const panel::ElementHeader* e = p.chain.at(i);
        panel::ImageSize size{};
        const uint32_t id = e->type == panel::kIcon ? p.readout.at(i).image : e->resource_id;
        if (!h.module()->bitmap_size(id, size)) return "no picture";
        int w = size.width, hh = size.height;
        if (e->type == panel::kMovingImage) {
            const auto* m = reinterpret_cast<const panel::MovingElement*>(e);
            if (m->y_start != m->y_end) hh /= art::moving_cells(m->y_start, m->y_end);
            if (m->x_start != m->x_end) w /= art::moving_cells(m->x_start, m->x_end);
        }
        out += read_digit(img, e->position.x, e->position.y, w, hh);
    }
    return out;
}

// The digits a gauge shows, read off its picture.
TEST(Readings, DrumsAndDigitWheelsReadTheirValueInThePicture) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("panel_reading_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Gauges");
    platform::sim::set_host_folder(dir.string());  // a fresh install: no saved hours
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    const struct {
        const char* gauge;
        std::vector<std::pair<int, double>> tokens;
        std::initializer_list<std::size_t> row;  // the digit elements, most significant first
        const char* reads;
    } cases[] = {
        // engine hours 3808.0, thousands to tenths, with the needle at 2400 RPM clear of the drums
        {"TACH", {{154, 16384}, {135, 9600}}, {7, 6, 5, 4, 3}, "38080"},
        {"BENDIX_T12D_ADF", {{16, 0x0520}}, {8, 7, 6, 5}, "0520"},  // 520 kHz: the token holds BCD digits
        {"BENDIX_T12D_ADF", {{16, 0x1395}}, {8, 7, 6, 5}, "1395"},
        {"CESSNA_300_ADF", {{16, 0x0350}}, {8, 7, 6, 5}, "0350"},
    };
    for (const auto& c : cases) {
        host::Placement& p = h.place(0, h.module()->find(c.gauge));
        for (const auto& [token, value] : c.tokens) h.aircraft().tokens.set(token, value);
        for (int k = 0; k < 60; ++k) h.frame();  // needles reach their value at their rate limit
        const std::string file = (dir / "reading.png").string();
        ASSERT_TRUE(host::render_gauge(h, p, file, error)) << error;
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        for (std::size_t i : c.row) EXPECT_FALSE(p.readout.at(i).hidden) << c.gauge << " element " << i;
        EXPECT_EQ(read_row(h, p, img, c.row), c.reads) << c.gauge;
        cairo_surface_destroy(img);
    }
    std::filesystem::remove_all(dir);
}

// Every lamp and lit button cap lights in its art-table colour: the main colour of its lit image.
TEST(ModulePictures, EveryLitLampShowsItsTableColour) {
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    int checked = 0;
    for (const art::Art& a : art::art_table()) {
        if ((a.role != art::Role::kLamp && a.role != art::Role::kButton) || a.colour == 0) continue;
        const std::string shows = a.shows;
        if (shows.find("dark") != std::string::npos || shows.find("unlit") != std::string::npos) continue;
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(h.module()->bitmap(a.id, data, size)) << std::hex << a.id;
        const auto dib = host::parse_dib(data, size, error);
        ASSERT_TRUE(dib) << error;
        std::map<uint32_t, int> counts;
        for (int y = 0; y < dib->height; ++y)
            for (int x = 0; x < dib->width; ++x) {
                const uint32_t c = dib->rgb(x, y);
                if ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF) > 120) ++counts[c];
            }
        uint32_t main = 0;
        int most = 0;
        for (const auto& [c, n] : counts)
            if (n > most) most = n, main = c;
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(int(main >> shift & 0xFF), int(a.colour >> shift & 0xFF), 30)
                << std::hex << a.id << " (" << a.shows << ") lights " << main << ", not " << a.colour;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The ADF card turns by the heading set on it: 090 puts E under the lubber line, so N lies at 9 o'clock.
TEST_F(Render, TheAdfCardShowsItsHeadingUnderTheLubberLine) {
    host::Placement& adf = host.place(0, host.module()->find("ADF_IND"));
    const auto north_index = [](uint32_t c) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r > 190 && g > 70 && g < 130 && b < 70;
    };
    for (int heading : {0, 90, 180, 270}) {
        host.aircraft().tokens.set(22, heading);
        const Image shown = render(adf, "card.png");
        const double a = -heading * std::numbers::pi / 180;
        const int reach = 70;
        const int x = 101 + static_cast<int>(std::lround(std::sin(a) * reach));
        const int y = 99 - static_cast<int>(std::lround(std::cos(a) * reach));
        bool found = false;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx) found |= north_index(shown.at(x + dx, y + dy));
        EXPECT_TRUE(found) << "card at " << heading;
    }
}

}  // namespace

namespace {

// At night a backlit picture keeps its colours and everything else takes the light on the panel: dark,
// or warm in the panel lights' glow (token 10).
TEST_F(Render, AtNightOnlyBacklitPicturesKeepTheirColours) {
    host::Placement& radio = host.place(0, host.module()->find("COLLINS_VHF250_1"));
    host::Placement& lights = host.place(0, host.module()->find("PNLTS"));
    host.aircraft().tokens.set(740, 1);
    host.click(lights, 20, 20, kLeftClick);  // the module's panel lights: the backlit digits show
    const Image day = render(radio, "day.png");
    host.night = true;
    const Image dark = render(radio, "dark.png");
    host.aircraft().tokens.set(10, 1);
    const Image glow = render(radio, "glow.png");

    const ElementHeader* digit = radio.chain.at(13);
    ASSERT_NE(digit->image_flags & 0x4, 0u);
    ASSERT_FALSE(radio.readout.at(13).hidden);
    ImageSize size{};
    ASSERT_TRUE(host.module()->bitmap_size(radio.readout.at(13).image, size));
    int inked = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int px = digit->position.x + x, py = digit->position.y + y;
            if (!day.bright_near(px, py, 0)) continue;  // the digit's ink, not what shows round it
            EXPECT_EQ(dark.at(px, py), day.at(px, py)) << px << "," << py;
            ++inked;
        }
    EXPECT_GT(inked, 5);

    const auto channels = [](uint32_t c) {
        return std::array<int, 3>{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)};
    };
    const auto [dr, dg, db] = channels(day.at(200, 140));  // the face plate
    const auto [nr, ng, nb] = channels(dark.at(200, 140));
    const auto [gr, gg, gb] = channels(glow.at(200, 140));
    EXPECT_GT(dr + dg + db, 40);
    EXPECT_LT((nr + ng + nb) * 5, dr + dg + db);
    EXPECT_GT(gr + gg + gb, (dr + dg + db) / 3);
    EXPECT_GT(gr, gb + 8);  // warm
}

}  // namespace

namespace {

// Token 80 counts a bank to the left as positive, and the ADI's sprites turn it by scale -1: at +20 the
// horizon turns clockwise (its right end low, more sky on the right of the dial), at -20 the other way.
TEST_F(Render, TheHorizonBanksOppositeTheAircraft) {
    host::Placement& adi = host.place(0, host.module()->find("ADI"));
    const ElementHeader* horizon = adi.chain.at(2);
    ASSERT_EQ(horizon->type, kSprite);
    const int cx = horizon->pivot.x, cy = horizon->pivot.y;
    const auto sky_right_of_left = [&](const Image& img) {
        int right = 0, left = 0;
        for (int y = cy - 35; y <= cy + 35; ++y)
            for (int x = cx - 35; x <= cx + 35; ++x) {
                const uint32_t c = img.at(x, y);
                if ((c & 0xFF) > ((c >> 16) & 0xFF) + 60) (x > cx ? right : left) += 1;
            }
        return right - left;
    };
    const struct {
        double bank;
        int sign;  // more sky on the right (+1) or the left (-1)
    } cases[] = {{20, +1}, {-20, -1}, {0, 0}};
    for (const auto& c : cases) {
        host.aircraft().tokens.set(80, c.bank);
        const int more = sky_right_of_left(render(adi, "adi.png"));
        if (c.sign == 0) {
            EXPECT_LT(std::abs(more), 60) << "level";
        } else {
            EXPECT_GT(more * c.sign, 150) << "bank " << c.bank << ": " << more;
        }
    }
}

}  // namespace
