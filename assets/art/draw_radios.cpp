#include "assets/art/draw_radios.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "assets/art/paint.h"
#include "assets/art/table.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;
using paint::colour;
using paint::kSans;
using paint::rounded;

// Text centred on (x, y), shrunk until it fits `width`.
void text(cairo_t* cr, const std::string& t, double x, double y, double size, uint32_t c, double width = 1e9,
          bool bold = true) {
    paint::fitted_text(cr, t, x, y, size, c, width, bold, 5);
}

constexpr uint32_t kPlate = 0x26282B;     // the radios' black-grey front
constexpr uint32_t kEngraved = 0xE4E4E4;  // white legends
constexpr uint32_t kDim = 0x9A9CA0;       // small print
constexpr uint32_t kCap = 0x222326;       // button caps, dark enough that a lit legend is their brightest part
constexpr uint32_t kGlass = 0x080808;     // a display window, the black the readouts draw on
constexpr double kKmaCapH = 30;           // the audio panel's button caps, at the top of their tall boxes

// ---- primitives ----

double cx_of(const Box& b) { return b.x + b.w / 2.0; }
double cy_of(const Box& b) { return b.y + b.h / 2.0; }

// ---- what the records say ----

const Gauge* gauge_of(const Picture& p, const std::vector<Gauge>& gauges) {
    for (const Gauge& g : gauges)
        if (g.header == p.gauge) return &g;
    return nullptr;
}

// The first mouse box whose tooltip holds `tip`; an empty box if none does.
Box box_of(const Gauge& g, std::string_view tip) {
    for (std::size_t i = 0; i < g.areas.size(); ++i)
        if (g.tips[i].find(tip) != std::string::npos) return g.areas[i];
    return {};
}

// Where the gauge places picture `id`, and how large the art table draws it.
Box placed(const Gauge& g, uint32_t id) {
    for (const panel::ElementHeader* e : g.chain)
        if (e->resource_id == id) {
            const Art* a = art_of(id);
            return {e->position.x, e->position.y, a != nullptr ? a->w : 0, a != nullptr ? a->h : 0};
        }
    return {};
}

std::vector<Box> strings_of(const Gauge& g) {
    std::vector<Box> out;
    for (const panel::ElementHeader* e : g.chain)
        if (e->type == panel::kString) {
            const auto* s = reinterpret_cast<const panel::StringElement*>(e);
            out.push_back({e->position.x, e->position.y, s->box.x, s->box.y});
        }
    std::sort(out.begin(), out.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
    return out;
}

// Readouts closer than `gap` share one display glass.
std::vector<Box> glasses_of(const Gauge& g, int gap) {
    std::vector<Box> out;
    for (const Box& s : strings_of(g)) {
        bool joined = false;
        for (Box& o : out)
            if (s.x <= o.x + o.w + gap && o.x <= s.x + s.w + gap && s.y <= o.y + o.h + gap && o.y <= s.y + s.h + gap) {
                const int x = std::min(o.x, s.x), y = std::min(o.y, s.y);
                o = {x, y, std::max(o.x + o.w, s.x + s.w) - x, std::max(o.y + o.h, s.y + s.h) - y};
                joined = true;
                break;
            }
        if (!joined) out.push_back(s);
    }
    return out;
}

// ---- parts ----

// The front: a black-grey plate in a darker frame, lit along its top, with a screw in each corner.
void front(cairo_t* cr, int w, int h) {
    colour(cr, 0x141517);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // Flat, so a picture that redraws part of it (a switch in its other position) matches it exactly.
    rounded(cr, 2, 2, w - 4, h - 4, 4);
    colour(cr, kPlate);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    colour(cr, 0x505358);
    cairo_move_to(cr, 6, 2.5);
    cairo_line_to(cr, w - 6, 2.5);
    cairo_stroke(cr);
    for (double x : {7.0, w - 7.0})
        for (double y : {7.0, h - 7.0}) {
            colour(cr, 0x56595E);
            cairo_arc(cr, x, y, 2.4, 0, 2 * kPi);
            cairo_fill(cr);
            colour(cr, 0x1A1B1D);
            cairo_set_line_width(cr, 0.9);
            cairo_move_to(cr, x - 1.7, y - 0.6);
            cairo_line_to(cr, x + 1.7, y + 0.6);
            cairo_stroke(cr);
        }
}

// A display window: a bevelled recess round black glass, `m` pixels larger than the readouts.
void glass(cairo_t* cr, const Box& b, double m) {
    rounded(cr, b.x - m - 1.5, b.y - m - 1.5, b.w + 2 * m + 3, b.h + 2 * m + 3, 3);
    colour(cr, 0x0E0F10);
    cairo_fill(cr);
    rounded(cr, b.x - m - 1, b.y - m - 1, b.w + 2 * m + 2, b.h + 2 * m + 2, 2.5);
    colour(cr, 0x3C3F44);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m);
    colour(cr, kGlass);
    cairo_fill(cr);
}

