// Drawing the cockpit controls (switches, knobs, levers, selectors, lids) and the small fixed parts of the
// flight instruments: pictures whose look follows from what the art table says they show.
#pragma once

#include <cairo.h>

#include <vector>

#include "assets/art/layout.h"

namespace art {

// Draws the picture if it is one of these; false leaves it to the general drawing.
bool draw_control(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges);

}  // namespace art
