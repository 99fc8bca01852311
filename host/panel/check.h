// `panelhost panel FILE`: a panel file checked without running it. Every gauge exists in its module and
// sits inside its window, and gauges overlap only where that is meant; each window's gauges are listed with
// their rectangles in window pixels.
#pragma once

#include <ostream>
#include <string>

#include "host/panel/layout.h"

namespace host {

// Whether `over`, drawn after `under` and overlapping it, is meant to: a click spot lies over anything, a
// frame over its own instrument.
bool overlap_allowed(const std::string& over, const std::string& under);

// Exit code: 0 clean, 1 faults (each printed as FILE:LINE: message, a companion module that does not load
// among them), 2 a file or main module that does not load.
int check_panel(const std::string& path, const std::string& module_path, std::ostream& out, std::ostream& err);

}  // namespace host