// A knob seen from the front: a knurled skirt, a darker cap, a white index at `angle` (clockwise from up).
void knob(cairo_t* cr, double x, double y, double r, double angle, bool index = true) {
    cairo_pattern_t* body = cairo_pattern_create_radial(x - r / 3, y - r / 3, r / 5, x, y, r);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.30, 0.31, 0.33);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.09, 0.09, 0.10);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    colour(cr, 0x0A0A0B);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const int ridges = r >= 20 ? 36 : r >= 12 ? 24 : 16;
    colour(cr, 0x5C5F64);
    cairo_set_line_width(cr, r >= 12 ? 1.2 : 0.9);
    for (int k = 0; k < ridges; ++k) {
        const double a = k * 2 * kPi / ridges;
        const double in = r - std::min(4.5, r * 0.3);
        cairo_move_to(cr, x + std::sin(a) * in, y - std::cos(a) * in);
        cairo_line_to(cr, x + std::sin(a) * (r - 1), y - std::cos(a) * (r - 1));
        cairo_stroke(cr);
    }
    colour(cr, 0x1C1D20);
    cairo_arc(cr, x, y, r - std::min(4.5, r * 0.3) - 0.5, 0, 2 * kPi);
    cairo_fill(cr);
    if (!index) return;
    colour(cr, 0xF4F4F4);
    cairo_set_line_width(cr, std::clamp(r / 7, 1.3, 2.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + std::sin(angle) * r * 0.2, y - std::cos(angle) * r * 0.2);
    cairo_line_to(cr, x + std::sin(angle) * (r - 2), y - std::cos(angle) * (r - 2));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Dual concentric frequency knobs: the large outer one and the small inner one on one shaft.
void dual_knob(cairo_t* cr, double x, double y, double r) {
    colour(cr, 0x0C0C0D);
    cairo_arc(cr, x + 1, y + 2, r + 1, 0, 2 * kPi);  // its shadow on the front
    cairo_fill(cr);
    knob(cr, x, y, r, 0, false);
    colour(cr, 0x060606);  // the gap between the two knobs
    cairo_arc(cr, x, y, r * 0.55 + 2, 0, 2 * kPi);
    cairo_fill(cr);
    knob(cr, x, y, r * 0.55, 0, false);
}

// Legends round a rotary control: each at its angle, `r` from the centre.
void dial_legends(cairo_t* cr, double x, double y, double r, std::initializer_list<std::pair<double, const char*>> at,
                  double size = 7.5) {
    for (const auto& [deg, t] : at) {
        const double a = deg * kDeg;
        text(cr, t, x + std::sin(a) * r, y - std::cos(a) * r, size, kEngraved);
        colour(cr, kDim);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x + std::sin(a) * (r - 9), y - std::cos(a) * (r - 9));
        cairo_line_to(cr, x + std::sin(a) * (r - 6), y - std::cos(a) * (r - 6));
        cairo_stroke(cr);
    }
}

// A push button's cap: raised, its lit upper edge and shadowed lower one.
void cap(cairo_t* cr, double x, double y, double w, double h) {
    colour(cr, 0x0A0A0B);
    rounded(cr, x - 1, y - 1, w + 2, h + 3, 3);
    cairo_fill(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.19, 0.195, 0.21);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.11, 0.115, 0.125);
    rounded(cr, x, y, w, h, 2.5);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    colour(cr, 0x4A4D52);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x + 3, y + 0.5);
    cairo_line_to(cr, x + w - 3, y + 0.5);
    cairo_stroke(cr);
}

