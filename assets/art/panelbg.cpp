// panelbg: draws the background bitmap of every panel window of a panel configuration.
//
//   panelbg MODULE NAME PANEL.CFG OUT_DIR
//
// MODULE is a build of module NAME without pictures, loaded only to read its records: each of its gauges'
// background size gives the rectangle a gauge line covers (width as given, height in proportion). Gauges of
// other modules need both width and height on their line. Each window with a file= line gets that file in
// OUT_DIR, a 24-bit bitmap of the window's size: the panel surface, and on it only what lies clear of every
// gauge (placards, screws, captions of the click spots), so nothing hides an instrument. Files are written
// only when their bytes change; the same configuration always gives the same bytes.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art/layout.h"
#include "assets/art/paint.h"
#include "host/panel/panel_config.h"

namespace {

constexpr double kPi = std::numbers::pi;
using art::paint::colour;
using art::paint::kSans;
using art::paint::rounded;

// The panel is painted the colour of the instruments' plates, so they sit in it as if cut into it.
constexpr uint32_t kSurface = 0x3C3E42;
constexpr uint32_t kPlacard = 0xD8D8D0;
constexpr uint32_t kGlareshield = 0x1C1D1F;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool hits(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

struct Placed {
    std::string gauge;
    Rect r;
};

// Group placards: printed above the named gauge where that strip is clear, else below it. Controls whose
// pictures carry their own legend (key, master, primer, carb heat, quadrant) need none here.
struct Placard {
    const char* gauge;
    const char* text;
};
constexpr Placard kPlacards[] = {
    {"MAP", "ENGINE"},
    {"LFUEL", "FUEL"},
    {"RADIOMSTR", "AVIONICS"},
    {"LIGHTS", "LIGHTS"},
    {"GEARLEVER", "GEAR"},
    {"HEAT", "CABIN AIR / HEAT"},
    {"PARKBRAKE", "PARK BRAKE"},
    {"CLOCK", "CLOCK"},
    {"HOBBS", "HOURS"},
    {"NAVGPS", "NAV / GPS"},
    {"FUELSELECTRG", "FUEL"},
    {"COWLFLAP", "COWL"},
    {"TRIM", "TRIM"},
    {"RUD_TRIM", "RUDDER TRIM"},
    {"OAT", "OAT"},
    {"FLAPS", "FLAPS"},
    {"Alt2", "ALTIMETER"},
    {"BOX", "GLOVE BOX"},
};

// What a click spot does, printed beside it.
struct Caption {
    const char* gauge;
    const char* text;
};
constexpr Caption kCaptions[] = {
    {"CLICK_RADIOS", "RADIOS"},
    {"GPSPANEL", "GPS"},
    {"CLICK_ADF", "ADF"},
    {"CLICK_ATC", "ATC"},
    {"CLICK_VWMATE", "VIEWS"},
    {"CLICK_LDGVIEW", "LANDING"},
    {"CLICK_L_YOKE", "YOKE"},
    {"CLICK_R_YOKE", "YOKE"},
    {"CLICK_PEDESTAL", "PEDESTAL"},
    {"TACHSWITCH", "TACH"},
    {"CLICK_RIGHTVIEW", "RIGHT SEAT"},
    {"CLICK_LEFTVIEW", "LEFT SEAT"},
    {"CLICK_LDG_LEFTVIEW", "LEFT SEAT"},
    {"CLICK_LDG_RIGHTVIEW", "RIGHT SEAT"},
};

// How each window looks round its gauges, by ident.
enum class Look { kPanel, kRack, kPedestal, kYokeLeft, kYokeRight };
struct WindowLook {
    int ident;
    Look look;
    int glareshield;  // height of the glareshield along the top, 0 for none
};
constexpr WindowLook kLooks[] = {
    {0, Look::kPanel, 40}, {30, Look::kPanel, 0},    {31, Look::kPanel, 0},     {32, Look::kPanel, 64},
    {33, Look::kRack, 0},  {35, Look::kRack, 0},     {36, Look::kPedestal, 0},  {37, Look::kRack, 0},
    {39, Look::kRack, 0},  {41, Look::kYokeLeft, 0}, {42, Look::kYokeRight, 0},
};

WindowLook look_of(int ident) {
    for (const WindowLook& l : kLooks)
        if (l.ident == ident) return l;
    return {ident, Look::kPanel, 0};
}

bool clear_of(const Rect& r, const std::vector<Placed>& placed, double W, double H) {
    if (r.x < 0 || r.y < 0 || r.x + r.w > W || r.y + r.h > H) return false;
    return std::none_of(placed.begin(), placed.end(), [&](const Placed& p) { return p.r.hits(r); });
}

Rect text_box(cairo_t* cr, const std::string& text, double size, double cx, double cy) {
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return {cx - e.x_advance / 2 - 3, cy - size / 2 - 2, e.x_advance + 6, size + 4};
}

void print(cairo_t* cr, const std::string& text, double size, const Rect& box, uint32_t rgb) {
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // Engraved: a dark line under light letters.
    colour(cr, 0x101112, 0.8);
    cairo_move_to(cr, box.x + 3, box.y + box.h - 3 + 1);
    cairo_show_text(cr, text.c_str());
    colour(cr, rgb);
    cairo_move_to(cr, box.x + 3, box.y + box.h - 3);
    cairo_show_text(cr, text.c_str());
}

// A label for `r`: above it where that is clear, else below, else to the right; none where nothing fits.
// What it prints joins `printed`, so later labels and screws keep clear of it.
void label(cairo_t* cr, const std::string& text, double size, const Rect& r, const std::vector<Placed>& placed,
           std::vector<Placed>& printed, double W, double H, uint32_t rgb) {
    const double cx = r.x + r.w / 2;
    const Rect tries[] = {text_box(cr, text, size, cx, r.y - size / 2 - 3),
                          text_box(cr, text, size, cx, r.y + r.h + size / 2 + 3),
                          text_box(cr, text, size, 0, r.y + r.h / 2)};
    for (std::size_t i = 0; i < std::size(tries); ++i) {
        Rect t = tries[i];
        if (i == 2) t.x = r.x + r.w + 3;
        if (clear_of(t, placed, W, H) && clear_of(t, printed, W, H)) {
            print(cr, text, size, t, rgb);
            printed.push_back({text, t});
            return;
        }
    }
}

void screw(cairo_t* cr, double x, double y, double r, double turn) {
    colour(cr, 0x202123);
    cairo_arc(cr, x, y + 0.8, r + 0.8, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r / 3, y - r / 3, 0.5, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.63, 0.65);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.31, 0.33);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    colour(cr, 0x18191B);
    cairo_set_line_width(cr, std::max(1.0, r / 3));
    cairo_move_to(cr, x - r * 0.75 * std::cos(turn), y - r * 0.75 * std::sin(turn));
    cairo_line_to(cr, x + r * 0.75 * std::cos(turn), y + r * 0.75 * std::sin(turn));
    cairo_stroke(cr);
}

// Screws near the window's corners and along long edges, wherever no gauge covers the spot.
void screws(cairo_t* cr, const std::vector<Placed>& placed, double W, double H, double top) {
    std::vector<std::pair<double, double>> spots;
    const double in = 9;
    for (double x : {in, W - in}) spots.push_back({x, top + in}), spots.push_back({x, H - in});
    if (W > 400)
        for (double x = W / 4; x < W - 1; x += W / 4) spots.push_back({x, H - in});
    int n = 0;
    for (const auto& [x, y] : spots) {
        const Rect r{x - 5, y - 5, 10, 10};
        if (clear_of(r, placed, W, H)) screw(cr, x, y, 3.2, 0.4 + 0.7 * n);
        ++n;
    }
}

void surface(cairo_t* cr, double W, double H, uint32_t base) {
    colour(cr, base);
    cairo_paint(cr);
    // Shade towards the edges only: the middle keeps the plates' colour so instruments sit flush in it.
    cairo_pattern_t* v = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(v, std::min(0.06, 12 / H), 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1 - std::min(0.08, 16 / H), 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_pattern_t* h = cairo_pattern_create_linear(0, 0, W, 0);
    cairo_pattern_add_color_stop_rgba(h, 0, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(h, std::min(0.05, 12 / W), 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(h, 1 - std::min(0.05, 12 / W), 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(h, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, h);
    cairo_paint(cr);
    cairo_pattern_destroy(h);
    // A lit upper edge and a dark lower edge round the whole window.
    cairo_set_line_width(cr, 2);
    colour(cr, 0x5A5D62);
    cairo_move_to(cr, 0, 1);
    cairo_line_to(cr, W, 1);
    cairo_stroke(cr);
    colour(cr, 0x141516);
    cairo_move_to(cr, 0, H - 1);
    cairo_line_to(cr, W, H - 1);
    cairo_stroke(cr);
}

void glareshield(cairo_t* cr, double W, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.07, 0.07, 0.08);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.145, 0.15);
    cairo_set_source(cr, g);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, W, 0);
    cairo_line_to(cr, W, h - 8);
    cairo_curve_to(cr, W, h, W - 8, h, W - 16, h);
    cairo_line_to(cr, 16, h);
    cairo_curve_to(cr, 8, h, 0, h, 0, h - 8);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Its padded lip and the shadow it throws on the panel.
    colour(cr, 0x2E2F32);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 16, h - 1);
    cairo_line_to(cr, W - 16, h - 1);
    cairo_stroke(cr);
    cairo_pattern_t* s = cairo_pattern_create_linear(0, h, 0, h + 10);
    cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
    cairo_set_source(cr, s);
    cairo_rectangle(cr, 0, h, W, 10);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
}

// Avionics rack: dark, with the mounting rails each unit slides in on.
void rack(cairo_t* cr, double W, double H, const std::vector<Placed>& placed) {
    colour(cr, 0x17181A);
    cairo_paint(cr);
    for (const Placed& p : placed) {
        colour(cr, 0x0C0C0D);
        cairo_rectangle(cr, p.r.x - 3, p.r.y - 2, p.r.w + 6, p.r.h + 4);
        cairo_fill(cr);
        colour(cr, 0x34363A);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, p.r.x - 3.5, p.r.y - 2.5, p.r.w + 7, p.r.h + 5);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 2);
    colour(cr, 0x3A3C40);
    cairo_rectangle(cr, 1, 1, W - 2, H - 2);
    cairo_stroke(cr);
}

