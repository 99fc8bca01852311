// Turn coordinator TURN with slip ball.
//
// Reads:  token 69 slip (ball), token 70 turn rate (aircraft symbol, +-900 full scale), token 769 main
//         electrical power (looked up in the pre-update: element 3 shows only while powered).
// Writes: TurnCover.
// Sends:  nothing.
// Mouse:  dial: any click puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "gauges/flight/tables.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

double PANEL_CALL ball(MovingElement* e) { return slip_ball(e->x.value); }
double PANEL_CALL aircraft_symbol(NeedleElement* e) { return turn_needle(e->source.value); }

void PANEL_CALL turn_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    if (state::TurnCover == 1.0) {
        show_cover(g, true, 5, {1, 2, 3, 4});
        return;
    }
    show_cover(g, false, 5, {1, 2, 4});
    services().lookup_var(&state::TurnPowerVar);
    if (token_is_one(state::TurnPowerVar))
        show_element(g, 3);
    else
        hide_element(g, 3);
}

constinit Elements turn_elements{
    &gauges::TURN,
    static_image(0x1860).flags(0x4001),
    moving(0x1840).at(39, 107).flags(0x4003).x_range(69, -127, 127, ball),
    icon(0x1850).at(81, 110).flags(0x4003).fails(kElectricFailure),
    icon(0x1870).at(127, 75).flags(0x4003).fails(kElectricFailure),
    needle(0x1830)
        .at(89, 88)
        .pivot(44, 16)
        .flags(0x4083)
        .fails(kElectricFailure)
        .token(70)
        .table(kTurnTable)
        .callback(aircraft_symbol),
    icon(0x1880).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto turn_mouse = mouse_list(whole_gauge(0xAB71u),
                                       click({6, 8, 140, 134}, cursor::kHand, mouse_flags::kClicks,
                                             cover_dial<&state::TurnCover>),
                                       end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::TURN = gauge_header("TURN", 101, turn_elements, turn_mouse, turn_update);

}  // namespace panel
