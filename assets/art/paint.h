// Drawing primitives every picture generator shares: colours given as 0xRRGGBB, rounded rectangles and
// centred text that shrinks to fit.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <string>

namespace art::paint {

inline constexpr const char* kSans = "Liberation Sans";

inline void colour(cairo_t* cr, uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// A rectangle with corners of radius r, never more than half its shorter side.
inline void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kPi = std::numbers::pi;
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Text centred on (x, y) in colour c, shrunk half a point at a time until it fits `width` or reaches
// `smallest`; leaves no current point behind for the next path to join.
inline void fitted_text(cairo_t* cr, const std::string& t, double x, double y, double size, uint32_t c,
                        double width = 1e9, bool bold = true, double smallest = 5) {
    if (t.empty()) return;
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_text_extents_t e;
    for (;; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, t.c_str(), &e);
        if (e.x_advance <= width || size <= smallest) break;
    }
    colour(cr, c);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, t.c_str());
    cairo_new_path(cr);
}

}  // namespace art::paint