// Only the yoke: the rest is pure black, the simulator's transparent colour, so the panel shows round it.
void yoke(cairo_t* cr, double W, double H, bool left) {
    colour(cr, 0x000000);
    cairo_paint(cr);
    const double cx = W / 2, cy = H * 0.42, arm = W * 0.38;
    // The shaft coming out of the panel.
    cairo_pattern_t* s = cairo_pattern_create_linear(cx - 14, 0, cx + 14, 0);
    cairo_pattern_add_color_stop_rgb(s, 0, 0.25, 0.26, 0.27);
    cairo_pattern_add_color_stop_rgb(s, 0.5, 0.62, 0.63, 0.65);
    cairo_pattern_add_color_stop_rgb(s, 1, 0.22, 0.23, 0.24);
    cairo_set_source(cr, s);
    cairo_rectangle(cr, cx - 12, cy, 24, H - cy);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
    // The ram's-horn wheel: a centre boss and two horns.
    colour(cr, 0x141516);
    cairo_set_line_width(cr, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - arm, cy - H * 0.18);
    cairo_curve_to(cr, cx - arm, cy + 20, cx - arm * 0.5, cy + 24, cx, cy + 18);
    cairo_curve_to(cr, cx + arm * 0.5, cy + 24, cx + arm, cy + 20, cx + arm, cy - H * 0.18);
    cairo_stroke(cr);
    colour(cr, 0x2A2B2E);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, cx - arm + 4, cy - H * 0.18);
    cairo_curve_to(cr, cx - arm + 4, cy + 14, cx - arm * 0.5, cy + 16, cx, cy + 10);
    cairo_curve_to(cr, cx + arm * 0.5, cy + 16, cx + arm - 4, cy + 14, cx + arm - 4, cy - H * 0.18);
    cairo_stroke(cr);
    rounded(cr, cx - 40, cy - 12, 80, 40, 10);
    colour(cr, 0x1E1F21);
    cairo_fill(cr);
    colour(cr, kPlacard);
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t e;
    const char* name = left ? "PETREL" : "SL 240";
    cairo_text_extents(cr, name, &e);
    cairo_move_to(cr, cx - e.x_advance / 2, cy + 12);
    cairo_show_text(cr, name);
    // The push-to-talk switch on the pilot's horn, the trim rocker on the other.
    colour(cr, 0xA02020);
    cairo_arc(cr, left ? cx - arm : cx + arm, cy - H * 0.18 + 10, 4, 0, 2 * kPi);
    cairo_fill(cr);
}

