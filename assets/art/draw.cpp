#include "assets/art/draw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <tuple>
#include <unordered_map>

#include "assets/art/draw_controls.h"
#include "assets/art/draw_radios.h"
#include "assets/art/families.h"
#include "assets/art/paint.h"
#include "assets/art/table.h"
#include "host/render/needle.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
using paint::colour;
using paint::kSans;
using paint::rounded;
constexpr uint32_t kNorthIndex = 0xE8601C;  // the north index of a card, found by the reading tests

void centred_text(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold = true,
                  const char* face = kSans) {
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t t;
    cairo_text_extents(cr, text.c_str(), &t);
    cairo_move_to(cr, x - t.width / 2 - t.x_bearing, y - t.height / 2 - t.y_bearing);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);  // no current point left behind for the next arc to join
}

std::string label(double value, double divisor) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value / divisor + 0.0);  // + 0.0: no "-0"
    return buf;
}

const Gauge* gauge_of(const Picture& p, const std::vector<Gauge>& gauges) {
    for (const Gauge& g : gauges)
        if (g.header == p.gauge) return &g;
    return nullptr;
}

std::vector<Box> windows_of(const Gauge& g);

// The height of a digit picture the element names.
double digit_height(const Gauge& g, const panel::ElementHeader* e) { return digit_size(g, e).h; }

// The screen angle a table gives for `value`, as the host turns the needle (clockwise from each table
// point to the next, either way the values run).
double angle_at(const panel::NeedleElement* n, double, double, double value) {
    return host::needle_angle(*n, value) * kPi / 180.0;
}

// The smallest of 1, 2, 2.5 and 5 times a power of ten that cuts `span` into at most eight steps.
double round_step(double span) {
    double decade = std::pow(10.0, std::floor(std::log10(std::max(span, 1e-9))) - 1);
    for (;; decade *= 10)
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (span / (m * decade) <= 8) return m * decade;
}

// The values a dial marks: every table point, or between the two points of a two-point table a round
// step (in printed units) that gives at most eight steps, and the table's far end.
std::vector<double> scale_values(const panel::NeedleElement* n, double divisor) {
    std::vector<double> out;
    if (n->table_count == 2) {
        const double a = n->table[0].value, b = n->table[1].value;
        const double span = std::fabs(b - a) / divisor;
        const int steps = static_cast<int>(std::lround(span));
        if (steps >= 2 && steps <= 12 && std::fabs(span - steps) < 1e-9) {
            for (int k = 0; k <= steps; ++k) out.push_back(a + (b - a) * k / steps);
            return out;
        }
        const double step = round_step(span) * divisor;
        const double lo = std::min(a, b), hi = std::max(a, b);
        for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + 1e-9; v += step) out.push_back(v);
        if (out.empty() || out.front() > lo + 1e-9) out.insert(out.begin(), lo);
        if (out.back() < hi - 1e-9) out.push_back(hi);
        if (a > b) std::reverse(out.begin(), out.end());
    } else {
        for (uint32_t k = 0; k < n->table_count; ++k) out.push_back(n->table[k].value);
    }
    return out;
}

// A printed scale value: whole numbers only, since a fraction means the table counts in the simulator's
// raw units, which no pilot reads.
std::string scale_label(double value, double divisor) {
    const double shown = value / divisor;
    if (std::fabs(shown - std::round(shown)) > 1e-6) return "";
    return label(shown, 1);
}

void legend(cairo_t* cr, const std::string& text, double x, double y, double width, uint32_t rgb);

uint32_t band_colour(Band b) {
    switch (b) {
        case Band::kWhite:
            return 0xF0F0F0;
        case Band::kGreen:
            return 0x20B040;
        case Band::kYellow:
            return 0xF0C818;
        case Band::kRed:
            return 0xE02020;
    }
    return 0;
}

