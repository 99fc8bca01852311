#include "host/render/render.h"

#if defined(_WIN32)

namespace host {

bool renderer_available() { return false; }
bool render_gauge(Host&, const Placement&, const std::string&, std::string& error) {
    error = "no renderer in this build";
    return false;
}
bool render_window(Host&, uint32_t, const std::string&, std::string& error) {
    error = "no renderer in this build";
    return false;
}
bool render_panel_window(Host&, const PanelWindow&, const std::string&, std::string& error) {
    error = "no renderer in this build";
    return false;
}

}  // namespace host

#else

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>

#include "host/panel/bitmap_file.h"
#include "host/render/art_rules.h"
#include "host/render/dib.h"

namespace host {
namespace {

using panel::ElementHeader;

constexpr uint32_t kPanelColour = 0x2E3034;
constexpr int kRowWidth = 1024;
constexpr double kDegrees = std::numbers::pi / 180.0;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A module's bitmap as a Cairo image; palette index 0 (pure black) is see-through when the element's
// flags ask for transparency.
Surface picture(const Module& module, uint32_t id, bool transparent) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::string error;
    if (!module.bitmap(id, data, size)) return nullptr;
    const std::optional<Dib> dib = parse_dib(data, size, error);
    if (!dib) return nullptr;
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dib->width, dib->height));
    unsigned char* out = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < dib->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < dib->width; ++x) {
            const uint8_t index = dib->pixels[static_cast<std::size_t>(y) * dib->width + x];
            row[x] = transparent && dib->palette[index] == 0 ? 0 : 0xFF000000u | dib->palette[index];
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

void bgr(cairo_t* cr, uint32_t colour) {
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

void paint_at(cairo_t* cr, cairo_surface_t* s, double x, double y) {
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
}

// Readouts are Windows-1252 (a degree sign is byte 0xB0); Cairo takes UTF-8.
std::string utf8_of_1252(const std::string& text) {
    static constexpr uint16_t k80[32] = {0x20AC, '?',    0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, '?',    0x017D, '?',
                                         '?',    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, '?',    0x017E, 0x0178};
    std::string out;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const unsigned cp = b < 0x80 ? b : b < 0xA0 ? k80[b - 0x80] : b;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void draw_text(cairo_t* cr, const panel::StringElement& s, const std::string& raw) {
    const std::string text = utf8_of_1252(raw);
    const ElementHeader& e = s.header;
    const double w = s.box.x, h = s.box.y;
    // With the transparency flag the black background lets the dial show through.
    if ((e.image_flags & 0x1) == 0 || s.background_color != 0) {
        bgr(cr, s.background_color);
        cairo_rectangle(cr, e.position.x, e.position.y, w, h);
        cairo_fill(cr);
    }
    if (text.empty()) return;
    const bool segments = std::strncmp(s.font, "QUARTZ", sizeof s.font) == 0;
    cairo_select_font_face(cr, segments ? "DSEG7 Classic" : "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           s.weight >= 700 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double size = h * (segments ? 0.62 : 0.78);
    cairo_text_extents_t t;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &t);
        if (t.x_advance <= w - 2 || size <= 6) break;
        size *= 0.9;
    }
    cairo_save(cr);
    cairo_rectangle(cr, e.position.x, e.position.y, w, h);
    cairo_clip(cr);
    bgr(cr, s.text_color);
    // Format flag 1 centres across, 4 down (both are set in every record of this panel).
    const double x = (s.format & 1) ? e.position.x + (w - t.x_advance) / 2 : e.position.x + 1;
    const double y = (s.format & 4) ? e.position.y + (h - t.height) / 2 - t.y_bearing : e.position.y - t.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

double moving_offset(double value, double start, double end, double travel) {
    if (start == end || std::isnan(value)) return 0;
    return std::clamp((value - start) / (end - start), 0.0, 1.0) * travel;
}

void draw_element(const Module& module, cairo_t* cr, const ElementHeader* e, const ElementReadout& r) {
    const bool transparent = (e->image_flags & 0x1) != 0;
    const double x = e->position.x, y = e->position.y;
    switch (e->type) {
        case panel::kString:
            draw_text(cr, *reinterpret_cast<const panel::StringElement*>(e), r.text);
            return;
        case panel::kStaticImage:
        case panel::kIcon: {
            if (Surface s = picture(module, r.image, transparent)) paint_at(cr, s.get(), x, y);
            return;
        }
        case panel::kNeedle: {
            Surface s = picture(module, e->resource_id, transparent);
            if (!s || std::isnan(r.value)) return;
            // A table needle is drawn pointing right; one without a table at its zero, turned by its value.
            const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
            const bool table = n->table != nullptr && n->table_count > 0;
            const double turn = table && r.angle ? *r.angle - 90.0 : r.value;
            cairo_save(cr);
            cairo_translate(cr, x + 0.5, y + 0.5);
            cairo_rotate(cr, turn * kDegrees);
            paint_at(cr, s.get(), -e->pivot.x - 0.5, -e->pivot.y - 0.5);
            cairo_restore(cr);
            return;
        }
        case panel::kSlider: {
            const auto* sl = reinterpret_cast<const panel::SliderElement*>(e);
            if (Surface s = picture(module, e->resource_id, transparent))
                paint_at(cr, s.get(), x + r.axes[0] * sl->x_scale, y + r.axes[1] * sl->y_scale);
            return;
        }
        case panel::kMovingImage: {
            const auto* m = reinterpret_cast<const panel::MovingElement*>(e);
            Surface s = picture(module, e->resource_id, transparent);
            if (!s) return;
            const int iw = cairo_image_surface_get_width(s.get()), ih = cairo_image_surface_get_height(s.get());
            const bool mx = m->x_start != m->x_end, my = m->y_start != m->y_end;
            const double ww = mx ? double(iw) / art::moving_cells(m->x_start, m->x_end) : iw;
            const double wh = my ? double(ih) / art::moving_cells(m->y_start, m->y_end) : ih;
            const double ox = moving_offset(r.axes[0], m->x_start, m->x_end, iw - ww);
            const double oy = moving_offset(r.axes[1], m->y_start, m->y_end, ih - wh);
            cairo_save(cr);
            cairo_rectangle(cr, x, y, ww, wh);
            cairo_clip(cr);
            paint_at(cr, s.get(), x - ox, y - oy);
            cairo_restore(cr);
            return;
        }
        case panel::kSprite: {
            const auto* sp = reinterpret_cast<const panel::SpriteElement*>(e);
            Surface s = picture(module, e->resource_id, transparent);
            if (!s) return;
            // The image's corner sits at the position and it turns about the pivot point of the background,
            // counter-clockwise by its value: an ADF card set to 090 brings its E under the lubber line, and
            // the horizon (scale -1) turns clockwise in a bank to the left, whose value is positive.
            const double cx = e->pivot.x + 0.5, cy = e->pivot.y + 0.5;
            cairo_save(cr);
            cairo_translate(cr, cx + r.axes[0] * sp->x_scale, cy + r.axes[1] * sp->y_scale);
            cairo_rotate(cr, -r.axes[2] * sp->rotation_scale * kDegrees);
            paint_at(cr, s.get(), x - cx, y - cy);
            cairo_restore(cr);
            return;
        }
        default:
            return;
    }
}

struct Size {
    int w, h;
};

// How the simulator lights the panel: by day every picture as drawn; at night an element whose image
// flags carry 0x4 (a backlit display, a lit lamp) keeps its own colours and everything else is
// multiplied by the light falling on the panel: the panel lights' warm glow while token 10 is on,
// else the little that reaches it in the dark.
struct Light {
    bool night = false;
    double r = 1, g = 1, b = 1;
};

constexpr uint32_t kBright = 0x4;
constexpr Light kGlow{true, 0.80, 0.52, 0.38};
constexpr Light kDark{true, 0.10, 0.11, 0.15};

Light light_of(Host& host) {
    if (!host.night) return {};
    return host.aircraft().tokens.get(10) != 0 ? kGlow : kDark;
}

// Draws whatever `draw` paints, multiplied by the light; see-through pixels stay see-through.
template <typename Draw>
void lit(cairo_t* cr, const Light& light, Draw&& draw) {
    if (!light.night) return draw();
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, light.r, light.g, light.b);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(drawn);
}

Size gauge_size(const Placement& p) {
    if (!p.chain.empty())
        if (Surface s = picture(*p.module, p.chain[0]->resource_id, false))
            return {cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get())};
    return {100, 100};
}

void draw_gauge(Host& host, cairo_t* cr, const Placement& p, Size size) {
    const Light light = light_of(host);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.w, size.h);
    cairo_clip(cr);
    for (std::size_t i = 0; i < p.chain.size() && i < p.readout.size(); ++i) {
        if (p.readout[i].hidden) continue;
        const ElementHeader* e = p.chain[i];
        lit(cr, (e->image_flags & kBright) != 0 ? Light{} : light, [&] { draw_element(*p.module, cr, e, p.readout[i]); });
    }
    cairo_restore(cr);
}

