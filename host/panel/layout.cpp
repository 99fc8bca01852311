#include "host/panel/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>

#include "host/panel/bitmap_file.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The file the simulator would open on Windows, where names ignore case: `name` in `folder`.
std::string find_ignoring_case(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return (folder / name).string();
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (lower(e.path().filename().string()) == lower(name)) return e.path().string();
    return "";
}

panel::GaugeHeader* find_gauge(const Module& module, const std::string& name) {
    const std::vector<panel::GaugeHeader*>& all = module.gauges();
    if (name.empty()) return all.empty() ? nullptr : all.front();
    for (panel::GaugeHeader* g : all)
        if (g->name != nullptr && lower(g->name) == lower(name)) return g;
    return nullptr;
}

std::string size_text(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

Rect scaled_rect(int x, int y, int w, int h, int own_w, int own_h) {
    if (w <= 0) return {x, y, own_w, own_h};
    if (h <= 0) h = own_w > 0 ? static_cast<int>(std::lround(double(own_h) * w / own_w)) : w;
    return {x, y, w, h};
}

void own_size(Host&, const Placement& p, int& w, int& h) {
    panel::ImageSize size{};
    if (!p.chain.empty() && p.module->bitmap_size(p.chain[0]->resource_id, size) && size.width > 0 && size.height > 0) {
        w = size.width;
        h = size.height;
        return;
    }
    w = h = 100;
}

std::string module_beside(const std::string& loaded, const std::string& name) {
    const fs::path path(loaded);
    return find_ignoring_case(path.parent_path().empty() ? fs::path(".") : path.parent_path(),
                              name + path.extension().string());
}

std::string PanelLayout::module_name(Host& host) {
    return host.module() == nullptr ? "" : fs::path(host.module()->path()).stem().string();
}

std::optional<PanelLayout> PanelLayout::load(Host& host, const std::string& path, std::string& error) {
    std::optional<panelcfg::Config> cfg = panelcfg::parse(path, error);
    if (!cfg) return std::nullopt;
    PanelLayout layout;
    layout.config_ = std::move(*cfg);
    const fs::path folder = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    const std::string loaded = host.module()->path();
    std::map<std::string, bool> modules_seen;
    for (const panelcfg::Window& cw : layout.config_.windows) {
        PanelWindow w;
        w.config = cw;
        w.id = cw.vcockpit     ? kVcockpitIdBase + static_cast<uint32_t>(cw.number)
               : cw.ident >= 0 ? static_cast<uint32_t>(cw.ident)
                               : kUnnamedWindowIdBase + static_cast<uint32_t>(cw.number);
        int bw = 0, bh = 0;
        if (!cw.file.empty()) {
            w.background = find_ignoring_case(folder, cw.file);
            std::string why = "not found beside the panel file";
            std::optional<BitmapFile> bmp;
            if (!w.background.empty()) bmp = read_bitmap_file(w.background, why);
            if (bmp) {
                bw = bmp->width;
                bh = bmp->height;
            } else {
                layout.file_faults_.push_back(layout.where(cw.line) + "background " + cw.file + ": " + why);
                w.background.clear();
            }
        }
        // The design size: size_mm, with a height that keeps the background's aspect when only the width is
        // given; else the background's own size; a virtual cockpit's texture size.
        w.w = cw.size_w > 0 ? cw.size_w : bw > 0 ? bw : cw.pixel_w;
        w.h = cw.size_h > 0             ? cw.size_h
              : cw.size_w > 0 && bw > 0 ? static_cast<int>(std::lround(double(bh) * cw.size_w / bw))
              : cw.size_w > 0           ? 0
              : bh > 0                  ? bh
                                        : cw.pixel_h;
        w.sized = w.w > 0 && w.h > 0;
        for (const panelcfg::GaugeLine& g : cw.gauges) {
            PanelGauge pg;
            pg.module = g.module;
            pg.gauge = g.gauge;
            pg.line = g.line;
            const std::string key = lower(g.module);
            if (!modules_seen.count(key)) {
                modules_seen[key] = true;
                if (host.module_named(g.module) != nullptr || !module_beside(loaded, g.module).empty()) {
                    layout.modules_.push_back(g.module);
                    layout.module_lines_.push_back(g.line);
                } else {
                    layout.file_faults_.push_back(layout.where(g.line) + "unknown module " + g.module +
                                                  " (no such module beside " + fs::path(loaded).filename().string() +
                                                  ")");
                }
            }
            if (g.w > 0 && g.h > 0) pg.rect = {g.x, g.y, g.w, g.h};
            w.gauges.push_back(pg);
        }
        layout.windows_.push_back(std::move(w));
    }
    layout.place(host);
    return layout;
}

void PanelLayout::place(Host& host) {
    faults_ = file_faults_;
    // Every module the file names, loaded beside the main one at once, as the simulator loads them.
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        if (host.module_named(modules_[i]) != nullptr) continue;
        const std::string beside = module_beside(host.module()->path(), modules_[i]);
        std::string why = "no such module beside " + fs::path(host.module()->path()).filename().string();
        if (beside.empty() || host.add_module(beside, why) == nullptr)
            faults_.push_back(where(module_lines_[i]) + "module " + modules_[i] + " does not load: " + why);
    }
    for (PanelWindow& w : windows_) {
        host.add_window(w.id, w.config.vcockpit || w.config.visible || w.id == 0);
        std::vector<std::size_t> placed;
        for (std::size_t i = 0; i < w.gauges.size(); ++i) {
            PanelGauge& pg = w.gauges[i];
            pg.label.clear();
            const Module* module = host.module_named(pg.module);
            if (module == nullptr) continue;
            panel::GaugeHeader* g = find_gauge(*module, pg.gauge);
            if (g == nullptr) {
                faults_.push_back(where(pg.line) + "module " + pg.module + " has no gauge " +
                                  (pg.gauge.empty() ? std::string("at all") : pg.gauge));
                continue;
            }
            if (pg.gauge.empty()) pg.gauge = g->name;
            Placement& p = host.place(w.id, g);
            pg.label = p.label;
            own_size(host, p, pg.own_w, pg.own_h);
            const panelcfg::GaugeLine& line = w.config.gauges[i];
            pg.rect = scaled_rect(line.x, line.y, line.w, line.h, pg.own_w, pg.own_h);
            placed.push_back(i);
        }
        if (!w.sized) {
            // Without a size from the file or a background, the window reaches as far as its gauges.
            for (const PanelGauge& pg : w.gauges) {
                if (w.config.size_w <= 0) w.w = std::max(w.w, pg.rect.x + pg.rect.w);
                w.h = std::max(w.h, pg.rect.y + pg.rect.h);
            }
        }
        for (std::size_t i : placed) {
            const PanelGauge& pg = w.gauges[i];
            if (w.sized && (pg.rect.x + pg.rect.w > w.w || pg.rect.y + pg.rect.h > w.h))
                faults_.push_back(where(pg.line) + pg.module + "!" + pg.gauge + " at " + std::to_string(pg.rect.x) +
                                  "," + std::to_string(pg.rect.y) + " size " + size_text(pg.rect.w, pg.rect.h) +
                                  " lies outside its window (" + size_text(w.w, w.h) + ")");
        }
    }
}