// The transfer symbol: a double arrow across `w`.
void swap_arrows(cairo_t* cr, double x, double y, double w, uint32_t c) {
    colour(cr, c);
    cairo_set_line_width(cr, 1.8);
    for (const auto& [dy, dir] : {std::pair{-3.0, 1.0}, {3.0, -1.0}}) {
        const double from = dir > 0 ? x - w / 2 : x + w / 2, to = dir > 0 ? x + w / 2 : x - w / 2;
        cairo_move_to(cr, from, y + dy);
        cairo_line_to(cr, to - dir * 3, y + dy);
        cairo_stroke(cr);
        cairo_move_to(cr, to, y + dy);
        cairo_line_to(cr, to - dir * 5, y + dy - 3);
        cairo_line_to(cr, to - dir * 5, y + dy + 3);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A round lens, dark in a tint of its colour or lit, with its letter.
void lens(cairo_t* cr, double x, double y, double r, uint32_t c, bool lit, const char* letter) {
    colour(cr, 0x0A0A0B);
    cairo_arc(cr, x, y, r + 1, 0, 2 * kPi);
    cairo_fill(cr);
    if (lit) {
        colour(cr, c);
    } else {
        const auto dark = [&](int s) { return ((c >> s) & 0xFF) * 30 / 100 << s; };
        colour(cr, static_cast<uint32_t>(dark(16) | dark(8) | dark(0)));
    }
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    text(cr, letter, x, y + 0.5, r * 1.1, lit ? 0x202020 : 0x6A6C70);
}

// A toggle lever on its bushing, up or down.
void toggle(cairo_t* cr, double x, double y, bool up) {
    colour(cr, 0x8E9196);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    cairo_fill(cr);
    colour(cr, 0x3A3C40);
    cairo_arc(cr, x, y, 3, 0, 2 * kPi);
    cairo_fill(cr);
    const double tip = up ? y - 12 : y + 12;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colour(cr, 0xD8DADE);
    cairo_set_line_width(cr, 3.2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, tip);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, x, tip, 2.8, 0, 2 * kPi);
    cairo_fill(cr);
}

// A patch of the front under a picture that redraws part of it (a switch in its other position).
void front_patch(cairo_t* cr, const Picture& p) {
    colour(cr, kPlate);
    cairo_rectangle(cr, 0, 0, p.w, p.h);
    cairo_fill(cr);
}

void maker(cairo_t* cr, double x, double y, const char* model) {
    text(cr, "KING", x, y - 9, 6.5, kDim);
    text(cr, model, x, y + 3, 12, kEngraved);
}

// ---- KX 155 nav/com ----

void kx155_face(cairo_t* cr, const Picture& p, const Gauge& g) {
    front(cr, p.w, p.h);
    const std::vector<Box> sections = glasses_of(g, 20);
    for (const Box& s : sections) glass(cr, s, 4);
    // Each section's active frequency on the left, its standby on the right.
    const std::vector<Box> windows = strings_of(g);
    for (std::size_t k = 0; k < windows.size(); ++k)
        text(cr, k % 2 == 0 ? "USE" : "STBY", cx_of(windows[k]), windows[k].y + windows[k].h + 11, 7.5, kEngraved);
    for (const char* which : {"Com", "Nav"}) {
        const Box whole = box_of(g, std::string("Set ") + which), fraction = box_of(g, std::string(which) + "1 Fr");
        const Box frac = fraction.w > 0 ? fraction : box_of(g, std::string(which) + "2 Fr");
        const double x0 = whole.x, x1 = std::max(whole.x + whole.w, frac.x + frac.w);
        const double x = (x0 + x1) / 2, y = cy_of(whole), r = std::min((x1 - x0) / 2 - 3, whole.h / 2.0 - 6);
        dual_knob(cr, x, y, r);
        text(cr, which[0] == 'C' ? "COM" : "NAV", x, std::min(y + r + 8, p.h - 8.0), 7.5, kEngraved);
        // The transfer button, under the display between the section's two windows.
        const uint32_t lamp = which[0] == 'C' ? 0x2850 : 0x2860;
        const Box l = placed(g, lamp);
        cap(cr, l.x - 2, l.y - 2, l.w + 4, l.h + 4);
        swap_arrows(cr, l.x + l.w / 2.0, l.y + l.h / 2.0 + 1, l.w - 12, 0x8A8D92);
    }
    // Power and volume: OFF at the left stop, the volume ramp clockwise from ON.
    const Box power = placed(g, 0x2820);
    const double px = power.x + power.w / 2.0, py = power.y + power.h / 2.0;
    knob(cr, px, py, 15, 0, false);
    dial_legends(cr, px, py, 24, {{-120, "OFF"}});
    colour(cr, kDim);
    cairo_move_to(cr, px + std::sin(-30 * kDeg) * 19, py - std::cos(-30 * kDeg) * 19);
    cairo_arc(cr, px, py, 19, -120 * kDeg, 10 * kDeg);
    cairo_arc_negative(cr, px, py, 22, 10 * kDeg, -120 * kDeg);
    cairo_close_path(cr);
    cairo_fill(cr);
    text(cr, "PULL TEST", px, py - 27, 6, kDim);
    // The nav volume knob, pulled for the station's identifier.
    const Box ident = placed(g, 0x2810);
    const double ix = ident.x + ident.w / 2.0, iy = ident.y + ident.h / 2.0;
    knob(cr, ix, iy, 15, 0, false);
    colour(cr, 0x1C1D20);
    cairo_arc(cr, ix, iy, 8, 0, 2 * kPi);
    cairo_fill(cr);
    text(cr, "PULL IDENT", ix, iy - 22, 6, kDim);
    const Box com_fraction = box_of(g, "Com1 Fr").w > 0 ? box_of(g, "Com1 Fr") : box_of(g, "Com2 Fr");
    maker(cr, (com_fraction.x + com_fraction.w + ident.x - 15) / 2.0, iy - 2, "KX 155");
}

// The power knob's cap: OFF, ON, and pulled for the receiver's static (a bright collar shows).
void kx155_power(cairo_t* cr, const Picture& p) {
    const double x = p.w / 2.0, y = p.h / 2.0, r = std::min(x, y) - 0.5;
    if (p.frame == 2) {
        colour(cr, 0xC8CACE);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    knob(cr, x, y, p.frame == 2 ? r - 2 : r, (p.frame == 0 ? -120 : p.frame == 1 ? -30 : 60) * kDeg);
}

void kx155_ident(cairo_t* cr, const Picture& p) {
    const double x = p.w / 2.0, y = p.h / 2.0, r = std::min(x, y) - 0.5;
    colour(cr, 0xC8CACE);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    knob(cr, x, y, r - 2.5, 0, false);
}

// A transfer button with its lamp lit: the arrows and a lamp bar glowing.
void transfer_lit(cairo_t* cr, const Picture& p, uint32_t c) {
    rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 2);
    colour(cr, kCap);
    cairo_fill(cr);
    swap_arrows(cr, p.w / 2.0, p.h / 2.0 + 1, p.w - 12, c);
    colour(cr, c);
    cairo_rectangle(cr, 5, 1.5, p.w - 10, 2.5);
    cairo_fill(cr);
}

// ---- KMA 24 audio panel ----

const char* kma_legend(const std::string& tip) {
    static constexpr std::pair<const char*, const char*> kLegends[] = {
        {"Com Both", "BOTH"}, {"Com1", "COM 1"}, {"Com2", "COM 2"}, {"Nav1", "NAV 1"},    {"Nav2", "NAV 2"},
        {"DME", "DME"},       {"Marker", "MKR"}, {"ADF", "ADF"},    {"Telephone", "TEL"},
    };
    for (const auto& [key, legend] : kLegends)
        if (tip.find(key) != std::string::npos) return legend;
    return "";
}

void kma24_face(cairo_t* cr, const Picture& p, const Gauge& g) {
    front(cr, p.w, p.h);
    // The marker lamps, dark: O blue, M amber, I white.
    for (uint32_t id : {0x2700u, 0x2701u, 0x2702u}) {
        const Box b = placed(g, id);
        const Art* a = art_of(id);
        const char* letter = id == 0x2700 ? "I" : id == 0x2701 ? "M" : "O";
        lens(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, b.w / 2.0 - 1, a->colour, false, letter);
    }
    const Box lamps = placed(g, 0x2700);
    text(cr, "MKR", lamps.x + lamps.w / 2.0, 10, 6.5, kDim);
    // The buttons: caps on the icons, each legend engraved below its cap.
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        const char* legend = kma_legend(g.tips[i]);
        if (*legend == '\0') continue;
        const Box& b = g.areas[i];
        for (const panel::ElementHeader* e : g.chain)
            if (e->resource_id == 0x2720 && e->position.x >= b.x && e->position.x < b.x + b.w) {
                const Art* a = art_of(0x2720);
                text(cr, legend, e->position.x + a->w / 2.0, e->position.y + kKmaCapH + 10, 7.5, kEngraved, a->w + 10);
                break;
            }
    }
    const Box test = placed(g, 0x2760);
    text(cr, "TEST", test.x + test.w / 2.0, test.y + 44, 6.5, kEngraved);
    // The mic selector's positions.
    const Box sel = placed(g, 0x2740);
    const double sx = sel.x + sel.w / 2.0, sy = sel.y + sel.h / 2.0;
    dial_legends(cr, sx, sy, sel.w / 2.0 + 7, {{-45, "1"}, {45, "2"}});
    text(cr, "MIC", sx, sy + sel.h / 2.0 + 8, 6.5, kEngraved);
    const Box both = box_of(g, "Com Both"), tel = box_of(g, "Telephone");
    maker(cr, (both.x + tel.x + tel.w) / 2.0, p.h - 17, "KMA 24");
}

