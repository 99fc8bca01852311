// Airspeed indicators: ASI, with digital indicated and true airspeed readouts that a dial click switches,
// and its virtual-cockpit copy VC_ASI without readouts. Both share one cover.
//
// Reads:  token 61 indicated airspeed (kt); token 74 indicated altitude (ft) for the true airspeed.
// Writes: AsiCover, AsiReadoutOn.
// Sends:  nothing.
// Mouse:  dial: left switches the readouts while uncovered; right puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "gauges/flight/tables.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

double PANEL_CALL airspeed(NeedleElement* e) { return airspeed_needle(e->source.value); }

// Tokens: airspeed, altitude, airspeed.
double PANEL_CALL true_airspeed_readout(StringElement* e) {
    const double tas = true_airspeed(e->tokens[0].value, e->tokens[1].value);
    if (state::AsiReadoutOn == 1 && state::AsiCover == 0.0) return print_text(e, tas, "%s%3.0f", "TAS ", tas);
    return print_blank(e, tas);
}

// Unclamped: the readout keeps reading where the needle has reached its stop.
double PANEL_CALL indicated_readout(StringElement* e) {
    const double ias = e->tokens[0].value;
    if (state::AsiReadoutOn == 1) return print_text(e, ias, "%s%3.0f", "KTS ", ias);
    return print_blank(e, ias);
}

void PANEL_CALL asi_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::AsiCover == 1.0, 4, {1, 2, 3});
}

void PANEL_CALL vc_asi_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::AsiCover == 1.0, 2, {1});
}

constexpr auto background() { return static_image(0x1820).flags(0x4001); }
constexpr auto airspeed_pointer() {
    return needle(0x1810).at(77, 76).pivot(7, 5).flags(0x4083).token(61).table(kAsiTable).callback(airspeed);
}
constexpr auto cover() { return icon(0x1800).flags(0x3); }
constexpr auto readout() { return text().box(91, 31, 7).flags(0x7).style(kYellowReadout); }

constinit Elements asi_elements{
    &gauges::ASI,
    background(),
    airspeed_pointer(),
    readout().at(33, 81).tokens(61, 74, 61).callback(true_airspeed_readout),
    readout().at(33, 45).tokens(61).callback(indicated_readout),
    cover(),
};

constinit Elements vc_asi_elements{&gauges::VC_ASI, background(), airspeed_pointer(), cover()};

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto asi_mouse() {
    return mouse_list(whole_gauge(0xAB02u),
                      click({0, 0, 153, 153}, cursor::kHand, mouse_flags::kClicks,
                            readout_dial<&state::AsiCover, &state::AsiReadoutOn>),
                      end_area());
}
// clang-format on

constinit auto asi_mouse_areas = asi_mouse();
constinit auto vc_asi_mouse_areas = asi_mouse();

}  // namespace

namespace gauges {

constinit GaugeHeader ASI = gauge_header("ASI", 103, asi_elements, asi_mouse_areas, asi_update);
constinit GaugeHeader VC_ASI = gauge_header("VC_ASI", 103, vc_asi_elements, vc_asi_mouse_areas, vc_asi_update);

}  // namespace gauges
}  // namespace panel
