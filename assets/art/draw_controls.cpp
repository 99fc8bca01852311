#include "assets/art/draw_controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "assets/art/families.h"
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
    paint::fitted_text(cr, t, x, y, size, c, width, bold, 4.5);
}

constexpr uint32_t kPlate = 0x44474C;    // the panel round the controls
constexpr uint32_t kPlacard = 0xE6E6E6;  // white placard lettering
constexpr uint32_t kBlackKnob = 0x1C1C1E;
constexpr uint32_t kRedKnob = 0xB8281E;
constexpr uint32_t kBlueKnob = 0x1F4FA8;

// ---- primitives ----

uint32_t shade(uint32_t c, double f) {
    auto ch = [&](int s) {
        const double v = std::clamp(((c >> s) & 0xFF) * f, 0.0, 255.0);
        return static_cast<uint32_t>(v) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

// A plate of the panel with a faint bevel, as every control is mounted on.
void plate(cairo_t* cr, double w, double h, uint32_t c = kPlate) {
    rounded(cr, 0, 0, w, h, std::min(w, h) / 10);
    colour(cr, c);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    colour(cr, shade(c, 1.35));
    cairo_move_to(cr, 3, 0.5);
    cairo_line_to(cr, w - 3, 0.5);
    cairo_stroke(cr);
    colour(cr, shade(c, 0.6));
    cairo_move_to(cr, 3, h - 0.5);
    cairo_line_to(cr, w - 3, h - 0.5);
    cairo_stroke(cr);
}

// A disc lit from the upper left: a colour that reads as a solid, rounded part.
void ball(cairo_t* cr, double x, double y, double r, uint32_t c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
    const uint32_t hi = shade(c, 1.9) | 0x202020, lo = shade(c, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, ((hi >> 16) & 0xFF) / 255.0, ((hi >> 8) & 0xFF) / 255.0,
                                     (hi & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.45, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                     (c & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((lo >> 16) & 0xFF) / 255.0, ((lo >> 8) & 0xFF) / 255.0,
                                     (lo & 0xFF) / 255.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A chrome part: a light band across a grey, along the x axis of the current path's box.
void chrome(cairo_t* cr, double x0, double x1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.43, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.93, 0.93, 0.94);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.36, 0.38);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A chrome bushing a shaft or lever comes out of.
void bushing(cairo_t* cr, double x, double y, double r) {
    ball(cr, x, y, r, 0xA8AAAE);
    colour(cr, 0x101010);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
    cairo_fill(cr);
}

// A toggle switch seen from the pilot's seat: a chrome nut and a bat lever thrown up or down.
void toggle(cairo_t* cr, double x, double y, double s, bool up) {
    ball(cr, x, y, s * 0.5, 0x9A9CA0);  // the nut
    colour(cr, 0x202020);
    cairo_arc(cr, x, y, s * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    const double dir = up ? -1 : 1, len = s * 0.95;
    // shadow on the panel, then the bat tapering from its root to a rounded end
    colour(cr, 0x000000, 0.35);
    cairo_move_to(cr, x - s * 0.12 + 2, y);
    cairo_line_to(cr, x - s * 0.2 + 2, y + dir * len + 1);
    cairo_line_to(cr, x + s * 0.2 + 2, y + dir * len + 1);
    cairo_line_to(cr, x + s * 0.12 + 2, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.12, y);
    cairo_line_to(cr, x - s * 0.2, y + dir * len);
    cairo_line_to(cr, x + s * 0.2, y + dir * len);
    cairo_line_to(cr, x + s * 0.12, y);
    cairo_close_path(cr);
    chrome(cr, x - s * 0.2, x + s * 0.2);
    ball(cr, x, y + dir * len, s * 0.22, 0xC8CACE);
}

// A toggle switch lying on its side, thrown left or right.
void toggle_sideways(cairo_t* cr, double x, double y, double s, bool right) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, kPi / 2);
    toggle(cr, 0, 0, s, !right);
    cairo_restore(cr);
}

// A push-pull knob in its bushing, pushed in or pulled out (nearer the pilot: lower and larger, with its
// shaft showing). A flat knob is the rectangular kind with its legend on the face.
void push_pull(cairo_t* cr, double x, double y, double r, bool out, uint32_t c, const std::string& legend,
               bool flat = false) {
    bushing(cr, x, y, r * 0.55);
    const double ky = out ? y + r * 1.1 : y, kr = out ? r * 1.12 : r;
    if (out) {
        cairo_rectangle(cr, x - r * 0.2, y, r * 0.4, ky - y);
        chrome(cr, x - r * 0.2, x + r * 0.2);
    }
    colour(cr, 0x000000, 0.4);  // shadow
    if (flat) {
        rounded(cr, x - kr + 2, ky - kr * 0.62 + 2, 2 * kr, 1.24 * kr, kr * 0.3);
    } else {
        cairo_arc(cr, x + 2, ky + 2, kr, 0, 2 * kPi);
    }
    cairo_fill(cr);
    if (flat) {
        rounded(cr, x - kr, ky - kr * 0.62, 2 * kr, 1.24 * kr, kr * 0.3);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, ky - kr * 0.62, 0, ky + kr * 0.62);
        const uint32_t hi = shade(c, 1.8) | 0x181818, lo = shade(c, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 0, ((hi >> 16) & 0xFF) / 255.0, ((hi >> 8) & 0xFF) / 255.0,
                                         (hi & 0xFF) / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 0.4, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         (c & 0xFF) / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 1, ((lo >> 16) & 0xFF) / 255.0, ((lo >> 8) & 0xFF) / 255.0,
                                         (lo & 0xFF) / 255.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        ball(cr, x, ky, kr, c);
        colour(cr, shade(c, 0.7));
        cairo_set_line_width(cr, 1);
        cairo_arc(cr, x, ky, kr * 0.72, 0, 2 * kPi);
        cairo_stroke(cr);
    }
    // The legend on the knob's face: two words on two lines when one would not fit.
    const std::size_t space = legend.find(' ');
    const double size = std::clamp(kr * 0.42, 5.0, 9.0);
    if (space != std::string::npos && flat == false) {
        text(cr, legend.substr(0, space), x, ky - size * 0.55, size, kPlacard, kr * 1.5);
        text(cr, legend.substr(space + 1), x, ky + size * 0.6, size, kPlacard, kr * 1.5);
    } else if (space != std::string::npos) {
        text(cr, legend.substr(0, space), x, ky - size * 0.5, size, kPlacard, kr * 1.8);
        text(cr, legend.substr(space + 1), x, ky + size * 0.65, size, kPlacard, kr * 1.8);
    } else {
        text(cr, legend, x, ky, size, kPlacard, kr * 1.7);
    }
}

// A pointed valve handle about its hub, pointing at `angle` (clockwise from up).
void valve_handle(cairo_t* cr, double x, double y, double len, double angle, uint32_t c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = len * 0.28;
    for (int pass = 0; pass < 2; ++pass) {
        const double d = pass == 0 ? 2 : 0;
        cairo_move_to(cr, d, -len + d);
        cairo_curve_to(cr, w + d, -len * 0.5 + d, w * 1.2 + d, len * 0.45 + d, d, len * 0.55 + d);
        cairo_curve_to(cr, -w * 1.2 + d, len * 0.45 + d, -w + d, -len * 0.5 + d, d, -len + d);
        cairo_close_path(cr);
        if (pass == 0) {
            colour(cr, 0x000000, 0.4);
            cairo_fill(cr);
        }
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(-w, 0, w, 0);
    const uint32_t hi = shade(c, 1.7) | 0x181818, lo = shade(c, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, ((lo >> 16) & 0xFF) / 255.0, ((lo >> 8) & 0xFF) / 255.0,
                                     (lo & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.4, ((hi >> 16) & 0xFF) / 255.0, ((hi >> 8) & 0xFF) / 255.0,
                                     (hi & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((lo >> 16) & 0xFF) / 255.0, ((lo >> 8) & 0xFF) / 255.0,
                                     (lo & 0xFF) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // the white index line along the pointed end
    colour(cr, 0xF4F4F4);
    cairo_set_line_width(cr, std::max(1.2, len * 0.06));
    cairo_move_to(cr, 0, -len + 3);
    cairo_line_to(cr, 0, -len * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
    ball(cr, x, y, len * 0.16, 0xA0A2A6);
}

// ---- what a picture shows ----

const char* shows_of(uint32_t id) {
    const Art* a = art_of(id);
    return a != nullptr ? a->shows : "";
}

bool has_word(std::string_view s, std::string_view word) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && !std::isalnum(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t j = i;
        while (j < s.size() && std::isalnum(static_cast<unsigned char>(s[j]))) ++j;
        std::string w(s.substr(i, j - i));
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (w == word) return true;
        i = j;
    }
    return false;
}

// A switch image is on when its legend says on (or open, or set), not off.
bool is_on(uint32_t id) {
    const std::string_view s = shows_of(id);
    return !has_word(s, "off") && (has_word(s, "on") || has_word(s, "out") || has_word(s, "open"));
}

// The last word of a legend: the position an image shows ("key at BOTH" -> "BOTH").
std::string last_word(uint32_t id) {
    const std::string s = shows_of(id);
    const std::size_t k = s.find_last_of(' ');
    return k == std::string::npos ? s : s.substr(k + 1);
}

// Placard texts of the switch rows, by the tooltip of the switch's area.
struct Placard {
    std::string_view tooltip, text;
};
constexpr Placard kPlacards[] = {
    {"Dome Light Switch", "DOME"},
    {"Avionics Light Switch", "RADIO LT"},
    {"Avionics Master", "AVIONICS"},
    {"Pitot Heat Switch", "PITOT"},
    {"Navigation Lights Switch", "NAV"},
    {"Beacon Lights Switch", "BCN"},
    {"Strobe Lights Switch", "STROBE"},
    {"Taxi Lights Switch", "TAXI"},
    {"Landing Lights Switch", "LAND"},
    {"Toggle Leftview", "LEFT"},
    {"Toggle Rightview", "RIGHT"},
    {"Toggle Landingview", "LDG"},
    {"Toggle Radiostack", "RADIO"},
    {"Toggle GPS", "GPS"},
    {"Toggle DME", "DME"},
    {"Toggle Pedestal", "PED"},
    {"Toggle 3rd Party", "3RD"},
    {"Toggle OAT/Compass", "OAT"},
    {"Toggle ADF", "ADF"},
    {"Toggle Flaps", "FLAPS"},
    {"Toggle Left Yoke", "L YOKE"},
    {"Toggle Right Yoke", "R YOKE"},
    {"Toggle ViewMate", "CLOSE"},
};

std::string_view placard(const std::string& tooltip) {
    for (const Placard& p : kPlacards)
        if (p.tooltip == tooltip) return p.text;
    return "";
}

const Gauge* gauge_of(const Picture& p, const std::vector<Gauge>& gauges) {
    for (const Gauge& g : gauges)
        if (g.header == p.gauge) return &g;
    return nullptr;
}

// ---- ignition, master, lights ----

constexpr double kKeyX = 34, kKeyY = 31;
// The angle of each key position, clockwise from up.
double key_angle(const std::string& pos) {
    if (pos == "OFF") return -62 * kDeg;
    if (pos == "R") return -31 * kDeg;
    if (pos == "L") return 0;
    if (pos == "BOTH") return 31 * kDeg;
    return 66 * kDeg;  // START
}

void key_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h, 0x26272A);
    for (const char* pos : {"OFF", "R", "L", "BOTH", "START"}) {
        const double a = key_angle(pos), r = 24;
        colour(cr, kPlacard);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, kKeyX + std::sin(a) * 14, kKeyY - std::cos(a) * 14);
        cairo_line_to(cr, kKeyX + std::sin(a) * 16.5, kKeyY - std::cos(a) * 16.5);
        cairo_stroke(cr);
        text(cr, pos, kKeyX + std::sin(a) * r, kKeyY - std::cos(a) * r, 6.5, kPlacard);
    }
    bushing(cr, kKeyX, kKeyY, 11);
    text(cr, "IGNITION", kKeyX, 70, 7, kPlacard, p.w - 8);
}

void key(cairo_t* cr, const Picture& p) {
    ball(cr, kKeyX, kKeyY, 8, 0xB8BABE);  // the cylinder's face
    const std::string pos = last_word(p.id);
    if (pos == "removed") {
        // An empty keyhole: the keyway slot at OFF, nothing in it.
        cairo_save(cr);
        cairo_translate(cr, kKeyX, kKeyY);
        cairo_rotate(cr, key_angle("OFF"));
        colour(cr, 0x050505);
        rounded(cr, -1.6, -6.5, 3.2, 13, 1.2);
        cairo_fill(cr);
        cairo_rectangle(cr, -3, -1.5, 2, 3);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // The key's bow across the cylinder, its pointed end at the position.
    cairo_save(cr);
    cairo_translate(cr, kKeyX, kKeyY);
    cairo_rotate(cr, key_angle(pos));
    colour(cr, 0x000000, 0.4);
    rounded(cr, -4 + 2, -14 + 2, 8, 22, 4);
    cairo_fill(cr);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 0, -15);
        cairo_line_to(cr, 4.5, -10);
        cairo_line_to(cr, 4.5, 7);
        cairo_arc(cr, 0, 7, 4.5, 0, kPi);
        cairo_line_to(cr, -4.5, -10);
        cairo_close_path(cr);
        if (pass == 0) {
            chrome(cr, -4.5, 4.5);
        } else {
            colour(cr, 0x303030);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    colour(cr, 0x202020);
    cairo_arc(cr, 0, 7, 1.6, 0, 2 * kPi);  // the ring hole
    cairo_fill(cr);
    cairo_restore(cr);
}

void master_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    text(cr, "MASTER", p.w / 2.0, 4.5, 6, kPlacard, p.w - 2);
}

// One half of the split master rocker: pressed at the top when on.
void rocker(cairo_t* cr, double x, double y, double w, double h, bool on, const char* legend) {
    colour(cr, 0x101010);
    rounded(cr, x - 1, y - 1, w + 2, h + 2, 3);
    cairo_fill(cr);
    const double mid = y + h / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    // The proud end is lit, the pressed end sinks into shadow.
    const double top = on ? 0.45 : 1.0, bottom = on ? 1.0 : 0.45;
    cairo_pattern_add_color_stop_rgb(g, 0, 0.75 * top, 0.16 * top, 0.12 * top);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.55, 0.1, 0.08);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.75 * bottom, 0.16 * bottom, 0.12 * bottom);
    cairo_set_source(cr, g);
    rounded(cr, x, y, w, h, 2.5);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    colour(cr, 0xF06050, 0.8);  // the highlight on the proud end's edge
    cairo_set_line_width(cr, 1);
    const double ey = on ? y + h - 1.5 : y + 1.5;
    cairo_move_to(cr, x + 2, ey);
    cairo_line_to(cr, x + w - 2, ey);
    cairo_stroke(cr);
    colour(cr, 0x000000, 0.6);
    cairo_move_to(cr, x + 1, mid);
    cairo_line_to(cr, x + w - 1, mid);
    cairo_stroke(cr);
    text(cr, legend, x + w / 2, on ? y + h * 0.75 : y + h * 0.25, 6.5, 0xF4F4F4, w - 1);
}

void master(cairo_t* cr, const Picture& p) {
    const std::string_view s = shows_of(p.id);
    const bool bat = s.find("BAT on") != std::string_view::npos || s.find("BAT and ALT on") != std::string_view::npos;
    const bool alt = s.find("ALT on") != std::string_view::npos;
    rocker(cr, 2, 10, 14, p.h - 13, alt, "ALT");
    rocker(cr, 20, 10, 14, p.h - 13, bat, "BAT");
}

// A row of switches: each area's placard under its switch.
void switch_row(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    plate(cr, p.w, p.h, 0x2C2D30);
    const Gauge* g = gauge_of(p, gauges);
    if (g == nullptr) return;
    for (std::size_t i = 0; i < g->areas.size(); ++i) {
        const Box& b = g->areas[i];
        const std::string_view t = placard(g->tips[i]);
        if (t.empty() || b.w * b.h * 3 >= g->w * g->h) continue;
        text(cr, std::string(t), b.x + b.w / 2.0, p.h - 5.5, 6.5, kPlacard, b.w + 3);
    }
}

// A switch image of a row, on the row's own colour (these images are opaque).
void row_switch(cairo_t* cr, const Picture& p) {
    colour(cr, 0x2C2D30);
    cairo_paint(cr);
    const double s = std::min(p.w * 0.8, p.h * 0.42);
    toggle(cr, p.w / 2.0, p.h / 2.0, s, is_on(p.id));
}

void single_switch_face(cairo_t* cr, const Picture& p, const char* legend, bool top) {
    plate(cr, p.w, p.h);
    text(cr, legend, p.w / 2.0, top ? 5 : p.h - 6, 6, kPlacard, p.w - 2);
}

// ---- engine controls ----

// Throttle black, propeller blue, mixture red, each by its table line.
uint32_t lever_colour(uint32_t id) {
    const std::string_view s = shows_of(id);
    if (has_word(s, "blue")) return kBlueKnob;
    if (has_word(s, "red")) return kRedKnob;
    return kBlackKnob;
}

constexpr struct {
    double x;
    const char* legend;
} kQuadrant[] = {{27, "THROTTLE"}, {94, "PROP"}, {155, "MIXTURE"}};

void quadrant_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h, 0x303236);
    for (const auto& l : kQuadrant) {
        cairo_rectangle(cr, l.x - 2.5, 4, 5, 44);
        chrome(cr, l.x - 2.5, l.x + 2.5);
        bushing(cr, l.x, 5, 6);
        text(cr, l.legend, l.x, p.h - 5, 7, kPlacard, 56);
    }
}

// A lever knob: the throttle's plain black knob, the propeller's with a crinkled edge, the mixture's
// fluted; the shaft above it runs into the panel.
void lever_knob(cairo_t* cr, const Picture& p) {
    const uint32_t c = lever_colour(p.id);
    const double x = p.w / 2.0, y = 22, r = 15;
    colour(cr, 0x000000, 0.4);
    cairo_arc(cr, x + 2, y + 2, r + 1, 0, 2 * kPi);
    cairo_fill(cr);
    if (c == kBlackKnob) {
        ball(cr, x, y, r + 1, c);
    } else {
        const int bumps = c == kBlueKnob ? 16 : 10;
        for (int k = 0; k < bumps; ++k) {
            const double a = 2 * kPi * k / bumps;
            cairo_arc(cr, x + std::sin(a) * r, y - std::cos(a) * r, c == kBlueKnob ? 2.6 : 3.6, 0, 2 * kPi);
            colour(cr, shade(c, 0.8));
            cairo_fill(cr);
        }
        ball(cr, x, y, r, c);
    }
    ball(cr, x, y, r * 0.45, shade(c, 1.25) | 0x101010);
}

void primer_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    text(cr, "PRIMER", p.w / 2.0, 9, 8, kPlacard, p.w - 6);
}