// An audio select button's cap with its lamp lens across the top, dark or lit.
void kma_button(cairo_t* cr, const Picture& p, bool lit) {
    const double w = p.w - 1;
    cap(cr, 0.5, 0.5, w, kKmaCapH);
    rounded(cr, 3, 3.5, w - 5, 8, 1.5);
    colour(cr, lit ? art_of(0x2730)->colour : 0x3A3222);
    cairo_fill(cr);
}

void kma_test(cairo_t* cr, const Picture& p, bool on) { toggle(cr, p.w / 2.0, 22, !on); }

void kma_selector(cairo_t* cr, const Picture& p, bool com1) {
    const double x = p.w / 2.0, y = p.h / 2.0;
    knob(cr, x, y, std::min(x, y) - 3, (com1 ? -45 : 45) * kDeg);
}

void kma_marker(cairo_t* cr, const Picture& p) {
    const Art* a = art_of(p.id);
    lens(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 1, a->colour, true, p.id == 0x2700 ? "I" : p.id == 0x2701 ? "M" : "O");
}

// ---- KR 87 ADF ----

const char* kr87_legend(const std::string& tip) {
    static constexpr std::pair<const char*, const char*> kLegends[] = {
        {"ANT/ADF", "ADF"},         {"BFO", "BFO"}, {"Transfer", "FRQ"}, {"Select Button", "FLT/ET"},
        {"Start/Reset", "SET/RST"},
    };
    for (const auto& [key, legend] : kLegends)
        if (tip.find(key) != std::string::npos) return legend;
    return "";
}

