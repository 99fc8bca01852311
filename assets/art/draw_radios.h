// Drawing the avionics stack's faces and their parts (nav/com, ADF, DME, transponder, audio panel and
// the autopilot head): each laid out from its gauge's records, with the period unit's legends.
#pragma once

#include <cairo.h>

#include <vector>

#include "assets/art/layout.h"

namespace art {

// Draws the picture if it belongs to one of these radios; false leaves it to the general drawing.
bool draw_radio(cairo_t* cr, const Picture& p, const std::vector<Gauge>& gauges);

}  // namespace art