void primer(cairo_t* cr, const Picture& p) { push_pull(cr, p.w / 2.0, 34, 13, is_on(p.id), 0xB0B2B6, ""); }

void primer_knob(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    text(cr, "PRIMER", p.w / 2.0, 6.5, 6.5, kPlacard, p.w - 4);
    bushing(cr, p.w / 2.0, p.h * 0.6, 12);
    ball(cr, p.w / 2.0, p.h * 0.6, 9.5, 0xB8BABE);  // the locking knob, turned home
    colour(cr, 0x303030);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, p.w / 2.0 - 7, p.h * 0.6);
    cairo_line_to(cr, p.w / 2.0 + 7, p.h * 0.6);
    cairo_stroke(cr);
}

void carb_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    text(cr, "PULL ON", p.w / 2.0, 6, 6, kPlacard, p.w - 4);
}

void carb(cairo_t* cr, const Picture& p) {
    push_pull(cr, p.w / 2.0, 26, 15, has_word(shows_of(p.id), "out"), kBlackKnob, "CARB HEAT", true);
}

// The fuel shutoff: a red knob, pulled for off. The face shows it off, the image pushed in.
void shutoff(cairo_t* cr, const Picture& p, bool on) {
    plate(cr, p.w, p.h);
    text(cr, "FUEL", p.w / 2.0, 5.5, 6, kPlacard, p.w - 4);
    text(cr, "SHUTOFF", p.w / 2.0, 12, 6, kPlacard, p.w - 4);
    push_pull(cr, p.w / 2.0, 27, 10, !on, kRedKnob, on ? "ON" : "OFF");
}

