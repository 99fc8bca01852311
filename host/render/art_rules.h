// How the panel's generated pictures are drawn, so that the picture generator and the renderer agree on
// what the records leave open.
//
// - A needle with a nonlinearity table is drawn pointing right (3 o'clock) from its pivot; the renderer
//   turns it to the table's angle. A needle without a table is drawn at its zero (a card, or a pointer
//   pointing up) and turned clockwise by its value in degrees.
// - A sprite is placed with its image's top-left corner at the element position and turns about the pivot
//   field, a point of the background.
// - A moving image shows one window of a longer strip: along an axis that moves, the strip holds
//   `moving_cells` windows and slides by (cells - 1) windows over the axis range.
#pragma once

#include <cmath>

namespace art {

// Counter drums (a range of ten) hold the ten digits and the first again; other strips hold three windows.
inline int moving_cells(double start, double end) { return std::fabs(start - end) == 10.0 ? 11 : 3; }

}  // namespace art
