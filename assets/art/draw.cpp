#include "assets/art/draw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <unordered_map>

#include "assets/art/families.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kSans = "Liberation Sans";

void colour(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void centred_text(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold = true,
                  const char* face = kSans) {
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t t;
    cairo_text_extents(cr, text.c_str(), &t);
    cairo_move_to(cr, x - t.width / 2 - t.x_bearing, y - t.height / 2 - t.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// Screen angle, clockwise from straight up, of a background point seen from a pivot.
double bearing(double px, double py, double x, double y) { return std::atan2(x - px, py - y); }

std::string label(double value, double divisor) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value / divisor);
    return buf;
}

const Gauge* gauge_of(const Picture& p, const std::vector<Gauge>& gauges) {
    for (const Gauge& g : gauges)
        if (g.header == p.gauge) return &g;
    return nullptr;
}

// A dial for each needle pivot of the gauge: a face, and a tick and label at every table point (between
// the two points of a two-point table, ten steps).
void dials(cairo_t* cr, const Gauge& g, const Style& s) {
    std::vector<std::pair<int, int>> done;
    for (const panel::ElementHeader* e : g.chain) {
        if (e->type != panel::kNeedle) continue;
        const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
        if (n->table == nullptr || n->table_count < 2) continue;
        const double px = e->position.x + 0.5, py = e->position.y + 0.5;
        if (std::find(done.begin(), done.end(), std::pair{e->position.x, e->position.y}) != done.end()) continue;
        done.emplace_back(e->position.x, e->position.y);
        double reach = 0, largest = 0;
        for (uint32_t k = 0; k < n->table_count; ++k) {
            reach = std::max(reach, std::hypot(n->table[k].x + 0.5 - px, n->table[k].y + 0.5 - py));
            largest = std::max(largest, std::fabs(n->table[k].value));
        }
        colour(cr, s.face);
        cairo_arc(cr, px, py, reach + 9, 0, 2 * kPi);
        cairo_fill(cr);
        const double divisor = label_divisor(g.header->name, largest);
        auto tick = [&](double angle, double value, bool major) {
            const double sx = std::sin(angle), sy = -std::cos(angle);
            colour(cr, s.marks);
            cairo_set_line_width(cr, major ? 2.0 : 1.0);
            cairo_move_to(cr, px + sx * (reach + 1), py + sy * (reach + 1));
            cairo_line_to(cr, px + sx * (reach + (major ? 8 : 5)), py + sy * (reach + (major ? 8 : 5)));
            cairo_stroke(cr);
            if (major) centred_text(cr, label(value, divisor), px + sx * (reach - 9), py + sy * (reach - 9), 9);
        };
        if (n->table_count == 2) {
            const auto& a = n->table[0];
            const auto& b = n->table[1];
            const double from = bearing(px, py, a.x + 0.5, a.y + 0.5);
            double sweep = std::fmod(bearing(px, py, b.x + 0.5, b.y + 0.5) - from + 4 * kPi, 2 * kPi);
            const int steps = static_cast<int>(std::lround(std::fabs(b.value - a.value) / divisor));
            const int count = steps >= 2 && steps <= 12 ? steps : 10;
            for (int k = 0; k <= count; ++k)
                tick(from + sweep * k / count, a.value + (b.value - a.value) * k / count, true);
        } else {
            for (uint32_t k = 0; k < n->table_count; ++k) {
                const auto& t = n->table[k];
                tick(bearing(px, py, t.x + 0.5, t.y + 0.5), t.value, true);
            }
        }
    }
}

void controls(cairo_t* cr, const Gauge& g, const Style& s) {
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        const Box& b = g.areas[i];
        if (b.w * b.h * 3 >= g.w * g.h) continue;  // the whole dial, not a control
        if (g.cursors[i] == 1) {
            const double r = std::min(b.w, b.h) / 2.0 - 1;
            colour(cr, 0x1C1C1C);
            cairo_arc(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, r, 0, 2 * kPi);
            cairo_fill_preserve(cr);
            colour(cr, 0x8A8A8A);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        } else {
            rounded(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, 3);
            colour(cr, s.face == 0x101010 ? 0x4A4C50 : 0x5E6166);
            cairo_fill_preserve(cr);
            colour(cr, 0x9A9A9A);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

void readout_windows(cairo_t* cr, const Gauge& g) {
    for (const panel::ElementHeader* e : g.chain) {
        if (e->type != panel::kString || (e->image_flags & 0x1) != 0) continue;
        const auto* t = reinterpret_cast<const panel::StringElement*>(e);
        cairo_rectangle(cr, e->position.x - 1, e->position.y - 1, t->box.x + 2, t->box.y + 2);
        colour(cr, 0x0C0C0C);
        cairo_fill(cr);
    }
}

void face(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges, bool full) {
    const Gauge* g = gauge_of(p, gauges);
    const Style& s = style_of(p.gauge->name);
    const bool click_spot =
        g != nullptr && g->chain.size() == 1 && p.transparent && !g->placeholder && g->areas.size() == 1;
    if (click_spot) {
        // A click area over the panel: only a faint frame, the rest shows what lies beneath.
        colour(cr, 0x808890, 0.9);
        cairo_set_line_width(cr, 1);
        rounded(cr, 1.5, 1.5, p.w - 3, p.h - 3, 6);
        cairo_stroke(cr);
        return;
    }
    if (p.transparent) {
        rounded(cr, 0, 0, p.w, p.h, std::min(p.w, p.h) / 8.0);
    } else {
        cairo_rectangle(cr, 0, 0, p.w, p.h);
    }
    colour(cr, s.plate);
    cairo_fill(cr);
    if (g == nullptr || !full) return;
    dials(cr, *g, s);
    readout_windows(cr, *g);
    controls(cr, *g, s);
    if (g->placeholder || g->chain.size() == 1) {
        colour(cr, s.marks);
        centred_text(cr, p.gauge->name, p.w / 2.0, p.h / 2.0, std::clamp(p.w / 10.0, 7.0, 14.0));
    }
}

void needle(cairo_t* cr, const Picture& p, const Style& s) {
    const double py = p.pivot_y + 0.5, px = p.pivot_x + 0.5;
    colour(cr, s.needle);
    if (p.pivot_x > 0) {
        cairo_set_line_width(cr, 2.0);
        cairo_move_to(cr, 0.5, py);
        cairo_line_to(cr, px, py);
        cairo_stroke(cr);
    }
    // A blunt tip, so the last pixel of the needle shows at full brightness.
    cairo_move_to(cr, px, py - 2.5);
    cairo_line_to(cr, p.w, py - 1.0);
    cairo_line_to(cr, p.w, py + 1.0);
    cairo_line_to(cr, px, py + 2.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, px, py, std::min(3.5, std::max(1.5, double(p.pivot_y))), 0, 2 * kPi);
    cairo_fill(cr);
}

void pointer_up(cairo_t* cr, const Picture& p, const Style& s) {
    const double px = p.pivot_x + 0.5, py = p.pivot_y + 0.5;
    colour(cr, s.needle);
    const double half = std::min(4.0, px);
    cairo_move_to(cr, px - half, py);
    cairo_line_to(cr, px, 0.5);
    cairo_line_to(cr, px + half, py);
    cairo_line_to(cr, px, p.h - 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void card(cairo_t* cr, const Picture& p, const Style& s) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(cx, cy) - 0.5;
    colour(cr, s.face);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    static const char* kPoints[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int d = 0; d < 360; d += 5) {
        const double a = d * kPi / 180, sx = std::sin(a), sy = -std::cos(a);
        const double len = d % 30 == 0 ? 8 : d % 10 == 0 ? 6 : 3;
        colour(cr, s.marks);
        cairo_set_line_width(cr, d % 30 == 0 ? 1.6 : 1.0);
        cairo_move_to(cr, cx + sx * r, cy + sy * r);
        cairo_line_to(cr, cx + sx * (r - len), cy + sy * (r - len));
        cairo_stroke(cr);
        if (d % 30 == 0 && r > 30) {
            cairo_save(cr);
            cairo_translate(cr, cx + sx * (r - 16), cy + sy * (r - 16));
            cairo_rotate(cr, a);
            centred_text(cr, kPoints[d / 30], 0, 0, d % 90 == 0 ? 11 : 9);
            cairo_restore(cr);
        }
    }
}

void horizon(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(cx, cy) - 0.5;
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    colour(cr, 0x2F74C0);
    cairo_rectangle(cr, 0, 0, p.w, cy);
    cairo_fill(cr);
    colour(cr, 0x7A4A22);
    cairo_rectangle(cr, 0, cy, p.w, p.h - cy);
    cairo_fill(cr);
    colour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, p.w, cy);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    for (int k = -4; k <= 4; ++k) {
        if (k == 0) continue;
        const double y = cy - k * 10.0, half = k % 2 == 0 ? 16 : 8;
        cairo_move_to(cr, cx - half, y);
        cairo_line_to(cr, cx + half, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void lamp(cairo_t* cr, const Picture& p, uint32_t lit) {
    rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 2);
    colour(cr, lit);
    cairo_fill_preserve(cr);
    colour(cr, 0x202020);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A switch lever or selector pointer for position `frame` of `frames`, swept from left to right.
void positions(cairo_t* cr, const Picture& p, const Style& s) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(cx, cy) - 1;
    colour(cr, 0x1A1A1A);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    double angle;
    if (p.role == Role::kKnob) {
        angle = p.frame * kPi / 4;
    } else if (p.role == Role::kSwitch) {
        angle = p.frame == 0 ? kPi : 0;  // down, then up
    } else {
        angle = -2 * kPi / 3 + (4 * kPi / 3) * p.frame / std::max(1, p.frames - 1);
    }
    colour(cr, s.needle);
    cairo_set_line_width(cr, std::max(1.5, r / 4));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::sin(angle) * (r - 1), cy - std::cos(angle) * (r - 1));
    cairo_stroke(cr);
}

void strip(cairo_t* cr, const Picture& p, const Style& s) {
    colour(cr, s.face);
    cairo_rectangle(cr, 0, 0, p.w, p.h);
    cairo_fill(cr);
    colour(cr, s.marks);
    if (p.role == Role::kDrum) {
        const bool vertical = p.strip_y;
        const double cell = (vertical ? p.h : p.w) / 11.0;
        for (int k = 0; k <= 10; ++k) {
            const double c = cell * k + cell / 2;
            centred_text(cr, std::to_string(k % 10), vertical ? p.w / 2.0 : c, vertical ? c : p.h / 2.0,
                         std::min(cell, double(vertical ? p.w : p.h)) * 0.8);
        }
        return;
    }
    // A scale with a mark in the middle: start of the range at one end, the end at the other.
    const bool horizontal = p.strip_x;
    const double length = horizontal ? p.w : p.h;
    for (int k = 0; k <= 24; ++k) {
        const double t = length * k / 24;
        cairo_set_line_width(cr, 1);
        if (horizontal) {
            cairo_move_to(cr, t, 0);
            cairo_line_to(cr, t, k % 4 == 0 ? p.h * 0.4 : p.h * 0.2);
        } else {
            cairo_move_to(cr, 0, t);
            cairo_line_to(cr, k % 4 == 0 ? p.w * 0.4 : p.w * 0.2, t);
        }
        cairo_stroke(cr);
    }
    colour(cr, 0xE8E8E8);
    const double r = std::min(p.w, p.h) * 0.3;
    cairo_arc(cr, horizontal ? p.w / 2.0 : p.w * 0.65, horizontal ? p.h * 0.65 : p.h / 2.0, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// ---- palette and bitmap ----

struct Palette {
    uint32_t rgb[256];
    Palette() {
        rgb[0] = 0x000000;  // the transparent colour where the flags ask for it; never drawn otherwise
        rgb[1] = 0x080808;  // black that must show
        int i = 2;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) {
                    const uint32_t c = static_cast<uint32_t>(r * 51) << 16 | static_cast<uint32_t>(g * 51) << 8 |
                                       static_cast<uint32_t>(b * 51);
                    rgb[i++] = c == 0 ? 0x101010 : c;
                }
        for (int k = 0; i < 256; ++k) {
            const uint32_t v = static_cast<uint32_t>(12 + k * 238 / 37);
            rgb[i++] = v << 16 | v << 8 | v;
        }
    }
    uint8_t nearest(uint32_t c, std::unordered_map<uint32_t, uint8_t>& cache) const {
        if (auto it = cache.find(c); it != cache.end()) return it->second;
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        int best = 1, best_d = 1 << 30;
        for (int i = 1; i < 256; ++i) {
            const int dr = r - int((rgb[i] >> 16) & 0xFF), dg = g - int((rgb[i] >> 8) & 0xFF),
                      db = b - int(rgb[i] & 0xFF);
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < best_d) {
                best_d = d;
                best = i;
            }
        }
        cache[c] = static_cast<uint8_t>(best);
        return static_cast<uint8_t>(best);
    }
};

void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int k = 0; k < 4; ++k) v.push_back(static_cast<uint8_t>(x >> (8 * k)));
}
void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

const Palette kPalette;

std::vector<uint8_t> to_dib(cairo_surface_t* surface, bool transparent) {
    const Palette& palette = kPalette;
    std::unordered_map<uint32_t, uint8_t> cache;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int src_stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    const std::size_t stride = (static_cast<std::size_t>(w) + 3) & ~std::size_t{3};
    std::vector<uint8_t> out;
    put32(out, 40);
    put32(out, static_cast<uint32_t>(w));
    put32(out, static_cast<uint32_t>(h));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, static_cast<uint32_t>(stride * h));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    for (uint32_t c : palette.rgb) put32(out, c);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(src + static_cast<std::size_t>(y) * src_stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t argb = row[x];
            // Premultiplied: the colour as drawn over black.
            if (transparent && (argb >> 24) < 128) {
                out.push_back(0);
            } else {
                out.push_back(palette.nearest(argb & 0xFFFFFF, cache));
            }
        }
        for (std::size_t pad = static_cast<std::size_t>(w); pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> draw(const Picture& p, const std::vector<Gauge>& gauges) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    const Style& s = style_of(p.gauge->name);
    switch (p.role) {
        case Role::kFace:
            face(cr, p, gauges, true);
            break;
        case Role::kPlate: {
            Picture inner = p;
            face(cr, inner, gauges, p.w >= 40 && p.element->position.x == 0 && p.element->position.y == 0);
            break;
        }
        case Role::kCover: {
            face(cr, p, gauges, false);
            colour(cr, 0x6A6D72);
            cairo_arc(cr, p.w / 2.0, p.h / 2.0, std::min(p.w, p.h) * 0.42, 0, 2 * kPi);
            cairo_fill(cr);
            colour(cr, 0xD8D8D8);
            centred_text(cr, "COVER", p.w / 2.0, p.h / 2.0, std::clamp(p.w / 8.0, 7.0, 16.0));
            break;
        }
        case Role::kNeedle:
            needle(cr, p, s);
            break;
        case Role::kPointerUp:
            pointer_up(cr, p, s);
            break;
        case Role::kCard:
            card(cr, p, s);
            break;
        case Role::kHorizon:
            horizon(cr, p);
            break;
        case Role::kLamp:
            lamp(cr, p, 0xF0A020);
            break;
        case Role::kSwitch:
        case Role::kSelector:
        case Role::kKnob:
            positions(cr, p, s);
            break;
        case Role::kSlider:
            colour(cr, 0xF08020);
            cairo_rectangle(cr, 0, p.h / 2.0 - 1.5, p.w, 3);
            cairo_fill(cr);
            cairo_arc(cr, p.w / 2.0, p.h / 2.0, std::min(p.h / 2.0, 4.0), 0, 2 * kPi);
            cairo_fill(cr);
            break;
        case Role::kStrip:
        case Role::kDrum:
            strip(cr, p, s);
            break;
    }
    cairo_destroy(cr);
    std::vector<uint8_t> dib = to_dib(surface, p.transparent);
    cairo_surface_destroy(surface);
    return dib;
}

}  // namespace art
