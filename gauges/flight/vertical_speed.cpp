// Vertical speed indicator VSI.
//
// Reads:  token 65 vertical speed in the host's unit, shown in feet per minute.
// Writes: VsiCover.
// Sends:  nothing.
// Mouse:  dial: any click puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "gauges/flight/tables.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

double PANEL_CALL vertical_speed(NeedleElement* e) { return vertical_speed_needle(e->source.value); }

void PANEL_CALL vsi_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::VsiCover == 1.0, 2, {1});
}

constinit Elements vsi_elements{
    &gauges::VSI,
    static_image(0x1170).flags(0x4001),
    needle(0x1180).at(86, 87).pivot(31, 6).flags(0x4083).token(65).table(kVsiTable).callback(vertical_speed),
    icon(0x1190).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto vsi_mouse = mouse_list(whole_gauge(0xAB76u),
                                      click({0, 0, 175, 175}, cursor::kHand, mouse_flags::kClicks,
                                            cover_dial<&state::VsiCover>),
                                      end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::VSI = gauge_header("VSI", 155, vsi_elements, vsi_mouse, vsi_update);

}  // namespace panel