// The button caps under the display: their legends sit where the backlight picture lights them.
template <typename Each>
void kr87_buttons(const Gauge& g, Each each) {
    const Box light = placed(g, 0x3010);
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        const Box& b = g.areas[i];
        if (g.cursors[i] == kKnobCursor || b.w > 45) continue;
        const char* legend = kr87_legend(g.tips[i]);
        if (*legend == '\0') continue;
        each(Box{b.x + 3, light.y + light.h / 2 - 15, b.w - 6, 30}, legend, light);
    }
}

void kr87_face(cairo_t* cr, const Picture& p, const Gauge& g) {
    front(cr, p.w, p.h);
    for (const Box& s : glasses_of(g, 8)) glass(cr, s, 3);
    kr87_buttons(g, [&](const Box& c, const char* legend, const Box&) {
        cap(cr, c.x, c.y, c.w, c.h);
        text(cr, legend, c.x + c.w / 2.0, c.y + c.h / 2.0, 8, 0xB8BABE, c.w - 4);
    });
    const Box power = placed(g, 0x3020);
    const double px = power.x + power.w / 2.0, py = power.y + power.h / 2.0;
    knob(cr, px, py, power.w / 2.0 + 4, 0, false);
    dial_legends(cr, px, py, power.w / 2.0 + 13, {{-120, "OFF"}, {60, "VOL"}}, 6.5);
    // One dual knob in the four frequency boxes: outer 100s and 10s, inner 1s and tenths.
    Box k{10000, 10000, 0, 0};
    int right = 0, bottom = 0;
    for (std::size_t i = 0; i < g.areas.size(); ++i)
        if (g.tips[i].find("Set ADF") != std::string::npos) {
            k.x = std::min(k.x, g.areas[i].x);
            k.y = std::min(k.y, g.areas[i].y);
            right = std::max(right, g.areas[i].x + g.areas[i].w);
            bottom = std::max(bottom, g.areas[i].y + g.areas[i].h);
        }
    const double kx = (k.x + right) / 2.0, ky = (k.y + bottom) / 2.0;
    dual_knob(cr, kx, ky, std::min(right - k.x, bottom - k.y) / 2.0 - 18);
    const Box glass_box = glasses_of(g, 8).front();
    maker(cr, glass_box.x / 2.0 + 2, glass_box.y + glass_box.h + 30, "KR 87");
}

