#include "host/render/pictures.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "framework/legacy_records.h"
#include "host/render/art_rules.h"
#include "host/render/dib.h"

namespace host {
namespace {

constexpr std::size_t kMaxChain = 64;
constexpr std::size_t kMaxMouse = 1024;

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

struct Size {
    int w, h;
};

class Checker {
  public:
    Checker(const BitmapLookup& lookup, PictureReport& report) : lookup_(lookup), report_(report) {}

    // The size of bitmap `id`, once per id; nullopt (reported once) when it is missing or unreadable.
    std::optional<Size> size(uint32_t id, const std::string& where) {
        auto it = sizes_.find(id);
        if (it == sizes_.end()) {
            std::optional<Size> s;
            const unsigned char* data = nullptr;
            std::size_t n = 0;
            std::string error;
            if (!lookup_(id, data, n)) {
                problem(where + ": bitmap " + hex(id) + " is missing");
            } else if (auto dib = parse_dib(data, n, error)) {
                s = Size{dib->width, dib->height};
                ++report_.present;
            } else {
                problem(where + ": bitmap " + hex(id) + ": " + error);
            }
            it = sizes_.emplace(id, s).first;
        }
        return it->second;
    }
    void problem(const std::string& text) { report_.problems.push_back(text); }
    std::size_t named() const { return sizes_.size(); }

  private:
    const BitmapLookup& lookup_;
    PictureReport& report_;
    std::map<uint32_t, std::optional<Size>> sizes_;
};

std::string box_text(int x, int y, int w, int h) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h) + ")";
}

bool inside(int x, int y, int w, int h, Size bg) { return x >= 0 && y >= 0 && x + w <= bg.w && y + h <= bg.h; }

void check_mouse(const panel::GaugeHeader* g, Size bg, Checker& c) {
    std::vector<panel::Point> parents;
    for (std::size_t i = 0; g->mouse_areas != nullptr && i < kMaxMouse; ++i) {
        const panel::MouseRect& r = g->mouse_areas[i];
        if (r.type == panel::kMouseEnd) break;
        int x = r.x, y = r.y;
        if (r.type == panel::kMouseChild && !parents.empty()) {
            x += parents.back().x;
            y += parents.back().y;
        }
        if (r.type == panel::kMouseParent) parents.push_back({x, y});
        if (r.type == panel::kMouseParentEnd && !parents.empty()) parents.pop_back();
        const bool area = r.type == panel::kMouseParent || r.type == panel::kMouseChild;
        if (area && r.width > 0 && r.height > 0 && !inside(x, y, r.width, r.height, bg))
            c.problem(std::string(g->name) + " mouse record " + std::to_string(i) + " " +
                      box_text(x, y, r.width, r.height) + " lies outside its " + std::to_string(bg.w) + "x" +
                      std::to_string(bg.h) + " background");
    }
}