void selector(cairo_t* cr, const Picture& p, const std::string& pos) {
    plate(cr, p.w, p.h);
    const double x = p.w / 2.0, y = 40;
    const struct {
        const char* name;
        double angle;
    } marks[] = {{"LEFT", -62 * kDeg}, {"BOTH", 0}, {"RIGHT", 62 * kDeg}};
    double angle = 0;
    for (const auto& m : marks) {
        text(cr, m.name, x + std::sin(m.angle) * 32, y - std::cos(m.angle) * 31, 7, kPlacard, 30);
        if (pos == m.name) angle = m.angle;
    }
    text(cr, "FUEL", x, p.h - 6, 6.5, kPlacard);
    valve_handle(cr, x, y, 22, angle, 0x2A2A2C);
}

void selector_rg_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    text(cr, "FUEL", p.w / 2.0, 18, 12, kPlacard);
    text(cr, "SELECTOR", p.w / 2.0, 34, 9, kPlacard, p.w - 10);
    const double x = 28 + 47.5, y = 75 + 45.5;
    colour(cr, 0x2A2B2E);
    cairo_arc(cr, x, y, 30, 0, 2 * kPi);
    cairo_fill(cr);
    const struct {
        const char* name;
        double dx, dy;
        uint32_t c;
    } marks[] = {
        {"LEFT", -1, 0, kPlacard}, {"BOTH", 0, -1, kPlacard}, {"RIGHT", 1, 0, kPlacard}, {"OFF", 0, 1, 0xE04030}};
    for (const auto& m : marks) {
        colour(cr, m.c);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x + m.dx * 30, y + m.dy * 30);
        cairo_line_to(cr, x + m.dx * 34, y + m.dy * 34);
        cairo_stroke(cr);
        const double r = m.dx != 0 ? 35 : 40;
        text(cr, m.name, x + m.dx * r - (m.dx > 0 ? -1 : m.dx < 0 ? 1 : 0) * 0, y + m.dy * r, 7, m.c, 34);
    }
}