const PanelWindow* PanelLayout::window(uint32_t id) const {
    for (const PanelWindow& w : windows_)
        if (w.id == id) return &w;
    return nullptr;
}

std::size_t PanelLayout::placed() const {
    std::size_t n = 0;
    for (const PanelWindow& w : windows_)
        for (const PanelGauge& g : w.gauges) n += g.label.empty() ? 0 : 1;
    return n;
}

PanelLayout::Hit PanelLayout::click(Host& host, uint32_t window, int x, int y, uint32_t flags) const {
    const PanelWindow* w = this->window(window);
    if (w == nullptr) return {};
    for (auto it = w->gauges.rbegin(); it != w->gauges.rend(); ++it) {
        if (it->label.empty() || !it->rect.contains(x, y)) continue;
        Placement* p = host.find(it->label);
        if (p == nullptr) continue;
        // Back through the scale into the gauge's own pixels.
        const int gx = static_cast<int>(int64_t{x - it->rect.x} * it->own_w / it->rect.w);
        const int gy = static_cast<int>(int64_t{y - it->rect.y} * it->own_h / it->rect.h);
        const MouseResult r = host.click(*p, gx, gy, flags);
        if (r.record >= 0) return {&*it, gx, gy, r};
    }
    return {};
}

}  // namespace host
