// Attitude indicator ADI with an adjustable miniature aircraft.
//
// Reads:  token 78 pitch (horizon card shift), token 80 bank (ring and card rotation).
// Writes: AdiCover, AdiAircraftAdjust.
// Sends:  nothing.
// Mouse:  adjust knob: left raises the miniature aircraft a pixel, right and the companion lower it, within
//         0-27. Dial: any click puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

double PANEL_CALL horizon_pitch(SpriteElement* e) { return pitch_card(e->y.value); }
double PANEL_CALL miniature_aircraft(SliderElement*) { return state::AdiAircraftAdjust; }

int32_t PANEL_CALL aircraft_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) state::AdiAircraftAdjust = aircraft_adjust_up(state::AdiAircraftAdjust);
    if (flags == kRightClick) state::AdiAircraftAdjust = aircraft_adjust_down(state::AdiAircraftAdjust);
    return 0;
}

int32_t PANEL_CALL aircraft_knob_down(Point*, uint32_t) {
    state::AdiAircraftAdjust = aircraft_adjust_down(state::AdiAircraftAdjust);
    return 0;
}

// The attitude cover toggles on anything but 0.0, which for a stored 0.0 or 1.0 is the shared toggle.
int32_t PANEL_CALL attitude_dial(Point*, uint32_t) {
    state::AdiCover = state::AdiCover != 0.0 ? 0.0 : 1.0;
    return 0;
}

void PANEL_CALL adi_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::AdiCover == 1.0, 6, {1, 2, 3, 4, 5});
}

constinit Elements adi_elements{
    &gauges::ADI,
    static_image(0x5380).flags(0x4001),
    sprite(0x5390).at(23, 23).pivot(91, 91).flags(0x4083).fails(kGyroFailure).rotation(80, -1.0),
    sprite(0x5360)
        .at(37, 35)
        .pivot(91, 91)
        .flags(0x4083)
        .fails(kGyroFailure)
        .y_shift(78, 1.1, horizon_pitch)
        .rotation(80, -1.0),
    slider(0x5330).at(46, 67).flags(0x4003).y_axis(0, 1.0, miniature_aircraft),
    icon(0x5340).at(66, 109).flags(0x4003),
    icon(0x5350).at(76, 20).flags(0x4003),
    icon(0x5370).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto adi_mouse = mouse_list(whole_gauge(0xAB0Du),
                                      area({65, 131, 50, 50}, "Aircraft Indicator Adjust Knob"),
                                      click({0, 0, 50, 50}, cursor::kKnob, mouse_flags::kKnob, aircraft_knob),
                                      companion(mouse_flags::kKnob, aircraft_knob_down),
                                      end_area(),
                                      click({40, 25, 100, 100}, cursor::kHand, mouse_flags::kClicks, attitude_dial),
                                      end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::ADI = gauge_header("ADI", 131, adi_elements, adi_mouse, adi_update);

}  // namespace panel