void selector_rg(cairo_t* cr, const Picture& p) {
    const std::string pos = shows_of(p.id);
    const double angle = pos == "LEFT" ? -kPi / 2 : pos == "RIGHT" ? kPi / 2 : pos == "OFF" ? kPi : 0;
    valve_handle(cr, 47.5, 45.5, 27, angle, kRedKnob);
}

// ---- flight controls ----

constexpr double kFlapSlot = 60;
double flap_y(const std::string& pos) {
    if (pos == "UP") return 14;
    if (pos == "10") return 45;
    if (pos == "20") return 76;
    if (pos == "FULL") return 106;
    return 60;  // between notches
}

void flaps_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    colour(cr, 0x0C0C0C);
    rounded(cr, kFlapSlot - 3, 8, 6, 104, 3);
    cairo_fill(cr);
    for (const char* pos : {"UP", "10", "20", "FULL"}) {
        const double y = flap_y(pos);
        colour(cr, kPlacard);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, kFlapSlot - 12, y);
        cairo_line_to(cr, kFlapSlot - 6, y);
        cairo_stroke(cr);
        const std::string t = std::string(pos) + (pos[0] == '1' || pos[0] == '2' ? "\u00B0" : "");
        text(cr, t, 24, y, 8, kPlacard, 40);
    }
    text(cr, "FLAPS", 24, 60.5, 7, 0xB8B8B8);
}

// The flap handle: a small wing-section knob on its stem at its notch.
void flap_handle(cairo_t* cr, const Picture& p) {
    const double y = flap_y(shows_of(p.id));
    colour(cr, 0x000000, 0.4);
    rounded(cr, kFlapSlot - 15 + 2, y - 6 + 2, 30, 12, 6);
    cairo_fill(cr);
    cairo_move_to(cr, kFlapSlot - 15, y);
    cairo_curve_to(cr, kFlapSlot - 15, y - 8, kFlapSlot + 4, y - 7, kFlapSlot + 15, y + 1);
    cairo_curve_to(cr, kFlapSlot + 4, y + 5, kFlapSlot - 15, y + 7, kFlapSlot - 15, y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 7, 0, y + 6);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.58, 0.52);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// FLAP2: a floor lever seen from above, its grip nearer (lower and larger) the further it is pulled.
void flap_lever(cairo_t* cr, const Picture& p) {
    const std::string pos = last_word(p.id);
    const double x = p.element->position.x, y0 = p.element->position.y;
    double gy = 14, r = 8;  // grip centre and radius, in background pixels
    if (pos == "10") gy = 36, r = 8.5;
    if (pos == "20") gy = 58, r = 9.5;
    if (pos == "FULL") gy = 80, r = 10.5;
    cairo_translate(cr, -x, -y0);
    cairo_rectangle(cr, 27, gy, 6, 117 - gy);
    chrome(cr, 27, 33);
    colour(cr, 0x000000, 0.4);
    rounded(cr, 30 - r + 2, gy - r * 0.7 + 2, 2 * r, 1.4 * r, r * 0.6);
    cairo_fill(cr);
    rounded(cr, 30 - r, gy - r * 0.7, 2 * r, 1.4 * r, r * 0.6);
    colour(cr, 0x1A1A1A);
    cairo_fill(cr);
    ball(cr, 30, gy, r * 0.35, 0xC0C2C6);  // the release button
}

void flap2_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h, 0x2C2D30);
    colour(cr, 0x0A0A0A);
    rounded(cr, 25, 4, 10, 110, 4);
    cairo_fill(cr);
    // the flap position scale the pointer reads: up to full over 68 pixels
    const struct {
        const char* t;
        double f;
    } marks[] = {{"UP", 0}, {"10", 1.0 / 3}, {"20", 2.0 / 3}, {"40", 1}};
    for (const auto& m : marks) {
        const double y = 5 + 68 * m.f;
        text(cr, m.t, 16, y, 6, kPlacard, 14);
    }
}