void check_element(const panel::GaugeHeader* g, std::size_t index, const panel::ElementHeader* e, Size bg, Checker& c) {
    const std::string where = std::string(g->name) + " element " + std::to_string(index);
    const int x = e->position.x, y = e->position.y;
    if (e->type == panel::kString) {
        const auto* s = reinterpret_cast<const panel::StringElement*>(e);
        if (!inside(x, y, s->box.x, s->box.y, bg))
            c.problem(where + ": text box " + box_text(x, y, s->box.x, s->box.y) + " lies outside the background");
        return;
    }
    if (e->type == panel::kIcon) {
        // A version-610 icon keeps its image count elsewhere in its record.
        const uint32_t images = g->version == panel::kLegacyHeaderVersion
                                    ? reinterpret_cast<const panel::LegacyIconElement*>(e)->image_count
                                    : reinterpret_cast<const panel::IconElement*>(e)->image_count;
        std::optional<Size> first;
        for (uint32_t k = 0; k < std::max<uint32_t>(1, images); ++k) {
            const auto s = c.size(e->resource_id + k, where);
            if (!s) continue;
            if (!first) first = s;
            if (s->w != first->w || s->h != first->h)
                c.problem(where + ": image " + std::to_string(k) + " differs in size from image 0");
            if (!inside(x, y, s->w, s->h, bg))
                c.problem(where + ": image " + std::to_string(k) + " " + box_text(x, y, s->w, s->h) +
                          " lies outside the background");
        }
        return;
    }
    const auto s = c.size(e->resource_id, where);
    if (!s) return;
    switch (e->type) {
        case panel::kNeedle: {
            const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
            const int px = e->pivot.x, py = e->pivot.y;
            if (px < 0 || py < 0 || px >= s->w || py >= s->h)
                c.problem(where + ": pivot (" + std::to_string(px) + "," + std::to_string(py) + ") lies outside the " +
                          std::to_string(s->w) + "x" + std::to_string(s->h) + " needle");
            if (!inside(x, y, 1, 1, bg)) c.problem(where + ": pivot point lies outside the background");
            if (n->table == nullptr || n->table_count == 0) break;
            // A needle drawn to the right of its pivot must reach its farthest table point, and no further
            // than the tip.
            const double reach = s->w - 1 - px;
            double farthest = 0;
            for (uint32_t k = 0; k < n->table_count; ++k) {
                const auto& t = n->table[k];
                if (!inside(t.x, t.y, 1, 1, bg))
                    c.problem(where + ": table point " + std::to_string(k) + " lies outside the background");
                farthest = std::max(farthest, std::hypot(double(t.x - x), double(t.y - y)));
            }
            if (2 * px + 1 < s->w && std::fabs(farthest - reach) > 3.0)
                c.problem(where + ": the needle reaches " + std::to_string(static_cast<int>(reach)) +
                          " pixels, its table points lie up to " + std::to_string(static_cast<int>(farthest)) +
                          " away");
            break;
        }
        case panel::kSprite: {
            const int cx = e->pivot.x, cy = e->pivot.y;
            if (cx < x || cy < y || cx >= x + s->w || cy >= y + s->h)
                c.problem(where + ": its pivot point lies outside the sprite " + box_text(x, y, s->w, s->h));
            break;
        }
        case panel::kMovingImage: {
            const auto* m = reinterpret_cast<const panel::MovingElement*>(e);
            const int w = m->x_start != m->x_end ? s->w / art::moving_cells(m->x_start, m->x_end) : s->w;
            const int h = m->y_start != m->y_end ? s->h / art::moving_cells(m->y_start, m->y_end) : s->h;
            if (!inside(x, y, w, h, bg))
                c.problem(where + ": window " + box_text(x, y, w, h) + " lies outside the background");
            break;
        }
        default:
            if (!inside(x, y, s->w, s->h, bg))
                c.problem(where + ": image " + box_text(x, y, s->w, s->h) + " lies outside the background");
            break;
    }
}

}  // namespace

PictureReport check_pictures(const std::vector<panel::GaugeHeader*>& gauges, const BitmapLookup& lookup) {
    PictureReport report;
    Checker c(lookup, report);
    for (const panel::GaugeHeader* g : gauges) {
        ++report.gauges;
        std::vector<const panel::ElementHeader*> chain;
        const panel::ElementHeader* e = g->element_list != nullptr ? g->element_list[0] : nullptr;
        while (e != nullptr && chain.size() < kMaxChain) {
            chain.push_back(e);
            e = e->next_list != nullptr ? e->next_list[0] : nullptr;
        }
        if (chain.empty()) continue;
        const auto bg = c.size(chain[0]->resource_id, std::string(g->name) + " element 0");
        for (std::size_t i = 1; i < chain.size(); ++i) {
            if (chain[i]->resource_id == panel::kNoImage && chain[i]->type != panel::kString) continue;
            if (bg) {
                check_element(g, i, chain[i], *bg, c);
            } else if (chain[i]->resource_id != panel::kNoImage) {
                c.size(chain[i]->resource_id, std::string(g->name) + " element " + std::to_string(i));
            }
        }
        if (bg) check_mouse(g, *bg, c);
    }
    report.named = c.named();
    return report;
}

}  // namespace host