// The pedestal between the seats: the surface with a raised centre console.
void pedestal(cairo_t* cr, double W, double H) {
    surface(cr, W, H, 0x2E3033);
    rounded(cr, 4, 4, W - 8, H - 8, 14);
    colour(cr, 0x45474C, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

std::string bitmap24(cairo_surface_t* s, bool keep_black) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int src_stride = cairo_image_surface_get_stride(s);
    const unsigned char* src = cairo_image_surface_get_data(s);
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
    const uint32_t image = static_cast<uint32_t>(stride * static_cast<std::size_t>(h));
    std::string out;
    auto put = [&out](uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    out += "BM";
    put(14 + 40 + image, 4);
    put(0, 4);
    put(14 + 40, 4);
    put(40, 4);
    put(static_cast<uint32_t>(w), 4);
    put(static_cast<uint32_t>(h), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(image, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(src + static_cast<std::size_t>(y) * src_stride);
        std::size_t n = 0;
        for (int x = 0; x < w; ++x, n += 3) {
            uint32_t rgb = row[x] & 0xFFFFFF;
            // Pure black is the simulator's transparent colour: kept only where the window means it.
            if (rgb == 0 && !keep_black) rgb = 0x010101;
            put(rgb, 3);
        }
        for (; n < stride; ++n) out.push_back(0);
    }
    return out;
}

std::string draw(const panelcfg::Window& win, const std::vector<Placed>& placed) {
    const double W = win.size_w, H = win.size_h;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, win.size_w, win.size_h);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    const WindowLook look = look_of(win.ident);
    switch (look.look) {
        case Look::kPanel:
            surface(cr, W, H, kSurface);
            break;
        case Look::kRack:
            rack(cr, W, H, placed);
            break;
        case Look::kPedestal:
            pedestal(cr, W, H);
            break;
        case Look::kYokeLeft:
        case Look::kYokeRight:
            yoke(cr, W, H, look.look == Look::kYokeLeft);
            break;
    }
    if (look.glareshield > 0) glareshield(cr, W, std::min<double>(look.glareshield, H));
    // The glareshield is no place for a screw or a placard; a click spot on it is captioned there.
    std::vector<Placed> taken = placed, printed;
    if (look.glareshield > 0) taken.push_back({"", {0, 0, W, static_cast<double>(look.glareshield) + 2}});
    const bool yoke_only = look.look == Look::kYokeLeft || look.look == Look::kYokeRight;
    if (look.look != Look::kRack && !yoke_only) {
        for (const Placard& p : kPlacards)
            for (const Placed& g : placed)
                if (g.gauge == p.gauge) label(cr, p.text, 9, g.r, taken, printed, W, H, kPlacard);
        for (const Caption& c : kCaptions)
            for (const Placed& g : placed)
                if (g.gauge == c.gauge) label(cr, c.text, 8, g.r, placed, printed, W, H, 0xB8BCC4);
        taken.insert(taken.end(), printed.begin(), printed.end());
        screws(cr, taken, W, H, look.glareshield);
    }
    cairo_destroy(cr);
    std::string bytes = bitmap24(s, yoke_only);
    cairo_surface_destroy(s);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: panelbg MODULE NAME PANEL.CFG OUT_DIR\n");
        return 2;
    }
    const std::string module_path = argv[1], name = argv[2], cfg_path = argv[3], out_dir = argv[4];
    std::string error;
    std::vector<art::Gauge> gauges = art::gauges_of_module(module_path, error);
    if (!error.empty()) {
        std::fprintf(stderr, "panelbg: %s\n", error.c_str());
        return 1;
    }
    art::lay_out(gauges);
    std::map<std::string, std::pair<int, int>> sizes;
    for (const art::Gauge& g : gauges) sizes[g.header->name] = {g.w, g.h};

    const std::optional<panelcfg::Config> cfg = panelcfg::parse(cfg_path, error);
    if (!cfg) {
        std::fprintf(stderr, "panelbg: %s\n", error.c_str());
        return 1;
    }
    std::filesystem::create_directories(out_dir);
    int written = 0;
    for (const panelcfg::Window& win : cfg->windows) {
        if (win.vcockpit || win.file.empty()) continue;
        if (win.size_w <= 0 || win.size_h <= 0) {
            std::fprintf(stderr, "%s:%d: a window with a background needs size_mm=W,H\n", cfg_path.c_str(), win.line);
            return 1;
        }
        std::vector<Placed> placed;
        for (const panelcfg::GaugeLine& l : win.gauges) {
            int w = l.w, h = l.h;
            if (h == 0) {
                const auto it = sizes.find(l.gauge);
                if (l.module != name || it == sizes.end() || it->second.first <= 0) {
                    std::fprintf(stderr, "%s:%d: the size of %s!%s is not known here: give its width and height\n",
                                 cfg_path.c_str(), l.line, l.module.c_str(), l.gauge.c_str());
                    return 1;
                }
                const auto [bw, bh] = it->second;
                if (w == 0) w = bw;
                h = static_cast<int>(std::lround(static_cast<double>(bh) * w / bw));
            }
            placed.push_back({l.gauge, {double(l.x), double(l.y), double(w), double(h)}});
        }
        if (!art::write_if_changed((std::filesystem::path(out_dir) / win.file).string(), draw(win, placed))) {
            std::fprintf(stderr, "panelbg: cannot write %s in %s\n", win.file.c_str(), out_dir.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("panelbg: %d backgrounds in %s\n", written, out_dir.c_str());
    return 0;
}