void flap_pointer(cairo_t* cr, const Picture& p) {
    colour(cr, 0xF08020);
    cairo_move_to(cr, 0.5, p.h / 2.0 - 3.5);
    cairo_line_to(cr, 6.5, p.h / 2.0);
    cairo_line_to(cr, 0.5, p.h / 2.0 + 3.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void gear_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    colour(cr, 0x0A0A0A);
    rounded(cr, 36, 10, 8, 78, 4);
    cairo_fill(cr);
    text(cr, "UP", 14, 16, 8, kPlacard);
    text(cr, "DOWN", 14, 82, 7, kPlacard, 26);
    text(cr, "GEAR", 14, 49, 7, 0xB8B8B8, 26);
}

// The gear lever: a knob shaped like a wheel, up or down in its slot.
void gear_lever(cairo_t* cr, const Picture& p) {
    const bool down = has_word(shows_of(p.id), "down");
    const double x = 40 - p.element->position.x, y = (down ? 80 : 16) - p.element->position.y;
    const double pivot = 49 - p.element->position.y;
    cairo_rectangle(cr, x - 2.5, std::min(y, pivot), 5, std::fabs(pivot - y));
    chrome(cr, x - 2.5, x + 2.5);
    colour(cr, 0x000000, 0.4);
    cairo_arc(cr, x + 2, y + 2, 12, 0, 2 * kPi);
    cairo_fill(cr);
    ball(cr, x, y, 12, 0x202020);  // the tyre
    colour(cr, 0x050505);
    cairo_set_line_width(cr, 1);
    for (int k = 0; k < 20; ++k) {  // its tread
        const double a = k * kPi / 10;
        cairo_move_to(cr, x + std::sin(a) * 9.5, y - std::cos(a) * 9.5);
        cairo_line_to(cr, x + std::sin(a) * 11.5, y - std::cos(a) * 11.5);
    }
    cairo_stroke(cr);
    ball(cr, x, y, 6.5, 0xE8E8E8);  // the hub
    colour(cr, 0x707070);
    cairo_arc(cr, x, y, 2, 0, 2 * kPi);
    cairo_fill(cr);
}

// ---- cabin ----

void alt_static(cairo_t* cr, const Picture& p, bool open) {
    plate(cr, p.w, p.h);
    text(cr, "ALT STATIC", p.w / 2.0, 5, 6, kPlacard, p.w - 3);
    push_pull(cr, p.w / 2.0, 19, 9, open, kBlackKnob, "");
}

void stby_vac(cairo_t* cr, const Picture& p, bool on) {
    if (p.role == Role::kFace) {
        plate(cr, p.w, p.h);
        text(cr, "STBY VAC", p.w / 2.0, 18, 6, kPlacard, p.w - 3);
        text(cr, "ON", p.w / 2.0 - 14, 36, 5.5, kPlacard);
        text(cr, "OFF", p.w / 2.0 - 14, 68, 5.5, kPlacard);
        toggle(cr, p.w / 2.0 + 4, 52, 14, false);
        return;
    }
    // The switch thrown on, over the face's switch at off.
    const double y = 52 - p.element->position.y;
    colour(cr, kPlate);
    cairo_rectangle(cr, std::floor(p.w / 2.0) - 6, y - 16, 22, 38);
    cairo_fill(cr);
    toggle(cr, p.w / 2.0 + 4, y, 14, on);
}

void heat_knob(cairo_t* cr, const Picture& p) {
    const std::string s = shows_of(p.id);
    const std::string legend = s.find("HT") != std::string::npos ? "CABIN HT" : "CABIN AIR";
    push_pull(cr, p.w / 2.0, 18, 16, has_word(s, "out"), kBlackKnob, legend, true);
}

void glove_box(cairo_t* cr, const Picture& p, bool open) {
    const double w = p.w, h = p.h;
    plate(cr, w, h, 0x3E4146);
    if (!open) {
        colour(cr, 0x1A1B1D);
        cairo_set_line_width(cr, 1.5);
        rounded(cr, 8.5, 8.5, w - 17, h - 17, 6);
        cairo_stroke(cr);
        rounded(cr, w / 2 - 18, 14, 36, 10, 3);  // the latch
        chrome(cr, w / 2 - 18, w / 2 + 18);
        colour(cr, 0x202020);
        cairo_rectangle(cr, w / 2 - 10, 21, 20, 2);
        cairo_fill(cr);
        return;
    }
    // Open: the dark inside, the lid folded down towards the pilot along the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, h - 30);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.03, 0.03, 0.035);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.16, 0.17);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 8, 8, w - 16, h - 30);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    colour(cr, 0xC8B070);  // a chart and the aircraft's papers inside
    cairo_rectangle(cr, 30, h * 0.35, 60, h * 0.4);
    cairo_fill(cr);
    colour(cr, 0x4A6A9A);
    cairo_rectangle(cr, 98, h * 0.42, 50, h * 0.33);
    cairo_fill(cr);
    text(cr, "POH", 123, h * 0.58, 9, 0xE0E0E0);
    cairo_move_to(cr, 2, h - 22);
    cairo_line_to(cr, w - 2, h - 22);
    cairo_line_to(cr, w - 10, h - 1);
    cairo_line_to(cr, 10, h - 1);
    cairo_close_path(cr);
    colour(cr, 0x55585E);
    cairo_fill(cr);
}

void ashtray(cairo_t* cr, const Picture& p, bool open) {
    const double w = p.w, h = p.h;
    plate(cr, w, h, 0x3E4146);
    if (!open) {
        rounded(cr, 20, h / 2 - 10, w - 40, 20, 4);
        chrome(cr, 20, w - 20);
        colour(cr, 0x202020);
        rounded(cr, w / 2 - 16, h / 2 - 3, 32, 6, 3);  // the finger grip
        cairo_fill(cr);
        return;
    }
    colour(cr, 0x0A0A0B);
    cairo_rectangle(cr, 16, 8, w - 32, h / 2 - 8);
    cairo_fill(cr);
    // the tray pulled out, its inside seen from above
    cairo_move_to(cr, 12, h / 2);
    cairo_line_to(cr, w - 12, h / 2);
    cairo_line_to(cr, w - 4, h - 4);
    cairo_line_to(cr, 4, h - 4);
    cairo_close_path(cr);
    chrome(cr, 4, w - 4);
    colour(cr, 0x2A2A2C);
    cairo_move_to(cr, 22, h / 2 + 5);
    cairo_line_to(cr, w - 22, h / 2 + 5);
    cairo_line_to(cr, w - 16, h - 10);
    cairo_line_to(cr, 16, h - 10);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// ---- radio and navigation switches ----

void radio_master(cairo_t* cr, const Picture& p, bool on) {
    plate(cr, p.w, p.h, 0x26282B);
    toggle(cr, p.w / 2.0, p.h / 2.0 + 1, 8, on);
}

void nav_gps(cairo_t* cr, const Picture& p, bool gps) {
    plate(cr, p.w, p.h, 0x26282B);
    text(cr, "NAV", 14, p.h / 2.0, 8, kPlacard);
    text(cr, "GPS", p.w - 14, p.h / 2.0, 8, gps ? 0x50E060 : kPlacard);
    toggle_sideways(cr, p.w / 2.0, p.h / 2.0, 9, gps);
}

// ---- Hobbs ----

void hobbs_face(cairo_t* cr, const Picture& p, bool meter) {
    plate(cr, p.w, p.h, 0x303236);
    if (!meter) return;
    rounded(cr, 4, 4, p.w - 8, p.h - 8, 8);
    colour(cr, 0x101010);
    cairo_fill(cr);
    text(cr, "HOURS", p.w / 2.0, 18, 9, kPlacard);
    // the window round the four hour wheels and the tenths drum, tenths boxed in white
    colour(cr, 0x808080);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, 9.5, 34.5, 78, 21);
    cairo_stroke(cr);
    colour(cr, 0xF0F0F0);
    cairo_rectangle(cr, 72.5, 34.5, 15, 21);
    cairo_stroke(cr);
    text(cr, "1/10", 80, 64, 6, kPlacard);
    text(cr, "QUARTZ", 108, 45, 5.5, 0x909090, 30);
}

// ---- compass ----

void compass_face(cairo_t* cr, const Picture& p) {
    rounded(cr, 0, 0, p.w, p.h, 8);
    colour(cr, 0x1C1C1E);
    cairo_fill(cr);
    colour(cr, 0x050505);
    cairo_rectangle(cr, 1, 14, p.w - 2, 20);
    cairo_fill(cr);
    text(cr, "COMPASS", p.w / 2.0, 7, 6, 0xA0A0A0);
}

// The bezel over the card: a frame round the window and the lubber line; the window itself clear.
void compass_bezel(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 10, p.w, 28);
    cairo_rectangle(cr, 1, 14, p.w - 2, 20);
    colour(cr, 0x2A2A2C);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    colour(cr, 0xF0F0F0);
    cairo_rectangle(cr, std::floor(cx) - 1, 10, 2, 13);
    cairo_fill(cr);
    text(cr, "N", 8, p.h - 5, 5.5, 0x909090);
}

// The card seen edge-on through its window: the headings run right to left, as on a wet compass.
void compass_card(cairo_t* cr, const Picture& p) {
    const auto* m = reinterpret_cast<const panel::MovingElement*>(p.element);
    const double window = p.w / 3.0, travel = 2 * window;
    const double start = m->x_start, end = m->x_end;
    colour(cr, 0x141414);
    cairo_paint(cr);
    // The window's centre shows heading h where the strip is (h - start) / (end - start) of the travel in.
    auto x_of = [&](double h) { return window / 2 + (h - start) / (end - start) * travel; };
    const double lo = std::min(start, end) - 60, hi = std::max(start, end) + 60;
    for (int h = static_cast<int>(lo); h <= static_cast<int>(hi); h += 5) {
        const double x = x_of(h);
        if (x < -10 || x > p.w + 10) continue;
        const int d = ((h % 360) + 360) % 360;
        colour(cr, 0xF0F0F0);
        cairo_set_line_width(cr, d % 10 == 0 ? 1.2 : 0.8);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, d % 10 == 0 ? 5 : 3);
        cairo_stroke(cr);
        if (d % 30 != 0) continue;
        static constexpr const char* kPoints[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
        text(cr, kPoints[d / 30], x, p.h * 0.62, d % 90 == 0 ? 11 : 8.5, d % 90 == 0 ? 0xFFFFFF : 0xE0E0E0);
    }
}

