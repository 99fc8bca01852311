#include "assets/art/layout.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>

#include "assets/art/families.h"
#include "assets/art/table.h"
#include "host/render/art_rules.h"

namespace art {
namespace {

constexpr std::size_t kMaxChain = 64;
constexpr std::size_t kMaxMouse = 1024;

using panel::ElementHeader;

double distance(int x0, int y0, int x1, int y1) { return std::hypot(double(x1 - x0), double(y1 - y0)); }

bool is_card(int px, int py) { return px >= 20 && py >= 20 && std::abs(px - py) <= 4; }

// A mouse box whose corner sits on the element's position gives the element its size.
const Box* anchored_box(const Gauge& g, int x, int y) {
    for (const Box& b : g.areas)
        if (std::abs(b.x - x) <= 4 && std::abs(b.y - y) <= 4 && b.w * b.h * 3 < g.w * g.h) return &b;
    return nullptr;
}

void grow(int& w, int& h, int x, int y) {
    w = std::max(w, x);
    h = std::max(h, y);
}

// The background must hold every point the records place on it.
void background_extent(Gauge& g) {
    int w = 0, h = 0;
    for (const Box& b : g.areas) grow(w, h, b.x + b.w, b.y + b.h);
    for (std::size_t i = 1; i < g.chain.size(); ++i) {
        const ElementHeader* e = g.chain[i];
        const panel::Point p = e->position;
        switch (e->type) {
            case panel::kNeedle: {
                const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
                grow(w, h, p.x + 2, p.y + 2);
                for (uint32_t k = 0; n->table != nullptr && k < n->table_count; ++k)
                    grow(w, h, n->table[k].x + 2, n->table[k].y + 2);
                if (n->table == nullptr && is_card(e->pivot.x, e->pivot.y))
                    grow(w, h, p.x + e->pivot.x + 1, p.y + e->pivot.y + 1);
                break;
            }
            case panel::kSprite:
                // The picture turns about the pivot, so it reaches as far beyond it as its corner lies before.
                grow(w, h, e->pivot.x + 2, e->pivot.y + 2);
                if (p.x < e->pivot.x && p.y < e->pivot.y)
                    grow(w, h, 2 * e->pivot.x - p.x + 1, 2 * e->pivot.y - p.y + 1);
                break;
            case panel::kString: {
                const auto* s = reinterpret_cast<const panel::StringElement*>(e);
                // A radio's display (a readout failing with the radios) sits behind glass in a frame, and
                // the frame must lie on the face too, clear of its edge.
                bool radio = false;
                for (const panel::FailureEntry* f = e->failures; f != nullptr && f->key != 0; ++f)
                    radio |= f->key == 21;
                const int margin = radio ? 9 : 0;
                grow(w, h, p.x + s->box.x + margin, p.y + s->box.y);
                break;
            }
            default:
                grow(w, h, p.x + 8, p.y + 8);
                break;
        }
    }
    // A background the art table sizes: room round its elements the records do not ask for (a compass
    // card's window).
    if (!g.chain.empty())
        if (const Art* a = art_of(g.chain[0]->resource_id); a != nullptr && a->w > 0) grow(w, h, a->w, a->h);
    if (w == 0 || h == 0) {
        // Nothing placed on it yet: a plate of the design width.
        g.placeholder = true;
        w = std::max<int>(32, static_cast<int>(g.header->size_mm));
        h = w > 200 ? w / 3 : w;
    }
    g.w = std::max(g.w, std::max(w, 16));
    g.h = std::max(g.h, std::max(h, 16));
}

void fit(const Gauge& g, const ElementHeader* e, int& w, int& h) {
    w = std::clamp(w, 1, std::max(1, g.w - e->position.x));
    h = std::clamp(h, 1, std::max(1, g.h - e->position.y));
}

// The size the art table gives a picture, where the records leave it open.
bool table_size(uint32_t id, int& w, int& h) {
    const Art* a = art_of(id);
    if (a == nullptr || a->w <= 0 || a->h <= 0) return false;
    w = a->w;
    h = a->h;
    return true;
}

void add(std::map<uint32_t, Picture>& out, Picture p) {
    auto [it, fresh] = out.try_emplace(p.id, p);
    if (!fresh) {
        it->second.w = std::max(it->second.w, p.w);
        it->second.h = std::max(it->second.h, p.h);
    }
}

bool within(const Box& b, int x, int y) { return x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h; }

// A one-image picture inside a knob's mouse box is the knob: as large as the box allows from its corner,
// but clear of the dial it sits beside.
bool knob_picture(const Gauge& g, const ElementHeader* e, Picture& p) {
    const int x = e->position.x, y = e->position.y;
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        const Box& b = g.areas[i];
        if (g.cursors[i] != kKnobCursor || !within(b, x, y)) continue;
        int side = std::min(b.x + b.w - x, b.y + b.h - y);
        const std::vector<Disc> discs = discs_of(g);
        auto clear = [&](int s) {
            for (const Disc& d : discs)
                if (distance(x + s / 2, y + s / 2, int(d.x), int(d.y)) < d.radius + s / 2.0 + 1) return false;
            return true;
        };
        while (side > 12 && !clear(side)) --side;
        p.w = p.h = side;
        return true;
    }
    return false;
}

// A hand with a table is drawn pointing right from its pivot and reaches its table's points; one without
// is drawn at its zero, pointing up, and turned by its value. A card is a disc about its pivot.
void needle_picture(const ElementHeader* e, Picture& p) {
    const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
    const int px = e->pivot.x, py = e->pivot.y;
    p.pivot_x = px;
    p.pivot_y = py;
    if (p.role == Role::kCard) {
        p.w = 2 * px + 1;
        p.h = 2 * py + 1;
    } else if (n->table != nullptr && n->table_count > 0) {
        double reach = 0;
        for (uint32_t k = 0; k < n->table_count; ++k)
            reach = std::max(reach, distance(e->position.x, e->position.y, n->table[k].x, n->table[k].y));
        p.w = px + static_cast<int>(std::lround(reach)) + 1;
        p.h = std::max(2 * py + 1, py + 3);
    } else {
        p.up = true;
        p.w = std::max(2 * px + 1, 3);
        p.h = py + std::max(3, px) + 1;
    }
}

// A drum window: a plate just before a row of digit wheels frames the whole row.
bool drum_window(const Gauge& g, const ElementHeader* e, Picture& p) {
    const Art* art = art_of(e->resource_id);
    if (art == nullptr || std::string_view(art->shows).find("drum window") == std::string_view::npos) return false;
    int right = 0, bottom = 0;
    for (const ElementHeader* o : g.chain) {
        const Art* a = art_of(o->resource_id);
        if (o->type != panel::kIcon || a == nullptr || a->role != Role::kDigit) continue;
        const int dx = o->position.x - e->position.x, dy = o->position.y - e->position.y;
        if (dx < 0 || dx > 80 || std::abs(dy) > 8) continue;
        const Box d = digit_size(g, o);
        right = std::max(right, dx + d.w);
        bottom = std::max(bottom, dy + d.h);
    }
    if (right == 0) return false;
    p.w = right + 2;
    p.h = bottom + 2;
    return true;
}

}  // namespace

