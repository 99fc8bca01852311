#include "host/serve/view.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "host/panel/bitmap_file.h"
#include "host/render/art_rules.h"
#include "host/render/dib.h"
#include "host/render/render.h"
#include "host/tokens.h"
#include "platform/sim/control.h"

namespace serve {
namespace {

using host::ElementReadout;
using host::Placement;

// Mouse flags beyond the two clicks that the panel's areas take.
constexpr uint32_t kLeftDrag = 0x00800000;
constexpr uint32_t kRightDrag = 0x02000000;
constexpr uint32_t kDownRepeat = 0x00200000;

std::optional<host::Dib> dib_of(const host::Module* m, uint32_t id) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::string error;
    if (m == nullptr || !m->bitmap(id, data, size)) return std::nullopt;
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

View::View(host::Host& host, host::PanelLayout layout, int fps) : host_(host), layout_(std::move(layout)) {
    // Held knobs repeat after 7/18 s, then every 3/18 s, whatever the frame rate.
    repeat_delay_ = std::max(1, 7 * fps / 18);
    repeat_every_ = std::max(1, 3 * fps / 18);
    for (const host::PanelWindow& pw : layout_.windows()) {
        // The virtual cockpit is a texture in the 3D view, not a window on the screen.
        if (pw.config.vcockpit || !host_.window_known(pw.id)) continue;
        WindowView w;
        w.id = pw.id;
        w.title = pw.config.title.empty() ? "Window " + std::to_string(pw.config.number) : pw.config.title;
        w.w = std::max(pw.w, 1);
        w.h = std::max(pw.h, 1);
        w.background = pw.background;
        for (const host::PanelGauge& g : pw.gauges) {
            const Placement* p = g.label.empty() ? nullptr : host_.find(g.label);
            if (p == nullptr || g.own_w <= 0 || g.own_h <= 0 || g.rect.w <= 0 || g.rect.h <= 0) continue;
            std::size_t module = 0;
            for (std::size_t i = 0; i < host_.modules().size(); ++i)
                if (host_.modules()[i].get() == p->module) module = i;
            w.gauges.push_back({module, g.label, g.rect, g.own_w, g.own_h});
        }
        windows_.push_back(std::move(w));
    }
}

host::Module* View::module_at(std::size_t i) const {
    return i < host_.modules().size() ? host_.modules()[i].get() : nullptr;
}

std::string View::scene_json() const {
    std::string out = "{\"t\":\"scene\",\"windows\":[";
    bool first_window = true;
    for (const WindowView& w : windows_) {
        if (!first_window) out += ',';
        first_window = false;
        out += "{\"id\":" + std::to_string(w.id) + ",\"title\":";
        append_json_string(out, w.title);
        out += ",\"w\":" + std::to_string(w.w) + ",\"h\":" + std::to_string(w.h) +
               ",\"bg\":" + (w.background.empty() ? "false" : "true") + ",\"gauges\":[";
        bool first_gauge = true;
        for (const Spot& s : w.gauges) {
            const Placement* p = host_.find(s.label);
            if (p == nullptr) continue;
            if (!first_gauge) out += ',';
            first_gauge = false;
            out += "{\"m\":" + std::to_string(s.module) + ",\"label\":";
            append_json_string(out, s.label);
            out += ",\"x\":" + std::to_string(s.rect.x) + ",\"y\":" + std::to_string(s.rect.y) +
                   ",\"w\":" + std::to_string(s.rect.w) + ",\"h\":" + std::to_string(s.rect.h) +
                   ",\"ow\":" + std::to_string(s.own_w) + ",\"oh\":" + std::to_string(s.own_h) + ",\"e\":[";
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
                    const auto [bw, bh] = bitmap_size(s.module, e->resource_id);
                    const double ww =
                        m->x_start != m->x_end ? double(bw) / art::moving_cells(m->x_start, m->x_end) : bw;
                    const double wh =
                        m->y_start != m->y_end ? double(bh) / art::moving_cells(m->y_start, m->y_end) : bh;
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
                        const auto [bw, bh] = bitmap_size(s.module, e->resource_id);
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

namespace {

std::optional<std::string> png_of(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
    }
    cairo_surface_mark_dirty(s);
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(s, append_png, &png);
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return png;
}

}  // namespace

std::optional<std::string> View::bitmap_png(std::size_t module, uint32_t id, bool transparent) const {
    const auto dib = dib_of(module_at(module), id);
    if (!dib || dib->width <= 0 || dib->height <= 0) return std::nullopt;
    return png_of(dib->width, dib->height, [&](int x, int y) {
        const uint32_t c = dib->rgb(x, y);
        return transparent && c == 0 ? 0u : 0xFF000000u | c;
    });
}

std::optional<std::string> View::background_png(uint32_t window) const {
    for (const WindowView& w : windows_) {
        if (w.id != window || w.background.empty()) continue;
        std::string error;
        const auto bmp = host::read_bitmap_file(w.background, error);
        if (!bmp || bmp->width <= 0 || bmp->height <= 0) return std::nullopt;
        return png_of(bmp->width, bmp->height, [&](int x, int y) {
            return 0xFF000000u | bmp->rgb[static_cast<std::size_t>(y) * bmp->width + x];
        });
    }
    return std::nullopt;
}

bool View::render(uint32_t window, const std::string& png, std::string& error) const {
    const host::PanelWindow* w = layout_.window(window);
    if (w == nullptr) {
        error = "no window " + std::to_string(window);
        return false;
    }
    return host::render_panel_window(host_, *w, png, error);
}

std::pair<int, int> View::bitmap_size(std::size_t module, uint32_t id) const {
    auto it = sizes_.find({module, id});
    if (it != sizes_.end()) return it->second;
    std::pair<int, int> size{0, 0};
    if (const auto dib = dib_of(module_at(module), id)) size = {dib->width, dib->height};
    return sizes_[{module, id}] = size;
}

std::pair<int32_t, int32_t> View::own(const Spot& s, int32_t x, int32_t y) const {
    // Back through the scale into the gauge's own pixels, as the layout does for a click.
    return {static_cast<int32_t>(int64_t{x - s.rect.x} * s.own_w / s.rect.w),
            static_cast<int32_t>(int64_t{y - s.rect.y} * s.own_h / s.rect.h)};
}

const Spot* View::spot_of(uint32_t window, const std::string& label) const {
    for (const WindowView& w : windows_)
        if (w.id == window)
            for (const Spot& s : w.gauges)
                if (s.label == label) return &s;
    return nullptr;
}

View::Hit View::hit(uint32_t window, int32_t x, int32_t y) {
    for (const WindowView& w : windows_) {
        if (w.id != window || !host_.window_open(w.id)) continue;
        // The gauge drawn last lies on top.
        for (auto it = w.gauges.rbegin(); it != w.gauges.rend(); ++it)
            if (it->rect.contains(x, y))
                if (Placement* p = host_.find(it->label)) {
                    const auto [gx, gy] = own(*it, x, y);
                    return {&*it, p, gx, gy};
                }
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
            host::Host& host = host_;
            const uint32_t flags = m.right ? panel::kRightClick : panel::kLeftClick;
            const host::MouseResult r = host.click(*h.p, h.x, h.y, flags);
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
            if (h.p->mouse != nullptr && (h.p->mouse[r.record].event_flags & kDownRepeat) != 0) {
                pointer.repeat_flags = flags;
                pointer.repeat_in = repeat_delay_;
            }
            return;
        }
        case Verb::kDrag: {
            if (!pointer.held) return;
            host::Host& host = host_;
            Placement* p = host.find(pointer.label);
            if (p == nullptr || p->mouse == nullptr) return;
            const uint32_t drag = pointer.right ? kRightDrag : kLeftDrag;
            if ((p->mouse[pointer.record].event_flags & drag) == 0) return;
            if (const Spot* s = spot_of(m.window, pointer.label)) {
                const auto [gx, gy] = own(*s, m.x, m.y);
                host.deliver(*p, static_cast<std::size_t>(pointer.record), drag,
                             {gx - pointer.origin_x, gy - pointer.origin_y});
            }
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
                const host::Host& host = host_;
                cursor = host.cursor(*h.p, h.x, h.y).first;
                tip = host.tooltip(*h.p, h.x, h.y);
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
    pointer.repeat_in = repeat_every_;
    Placement* p = host_.find(pointer.label);
    if (p == nullptr) {
        pointer.held = false;
        return;
    }
    host_.deliver(*p, static_cast<std::size_t>(pointer.record), pointer.repeat_flags,
                  {pointer.where_x, pointer.where_y});
}

}  // namespace serve
