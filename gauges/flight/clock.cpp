// Panel clock CLOCK: hour, minute and second hands on the host's clock.
//
// Reads:  tokens 3 hours, 4 minutes (also looked up for the hour hand), 5 seconds.
// Writes: nothing.  Sends: nothing.
// Mouse:  a "Clock" tooltip over the face; no clickable function.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "gauges/flight/tables.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

// The hour hand creeps on with the minutes.
double PANEL_CALL hour_hand(NeedleElement* e) {
    services().lookup_var(&state::ClockMinuteVar);
    return clock_hour_hand(e->source.value, state::ClockMinuteVar.value);
}

void PANEL_CALL clock_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    for (uint32_t i = 1; i <= 4; ++i) show_element(g, i);
}

constinit Elements clock_elements{
    &gauges::CLOCK,
    static_image(0x4040).flags(0x1),
    icon(0x4080).flags(0x4003),
    needle(0x4050).at(73, 71).pivot(0, 2).flags(0x4083).token(3).table(kHourTable).callback(hour_hand),
    needle(0x4070).at(73, 71).pivot(0, 2).flags(0x4083).token(5).table(kMinuteTable),
    needle(0x4060).at(73, 71).pivot(7, 7).flags(0x4083).token(4).table(kMinuteTable),
};

constinit auto clock_mouse = mouse_list(whole_gauge(), area({0, 0, 150, 144}, "Clock"), end_area(), end_area());

}  // namespace

constinit GaugeHeader gauges::CLOCK = gauge_header("CLOCK", 150, clock_elements, clock_mouse, clock_update);

}  // namespace panel