Box digit_size(const Gauge& g, const ElementHeader* e) {
    int w = 18;
    for (const ElementHeader* o : g.chain)
        if (o != e && o->type == panel::kIcon && o->resource_id == e->resource_id &&
            std::abs(o->position.y - e->position.y) <= 2 && o->position.x != e->position.x)
            w = std::min(w, std::abs(o->position.x - e->position.x));
    return {e->position.x, e->position.y, w, w >= 18 ? 18 : static_cast<int>(std::lround(w * 1.6))};
}

std::vector<Disc> discs_of(const Gauge& g) {
    std::vector<Disc> out;
    const double fill = scale_of(g.header->name).fill;
    for (const ElementHeader* e : g.chain) {
        if (e->type != panel::kNeedle) continue;
        const auto* n = reinterpret_cast<const panel::NeedleElement*>(e);
        if (n->table == nullptr || n->table_count < 2) continue;
        const double px = e->position.x + 0.5, py = e->position.y + 0.5;
        bool seen = false;
        for (const Disc& d : out) seen |= d.x == px && d.y == py;
        if (seen) continue;
        double reach = 0;
        for (uint32_t k = 0; k < n->table_count; ++k)
            reach = std::max(reach, std::hypot(n->table[k].x + 0.5 - px, n->table[k].y + 0.5 - py));
        if (fill > 0) {
            // A face filling its case, centred on the pivot: the scale where the needle's tip reaches, its
            // numbers outside it.
            const double radius = std::min({fill * std::min(g.w, g.h) / 2, px, py, g.w - px, g.h - py});
            out.push_back({px, py, reach, std::max(radius, reach + 9)});
        } else {
            out.push_back({px, py, reach, reach + 9});
        }
    }
    return out;
}

std::vector<const ElementHeader*> chain_of(const panel::GaugeHeader* g) {
    std::vector<const ElementHeader*> chain;
    const ElementHeader* e = g->element_list != nullptr ? g->element_list[0] : nullptr;
    while (e != nullptr && chain.size() < kMaxChain) {
        chain.push_back(e);
        e = e->next_list != nullptr ? e->next_list[0] : nullptr;
    }
    return chain;
}

