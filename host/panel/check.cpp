#include "host/panel/check.h"

#include <cctype>
#include <filesystem>
#include <utility>

namespace host {
namespace {

// Invisible gauges that only catch a click (or nothing at all): they may lie over any other.
constexpr const char* kClickSpots[] = {
    "CLICK_RIGHTVIEW", "CLICK_LEFTVIEW", "CLICK_LDG_RIGHTVIEW", "CLICK_LDG_LEFTVIEW", "CLICK_L_YOKE",
    "CLICK_R_YOKE",    "TACHSWITCH",     "CLICK_VWMATE",        "CLICK_PEDESTAL",     "CLICK_ADF",
    "CLICK_LDGVIEW",   "CLICK_ATC",      "CLICK_RADIOS",        "GPSPANEL",           "KEYBOARD",
};

// Frames drawn over the instrument they frame: {frame, instrument}.
constexpr std::pair<const char*, const char*> kFrames[] = {
    {"ADFIND_KO", "ADF_IND"}, {"CLOCK_KO", "CLOCK"}, {"TACH_KO", "TACH"},
    {"TACH_KO", "TACHRG"},    {"VOR1_KO", "VOR1"},   {"VOR2_KO", "VOR2"},
};

bool same(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

std::string rect_text(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

}  // namespace

bool overlap_allowed(const std::string& over, const std::string& under) {
    for (const char* spot : kClickSpots)
        if (same(over, spot) || same(under, spot)) return true;
    for (const auto& [frame, instrument] : kFrames)
        if (same(over, frame) && same(under, instrument)) return true;
    return false;
}

int check_panel(const std::string& path, const std::string& module_path, std::ostream& out, std::ostream& err) {
    Host host;
    std::string error;
    if (!host.load(module_path, error)) {
        err << "panelhost: " << error << "\n";
        return 2;
    }
    std::optional<PanelLayout> layout = PanelLayout::load(host, path, error);
    if (!layout) {
        err << "panelhost: " << error << "\n";
        return 2;
    }
    std::vector<std::string> faults = layout->faults();
    std::size_t gauges = 0;
    for (const PanelWindow& w : layout->windows()) {
        out << "[" << (w.config.vcockpit ? "Vcockpit" : "Window") << (w.config.number < 10 ? "0" : "")
            << w.config.number << "] id " << w.id << ", " << w.w << "x" << w.h;
        if (!w.config.title.empty()) out << ", \"" << w.config.title << "\"";
        if (!w.background.empty()) out << ", background " << std::filesystem::path(w.background).filename().string();
        out << "\n";
        for (std::size_t i = 0; i < w.gauges.size(); ++i) {
            const PanelGauge& g = w.gauges[i];
            out << "  " << w.config.gauges[i].number << " " << g.module << "!" << g.gauge << " "
                << (g.rect.w > 0 ? rect_text(g.rect) : "not placed") << "\n";
            if (g.rect.w > 0) ++gauges;
            for (std::size_t j = 0; j < i; ++j) {
                const PanelGauge& under = w.gauges[j];
                if (under.rect.w == 0 || g.rect.w == 0 || !g.rect.overlaps(under.rect)) continue;
                if (overlap_allowed(g.gauge, under.gauge)) continue;
                faults.push_back(layout->path() + ":" + std::to_string(g.line) + ": " + g.module + "!" + g.gauge +
                                 " (" + rect_text(g.rect) + ") overlaps " + under.module + "!" + under.gauge +
                                 " (line " + std::to_string(under.line) + ", " + rect_text(under.rect) + ")");
            }
        }
    }
    for (const std::string& f : faults) out << f << "\n";
    out << gauges << " gauges placed on " << layout->windows().size() << " windows, " << faults.size()
        << (faults.size() == 1 ? " fault" : " faults") << "\n";
    return faults.empty() ? 0 : 1;
}

}  // namespace host
