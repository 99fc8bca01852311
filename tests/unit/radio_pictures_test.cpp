// The radio stack as a pilot sees it: every display window lies on its face with its frame, and the audio
// panel's marker lamps light in their own colours, one at a time, in the rendered picture.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/art/table.h"
#include "host/host.h"
#include "host/render/render.h"

namespace {

using namespace panel;

class RadioPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
        dir = std::filesystem::temp_directory_path() / ("radio_pictures_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    struct Image {
        cairo_surface_t* s;
        ~Image() { cairo_surface_destroy(s); }
        int w() const { return cairo_image_surface_get_width(s); }
        int h() const { return cairo_image_surface_get_height(s); }
        uint32_t at(int x, int y) const {
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                                y * cairo_image_surface_get_stride(s));
            return row[x] & 0xFFFFFF;
        }
    };

    Image render(host::Placement& p) {
        host.frame();
        const std::string file = (dir / "radio.png").string();
        std::string error;
        EXPECT_TRUE(host::render_gauge(host, p, file, error)) << error;
        return Image{cairo_image_surface_create_from_png(file.c_str())};
    }

    host::Host host;
    std::filesystem::path dir;
};

int brightness(uint32_t c) { return int(c >> 16 & 0xFF) + int(c >> 8 & 0xFF) + int(c & 0xFF); }

bool near(uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 40) return false;
    return true;
}

// Every readout's window, frame and all, lies inside the face: beyond the outermost windows the face
// goes on, in the colour of the front rather than the black of the glass or of nothing.
TEST_F(RadioPictures, EveryDisplayWindowLiesWhollyInsideItsFace) {
    host.aircraft().tokens.set(740, 1);
    host.aircraft().tokens.set(769, 1);
    for (const char* name : {"KING_KX155_NAVCOM_1", "KING_KX155_NAVCOM_2", "KING_KR87_ADF", "KING_KN62A_DME", "AP"}) {
        host::Placement& p = host.place(0, host.module()->find(name));
        const Image img = render(p);
        const StringElement* leftmost = nullptr;
        const StringElement* rightmost = nullptr;
        for (const ElementHeader* e : p.chain) {
            if (e->type != kString) continue;
            const auto* s = reinterpret_cast<const StringElement*>(e);
            ASSERT_LE(e->position.x + s->box.x + 6, img.w()) << name << " window at " << e->position.x;
            ASSERT_LE(e->position.y + s->box.y + 3, img.h()) << name << " window at " << e->position.x;
            if (leftmost == nullptr || e->position.x < leftmost->header.position.x) leftmost = s;
            if (rightmost == nullptr || e->position.x + s->box.x > rightmost->header.position.x + rightmost->box.x)
                rightmost = s;
        }
        ASSERT_NE(rightmost, nullptr) << name;
        // Past the frame round the glass: the front.
        const int y = rightmost->header.position.y + rightmost->box.y / 2;
        const uint32_t right = img.at(rightmost->header.position.x + rightmost->box.x + 6, y);
        const uint32_t left =
            img.at(leftmost->header.position.x - 6, leftmost->header.position.y + leftmost->box.y / 2);
        EXPECT_GT(brightness(right), 3 * 0x20) << name << std::hex << " right of its windows: " << right;
        EXPECT_GT(brightness(left), 3 * 0x20) << name << std::hex << " left of its windows: " << left;
    }
}

// The marker lamps: O blue for the outer marker, M amber for the middle, I white for the inner, each lit
// alone by the beacon being received and all three by the test switch; unlit lenses stay dark.
TEST_F(RadioPictures, MarkerLampsLightInTheirColoursWhenLit) {
    host::Placement& kma = host.place(0, host.module()->find("KING_KMA24_ASP"));
    struct Lamp {
        uint32_t id;
        int x, y;
    };
    std::vector<Lamp> lamps;
    for (const ElementHeader* e : kma.chain)
        if (e->resource_id >= 0x2700 && e->resource_id <= 0x2702) {
            ImageSize size{};
            ASSERT_TRUE(host.module()->bitmap_size(e->resource_id, size));
            lamps.push_back({e->resource_id, e->position.x + size.width / 2, e->position.y + size.height / 2});
        }
    ASSERT_EQ(lamps.size(), 3u);
    const struct {
        double beacon;
        bool test;
        std::vector<uint32_t> lit;
    } cases[] = {
        {0, false, {}},
        {1, false, {0x2702}},  // outer
        {2, false, {0x2701}},  // middle
        {3, false, {0x2700}},  // inner
        {0, true, {0x2700, 0x2701, 0x2702}},
    };
    for (const auto& c : cases) {
        host.aircraft().tokens.set(354, c.beacon);
        if (c.test) host.click(kma, 60, 40, kLeftClick);
        const Image img = render(kma);
        for (const Lamp& l : lamps) {
            const uint32_t colour = art::art_of(l.id)->colour, shown = img.at(l.x + 5, l.y);
            const bool lit = std::find(c.lit.begin(), c.lit.end(), l.id) != c.lit.end();
            if (lit) {
                EXPECT_TRUE(near(shown, colour)) << std::hex << l.id << " shows " << shown << ", not " << colour;
            } else {
                EXPECT_LT(brightness(shown), 240) << std::hex << l.id << " lit at beacon " << c.beacon;
            }
        }
        if (c.test) host.click(kma, 60, 40, kLeftClick);
    }
}

}  // namespace