// ---- attitude indicator and turn coordinator ----

// The bank ring: sky above, ground below, and the bank marks over the sky with the zero triangle.
void bank_ring(cairo_t* cr, const Picture& p) {
    const double cx = p.pivot_x + 0.5, cy = p.pivot_y + 0.5, r = std::min(cx, cy) - 0.5, inner = r - 13;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, kPi);
    cairo_close_path(cr);
    colour(cr, 0x2F74C0);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_arc_negative(cr, cx, cy, inner, kPi, 0);
    cairo_close_path(cr);
    colour(cr, 0x6A4020);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int b : {-90, -60, -30, -20, -10, 10, 20, 30, 60, 90}) {
        const double a = b * kDeg, len = std::abs(b) == 30 || std::abs(b) == 60 || std::abs(b) == 90 ? 12 : 7;
        colour(cr, 0xFFFFFF);
        cairo_set_line_width(cr, std::abs(b) == 30 || std::abs(b) == 60 ? 2.5 : 1.5);
        cairo_move_to(cr, cx + std::sin(a) * r, cy - std::cos(a) * r);
        cairo_line_to(cr, cx + std::sin(a) * (r - len), cy - std::cos(a) * (r - len));
        cairo_stroke(cr);
    }
    for (int b : {-45, 45}) {  // small triangles at 45
        const double a = b * kDeg;
        cairo_move_to(cr, cx + std::sin(a) * r, cy - std::cos(a) * r);
        cairo_line_to(cr, cx + std::sin(a - 2.5 * kDeg) * (r - 6), cy - std::cos(a - 2.5 * kDeg) * (r - 6));
        cairo_line_to(cr, cx + std::sin(a + 2.5 * kDeg) * (r - 6), cy - std::cos(a + 2.5 * kDeg) * (r - 6));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // the zero index: a white triangle pointing up at the fixed index
    cairo_move_to(cr, cx, cy - r + 1);
    cairo_line_to(cr, cx - 6, cy - inner - 1);
    cairo_line_to(cr, cx + 6, cy - inner - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The fixed bank index over the ring's zero: an orange triangle pointing down.
void bank_index(cairo_t* cr, const Picture& p) {
    colour(cr, 0xF08020);
    cairo_move_to(cr, p.w / 2.0 - 6, 1);
    cairo_line_to(cr, p.w / 2.0 + 6, 1);
    cairo_line_to(cr, p.w / 2.0, p.h - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The miniature aircraft, its wings level with the horizon's pivot at the adjustment's rest.
void adi_aircraft(cairo_t* cr, const Picture& p) {
    const double cx = 91 - p.element->position.x + 0.5, y = 4.5;
    colour(cr, 0x000000, 0.45);
    cairo_rectangle(cr, cx - 40 + 1, y - 1 + 1, 28, 3.5);
    cairo_rectangle(cr, cx + 12 + 1, y - 1 + 1, 28, 3.5);
    cairo_fill(cr);
    colour(cr, 0xF08020);
    cairo_rectangle(cr, cx - 40, y - 1.5, 28, 3.5);
    cairo_rectangle(cr, cx + 12, y - 1.5, 28, 3.5);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 12, y - 1.5);
    cairo_line_to(cr, cx, y + 4.5);
    cairo_line_to(cr, cx + 12, y - 1.5);
    cairo_line_to(cr, cx + 12, y + 2);
    cairo_line_to(cr, cx, y + 5.5 + 2);
    cairo_line_to(cr, cx - 12, y + 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, y, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
}

// The pedestal below the miniature aircraft, in front of the sphere.
void adi_pedestal(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0;
    cairo_move_to(cr, cx - 4, 0);
    cairo_line_to(cr, cx + 4, 0);
    cairo_line_to(cr, cx + 16, p.h);
    cairo_line_to(cr, cx - 16, p.h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 16, 0, cx + 16, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.08, 0.08, 0.09);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.28, 0.28, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.08, 0.09);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A flight instrument's case: a dark square with a black dial and a bevelled bezel ring.
void case_and_dial(cairo_t* cr, double w, double h, double cx, double cy, double r) {
    rounded(cr, 0, 0, w, h, 10);
    colour(cr, 0x2A2C30);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.46, 0.48);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.08, 0.09);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r + 4, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    colour(cr, 0x141414);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
}

void knob(cairo_t* cr, double cx, double cy, double r) {
    colour(cr, 0x000000, 0.4);
    cairo_arc(cr, cx + 2, cy + 2, r, 0, 2 * kPi);
    cairo_fill(cr);
    ball(cr, cx, cy, r, 0x2A2B2E);
    colour(cr, 0x55575B);
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k < 24; ++k) {
        const double a = k * kPi / 12;
        cairo_move_to(cr, cx + std::sin(a) * (r - 3.5), cy - std::cos(a) * (r - 3.5));
        cairo_line_to(cr, cx + std::sin(a) * (r - 0.8), cy - std::cos(a) * (r - 0.8));
    }
    cairo_stroke(cr);
}

void adi_face(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    // The case fills the picture's width, as the airspeed indicator's does; the bank ring turns inside it.
    case_and_dial(cr, p.w, p.h, 91.5, 91.5, std::min(p.w, p.h) * 0.45 - 4);
    const Gauge* g = gauge_of(p, gauges);
    if (g == nullptr) return;
    for (std::size_t i = 0; i < g->areas.size(); ++i) {
        const Box& b = g->areas[i];
        if (g->cursors[i] != kKnobCursor) continue;
        const double r = std::min({b.w / 2.0, b.h / 2.0, p.h - (b.y + b.h / 2.0)}) - 9;
        knob(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, r);
        text(cr, "\u25B2", b.x + b.w / 2.0, b.y + b.h / 2.0, 7, 0xE0E0E0);
    }
}

void turn_face(cairo_t* cr, const Picture& p) {
    // The dial fills the case as the airspeed indicator's does; its marks stay at the wing tips.
    const double cx = 89.5, cy = 88.5, r = 49.5;
    case_and_dial(cr, p.w, p.h, cx, cy, std::min({cx, cy, p.w - cx, p.h - cy}) * 0.92 - 4);
    // Wings level at 3 and 9 o'clock, standard rate (the table's 546) 24 degrees below.
    for (double a : {90.0, 270.0, 114.0, 246.0}) {
        const double t = a * kDeg;
        colour(cr, 0xF4F4F4);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, cx + std::sin(t) * (r - 12), cy - std::cos(t) * (r - 12));
        cairo_line_to(cr, cx + std::sin(t) * (r - 1), cy - std::cos(t) * (r - 1));
        cairo_stroke(cr);
    }
    text(cr, "L", cx + std::sin(236 * kDeg) * (r - 16), cy - std::cos(236 * kDeg) * (r - 16), 10, 0xF4F4F4);
    text(cr, "R", cx + std::sin(124 * kDeg) * (r - 16), cy - std::cos(124 * kDeg) * (r - 16), 10, 0xF4F4F4);
    text(cr, "TURN COORDINATOR", cx, cy - r * 0.55, 6.5, 0xD0D0D0, r * 1.3);
    text(cr, "2 MIN", cx, cy + r * 0.5, 7, 0xF4F4F4);
    text(cr, "NO PITCH INFORMATION", cx, cy + r * 0.78, 5, 0xC0C0C0, r * 1.2);
    // The inclinometer's glass tube, centred under the aircraft.
    const double ty = 115.5;
    rounded(cr, cx - 44, ty - 8, 88, 16, 8);
    colour(cr, 0x7C858C);
    cairo_fill(cr);
    rounded(cr, cx - 42, ty - 6, 84, 12, 6);
    colour(cr, 0xBFC8CC);
    cairo_fill(cr);
}

