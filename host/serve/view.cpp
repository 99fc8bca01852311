#include "host/serve/view.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "host/render/art_rules.h"
#include "host/render/dib.h"
#include "host/tokens.h"
#include "platform/sim/control.h"

namespace serve {
namespace {

using host::ElementReadout;
using host::Placement;

constexpr int kRowWidth = 1024;  // the renderer's window rows
constexpr int kGap = 4;

// Mouse flags beyond the two clicks that the panel's areas take.
constexpr uint32_t kLeftDrag = 0x00800000;
constexpr uint32_t kRightDrag = 0x02000000;
constexpr uint32_t kDownRepeat = 0x00200000;
constexpr int kRepeatDelay = 7;  // frames before a held knob clicks again, then every kRepeatEvery
constexpr int kRepeatEvery = 3;

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<host::Dib> dib_of(host::Host& h, uint32_t id) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::string error;
    if (h.module() == nullptr || !h.module()->bitmap(id, data, size)) return std::nullopt;
    return host::parse_dib(data, size, error);
}

void number(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    out += s;
}

void css_colour(std::string& out, uint32_t bgr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\"#%02x%02x%02x\"", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    out += buf;
}

double moving_offset(double value, double start, double end, double travel) {
    if (start == end || std::isnan(value)) return 0;
    return std::clamp((value - start) / (end - start), 0.0, 1.0) * travel;
}

cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void append_json_string(std::string& out, const std::string& text) {
    static constexpr uint16_t k80[32] = {0x20AC, '?',    0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, '?',    0x017D, '?',
                                         '?',    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, '?',    0x017E, 0x0178};
    out += '"';
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const unsigned cp = b < 0x80 ? b : b < 0xA0 ? k80[b - 0x80] : b;
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp < 0x20 || cp == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", cp);
            out += buf;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    out += '"';
}

std::optional<PanelConfig> read_panel_config(const std::string& path, const std::string& module_stem,
                                             std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::map<std::string, std::string> titles;  // windowNN -> title
    struct Section {
        std::string name;
        std::optional<uint32_t> id;
        std::vector<std::string> gauges;
    };
    std::vector<Section> sections;
    std::string line, section;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line.starts_with("//") || line[0] == ';') continue;
        if (line[0] == '[') {
            section = lower(line.substr(1, line.find(']') - 1));
            if (section.starts_with("window") && section != "window titles") sections.push_back({section, {}, {}});
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = lower(trim(line.substr(0, eq))), value = trim(line.substr(eq + 1));
        if (section == "window titles") {
            titles[key] = value;
        } else if (!sections.empty() && sections.back().name == section) {
            Section& s = sections.back();
            if (key == "ident") {
                if (value == "MAIN_PANEL") {
                    s.id = 0;
                } else {
                    char* end = nullptr;
                    const unsigned long v = std::strtoul(value.c_str(), &end, 10);
                    if (end != value.c_str() && *end == '\0' && v < 0x10000) s.id = static_cast<uint32_t>(v);
                }
            } else if (key.starts_with("gauge")) {
                const auto bang = value.find('!');
                const auto comma = value.find(',');
                if (bang == std::string::npos) continue;
                if (lower(trim(value.substr(0, bang))) != lower(module_stem)) continue;
                s.gauges.push_back(trim(value.substr(bang + 1, comma == std::string::npos ? comma : comma - bang - 1)));
            }
        }
    }
    PanelConfig config;
    for (const Section& s : sections) {
        if (!s.id) continue;
        PanelConfig::Window w;
        w.id = *s.id;
        w.title = titles.count(s.name) ? titles[s.name] : s.name;
        w.gauges = s.gauges;
        config.windows.push_back(std::move(w));
    }
    if (config.windows.empty()) {
        error = path + ": no panel windows with an ident";
        return std::nullopt;
    }
    return config;
}