void kr87_backlight(cairo_t* cr, const Picture& p, const Gauge& g) {
    kr87_buttons(g, [&](const Box& c, const char* legend, const Box& light) {
        text(cr, legend, c.x + c.w / 2.0 - light.x, c.y + c.h / 2.0 - light.y, 8, art_of(p.id)->colour, c.w - 4);
    });
}

void kr87_power(cairo_t* cr, const Picture& p) {
    const double x = p.w / 2.0, y = p.h / 2.0;
    knob(cr, x, y, std::min(x, y) - 0.5, (p.frame == 0 ? -120 : -20) * kDeg);
}

// ---- KN 62A DME ----

void kn62_face(cairo_t* cr, const Picture& p, const Gauge& g) {
    front(cr, p.w, p.h);
    Box all = strings_of(g).front();
    for (const Box& s : strings_of(g)) {
        const int x = std::min(all.x, s.x), y = std::min(all.y, s.y);
        all = {x, y, std::max(all.x + all.w, s.x + s.w) - x, std::max(all.y + all.h, s.y + s.h) - y};
    }
    glass(cr, all, 4);
    const Box fn = placed(g, 0x4010);
    const double fx = fn.x + fn.w / 2.0, fy = fn.y + fn.h / 2.0;
    knob(cr, fx, fy, fn.w / 2.0 + 3, 0, false);
    dial_legends(cr, fx, fy, fn.w / 2.0 + 14, {{-60, "RMT"}, {0, "FREQ"}, {60, "GS/T"}}, 7);
    // The power and channel switches in their usual positions; a picture shows each in the other.
    for (const auto& [id, up, down] : {std::tuple{0x4030u, "ON", "OFF"}, {0x4020u, "N1", "N2"}}) {
        const Box b = placed(g, id);
        const double x = b.x + b.w / 2.0, y = b.y + b.h / 2.0;
        toggle(cr, x, y, true);
        text(cr, up, b.x - 9, y - 8, 7, kEngraved);
        text(cr, down, b.x - 9, y + 8, 7, kEngraved);
    }
    maker(cr, all.x + all.w / 2.0, all.y + all.h + 28, "KN 62A");
}

void kn62_switch(cairo_t* cr, const Picture& p) {
    front_patch(cr, p);
    toggle(cr, p.w / 2.0, p.h / 2.0, false);
}

void kn62_function(cairo_t* cr, const Picture& p) {
    const double x = p.w / 2.0, y = p.h / 2.0;
    knob(cr, x, y, std::min(x, y) - 0.5, (p.frame - 1) * 60 * kDeg);
}

// ---- KT 76A transponder ----