void turn_ball(cairo_t* cr, const Picture& p) {
    ball(cr, p.w / 2.0, p.h / 2.0, std::min(p.h / 2.0 - 1.5, 6.5), 0x101010);
}

void turn_marks(cairo_t* cr, const Picture& p) {
    colour(cr, 0x101010);
    for (double x : {1.5, p.w - 1.5}) {
        cairo_rectangle(cr, x - 1, 0, 2, p.h);
        cairo_fill(cr);
    }
}

void dc_placard(cairo_t* cr, const Picture& p) {
    text(cr, "D.C.", p.w / 2.0, 3, 5, 0xE0E0E0, p.w);
    text(cr, "ELEC", p.w / 2.0, 9, 5, 0xE0E0E0, p.w);
}

// ---- the view buttons ----

void viewmate(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    plate(cr, p.w, p.h, 0x2C2D30);
    const Gauge* g = gauge_of(p, gauges);
    if (g == nullptr) return;
    for (std::size_t i = 0; i < g->areas.size(); ++i) {
        const Box& b = g->areas[i];
        const std::string_view t = placard(g->tips[i]);
        if (t.empty()) continue;
        rounded(cr, b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3, 3);
        cairo_pattern_t* s = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
        cairo_pattern_add_color_stop_rgb(s, 0, 0.5, 0.51, 0.53);
        cairo_pattern_add_color_stop_rgb(s, 1, 0.25, 0.26, 0.28);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
        text(cr, std::string(t), b.x + b.w / 2.0, b.y + b.h / 2.0, 6, 0xF0F0F0, b.w - 3);
    }
}

// ---- small fixed parts of the instruments and radios ----

// A lubber index: a white triangle pointing down at the card beneath.
void lubber(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0;
    colour(cr, 0x101010);
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, p.w - 0.5, 0.5);
    cairo_line_to(cr, cx, p.h - 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    colour(cr, 0xF2F2F2);
    cairo_move_to(cr, 2, 1.5);
    cairo_line_to(cr, p.w - 2, 1.5);
    cairo_line_to(cr, cx, p.h - 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The heading indicator's fixed aircraft seen from above, nose up, with the lubber index at the top edge.
void dg_aircraft(cairo_t* cr, const Picture& p) {
    const double cx = p.w / 2.0, cy = p.h / 2.0, s = std::min(p.w, p.h) / 94.0;
    colour(cr, 0xF08020);
    cairo_move_to(cr, cx, 0.5);
    cairo_line_to(cr, cx - 5 * s, 11 * s);
    cairo_line_to(cr, cx + 5 * s, 11 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4 * s);
    cairo_move_to(cr, cx, cy - 16 * s);  // fuselage
    cairo_line_to(cr, cx, cy + 18 * s);
    cairo_move_to(cr, cx - 19 * s, cy - 2 * s);  // wings
    cairo_line_to(cr, cx + 19 * s, cy - 2 * s);
    cairo_move_to(cr, cx - 8 * s, cy + 16 * s);  // tail
    cairo_line_to(cr, cx + 8 * s, cy + 16 * s);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A warning or TO/FROM flag in its window: red and white stripes for OFF, white on black for TO and FROM
// with an arrow pointing to or away from the station, red with its letters for the glideslope.
void flag(cairo_t* cr, const Picture& p) {
    const std::string shows = shows_of(p.id);
    const double w = p.w, h = p.h;
    if (shows == "TO" || shows == "FROM") {
        rounded(cr, 0.5, 0.5, w - 1, h - 1, 2);
        colour(cr, 0x141414);
        cairo_fill(cr);
        const bool to = shows == "TO";
        colour(cr, 0xF2F2F2);
        const double top = to ? 2 : h * 0.42, bottom = to ? h * 0.5 : h - 2;
        cairo_move_to(cr, w / 2, to ? top : bottom);
        cairo_line_to(cr, w / 2 - 5, to ? bottom : top);
        cairo_line_to(cr, w / 2 + 5, to ? bottom : top);
        cairo_close_path(cr);
        cairo_fill(cr);
        text(cr, to ? "TO" : "FR", w / 2, to ? h * 0.76 : h * 0.25, 7, 0xF2F2F2, w - 2);
        return;
    }
    rounded(cr, 0.5, 0.5, w - 1, h - 1, 1.5);
    colour(cr, 0xD82020);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    if (shows.find("OFF") != std::string::npos) {
        colour(cr, 0xF2F2F2);
        cairo_set_line_width(cr, 2.5);
        for (double x = -h; x < w + h; x += 6) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + h, 0);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    cairo_restore(cr);
    text(cr, shows.find("GS") != std::string::npos ? "GS" : last_word(p.id), w / 2, h / 2, h * 0.8, 0xF2F2F2, w - 2);
}

// A legend printed on the glass over a dial.
void glass_legend(cairo_t* cr, const Picture& p, const char* t) {
    text(cr, t, p.w / 2.0, p.h / 2.0, p.h * 0.85, kPlacard, p.w);
}

// The frame of a digital indicator's window: a dark bezel, a near-black glass the readout shows on and
// the unit beside it.
void readout_frame(cairo_t* cr, const Picture& p, double glass_x, double glass_w) {
    rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 3);
    colour(cr, 0x2A2B2E);
    cairo_fill_preserve(cr);
    colour(cr, 0x8A8C90);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    rounded(cr, glass_x, 4, glass_w, p.h - 8, 1.5);
    colour(cr, 0x080808);
    cairo_fill(cr);
    text(cr,
         "\xC2\xB0"
         "F",
         glass_x / 2, p.h / 2.0, 9, kPlacard, glass_x - 3);
}

// The parking brake handle: a placard and a T-grip, red and pulled when set.
void park_brake(cairo_t* cr, const Picture& p, bool set) {
    rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 3);
    colour(cr, kPlate);
    cairo_fill(cr);
    text(cr, set ? "PARK BRAKE  SET" : "PARK BRAKE", p.w * 0.36, p.h / 2.0, p.h * 0.62, set ? 0xF04030 : kPlacard,
         p.w * 0.62);
    const double gx = set ? p.w - 30 : p.w - 24;
    if (set) {
        cairo_rectangle(cr, gx + 14, p.h / 2.0 - 2, p.w - gx - 14, 4);  // the shaft pulled out
        chrome(cr, gx + 14, p.w);
    }
    rounded(cr, gx, 2, 22, p.h - 4, 3);
    colour(cr, set ? 0xB8281E : kBlackKnob);
    cairo_fill(cr);
    colour(cr, 0xFFFFFF, 0.25);
    cairo_rectangle(cr, gx + 2, 3, 18, 2);
    cairo_fill(cr);
}

// The cowl flap lever's slot: OPEN at the top, CLOSED at the foot of its travel.
void cowl_face(cairo_t* cr, const Picture& p) {
    plate(cr, p.w, p.h);
    rounded(cr, p.w / 2.0 - 2.5, 8, 5, 152, 2.5);
    colour(cr, 0x0E0E0E);
    cairo_fill(cr);
    for (int k = 0; k <= 4; ++k) {
        const double y = 10 + 150.0 * k / 4;
        colour(cr, kPlacard);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, 9, y);
        cairo_move_to(cr, p.w - 9, y);
        cairo_line_to(cr, p.w - 3, y);
        cairo_stroke(cr);
    }
    text(cr, "OPEN", p.w / 2.0, 176, 8, kPlacard, p.w - 4);
    text(cr, "\xE2\x86\x91", p.w / 2.0, 186, 9, kPlacard);
    text(cr, "COWL", p.w / 2.0, 198, 8, kPlacard, p.w - 4);
    text(cr, "FLAPS", p.w / 2.0, 208, 8, kPlacard, p.w - 4);
}