// A dial's coloured arcs or its red lines from the art table: arcs in a band along the tick ring, under
// the ticks (the white flap arc inside it, as airspeed indicators carry it), red lines over them.
void ranges(cairo_t* cr, const panel::NeedleElement* n, uint32_t face, double px, double py, double reach, bool inward,
            bool lines) {
    const double width = reach >= 40 ? 5 : 3;
    const double band = inward ? reach - width / 2 - 0.5 : reach + width / 2 + 0.5;
    for (const Range& r : range_table()) {
        if (r.face != face || r.token != n->source.id || (r.from == r.to) != lines) continue;
        colour(cr, band_colour(r.band));
        if (r.from == r.to) {
            const double a = angle_at(n, px, py, r.from), sx = std::sin(a), sy = -std::cos(a);
            const double from = band - width / 2 - (inward ? 3 : 1), to = band + width / 2 + (inward ? 1 : 4);
            cairo_set_line_width(cr, reach >= 40 ? 3.0 : 2.0);
            cairo_move_to(cr, px + sx * from, py + sy * from);
            cairo_line_to(cr, px + sx * to, py + sy * to);
            cairo_stroke(cr);
            continue;
        }
        const double radius = r.band == Band::kWhite && !inward ? band - width - 1 : band;
        cairo_set_line_width(cr, width);
        constexpr int kSteps = 48;
        for (int k = 0; k <= kSteps; ++k) {
            const double a = angle_at(n, px, py, r.from + (r.to - r.from) * k / kSteps);
            const double x = px + std::sin(a) * radius, y = py - std::cos(a) * radius;
            if (k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_stroke(cr);
    }
}

// A face disc in a shaded bezel, lit from the top left, as a round instrument's case shows it.
void face_disc(cairo_t* cr, double x, double y, double radius, uint32_t rgb) {
    cairo_pattern_t* rim = cairo_pattern_create_linear(x - radius, y - radius, x + radius, y + radius);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.50, 0.51, 0.53);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.10, 0.10, 0.11);
    cairo_set_source(cr, rim);
    cairo_arc(cr, x, y, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    colour(cr, rgb);
    cairo_arc(cr, x, y, radius - std::clamp(radius * 0.05, 1.5, 4.0), 0, 2 * kPi);
    cairo_fill(cr);
}

// A dial for each needle pivot of the gauge: a face, range markings, ticks and labels where each table
// at that pivot puts its values (a dial may carry two scales), minor ticks between, and the family's own
// marks. Labels that would land on one another (the two ends of a scale that meet) are printed once.
void dials(cairo_t* cr, const Gauge& g, const Style& s) {
    const std::vector<Disc> discs = discs_of(g);
    const Scale scale = scale_of(g.header->name);
    // A dial whose rim would run off the background (a small gauge's arc) gets a face as large as the
    // background instead, and its ticks turn inward so none is cut at the edge. Faces first: two such
    // dials share one background.
    auto fits = [&](const Disc& d) {
        return d.x - d.radius >= 0 && d.y - d.radius >= 0 && d.x + d.radius <= g.w && d.y + d.radius <= g.h;
    };
    for (const Disc& d : discs) {
        if (fits(d)) {
            face_disc(cr, d.x, d.y, d.radius, s.face);
        } else {
            colour(cr, s.face);
            rounded(cr, 1, 1, g.w - 2, g.h - 2, 3);
            cairo_fill(cr);
        }
    }
    const uint32_t face_id = g.chain.empty() ? 0 : g.chain[0]->resource_id;
    for (const Disc& d : discs) {
        struct Printed {
            double x, y, w, h;
            std::string text;
        };
        std::vector<Printed> printed;
        for (const panel::ElementHeader* e : g.chain) {
            if (e->type != panel::kNeedle || e->position.x + 0.5 != d.x || e->position.y + 0.5 != d.y) continue;
            const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
            if (n->table == nullptr || n->table_count < 2) continue;
            // A painted pointer (a reference pointer, a bug) marks a value on the dial's own scale, and a
            // turning card carries its own figures.
            if (const Art* a = art_of(e->resource_id); a != nullptr && (a->colour != 0 || a->role == Role::kCard))
                continue;
            const double px = d.x, py = d.y, reach = d.reach;
            const bool inward = !fits(d);
            double largest = 0;
            for (uint32_t k = 0; k < n->table_count; ++k) largest = std::max(largest, std::fabs(n->table[k].value));
            const double divisor = scale.divisor > 0 ? scale.divisor : largest >= 500.0 ? 100.0 : 1.0;
            // A face larger than its scale (a main instrument filling its case) has its numbers outside
            // the ticks, between them and the rim.
            const bool outside = !inward && d.radius - reach >= 17;
            const double text_size =
                outside ? std::clamp((d.radius - reach - 9) * 0.6, 7.0, 9.5) : std::clamp(reach / 7.5, 8.0, 16.0);
            ranges(cr, n, face_id, px, py, reach, inward, false);
            auto tick = [&](double angle, double length, double width) {
                const double sx = std::sin(angle), sy = -std::cos(angle);
                colour(cr, s.marks);
                cairo_set_line_width(cr, width);
                const double from = inward ? reach - length : reach + 1;
                cairo_move_to(cr, px + sx * from, py + sy * from);
                cairo_line_to(cr, px + sx * (from + length), py + sy * (from + length));
                cairo_stroke(cr);
            };
            auto text = [&](double angle, const std::string& t) {
                if (t.empty()) return;
                const double r = inward    ? reach - 8 - text_size * 0.7
                                 : outside ? (reach + 9 + d.radius - 2) / 2
                                           : reach - 4 - text_size * 0.75;
                const double x = px + std::sin(angle) * r, y = py - std::cos(angle) * r;
                cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, text_size);
                cairo_text_extents_t ext;
                cairo_text_extents(cr, t.c_str(), &ext);
                const double w = ext.width + 2, h = ext.height + 2;
                // Inside the background, or not at all: a label cut at the edge reads wrong.
                if (x - w / 2 < 0 || y - h / 2 < 0 || x + w / 2 > g.w || y + h / 2 > g.h) return;
                for (const Printed& o : printed) {
                    if (std::fabs(x - o.x) * 2 < w + o.w && std::fabs(y - o.y) * 2 < h + o.h) return;
                    if (o.text == t && std::hypot(x - o.x, y - o.y) < 3 * text_size) return;
                }
                printed.push_back({x, y, w, h, t});
                colour(cr, s.marks);
                centred_text(cr, t, x, y, text_size);
            };
            if (!scale.marks_only) {
                const std::vector<double> values = scale_values(n, divisor);
                for (std::size_t k = 0; k < values.size(); ++k) {
                    const double v = values[k];
                    tick(angle_at(n, px, py, v), 7, 2.0);
                    if (k + 1 < values.size())
                        for (int m = 1; m <= scale.minor; ++m)
                            tick(angle_at(n, px, py, v + (values[k + 1] - v) * m / (scale.minor + 1)), 4, 1.0);
                    const Mark* mark = nullptr;
                    for (const Mark& mk : scale.marks)
                        if (std::fabs(mk.value - v) < 1e-9) mark = &mk;
                    // A small dial prints its two ends only; the rest would crowd the needle.
                    const bool end = k == 0 || k + 1 == values.size();
                    const bool printed_here = end || (reach >= 32 && !scale.ends_only);
                    if (mark != nullptr)
                        text(angle_at(n, px, py, v), mark->text);
                    else if (printed_here)
                        text(angle_at(n, px, py, v), scale_label(scale.magnitude ? std::fabs(v) : v, divisor));
                }
            } else {
                for (const Mark& mk : scale.marks) {
                    const double angle = angle_at(n, px, py, mk.value);
                    for (double a : {angle, angle + kPi}) {
                        const bool opposite = a != angle;
                        if (mk.side == Side::kTable && opposite) continue;
                        if (mk.side == Side::kOpposite && !opposite) continue;
                        tick(a, 7, 2.5);
                        text(a, mk.text);
                    }
                }
            }
            ranges(cr, n, face_id, px, py, reach, inward, true);
        }
        if (scale.legend != nullptr && fits(d))
            legend(cr, scale.legend, d.x, d.y + d.reach * scale.legend_y, d.reach, s.marks);
    }
}