void kt76_face(cairo_t* cr, const Picture& p, const Gauge& g) {
    front(cr, p.w, p.h);
    const Art* digit = art_of(0x3150);
    for (const panel::ElementHeader* e : g.chain) {
        if (e->resource_id != 0x3150 || (e->image_flags & 0x4) != 0) continue;
        const Box d{e->position.x, e->position.y, digit->w, digit->h};
        glass(cr, d, 2);
        knob(cr, d.x + d.w / 2.0, d.y + d.h + 24, 15, 0, false);
    }
    const Box sel = placed(g, 0x3240);
    const double sx = sel.x + sel.w / 2.0, sy = sel.y + sel.h / 2.0;
    knob(cr, sx, sy, sel.w / 2.0 + 3, 0, false);
    dial_legends(cr, sx, sy, sel.w / 2.0 + 15, {{-120, "OFF"}, {-60, "SBY"}, {0, "ON"}, {60, "ALT"}, {120, "TST"}}, 7);
    const Box lamp = placed(g, 0x3270);
    lens(cr, lamp.x + lamp.w / 2.0, lamp.y + lamp.h / 2.0, lamp.w / 2.0 - 1, art_of(0x3270)->colour, false, "R");
    const Box ident = box_of(g, "Ident");
    cap(cr, ident.x + 12, lamp.y + lamp.h + 10, ident.w - 24, 26);
    text(cr, "IDT", cx_of(ident), lamp.y + lamp.h + 23, 9, kEngraved);
    const Box thousands = box_of(g, "1000");
    maker(cr, (thousands.x + thousands.w + p.w) / 2.0 - 40, p.h - 20, "KT 76A");
}

void kt76_selector(cairo_t* cr, const Picture& p) {
    const double x = p.w / 2.0, y = p.h / 2.0;
    knob(cr, x, y, std::min(x, y) - 0.5, (-120 + 60 * p.frame) * kDeg);
}

void code_digit(cairo_t* cr, const Picture& p) {
    colour(cr, kGlass);
    cairo_rectangle(cr, 0, 0, p.w, p.h);
    cairo_fill(cr);
    text(cr, std::to_string(p.frame % 10), p.w / 2.0, p.h / 2.0, p.h * 0.78, 0xEDEDED);
}

void reply_lamp(cairo_t* cr, const Picture& p) {
    lens(cr, p.w / 2.0, p.h / 2.0, p.w / 2.0 - 1, art_of(p.id)->colour, true, "R");
}

// ---- Century 21 autopilot ----

const char* ap_legend(const std::string& tip) {
    static constexpr std::pair<const char*, const char*> kLegends[] = {
        {"Heading", "HDG"}, {"Nav Hold", "NAV"}, {"Approach", "APR"}, {"Backcourse", "REV"}};
    for (const auto& [key, legend] : kLegends)
        if (tip.find(key) != std::string::npos) return legend;
    return "";
}

void ap_face(cairo_t* cr, const Picture& p, const Gauge& g) {
    front(cr, p.w, p.h);
    const std::vector<Box> glasses = glasses_of(g, 8);
    for (const Box& s : glasses) glass(cr, s, 3);
    const Box lamp = placed(g, 0x3320);
    const double top = glasses.empty() ? 60 : glasses.front().y + glasses.front().h + 10;
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        const char* legend = ap_legend(g.tips[i]);
        if (*legend == '\0') continue;
        const Box& b = g.areas[i];
        const double x = b.x + 3, w = b.w - 6, bottom = lamp.y + lamp.h + 8;
        cap(cr, x, top, w, bottom - top);
        text(cr, legend, x + w / 2, (top + lamp.y) / 2, 10, kEngraved, w - 4);
        // The mode lamp's lens, dark, where the lit picture lands.
        for (const panel::ElementHeader* e : g.chain)
            if (e->resource_id == 0x3320 && e->position.x >= b.x && e->position.x < b.x + b.w) {
                rounded(cr, e->position.x + 4, e->position.y + 1, lamp.w - 8, lamp.h - 2, 2);
                colour(cr, 0x2A4030);
                cairo_fill(cr);
            }
    }
    const Box rocker = placed(g, 0x3300);
    text(cr, "ON", rocker.x + rocker.w / 2.0, rocker.y - 8, 7.5, kEngraved);
    text(cr, "OFF", rocker.x + rocker.w / 2.0, rocker.y + rocker.h + 8, 7.5, kEngraved);
    text(cr, "CENTURY 21", rocker.x + rocker.w / 2.0, p.h - 20, 8, kEngraved, rocker.w + 30);
    text(cr, "AUTOPILOT", rocker.x + rocker.w / 2.0, p.h - 11, 6, kDim);
}