void cowl_handle(cairo_t* cr, const Picture& p) {
    rounded(cr, 0.5, 0.5, p.w - 1, p.h - 1, 3);
    colour(cr, kBlackKnob);
    cairo_fill(cr);
    colour(cr, 0xFFFFFF, 0.3);
    cairo_rectangle(cr, 3, 2, p.w - 6, 1.5);
    cairo_fill(cr);
}

}  // namespace

bool draw_control(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges) {
    const uint32_t id = p.id;
    switch (id) {
        case 0x1000:
            key_face(cr, p);
            return true;
        case 0x1020:
        case 0x1021:
        case 0x1022:
        case 0x1023:
        case 0x1024:
        case 0x1025:
            key(cr, p);
            return true;
        case 0x1080:
            master_face(cr, p);
            return true;
        case 0x1090:
        case 0x1091:
        case 0x1092:
            master(cr, p);
            return true;
        case 0x1110:
            single_switch_face(cr, p, "PANEL LT", true);
            return true;
        case 0x1100:
        case 0x1101:
            toggle(cr, p.w / 2.0, p.h / 2.0 + 4, 11, is_on(id));
            return true;
        case 0x4990:
        case 0x1120:
            switch_row(cr, p, gauges);
            return true;
        case 0x5000:
        case 0x5001:
        case 0x5020:
        case 0x5021:
        case 0x5040:
        case 0x5041:
        case 0x1130:
        case 0x1131:
        case 0x1140:
        case 0x1141:
            row_switch(cr, p);
            return true;
        case 0x5060:
            single_switch_face(cr, p, "FUEL PUMP", false);
            return true;
        case 0x5070:
        case 0x5071:
            toggle(cr, p.w / 2.0, p.h / 2.0, 10, is_on(id));
            return true;
        case 0x1350:
            quadrant_face(cr, p);
            return true;
        case 0x1360:
        case 0x1370:
        case 0x1380:
            lever_knob(cr, p);
            return true;
        case 0x1070:
            primer_face(cr, p);
            return true;
        case 0x1060:
        case 0x1061:
            primer(cr, p);
            return true;
        case 0x6260:
            primer_knob(cr, p);
            return true;
        case 0x1230:
            carb_face(cr, p);
            return true;
        case 0x1210:
        case 0x1220:
            carb(cr, p);
            return true;
        case 0x5680:
            shutoff(cr, p, false);
            return true;
        case 0x5690:
            shutoff(cr, p, true);
            return true;
        case 0x5700:
            selector(cr, p, "BOTH");
            return true;
        case 0x5710:
        case 0x5720:
            selector(cr, p, last_word(id));
            return true;
        case 0x6170:
            selector_rg_face(cr, p);
            return true;
        case 0x6200:
        case 0x6201:
        case 0x6202:
        case 0x6203:
            selector_rg(cr, p);
            return true;
        case 0x1250:
            flaps_face(cr, p);
            return true;
        case 0x1240:
        case 0x1241:
        case 0x1242:
        case 0x1243:
        case 0x1244:
            flap_handle(cr, p);
            return true;
        case 0x1660:
            flap2_face(cr, p);
            return true;
        case 0x1670:
            flap_pointer(cr, p);
            return true;
        case 0x1620:
        case 0x1630:
        case 0x1640:
        case 0x1650:
            flap_lever(cr, p);
            return true;
        case 0x6100:
            gear_face(cr, p);
            return true;
        case 0x6110:
        case 0x6120:
            gear_lever(cr, p);
            return true;
        case 0x5780:
            alt_static(cr, p, false);
            return true;
        case 0x5770:
            alt_static(cr, p, true);
            return true;
        case 0x5790:
        case 0x5800:
            stby_vac(cr, p, true);
            return true;
        case 0x1990:
            glove_box(cr, p, false);
            return true;
        case 0x2000:
            glove_box(cr, p, true);
            return true;
        case 0x5930:
            ashtray(cr, p, false);
            return true;
        case 0x5940:
            ashtray(cr, p, true);
            return true;
        case 0x2010:
        case 0x2020:
        case 0x2030:
        case 0x2040:
            heat_knob(cr, p);
            return true;
        case 0x2050:
            plate(cr, p.w, p.h);
            return true;
        case 0x2890:
        case 0x2880:
            radio_master(cr, p, false);
            return true;
        case 0x2870:
            radio_master(cr, p, true);
            return true;
        case 0x5500:
        case 0x5520:
            nav_gps(cr, p, false);
            return true;
        case 0x5510:
            nav_gps(cr, p, true);
            return true;
        case 0x4390:
            hobbs_face(cr, p, false);
            return true;
        case 0x4370:
            hobbs_face(cr, p, true);
            return true;
        case 0x4320:
            compass_face(cr, p);
            return true;
        case 0x4330:
            compass_bezel(cr, p);
            return true;
        case 0x4340:
            compass_card(cr, p);
            return true;
        case 0x5380:
            adi_face(cr, p, gauges);
            return true;
        case 0x5390:
            bank_ring(cr, p);
            return true;
        case 0x5350:
            bank_index(cr, p);
            return true;
        case 0x5330:
            adi_aircraft(cr, p);
            return true;
        case 0x5340:
            adi_pedestal(cr, p);
            return true;
        case 0x1860:
            turn_face(cr, p);
            return true;
        case 0x1840:
            turn_ball(cr, p);
            return true;
        case 0x1850:
            turn_marks(cr, p);
            return true;
        case 0x1870:
            dc_placard(cr, p);
            return true;
        case 0x5820:
            viewmate(cr, p, gauges);
            return true;
        case 0x5400:
            dg_aircraft(cr, p);
            return true;
        case 0x1890:
        case 0x5230:
            lubber(cr, p);
            return true;
        case 0x1930:
        case 0x1960:
        case 0x1961:
        case 0x1962:
            flag(cr, p);
            return true;
        case 0x4900:
            glass_legend(cr, p, "EGT");
            return true;
        case 0x6140:
            readout_frame(cr, p, 23, 36);
            return true;
        case 0x1050:
        case 0x1051:
            park_brake(cr, p, id == 0x1051);
            return true;
        case 0x5660:
            cowl_face(cr, p);
            return true;
        case 0x5670:
            cowl_handle(cr, p);
            return true;
        default:
            return false;
    }
}

}  // namespace art
