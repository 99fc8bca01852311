// Any bytes as a panel.cfg: the reader either gives a configuration that keeps its own promises or says
// where the file went wrong, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/panel/panel_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto cfg = panelcfg::parse_text(text, "f.cfg", error);
    if (!cfg) {
        if (!error.starts_with("f.cfg:")) std::abort();
        return 0;
    }
    for (const panelcfg::Window& w : cfg->windows) {
        if (w.size_w < 0 || w.size_h < 0 || w.line < 1) std::abort();
        for (const panelcfg::GaugeLine& g : w.gauges) {
            if (g.x < 0 || g.y < 0 || g.w < 0 || g.h < 0 || g.module.empty() || g.line < w.line) std::abort();
            if (w.size_w > 0 && g.w > 0 && g.x + g.w > w.size_w) std::abort();
        }
    }
    return 0;
}
