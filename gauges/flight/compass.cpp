// Magnetic compass COMPASS: a card that slides with the heading.
//
// Reads:  token 81 magnetic compass heading (degrees), straight onto the card's travel.
// Writes: nothing.  Sends: nothing.
// Mouse:  none (an empty area carrying the instrument's help id).
#include "framework/catalogue.h"
#include "framework/gauge.h"

namespace panel {
namespace {

double PANEL_CALL no_vertical_motion(MovingElement*) { return 0.0; }

constinit Elements compass_elements{
    &gauges::COMPASS,
    static_image(0x4320).flags(0x1),
    moving(0x4340)
        .at(1, 14)
        .flags(0x4003)
        .fails(kCompassFailure)
        .x_range(81, 360, 0)
        .y_range(0, 0, 0, no_vertical_motion),
    icon(0x4330).flags(0x4003),
};

constinit auto compass_mouse = mouse_list(whole_gauge(0xAB77u), end_area());

}  // namespace

constinit GaugeHeader gauges::COMPASS = gauge_header("COMPASS", 76, compass_elements, compass_mouse, ignore_service);

}  // namespace panel
