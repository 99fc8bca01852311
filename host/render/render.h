// Pictures of what the panel shows: each element drawn from its record, its last readout and the module's
// own bitmaps, the way the simulator composes a gauge. Drawn with Cairo; the Windows host has no renderer.
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"
#include "host/panel/layout.h"

namespace host {

// False where this build has no renderer (render lines print as skipped).
bool renderer_available();

// Writes a PNG of one placed gauge at its background's size.
bool render_gauge(Host& host, const Placement& p, const std::string& png, std::string& error);

// Writes a PNG of a panel window: its gauges side by side in placing order, in rows up to 1024 pixels wide.
bool render_window(Host& host, uint32_t window, const std::string& png, std::string& error);

// Writes a PNG of a panel window as the panel file lays it out: at its panel size, over its background, each
// gauge scaled to the rectangle the file gives it, in file order.
bool render_panel_window(Host& host, const PanelWindow& window, const std::string& png, std::string& error);

}  // namespace host