void mouse_boxes(const panel::GaugeHeader* g, std::vector<Box>& boxes, std::vector<int>& cursors,
                 std::vector<std::string>& tips) {
    std::vector<Box> parents;
    std::vector<std::string> parent_tips;
    bool parent_listed = false;  // the last parent got a box of its own (its tooltip record follows it)
    for (std::size_t i = 0; g->mouse_areas != nullptr && i < kMaxMouse; ++i) {
        const panel::MouseRect& r = g->mouse_areas[i];
        if (r.type == panel::kMouseEnd) break;
        if (r.type == panel::kMouseTooltip) {
            const std::string tip = r.tooltip != nullptr ? r.tooltip : "";
            if (!parent_tips.empty()) parent_tips.back() = tip;
            if (parent_listed) tips.back() = tip;
            parent_listed = false;
            continue;
        }
        Box b{r.x, r.y, r.width, r.height};
        if (r.type == panel::kMouseChild && !parents.empty()) {
            b.x += parents.back().x;
            b.y += parents.back().y;
        }
        if (r.type == panel::kMouseParent) {
            parents.push_back(b);
            parent_tips.emplace_back();
        }
        if (r.type == panel::kMouseParentEnd && !parents.empty()) {
            parents.pop_back();
            parent_tips.pop_back();
        }
        parent_listed = false;
        if ((r.type == panel::kMouseParent || r.type == panel::kMouseChild) && b.w > 0 && b.h > 0) {
            boxes.push_back(b);
            cursors.push_back(r.cursor);
            tips.push_back(parent_tips.empty() ? "" : parent_tips.back());
            parent_listed = r.type == panel::kMouseParent;
        }
    }
}