bool save(cairo_surface_t* s, const std::string& png, std::string& error) {
    const cairo_status_t status = cairo_surface_write_to_png(s, png.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + png + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

void fill_panel(Host& host, cairo_t* cr) {
    const Light light = light_of(host);
    cairo_set_source_rgb(cr, ((kPanelColour >> 16) & 0xFF) / 255.0 * light.r,
                         ((kPanelColour >> 8) & 0xFF) / 255.0 * light.g, (kPanelColour & 0xFF) / 255.0 * light.b);
    cairo_paint(cr);
}

}  // namespace

bool renderer_available() { return true; }

bool render_gauge(Host& host, const Placement& p, const std::string& png, std::string& error) {
    const Size size = gauge_size(p);
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h));
    Context cr(cairo_create(s.get()));
    fill_panel(host, cr.get());
    draw_gauge(host, cr.get(), p, size);
    return save(s.get(), png, error);
}

bool render_window(Host& host, uint32_t window, const std::string& png, std::string& error) {
    struct Spot {
        const Placement* p;
        Size size;
        int x, y;
    };
    std::vector<Spot> spots;
    int x = 0, y = 0, row = 0, width = 1, height = 1;
    constexpr int kGap = 4;
    for (const Placement& p : host.placements()) {
        if (p.window != window) continue;
        const Size size = gauge_size(p);
        if (x > 0 && x + size.w > kRowWidth) {
            x = 0;
            y += row + kGap;
            row = 0;
        }
        spots.push_back({&p, size, x, y});
        width = std::max(width, x + size.w);
        height = std::max(height, y + size.h);
        row = std::max(row, size.h);
        x += size.w + kGap;
    }
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Context cr(cairo_create(s.get()));
    fill_panel(host, cr.get());
    for (const Spot& spot : spots) {
        cairo_save(cr.get());
        cairo_translate(cr.get(), spot.x, spot.y);
        draw_gauge(host, cr.get(), *spot.p, spot.size);
        cairo_restore(cr.get());
    }
    return save(s.get(), png, error);
}