// The master rocker, pressed at its top (on), at its bottom (off), or at rest.
void ap_rocker(cairo_t* cr, const Picture& p) {
    const double w = p.w, h = p.h;
    colour(cr, 0x0A0A0B);
    rounded(cr, 0.5, 0.5, w - 1, h - 1, 4);
    cairo_fill(cr);
    const double tilt = p.frame == 0 ? -1 : p.frame == 1 ? 1 : 0;
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 3, 0, h - 3);
    const double top = 0.30 - 0.10 * (tilt < 0), bottom = 0.22 - 0.10 * (tilt > 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, top, top, top + 0.02);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, 0.16, 0.16, 0.17);
    cairo_pattern_add_color_stop_rgb(shade, 1, bottom, bottom, bottom + 0.02);
    rounded(cr, 3, 3, w - 6, h - 6, 3);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    colour(cr, 0x6A6D72);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 6, h / 2);
    cairo_line_to(cr, w - 6, h / 2);
    cairo_stroke(cr);
    text(cr, "AP", w / 2, h / 2 - h / 4 + 2 * tilt, 9, kEngraved);
}

void ap_lamp(cairo_t* cr, const Picture& p) {
    rounded(cr, 4, 1, p.w - 8, p.h - 2, 2);
    colour(cr, art_of(p.id)->colour);
    cairo_fill(cr);
}

}  // namespace

bool draw_radio(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    const Gauge* g = gauge_of(p, gauges);
    if (g == nullptr) return false;
    switch (p.id) {
        case 0x2790:
        case 0x2800:
            kx155_face(cr, p, *g);
            return true;
        case 0x2820:
        case 0x2821:
        case 0x2822:
            kx155_power(cr, p);
            return true;
        case 0x2810:
            kx155_ident(cr, p);
            return true;
        case 0x2850:
        case 0x2860:
            transfer_lit(cr, p, art_of(p.id)->colour);
            return true;
        case 0x2710:
            kma24_face(cr, p, *g);
            return true;
        case 0x2700:
        case 0x2701:
        case 0x2702:
            kma_marker(cr, p);
            return true;
        case 0x2720:
        case 0x2730:
            kma_button(cr, p, p.id == 0x2730);
            return true;
        case 0x2740:
        case 0x2750:
            kma_selector(cr, p, p.id == 0x2740);
            return true;
        case 0x2760:
        case 0x2770:
            kma_test(cr, p, p.id == 0x2760);
            return true;
        case 0x3000:
            kr87_face(cr, p, *g);
            return true;
        case 0x3010:
            kr87_backlight(cr, p, *g);
            return true;
        case 0x3020:
        case 0x3021:
            kr87_power(cr, p);
            return true;
        case 0x4000:
            kn62_face(cr, p, *g);
            return true;
        case 0x4010:
        case 0x4011:
        case 0x4012:
            kn62_function(cr, p);
            return true;
        case 0x4020:
        case 0x4030:
            kn62_switch(cr, p);
            return true;
        case 0x3230:
            kt76_face(cr, p, *g);
            return true;
        case 0x3240:
        case 0x3241:
        case 0x3242:
        case 0x3243:
        case 0x3244:
            kt76_selector(cr, p);
            return true;
        case 0x3270:
            reply_lamp(cr, p);
            return true;
        case 0x3310:
            ap_face(cr, p, *g);
            return true;
        case 0x3300:
        case 0x3301:
        case 0x3302:
            ap_rocker(cr, p);
            return true;
        case 0x3320:
            ap_lamp(cr, p);
            return true;
        default:
            break;
    }
    if (p.id >= 0x3150 && p.id <= 0x3157) {
        code_digit(cr, p);
        return true;
    }
    return false;
}

}  // namespace art