// A knob seen from the front: a dark body with grip ridges round its rim and a white pointer mark, so a
// turn of it reads at a glance. `angle` is the pointer's, clockwise from straight up.
void knob_body(cairo_t* cr, double cx, double cy, double r, double angle) {
    colour(cr, 0x1E1F21);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill_preserve(cr);
    colour(cr, 0x7A7C80);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (r >= 7) {
        colour(cr, 0x55575B);
        cairo_set_line_width(cr, 1.2);
        const int ridges = r >= 14 ? 24 : 16;
        for (int k = 0; k < ridges; ++k) {
            const double a = k * 2 * kPi / ridges;
            cairo_move_to(cr, cx + std::sin(a) * (r - std::min(4.0, r / 3)),
                          cy - std::cos(a) * (r - std::min(4.0, r / 3)));
            cairo_line_to(cr, cx + std::sin(a) * (r - 1.2), cy - std::cos(a) * (r - 1.2));
            cairo_stroke(cr);
        }
        // The cap inside the grip, a shade lighter.
        colour(cr, 0x2C2D30);
        cairo_arc(cr, cx, cy, r - std::min(4.0, r / 3) - 0.5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    colour(cr, 0xF0F0F0);
    cairo_set_line_width(cr, std::clamp(r / 6, 1.2, 2.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + std::sin(angle) * r * 0.25, cy - std::cos(angle) * r * 0.25);
    cairo_line_to(cr, cx + std::sin(angle) * (r - 1.5), cy - std::cos(angle) * (r - 1.5));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A legend in small capitals, shrunk until it fits `width`.
void legend(cairo_t* cr, const std::string& text, double x, double y, double width, uint32_t rgb) {
    if (text.empty()) return;
    double size = 9;
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (; size > 6; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t t;
        cairo_text_extents(cr, text.c_str(), &t);
        if (t.x_advance <= width) break;
    }
    colour(cr, rgb);
    centred_text(cr, text, x, y, size);
}

// Controls the face shows where the records put a mouse box: a knob, or a button cap with its legend.
// Clicks on a dial itself draw nothing; knobs keep clear of the dial. A box that holds a picture of its
// own (a switch, a selector, a wheel) gets its legend beside it, where there is room.
void controls(cairo_t* cr, const Gauge& g, const Style& s) {
    const std::vector<Disc> discs = discs_of(g);
    struct Control {
        Box box;
        bool knob;
        std::string tip;
    };
    std::vector<Control> unique;
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        const Box& b = g.areas[i];
        if (b.w * b.h * 3 >= g.w * g.h) continue;  // the whole dial, not a control
        bool seen = false;
        for (Control& u : unique)
            if (u.box.x == b.x && u.box.y == b.y && u.box.w == b.w && u.box.h == b.h) {
                seen = true;
                u.knob |= g.cursors[i] == kKnobCursor;
                if (u.tip.empty()) u.tip = g.tips[i];
            }
        if (!seen) unique.push_back({b, g.cursors[i] == kKnobCursor, g.tips[i]});
    }
    // Boxes nested in another (the inner knob of a concentric pair) draw after the outer one.
    std::stable_sort(unique.begin(), unique.end(),
                     [](const Control& a, const Control& b) { return a.box.w * a.box.h > b.box.w * b.box.h; });
    auto inside = [](const Box& b, double x, double y) {
        return x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h;
    };
    for (const Control& c : unique) {
        const Box& b = c.box;
        const std::string text = control_label(c.tip.c_str());
        const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
        bool on_dial = false;
        for (const Disc& d : discs) on_dial |= std::hypot(cx - d.x, cy - d.y) < d.radius;
        if (on_dial) continue;
        // A picture of its own: anything but a plain lamp, which sits on the cap as its indicator.
        bool has_picture = false, has_lamp = false;
        double digit_bottom = -1;  // a code or frequency digit in the box: its knob goes below it
        for (std::size_t k = 1; k < g.chain.size(); ++k) {
            const panel::ElementHeader* e = g.chain[k];
            if (e->resource_id == panel::kNoImage || (e->position.x == 0 && e->position.y == 0)) continue;
            if (!inside(b, e->position.x, e->position.y)) continue;
            const Art* art = art_of(e->resource_id);
            if (art != nullptr && art->role == Role::kDigit)
                digit_bottom = std::max(digit_bottom, e->position.y + digit_height(g, e));
            // A lamp by the art table's word; only a picture the table does not know is judged by its look.
            const bool lamp = e->type == panel::kIcon &&
                              (art != nullptr ? art->role == Role::kLamp
                                              : reinterpret_cast<const panel::IconElement*>(e)->image_count <= 1 &&
                                                    (e->image_flags & 0x1) != 0);
            if ((e->type == panel::kIcon && !lamp) || e->type == panel::kSlider) has_picture = true;
            has_lamp |= lamp;
        }
        if (digit_bottom >= 0 && b.y + b.h - digit_bottom >= 18) {
            const double room = std::min(double(b.y + b.h), g.h - 4.0) - digit_bottom;
            const double r = std::min({b.w / 2.0 - 2, room / 2 - 3, 13.0});
            if (r >= 6) knob_body(cr, cx, digit_bottom + 4 + r, r, 0);
            continue;
        }
        if (has_picture) {
            // The legend just below the box, if it fits on the plate and clear of every other box.
            const double y = b.y + b.h + 6;
            bool clear = y + 4 <= g.h;
            for (const Control& o : unique)
                if (&o != &c && o.box.x < b.x + b.w && b.x < o.box.x + o.box.w && o.box.y < y + 5 &&
                    y - 5 < o.box.y + o.box.h)
                    clear = false;
            if (clear) legend(cr, text, cx, y, std::max(b.w + 10.0, 30.0), s.marks);
            continue;
        }
        if (c.knob) {
            double r = std::min(b.w, b.h) / 2.0 - 1;
            for (const Disc& d : discs) r = std::min(r, std::hypot(cx - d.x, cy - d.y) - d.radius - 2);
            // Knobs whose boxes overlap (the four corners of a frequency knob pair) share the room.
            for (const Control& o : unique) {
                const double ox = o.box.x + o.box.w / 2.0, oy = o.box.y + o.box.h / 2.0;
                if (&o == &c || !o.knob || std::hypot(ox - cx, oy - cy) < 1) continue;
                if (o.box.x < b.x + b.w && b.x < o.box.x + o.box.w && o.box.y < b.y + b.h && b.y < o.box.y + o.box.h)
                    r = std::min(r, std::hypot(ox - cx, oy - cy) / 2 - 1);
            }
            r = std::max(r, 5.0);
            knob_body(cr, cx, cy, r, 0);
            const double y = cy + r + 6;
            if (y + 4 <= g.h && !text.empty()) legend(cr, text, cx, y, 2.5 * r, s.marks);
        } else {
            // A cap starts below the annunciator windows across its top.
            Box k = b;
            for (const Box& w : windows_of(g))
                if (w.x < b.x + b.w && b.x < w.x + w.w && w.y < b.y + b.h / 3 && w.y + w.h + 3 < b.y + b.h - 16) {
                    k.h -= w.y + w.h + 3 - k.y;
                    k.y = w.y + w.h + 3;
                }
            rounded(cr, k.x + 1.5, k.y + 1.5, k.w - 3, k.h - 3, 3);
            colour(cr, s.bezel ? 0x3A3C40 : 0x5E6166);
            cairo_fill_preserve(cr);
            colour(cr, 0x8A8C90);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // A lighter top edge, so the cap stands proud of the plate.
            colour(cr, 0xA8AAAE);
            cairo_move_to(cr, k.x + 4, k.y + 2);
            cairo_line_to(cr, k.x + k.w - 4, k.y + 2);
            cairo_stroke(cr);
            // Tall caps carry an indicator at the top; the legend goes below it.
            const double y = k.h > 2 * k.w                 ? k.y + k.h * 0.62
                             : has_lamp || k.h > 1.5 * k.w ? k.y + k.h * 0.75
                                                           : k.y + k.h / 2.0;
            legend(cr, text, cx, y, b.w - 4, 0xE8E8E8);
        }
    }
}

// A radio's display (a string failing with the radios) sits in a window even when drawn transparent.
bool radio_display(const panel::ElementHeader* e) {
    for (const panel::FailureEntry* f = e->failures; f != nullptr && f->key != 0; ++f)
        if (f->key == 21) return true;
    return false;
}

// The windows behind the readouts that need one (an opaque string, and a digital one: its segments read
// on black only), windows that touch merged into one, as a radio's display shows its annunciators
// inside one glass.
std::vector<Box> windows_of(const Gauge& g) {
    std::vector<Box> out;
    for (const panel::ElementHeader* e : g.chain) {
        if (e->type != panel::kString) continue;
        const auto* t = reinterpret_cast<const panel::StringElement*>(e);
        const bool digital = std::strncmp(t->font, "QUARTZ", sizeof t->font) == 0;
        if ((e->image_flags & 0x1) != 0 && !digital && !radio_display(e)) continue;
        out.push_back({e->position.x, e->position.y, t->box.x, t->box.y});
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < out.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < out.size() && !merged; ++j) {
                const Box a = out[i], b = out[j];
                if (a.x > b.x + b.w + 4 || b.x > a.x + a.w + 4 || a.y > b.y + b.h + 4 || b.y > a.y + a.h + 4) continue;
                const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
                out[i] = {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
    }
    return out;
}

void readout_windows(cairo_t* cr, const Gauge& g) {
    for (const Box& w : windows_of(g)) {
        rounded(cr, w.x - 2.5, w.y - 2.5, w.w + 5, w.h + 5, 2);
        colour(cr, 0x55585D);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, w.x - 1, w.y - 1, w.w + 2, w.h + 2);
        colour(cr, 0x080808);  // the black of the readouts' own background
        cairo_fill(cr);
    }
}

// An avionics plate: a dark bezel with a lit upper edge and a shadowed lower one, and the screws.
void bezel(cairo_t* cr, int w, int h, const Style& s) {
    colour(cr, 0x161719);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    rounded(cr, 2, 2, w - 4, h - 4, 4);
    colour(cr, s.plate);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    colour(cr, 0x4A4D52);
    cairo_move_to(cr, 5, 2.5);
    cairo_line_to(cr, w - 5, 2.5);
    cairo_stroke(cr);
    colour(cr, 0x101112);
    cairo_move_to(cr, 5, h - 2.5);
    cairo_line_to(cr, w - 5, h - 2.5);
    cairo_stroke(cr);
    if (w < 80 || h < 40) return;
    for (double x : {7.0, w - 7.0})
        for (double y : {7.0, h - 7.0}) {
            colour(cr, 0x505358);
            cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
            cairo_fill(cr);
            colour(cr, 0x1A1B1D);
            cairo_set_line_width(cr, 0.8);
            cairo_move_to(cr, x - 1.6, y);
            cairo_line_to(cr, x + 1.6, y);
            cairo_stroke(cr);
        }
}

void card_case(cairo_t* cr, const Gauge& g, const Style& s);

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
    if (s.bezel && full) {
        bezel(cr, p.w, p.h, s);
    } else {
        if (p.transparent) {
            rounded(cr, 0, 0, p.w, p.h, std::min(p.w, p.h) / 8.0);
        } else {
            cairo_rectangle(cr, 0, 0, p.w, p.h);
        }
        colour(cr, s.plate);
        cairo_fill(cr);
    }
    if (g == nullptr || !full) return;
    card_case(cr, *g, s);
    dials(cr, *g, s);
    controls(cr, *g, s);
    readout_windows(cr, *g);  // over the caps: an annunciator window in a button shows through it
    if (const Scale scale = scale_of(p.gauge->name); scale.legend != nullptr && discs_of(*g).empty()) {
        // A digital indicator: its legend on the plate left of the window.
        colour(cr, s.marks);
        centred_text(cr, scale.legend, p.w * 0.22, p.h * 0.5, std::clamp(p.h / 4.0, 8.0, 14.0));
    }
    if (g->placeholder || g->chain.size() == 1) {
        colour(cr, s.marks);
        centred_text(cr, p.gauge->name, p.w / 2.0, p.h / 2.0, std::clamp(p.w / 10.0, 7.0, 14.0));
    }
}

// A card that turns by its value (a heading indicator's) sits in a dial face as large as the case, the
// index marks every 45 degrees round it, as the airspeed indicator's face fills its case.
void card_case(cairo_t* cr, const Gauge& g, const Style& s) {
    for (const panel::ElementHeader* e : g.chain) {
        const Art* a = art_of(e->resource_id);
        const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
        if (e->type != panel::kNeedle || a == nullptr || a->role != Role::kCard || n->table != nullptr) continue;
        const double cx = e->position.x + 0.5, cy = e->position.y + 0.5;
        const double radius = std::min({cx, cy, g.w - cx, g.h - cy}) * 0.98;
        face_disc(cr, cx, cy, radius, s.face == 0 ? 0x141414 : s.face);
        const double card = e->pivot.x;
        for (int k = 0; k < 8; ++k) {
            const double t = k * kPi / 4, sx = std::sin(t), sy = -std::cos(t);
            colour(cr, k == 0 ? 0xF08020 : 0xF0F0F0);
            cairo_save(cr);
            cairo_translate(cr, cx + sx * (card + 2), cy + sy * (card + 2));
            cairo_rotate(cr, t);
            const double size = k % 2 == 0 ? 6 : 4;
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, -size, -size * 1.6);
            cairo_line_to(cr, size, -size * 1.6);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        return;
    }
}

// A needle pointing right from its pivot, to the length and in the shape the family's table gives.
void needle(cairo_t* cr, const Picture& p, const Style& s) {
    const HandLook look = hand_of(p.id);
    const double py = p.pivot_y + 0.5, px = p.pivot_x + 0.5;
    const double reach = p.w - px;
    const double tip = px + reach * look.length;
    colour(cr, look.colour != 0 ? look.colour : s.needle);
    switch (look.hand) {
        case Hand::kBug: {
            // Only the rim: a notched block straddling the tip.
            const double half = std::clamp(double(p.pivot_y), 2.0, 7.0), depth = std::min(10.0, reach / 3);
            cairo_move_to(cr, p.w - depth, py - half);
            cairo_line_to(cr, p.w, py - half);
            cairo_line_to(cr, p.w, py + half);
            cairo_line_to(cr, p.w - depth, py + half);
            cairo_line_to(cr, p.w - depth + 3, py);
            cairo_close_path(cr);
            cairo_fill(cr);
            return;
        }
        case Hand::kWings: {
            // The aircraft seen from behind: wings across the picture, a fin above the pivot.
            const double half = std::min(2.0, py);
            cairo_rectangle(cr, 0.5, py - half, p.w - 1.0, 2 * half);
            cairo_fill(cr);
            cairo_arc(cr, px, py, std::min(5.0, py), 0, 2 * kPi);
            cairo_fill(cr);
            cairo_rectangle(cr, px - 1.5, std::max(0.5, py - 11), 3, std::min(11.0, py));
            cairo_fill(cr);
            return;
        }
        case Hand::kBlade:
        case Hand::kPointer:
            break;
    }
    const double half = std::min(2.5 * look.width, std::max(1.0, py - 0.5));
    const double tail = std::min(double(p.pivot_x), std::max(6.0, reach * 0.2));
    if (tail > 0) {
        cairo_set_line_width(cr, std::max(1.0, half));
        cairo_move_to(cr, px - tail, py);
        cairo_line_to(cr, px, py);
        cairo_stroke(cr);
    }
    // A blunt tip, so the last pixel of the needle shows at full brightness.
    const double end = std::min(tip, double(p.w));
    const double blunt = std::max(0.6, std::min(1.0, half / 2));
    cairo_move_to(cr, px, py - half);
    cairo_line_to(cr, end, py - blunt);
    cairo_line_to(cr, end, py + blunt);
    cairo_line_to(cr, px, py + half);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (look.hand == Hand::kPointer) {
        const double h = std::min(6.0, std::max(2.0, py - 0.5));
        cairo_move_to(cr, p.w - 12, py - h);
        cairo_line_to(cr, p.w, py);
        cairo_line_to(cr, p.w - 12, py + h);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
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

// A compass or course card: a ring open in the middle, so the flags and the aircraft beneath and the
// needle above show through. A hand without a table is drawn at its zero (north up); one turned by a
// table is drawn pointing right, so its north lies at 3 o'clock.
void card(cairo_t* cr, const Picture& p, const Style& s) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(cx, cy) - 0.5;
    const bool table =
        p.element->type == panel::kNeedle && reinterpret_cast<const panel::NeedleElement*>(p.element)->table != nullptr;
    if (table) {
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, kPi / 2);
        cairo_translate(cr, -cx, -cy);
    }
    const double band = std::clamp(r * 0.36, 10.0, 28.0);
    colour(cr, s.face == 0 ? 0x141414 : s.face);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, r - band, 2 * kPi, 0);
    cairo_fill(cr);
    // The north index, in a colour no other mark uses.
    colour(cr, kNorthIndex);
    cairo_move_to(cr, cx, cy - r + 1);
    cairo_line_to(cr, cx - 4, cy - r + 7);
    cairo_line_to(cr, cx + 4, cy - r + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
    static const char* kPoints[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int d = 0; d < 360; d += 5) {
        const double a = d * kPi / 180, sx = std::sin(a), sy = -std::cos(a);
        const double len = d % 30 == 0 ? 8 : d % 10 == 0 ? 6 : 3;
        colour(cr, s.marks);
        if (d != 0) {  // the north index stands there
            cairo_set_line_width(cr, d % 30 == 0 ? 1.6 : 1.0);
            cairo_move_to(cr, cx + sx * r, cy + sy * r);
            cairo_line_to(cr, cx + sx * (r - len), cy + sy * (r - len));
            cairo_stroke(cr);
        }
        if (d % 30 == 0 && r > 30) {
            cairo_save(cr);
            cairo_translate(cr, cx + sx * (r - band * 0.55), cy + sy * (r - band * 0.55));
            cairo_rotate(cr, a);
            centred_text(cr, kPoints[d / 30], 0, 0, std::min(d % 90 == 0 ? 11.0 : 9.0, band * 0.6));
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

// A lamp: lit in its art table colour unless the table calls the image dark or unlit. A lamp the
// size of a button cap is the cap's indicator: a lens across its top, the rest left to the cap beneath.
void lamp(cairo_t* cr, const Picture& p) {
    const Art* art = art_of(p.id);
    const std::string shows = art != nullptr ? art->shows : "";
    const bool lit = shows.find("dark") == std::string::npos && shows.find("unlit") == std::string::npos;
    const uint32_t lens = !lit ? 0x34302A : art != nullptr && art->colour != 0 ? art->colour : 0xF0A020;
    if (p.frames == 2 && std::abs(p.w - p.h) <= 2) {
        cairo_arc(cr, p.w / 2.0, p.h / 2.0, std::min(p.w, p.h) / 2.0 - 2, 0, 2 * kPi);  // a round lens
    } else if (p.transparent && p.w >= 12 && p.h > 2 * p.w) {
        rounded(cr, 2.5, 2.5, p.w - 5, std::min(8.0, p.h / 6.0), 1.5);
    } else {
        rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 2);
    }
    colour(cr, lens);
    cairo_fill_preserve(cr);
    colour(cr, 0x202020);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// An instrument cover: a cap over the dial only, so the knobs round it stay in view.
void cover(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(p.w, p.h) * 0.42;
    if (const Gauge* g = gauge_of(p, gauges)) {
        const std::vector<Disc> discs = discs_of(*g);
        if (!discs.empty()) std::tie(cx, cy, r) = std::tuple(discs[0].x, discs[0].y, discs[0].reach + 4);
        // Clear of every knob box: a knob's corner nearest the centre bounds the cap.
        for (std::size_t i = 0; i < g->areas.size(); ++i) {
            const Box& b = g->areas[i];
            if (g->cursors[i] != kKnobCursor) continue;
            const double nx = std::clamp(cx, double(b.x), double(b.x + b.w));
            const double ny = std::clamp(cy, double(b.y), double(b.y + b.h));
            const double d = std::hypot(nx - cx, ny - cy);
            if (d > 20) r = std::min(r, d - 1);
        }
    }
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, r / 6, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.36, 0.37, 0.39);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.16, 0.17, 0.18);
    cairo_set_source(cr, shade);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    colour(cr, 0x0E0E0E);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
    cairo_stroke(cr);
    colour(cr, 0xC8C8C8);
    centred_text(cr, "COVER", cx, cy, std::clamp(r / 4.5, 7.0, 14.0));
}

// A fixed bezel over an instrument: a shaded rim round a see-through opening (pure black).
void bezel(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(cx, cy);
    const double rim = std::clamp(r * 0.1, 3.0, 9.0);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, p.w, p.h);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.42, 0.43, 0.45);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.13, 0.14, 0.15);
    cairo_set_source(cr, shade);
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, r - rim, 2 * kPi, 0);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    for (const auto& [sx, sy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {  // mounting screws
        const double x = cx + sx * (r - rim / 2) * 0.7071, y = cy + sy * (r - rim / 2) * 0.7071;
        colour(cr, 0x2A2A2A);
        cairo_arc(cr, x, y, rim * 0.3, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// The window a row of frequency drums turns in: a black recess with a decimal point in the widest gap of
// the row, and the fixed leading 1 where the face carries it.
void drum_window(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    colour(cr, 0x6A6D72);
    rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 2);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    colour(cr, 0x0C0C0C);
    cairo_rectangle(cr, 1, 1, p.w - 2, p.h - 2);
    cairo_fill(cr);
    const Gauge* g = gauge_of(p, gauges);
    if (g == nullptr) return;
    std::vector<int> xs;
    int first = p.w;
    double height = p.h - 2, bottom = p.h - 1, cell = p.w;
    for (const panel::ElementHeader* e : g->chain) {
        const Art* a = art_of(e->resource_id);
        const int dx = e->position.x - p.element->position.x, dy = e->position.y - p.element->position.y;
        if (e->type != panel::kIcon || a == nullptr || a->role != Role::kDigit || dx < 0 || dx > p.w) continue;
        if (std::abs(dy) > 8) continue;
        xs.push_back(dx);
        first = std::min(first, dx);
        height = digit_size(*g, e).h;
        cell = std::min(cell, double(digit_size(*g, e).w));
        bottom = std::min(double(p.h - 1), dy + height);
    }
    std::sort(xs.begin(), xs.end());
    int gap_at = -1, widest = 0;
    for (std::size_t k = 1; k < xs.size(); ++k)
        if (xs[k] - xs[k - 1] > widest + 1) {
            widest = xs[k] - xs[k - 1];
            gap_at = xs[k];
        }
    colour(cr, 0xE8E8E8);
    if (gap_at > 0 && widest > cell) {
        cairo_arc(cr, gap_at - 1.5, bottom - 2.5, 1.3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    const Art* art = art_of(p.id);
    if (art != nullptr && std::strstr(art->shows, "leading 1") != nullptr && first >= 6)
        centred_text(cr, "1", first / 2.0 + 0.5, bottom - height / 2.0, std::min(first * 1.8, height * 0.75));
}

// One digit of a wheel in its window: image i shows the digit i.
void digit(cairo_t* cr, const Picture& p) {
    const bool lit = p.element != nullptr && (p.element->image_flags & 0x4) != 0;
    colour(cr, 0x0C0C0C);
    cairo_rectangle(cr, 0, 0, p.w, p.h);
    cairo_fill(cr);
    colour(cr, lit ? 0xF0B040 : 0xE8E8E8);
    centred_text(cr, std::to_string(p.frame % 10), p.w / 2.0, p.h / 2.0, std::min(p.w * 1.45, p.h * 0.78));
}

// A switch lever or selector pointer for position `frame` of `frames`, swept from left to right.
void positions(cairo_t* cr, const Picture& p, const Style& s) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = std::min(cx, cy) - 1;
    if (p.role == Role::kKnob) {
        knob_body(cr, cx, cy, r, p.frame * kPi / 4);
        return;
    }
    if (p.role == Role::kSelector) {
        knob_body(cr, cx, cy, r, -2 * kPi / 3 + (4 * kPi / 3) * p.frame / std::max(1, p.frames - 1));
        return;
    }
    colour(cr, 0x1A1A1A);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    double angle;
    if (p.role == Role::kSwitch) {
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
        // The drum's edges, so its digits read as a counter rather than scale labels.
        colour(cr, 0x2A2A2A);
        cairo_rectangle(cr, 0, 0, p.w, p.h);
        cairo_fill(cr);
        colour(cr, 0x8A8A8A);
        cairo_set_line_width(cr, 1);
        if (p.strip_y) {
            cairo_move_to(cr, 0.5, 0);
            cairo_line_to(cr, 0.5, p.h);
            cairo_move_to(cr, p.w - 0.5, 0);
            cairo_line_to(cr, p.w - 0.5, p.h);
        } else {
            cairo_move_to(cr, 0, 0.5);
            cairo_line_to(cr, p.w, 0.5);
            cairo_move_to(cr, 0, p.h - 0.5);
            cairo_line_to(cr, p.w, p.h - 0.5);
        }
        cairo_stroke(cr);
        colour(cr, s.marks);
        const bool vertical = p.strip_y;
        const double cell = (vertical ? p.h : p.w) / 11.0;
        // Cell k is the window at k tenths of the range: a drum whose range runs from 10 down to 0 holds
        // its digits downwards from the top.
        const auto* m = reinterpret_cast<const panel::MovingElement*>(p.element);
        const double start = vertical ? m->y_start : m->x_start, end = vertical ? m->y_end : m->x_end;
        for (int k = 0; k <= 10; ++k) {
            const double c = cell * k + cell / 2;
            const int value = static_cast<int>(std::lround(start + (end - start) * k / 10.0));
            centred_text(cr, std::to_string(((value % 10) + 10) % 10), vertical ? p.w / 2.0 : c,
                         vertical ? c : p.h / 2.0, std::min(cell, double(vertical ? p.w : p.h)) * 0.8);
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
    if (draw_radio(cr, p, gauges) || draw_control(cr, p, gauges)) {
        cairo_destroy(cr);
        std::vector<uint8_t> dib = to_dib(surface, p.transparent);
        cairo_surface_destroy(surface);
        return dib;
    }
    switch (p.role) {
        case Role::kFace:
            face(cr, p, gauges, true);
            break;
        case Role::kPlate: {
            if (const Art* a = art_of(p.id); a != nullptr && std::strstr(a->shows, "drum window") != nullptr) {
                drum_window(cr, p, gauges);
                break;
            }
            Picture inner = p;
            face(cr, inner, gauges, p.w >= 40 && p.element->position.x == 0 && p.element->position.y == 0);
            break;
        }
        case Role::kToggle:
        case Role::kPushPull:
        case Role::kValve:
        case Role::kDoor: {
            face(cr, p, gauges, false);
            colour(cr, 0x6A6D72);
            cairo_arc(cr, p.w / 2.0, p.h / 2.0, std::min(p.w, p.h) * 0.42, 0, 2 * kPi);
            cairo_fill(cr);
            colour(cr, 0xD8D8D8);
            centred_text(cr, "COVER", p.w / 2.0, p.h / 2.0, std::clamp(p.w / 8.0, 7.0, 16.0));
            break;
        }
        case Role::kCover:
            cover(cr, p, gauges);
            break;
        case Role::kBezel:
            bezel(cr, p);
            break;
        case Role::kSpot:
            break;
        case Role::kNeedle:
        case Role::kBug:
        case Role::kWings:
            if (p.up) {
                pointer_up(cr, p, s);
            } else {
                needle(cr, p, s);
            }
            break;
        case Role::kCard:
        case Role::kRing:
            card(cr, p, s);
            break;
        case Role::kHorizon:
            horizon(cr, p);
            break;
        case Role::kFlag:
            lamp(cr, p);
            break;
        case Role::kLamp:
        case Role::kButton:
            if (p.frames > 2) {
                positions(cr, p, s);
            } else {
                lamp(cr, p);
            }
            break;
        case Role::kDigit:
            digit(cr, p);
            break;
        case Role::kLever:
            if (p.frames == 1 && p.element->position.x == 0 && p.element->position.y == 0) {
                face(cr, p, gauges, false);
                break;
            }
            positions(cr, p, s);
            break;
        case Role::kSwitch:
        case Role::kSelector:
        case Role::kKnob:
        case Role::kWheel:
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
        case Role::kBall:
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