std::map<uint32_t, Picture> lay_out(std::vector<Gauge>& gauges) {
    for (Gauge& g : gauges) {
        g.chain = chain_of(g.header);
        mouse_boxes(g.header, g.areas, g.cursors, g.tips);
        background_extent(g);
    }
    // Gauges that share a background share its size.
    std::map<uint32_t, std::pair<int, int>> backgrounds;
    for (const Gauge& g : gauges) {
        if (g.chain.empty()) continue;
        auto& [w, h] = backgrounds[g.chain[0]->resource_id];
        w = std::max(w, g.w);
        h = std::max(h, g.h);
    }
    // So do gauges that share a full-size picture (a dial face or a cover at the origin).
    std::map<uint32_t, std::pair<int, int>> overlays;
    for (int pass = 0; pass < 3; ++pass) {
        for (Gauge& g : gauges) {
            if (g.chain.empty()) continue;
            auto& [w, h] = backgrounds[g.chain[0]->resource_id];
            for (std::size_t i = 1; i < g.chain.size(); ++i)
                if (g.chain[i]->position.x == 0 && g.chain[i]->position.y == 0 && g.chain[i]->type == panel::kIcon) {
                    auto& [ow, oh] = overlays[g.chain[i]->resource_id];
                    ow = w = std::max(ow, w);
                    oh = h = std::max(oh, h);
                }
        }
    }
    for (Gauge& g : gauges)
        if (!g.chain.empty()) std::tie(g.w, g.h) = backgrounds[g.chain[0]->resource_id];

    std::map<uint32_t, Picture> out;
    for (const Gauge& g : gauges) {
        for (std::size_t i = 0; i < g.chain.size(); ++i) {
            const ElementHeader* e = g.chain[i];
            if (e->resource_id == panel::kNoImage) continue;
            Picture p;
            p.id = e->resource_id;
            p.gauge = g.header;
            p.element = e;
            p.transparent = (e->image_flags & 0x1) != 0;
            const Art* art = art_of(p.id);
            p.role = art != nullptr ? art->role : Role::kPlate;
            const int x = e->position.x, y = e->position.y;
            const Box* box = anchored_box(g, x, y);
            if (i == 0) {
                p.w = g.w;
                p.h = g.h;
                add(out, p);
                continue;
            }
            switch (e->type) {
                case panel::kNeedle:
                    needle_picture(e, p);
                    break;
                case panel::kSprite:
                    p.pivot_x = e->pivot.x - x;
                    p.pivot_y = e->pivot.y - y;
                    p.w = p.pivot_x > 0 ? 2 * p.pivot_x + 1 : 32;
                    p.h = p.pivot_y > 0 ? 2 * p.pivot_y + 1 : 32;
                    break;
                case panel::kSlider:
                    p.w = box ? box->w : (x < g.w / 2 ? g.w - 2 * x : 16);
                    p.h = box ? box->h : 10;
                    table_size(p.id, p.w, p.h);
                    fit(g, e, p.w, p.h);
                    break;
                case panel::kMovingImage: {
                    const auto* m = reinterpret_cast<const panel::MovingElement*>(e);
                    p.strip_x = m->x_start != m->x_end;
                    p.strip_y = m->y_start != m->y_end;
                    int w = box ? box->w : (p.strip_y && !p.strip_x ? 12 : (x < g.w / 2 ? g.w - 2 * x : 24));
                    int h = box ? box->h : (p.strip_y && !p.strip_x ? 18 : 16);
                    table_size(p.id, w, h);
                    fit(g, e, w, h);
                    p.w = p.strip_x ? w * moving_cells(m->x_start, m->x_end) : w;
                    p.h = p.strip_y ? h * moving_cells(m->y_start, m->y_end) : h;
                    break;
                }
                case panel::kIcon: {
                    const auto* c = reinterpret_cast<const panel::IconElement*>(e);
                    p.frames = static_cast<int>(std::clamp<uint32_t>(c->image_count, 1, 64));
                    if (x == 0 && y == 0 && p.frames == 1) {
                        p.w = g.w;
                        p.h = g.h;
                    } else if (art != nullptr && art->role == Role::kPlate && drum_window(g, e, p)) {
                        fit(g, e, p.w, p.h);
                    } else if (p.frames == 1 && knob_picture(g, e, p)) {
                        fit(g, e, p.w, p.h);
                    } else if (p.frames == 1 && x == 0 && !box) {
                        // A strip along the left edge with nothing to click: the lower bezel that hides
                        // a small dial's needle hub and carries its readout.
                        p.w = g.w;
                        p.h = g.h - y;
                        fit(g, e, p.w, p.h);
                    } else if (art != nullptr && art->role == Role::kDigit && !box) {
                        const Box d = digit_size(g, e);
                        p.w = d.w;
                        p.h = d.h;
                        fit(g, e, p.w, p.h);
                    } else {
                        // Nothing but the records to size it by: a knob strip, a small lens, a switch.
                        const bool small = p.frames == 1;
                        const int side = p.frames == 8 ? 24 : small ? 14 : 18;
                        p.w = box ? box->w : side;
                        p.h = box ? box->h : (small ? 10 : side);
                        fit(g, e, p.w, p.h);
                    }
                    if (table_size(p.id, p.w, p.h)) fit(g, e, p.w, p.h);
                    for (int f = 0; f < p.frames; ++f) {
                        Picture q = p;
                        q.id = p.id + static_cast<uint32_t>(f);
                        if (const Art* a = art_of(q.id)) q.role = a->role;
                        q.frame = f;
                        add(out, q);
                    }
                    continue;
                }
                default:
                    p.w = x == 0 && y == 0 ? g.w : (box ? box->w : 16);
                    p.h = x == 0 && y == 0 ? g.h : (box ? box->h : 16);
                    fit(g, e, p.w, p.h);
                    break;
            }
            add(out, p);
        }
    }
    // Every picture of an icon strip has one size: a strip may begin with a picture that is also drawn
    // elsewhere at another size (a handle whose first image is the gauge's own background).
    for (const Gauge& g : gauges)
        for (const ElementHeader* e : g.chain) {
            if (e->type != panel::kIcon || e->resource_id == panel::kNoImage) continue;
            const auto* c = reinterpret_cast<const panel::IconElement*>(e);
            const uint32_t frames = std::clamp<uint32_t>(c->image_count, 1, 64);
            int w = 0, h = 0;
            for (uint32_t f = 0; f < frames; ++f) {
                const Picture& q = out[e->resource_id + f];
                w = std::max(w, q.w);
                h = std::max(h, q.h);
            }
            for (uint32_t f = 0; f < frames; ++f) {
                out[e->resource_id + f].w = w;
                out[e->resource_id + f].h = h;
            }
        }
    return out;
}

std::vector<Gauge> gauges_of_module(const std::string& path, std::string& error) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = "cannot load " + path + ": " + dlerror();
        return {};
    }
    const auto* linkage = static_cast<const panel::LinkageHead*>(dlsym(handle, "Linkage"));
    if (linkage == nullptr) {
        error = path + " exports no Linkage";
        return {};
    }
    std::vector<Gauge> gauges;
    const auto* const* entries = reinterpret_cast<const panel::GaugeHeader* const*>(linkage + 1);
    for (std::size_t i = 0; entries[i] != nullptr; ++i) {
        Gauge g;
        g.header = entries[i];
        gauges.push_back(g);
    }
    return gauges;
}

bool write_if_changed(const std::string& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace art
