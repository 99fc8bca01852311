#include "assets/art/draw_radios.h"

namespace art {

bool draw_radio(cairo_t*, const Picture&, const std::vector<Gauge>&) { return false; }

}  // namespace art