void View::place(const PanelConfig& config) {
    for (const PanelConfig::Window& cw : config.windows) {
        if (!host_.window_known(cw.id)) continue;
        WindowView w;
        w.id = cw.id;
        w.title = cw.title;
        int x = 0, y = 0, row = 0;
        for (const std::string& name : cw.gauges) {
            panel::GaugeHeader* g = host_.module()->find(name);
            if (g == nullptr) continue;
            const Placement& p = host_.place(cw.id, g);
            int gw = 100, gh = 100;
            if (!p.chain.empty())
                if (const auto dib = dib_of(host_, p.chain[0]->resource_id)) gw = dib->width, gh = dib->height;
            if (x > 0 && x + gw > kRowWidth) {
                x = 0;
                y += row + kGap;
                row = 0;
            }
            w.gauges.push_back({p.label, x, y, gw, gh});
            w.w = std::max(w.w, x + gw);
            w.h = std::max(w.h, y + gh);
            row = std::max(row, gh);
            x += gw + kGap;
        }
        windows_.push_back(std::move(w));
    }
}

std::string View::scene_json() const {
    std::string out = "{\"t\":\"scene\",\"windows\":[";
    bool first_window = true;
    for (const WindowView& w : windows_) {
        if (!first_window) out += ',';
        first_window = false;
        out += "{\"id\":" + std::to_string(w.id) + ",\"title\":";
        append_json_string(out, w.title);
        out += ",\"w\":" + std::to_string(w.w) + ",\"h\":" + std::to_string(w.h) + ",\"gauges\":[";
        bool first_gauge = true;
        for (const Spot& s : w.gauges) {
            const Placement* p = host_.find(s.label);
            if (p == nullptr) continue;
            if (!first_gauge) out += ',';
            first_gauge = false;
            out += "{\"label\":";
            append_json_string(out, s.label);
            out += ",\"x\":" + std::to_string(s.x) + ",\"y\":" + std::to_string(s.y) + ",\"w\":" + std::to_string(s.w) +
                   ",\"h\":" + std::to_string(s.h) + ",\"e\":[";
            for (std::size_t i = 0; i < p->chain.size(); ++i) {
                const panel::ElementHeader* e = p->chain[i];
                if (i > 0) out += ',';
                out += "{\"k\":" + std::to_string(e->type) + ",\"b\":" + std::to_string(e->resource_id) +
                       ",\"t\":" + ((e->image_flags & 0x1) != 0 ? "1" : "0") +
                       ",\"x\":" + std::to_string(e->position.x) + ",\"y\":" + std::to_string(e->position.y) +
                       ",\"px\":" + std::to_string(e->pivot.x) + ",\"py\":" + std::to_string(e->pivot.y);
                if (e->type == panel::kString) {
                    const auto* str = reinterpret_cast<const panel::StringElement*>(e);
                    out += ",\"w\":" + std::to_string(str->box.x) + ",\"h\":" + std::to_string(str->box.y) + ",\"bg\":";
                    // With the transparency flag and a black background the dial shows through.
                    if ((e->image_flags & 0x1) == 0 || str->background_color != 0)
                        css_colour(out, str->background_color);
                    else
                        out += "null";
                    out += ",\"fg\":";
                    css_colour(out, str->text_color);
                    const bool segments = std::string_view(str->font, strnlen(str->font, sizeof str->font)) == "QUARTZ";
                    out += std::string(",\"seg\":") + (segments ? "1" : "0") +
                           ",\"bold\":" + (str->weight >= 700 ? "1" : "0") + ",\"fmt\":" + std::to_string(str->format);
                } else if (e->type == panel::kMovingImage) {
                    const auto* m = reinterpret_cast<const panel::MovingElement*>(e);
                    const auto [bw, bh] = bitmap_size(e->resource_id);
                    const double ww = m->x_start != m->x_end ? double(bw) / art::moving_cells(m->x_start, m->x_end) : bw;
                    const double wh = m->y_start != m->y_end ? double(bh) / art::moving_cells(m->y_start, m->y_end) : bh;
                    out += ",\"ww\":";
                    number(out, ww);
                    out += ",\"wh\":";
                    number(out, wh);
                }
                out += '}';
            }
            out += "]}";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

void View::frame_json(uint64_t frame, std::string& out) const {
    out = "{\"t\":\"f\",\"n\":" + std::to_string(frame) + ",\"open\":[";
    bool first = true;
    for (const WindowView& w : windows_) {
        if (!host_.window_open(w.id)) continue;
        if (!first) out += ',';
        first = false;
        out += std::to_string(w.id);
    }
    out += "],\"g\":[";
    first = true;
    for (const WindowView& w : windows_) {
        for (const Spot& s : w.gauges) {
            const Placement* p = host_.find(s.label);
            if (p == nullptr) continue;
            if (!first) out += ',';
            first = false;
            out += '[';
            for (std::size_t i = 0; i < p->chain.size() && i < p->readout.size(); ++i) {
                if (i > 0) out += ',';
                const panel::ElementHeader* e = p->chain[i];
                const ElementReadout& r = p->readout[i];
                if (r.hidden) {
                    out += '0';
                    continue;
                }
                out += '[';
                switch (e->type) {
                    case panel::kString:
                        append_json_string(out, r.text);
                        break;
                    case panel::kNeedle: {
                        const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
                        const bool table = n->table != nullptr && n->table_count > 0;
                        // A table needle is drawn pointing right; one without a table at its zero.
                        number(out, std::isnan(r.value) ? NAN : table && r.angle ? *r.angle - 90.0 : r.value);
                        break;
                    }
                    case panel::kSlider: {
                        const auto* sl = reinterpret_cast<const panel::SliderElement*>(e);
                        number(out, r.axes[0] * sl->x_scale);
                        out += ',';
                        number(out, r.axes[1] * sl->y_scale);
                        break;
                    }
                    case panel::kMovingImage: {
                        const auto* m = reinterpret_cast<const panel::MovingElement*>(e);
                        const auto [bw, bh] = bitmap_size(e->resource_id);
                        const bool mx = m->x_start != m->x_end, my = m->y_start != m->y_end;
                        const double ww = mx ? double(bw) / art::moving_cells(m->x_start, m->x_end) : bw;
                        const double wh = my ? double(bh) / art::moving_cells(m->y_start, m->y_end) : bh;
                        const double ox = moving_offset(r.axes[0], m->x_start, m->x_end, bw - ww);
                        const double oy = moving_offset(r.axes[1], m->y_start, m->y_end, bh - wh);
                        number(out, ox);
                        out += ',';
                        number(out, oy);
                        break;
                    }
                    case panel::kSprite: {
                        const auto* sp = reinterpret_cast<const panel::SpriteElement*>(e);
                        number(out, r.axes[0] * sp->x_scale);
                        out += ',';
                        number(out, r.axes[1] * sp->y_scale);
                        out += ',';
                        number(out, r.axes[2] * sp->rotation_scale);
                        break;
                    }
                    default:  // pictures and icons: which bitmap
                        out += std::to_string(r.image);
                        break;
                }
                out += ']';
            }
            out += ']';
        }
    }
    out += "]}";
}

std::optional<std::string> View::bitmap_png(uint32_t id, bool transparent) const {
    const auto dib = dib_of(host_, id);
    if (!dib || dib->width <= 0 || dib->height <= 0) return std::nullopt;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dib->width, dib->height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < dib->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < dib->width; ++x) {
            const uint32_t c = dib->rgb(x, y);
            row[x] = transparent && c == 0 ? 0 : 0xFF000000u | c;
        }
    }
    cairo_surface_mark_dirty(s);
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(s, append_png, &png);
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return png;
}

std::pair<int, int> View::bitmap_size(uint32_t id) const {
    auto it = sizes_.find(id);
    if (it != sizes_.end()) return it->second;
    std::pair<int, int> size{0, 0};
    if (const auto dib = dib_of(host_, id)) size = {dib->width, dib->height};
    return sizes_[id] = size;
}

View::Hit View::hit(uint32_t window, int32_t x, int32_t y) {
    for (const WindowView& w : windows_) {
        if (w.id != window || !host_.window_open(w.id)) continue;
        // The gauge drawn last lies on top.
        for (auto it = w.gauges.rbegin(); it != w.gauges.rend(); ++it)
            if (x >= it->x && x < it->x + it->w && y >= it->y && y < it->y + it->h)
                if (Placement* p = host_.find(it->label)) return {p, x - it->x, y - it->y};
    }
    return {};
}

void View::set(Quantity q, double v) {
    host::Tokens& t = host_.aircraft().tokens;
    switch (q) {
        case Quantity::kAirspeed:
            t.set(61, v);
            break;
        case Quantity::kAltitude:
            t.set(74, v);
            break;
        case Quantity::kHeading:  // the gyro and the compass
            t.set(84, v);
            t.set(81, v);
            break;
        case Quantity::kRpm:  // raw speed with a scaler of one
            t.set(154, 65536);
            t.set(135, v);
            break;
        case Quantity::kFuel:  // gallons in each tank
            t.set(303, v);
            t.set(304, v);
            break;
        case Quantity::kBus:  // the main bus and the avionics bus behind it
            t.set(769, v);
            t.set(740, v);
            break;
        case Quantity::kHour:
            t.set(host::kClockHour, std::floor(v));
            break;
        case Quantity::kMinute:
            t.set(host::kClockMinute, std::floor(v));
            break;
        case Quantity::kSecond:
            t.set(host::kClockSecond, std::floor(v));
            break;
    }
}

void View::handle(const Message& m, Pointer& pointer, std::string& reply) {
    reply.clear();
    switch (m.verb) {
        case Verb::kDown: {
            pointer.held = false;
            const Hit h = hit(m.window, m.x, m.y);
            if (h.p == nullptr) return;
            const uint32_t flags = m.right ? panel::kRightClick : panel::kLeftClick;
            const host::MouseResult r = host_.click(*h.p, h.x, h.y, flags);
            if (r.record < 0 || !r.accepted) return;
            pointer = {};
            pointer.held = true;
            pointer.right = m.right;
            pointer.label = h.p->label;
            pointer.record = r.record;
            pointer.origin_x = h.x - r.where.x;
            pointer.origin_y = h.y - r.where.y;
            pointer.where_x = r.where.x;
            pointer.where_y = r.where.y;
            const uint32_t area_flags = h.p->mouse[r.record].event_flags;
            if ((area_flags & kDownRepeat) != 0) {
                pointer.repeat_flags = flags;
                pointer.repeat_in = kRepeatDelay;
            }
            return;
        }
        case Verb::kDrag: {
            if (!pointer.held) return;
            Placement* p = host_.find(pointer.label);
            if (p == nullptr || p->mouse == nullptr) return;
            const uint32_t drag = pointer.right ? kRightDrag : kLeftDrag;
            if ((p->mouse[pointer.record].event_flags & drag) == 0) return;
            for (const WindowView& w : windows_)
                for (const Spot& s : w.gauges)
                    if (s.label == pointer.label && w.id == m.window)
                        host_.deliver(*p, static_cast<std::size_t>(pointer.record), drag,
                                      {m.x - s.x - pointer.origin_x, m.y - s.y - pointer.origin_y});
            return;
        }
        case Verb::kUp:
            pointer.held = false;
            return;
        case Verb::kHover: {
            const Hit h = hit(m.window, m.x, m.y);
            int32_t cursor = -1;
            std::optional<std::string> tip;
            if (h.p != nullptr) {
                cursor = host_.cursor(*h.p, h.x, h.y).first;
                tip = host_.tooltip(*h.p, h.x, h.y);
            }
            reply = "{\"t\":\"hover\",\"cursor\":" + std::to_string(cursor) + ",\"tip\":";
            if (tip)
                append_json_string(reply, *tip);
            else
                reply += "null";
            reply += "}";
            return;
        }
        case Verb::kKey:
            platform::sim::set_key_down(m.vk, m.key_down);
            return;
        case Verb::kSet:
            set(m.quantity, m.value);
            return;
        default:
            return;
    }
}

void View::repeat(Pointer& pointer) {
    if (!pointer.held || pointer.repeat_flags == 0 || --pointer.repeat_in > 0) return;
    pointer.repeat_in = kRepeatEvery;
    Placement* p = host_.find(pointer.label);
    if (p == nullptr) {
        pointer.held = false;
        return;
    }
    host_.deliver(*p, static_cast<std::size_t>(pointer.record), pointer.repeat_flags,
                  {pointer.where_x, pointer.where_y});
}

}  // namespace serve