bool render_panel_window(Host& host, const PanelWindow& window, const std::string& png, std::string& error) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(window.w, 1), std::max(window.h, 1)));
    Context cr(cairo_create(s.get()));
    fill_panel(host, cr.get());
    if (!window.background.empty()) {
        const std::optional<BitmapFile> bmp = read_bitmap_file(window.background, error);
        if (!bmp) return false;
        Surface bg(cairo_image_surface_create(CAIRO_FORMAT_RGB24, bmp->width, bmp->height));
        unsigned char* out = cairo_image_surface_get_data(bg.get());
        const int stride = cairo_image_surface_get_stride(bg.get());
        for (int y = 0; y < bmp->height; ++y)
            std::memcpy(out + static_cast<std::size_t>(y) * stride, &bmp->rgb[static_cast<std::size_t>(y) * bmp->width],
                        static_cast<std::size_t>(bmp->width) * 4);
        cairo_surface_mark_dirty(bg.get());
        // The background fills the window whatever its own size.
        lit(cr.get(), light_of(host), [&] {
            cairo_save(cr.get());
            cairo_scale(cr.get(), double(window.w) / bmp->width, double(window.h) / bmp->height);
            cairo_set_source_surface(cr.get(), bg.get(), 0, 0);
            // Stretched, its edge pixels reach the window's edges rather than fading out.
            cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
            cairo_paint(cr.get());
            cairo_restore(cr.get());
        });
    }
    for (const PanelGauge& g : window.gauges) {
        const Placement* p = g.label.empty() ? nullptr : host.find(g.label);
        if (p == nullptr || g.own_w <= 0 || g.own_h <= 0) continue;
        cairo_save(cr.get());
        cairo_translate(cr.get(), g.rect.x, g.rect.y);
        cairo_scale(cr.get(), double(g.rect.w) / g.own_w, double(g.rect.h) / g.own_h);
        draw_gauge(host, cr.get(), *p, {g.own_w, g.own_h});
        cairo_restore(cr.get());
    }
    return save(s.get(), png, error);
}

}  // namespace host

#endif
