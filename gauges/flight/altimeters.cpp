// Altimeters: Alt (with three altitude bugs and an enlarged setting readout), its virtual-cockpit copy VC_ALT
// (no enlarged readout) and the second altimeter Alt2 (no bugs). One cover and one readout mode serve all three.
//
// Reads:  token 74 indicated altitude (ft) on the three needles; token 75 barometric setting (mb) on the
//         readouts.
// Writes: AltGreenBug, AltOrangeBug, AltYellowBug, BaroWindowMode, AltCover.
// Sends:  0x1015C (setting down) and 0x1015B (setting up), value 0, from the barometric knob.
// Mouse:  barometric knob: left lowers, right raises the setting; its companion raises it.
//         Green, orange and yellow bug knobs (Alt, VC_ALT): left moves the bug down a step, right and the
//         companion up a step. Dial centre: left cycles the enlarged readout blank -> mb -> inHg while
//         uncovered; right puts the cover on or off.
#include "framework/catalogue.h"
#include "gauges/flight/instrument.h"
#include "gauges/flight/tables.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace flight;

constexpr uint32_t kBaroDown = 0x1015C;
constexpr uint32_t kBaroUp = 0x1015B;

constexpr TextStyle kSmallReadout{0xFFFFFF, 0x080808, 0xFFFFFF, "ARIAL", 400, 5};

// ---- element callbacks ----

double PANEL_CALL ten_thousand_ft(NeedleElement* e) { return ten_thousand_ft_needle(e->source.value); }
double PANEL_CALL thousand_ft(NeedleElement* e) { return thousand_ft_needle(e->source.value); }
double PANEL_CALL hundred_ft(NeedleElement* e) { return hundred_ft_needle(e->source.value); }

template <int32_t* Bug>
double PANEL_CALL bug_position(NeedleElement*) {
    return *Bug;
}

double PANEL_CALL setting_millibars(StringElement* e) {
    const double mb = e->tokens[0].value;
    return print_text(e, mb, "%4.0f", mb);
}

double PANEL_CALL setting_hundredths(StringElement* e) {
    const double inhg = hundredths_inhg(e->tokens[0].value);
    return print_text(e, inhg, "%4.0f", inhg);
}

double PANEL_CALL setting_window(StringElement* e) {
    const double mb = e->tokens[0].value;
    if (state::BaroWindowMode == 1 && state::AltCover == 0.0) return print_text(e, mb, "%4.1f", mb);
    if (state::BaroWindowMode == 2 && state::AltCover == 0.0) {
        const double inhg = inches_hg(mb);
        return print_text(e, inhg, "%2.2f", inhg);
    }
    return print_blank(e, mb);
}

// ---- mouse ----

int32_t PANEL_CALL baro_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) services().trigger_key_event(kBaroDown, 0);
    if (flags == kRightClick) services().trigger_key_event(kBaroUp, 0);
    return 0;
}

int32_t PANEL_CALL baro_knob_up(Point*, uint32_t) {
    services().trigger_key_event(kBaroUp, 0);
    return 0;
}

template <int32_t* Bug>
int32_t PANEL_CALL bug_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) *Bug = bug_down(*Bug);
    if (flags == kRightClick) *Bug = bug_up(*Bug);
    return 0;
}

template <int32_t* Bug>
int32_t PANEL_CALL bug_knob_up(Point*, uint32_t) {
    *Bug = bug_up(*Bug);
    return 0;
}

int32_t PANEL_CALL dial_centre(Point*, uint32_t flags) {
    if (flags == kLeftClick && state::AltCover == 0.0) state::BaroWindowMode = (state::BaroWindowMode + 1) % 3;
    if (flags == kRightClick) state::AltCover = toggled_cover(state::AltCover);
    return 0;
}

// ---- pre-update ----

void PANEL_CALL alt_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::AltCover == 1.0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12});
}

void PANEL_CALL vc_alt_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::AltCover == 1.0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void PANEL_CALL alt2_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_cover(g, state::AltCover == 1.0, 7, {1, 2, 3, 4, 5, 6, 9});
}

// ---- records ----

constexpr auto dial_face() { return icon(0x1690).flags(0x4003); }
constexpr auto small_readout() { return text().box(51, 27, 4).flags(0x4002).tokens(75).style(kSmallReadout); }
constexpr auto millibars() { return small_readout().at(34, 142).callback(setting_millibars); }
constexpr auto hundredths() { return small_readout().at(228, 142).callback(setting_hundredths); }
constexpr auto altitude_needle(uint32_t bitmap, int32_t px, int32_t py, NeedleCallback cb) {
    return needle(bitmap).at(156, 152).pivot(px, py).flags(0x4083).token(74).table(kAltTable).callback(cb);
}
constexpr auto bug(uint32_t bitmap, int32_t px, int32_t py, NeedleCallback cb) {
    return needle(bitmap).at(156, 152).pivot(px, py).flags(0x4083).table(kAltTable).callback(cb);
}
constexpr auto cover() { return icon(0x1790).flags(0x3); }
constexpr auto knob() { return icon(0x1780).at(16, 243).flags(0x3); }
// Six characters, so that a four-digit setting keeps its tenth ("1013.2").
constexpr auto setting_window_text() {
    return text().at(60, 265).box(190, 75, 6).flags(0x7).tokens(75).style(kYellowReadout).callback(setting_window);
}

// Elements 0-11 of Alt and VC_ALT; Alt adds the enlarged readout.
template <class... Extra>
constexpr auto alt_chain(GaugeHeader* gauge, El<Extra>... extra) {
    return Elements{
        gauge,
        static_image(0x1690).flags(0x4001),
        dial_face(),
        millibars(),
        hundredths(),
        altitude_needle(0x1720, 72, 71, ten_thousand_ft),
        altitude_needle(0x1700, 24, 9, thousand_ft),
        altitude_needle(0x1710, 50, 6, hundred_ft),
        bug(0x1740, 0, 35, bug_position<&state::AltYellowBug>),
        bug(0x1750, 0, 8, bug_position<&state::AltOrangeBug>),
        bug(0x1730, 0, 8, bug_position<&state::AltGreenBug>),
        cover(),
        knob(),
        extra...,
    };
}

constinit auto alt_elements = alt_chain(&gauges::Alt, setting_window_text());
constinit auto vc_alt_elements = alt_chain(&gauges::VC_ALT);

constinit Elements alt2_elements{
    &gauges::Alt2,
    static_image(0x1760).flags(0x1),
    dial_face(),
    millibars(),
    hundredths(),
    altitude_needle(0x1720, 72, 71, ten_thousand_ft),
    altitude_needle(0x1700, 24, 9, thousand_ft),
    altitude_needle(0x1710, 50, 6, hundred_ft),
    cover(),
    knob(),
    setting_window_text(),
};

using mouse_flags::kClicks;
using mouse_flags::kKnob;

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto alt_mouse() {
    return mouse_list(whole_gauge(0xAB07u),
                      area({0, 226, 80, 80}, "Altimeter Barometric Calibration Knob"),
                      companion(kKnob, baro_knob_up),
                      click({0, 0, 80, 80}, cursor::kKnob, kKnob, baro_knob),
                      end_area(),
                      area({0, 0, 80, 80}, "Set Green Bug"),
                      click({0, 0, 80, 80}, cursor::kKnob, kKnob, bug_knob<&state::AltGreenBug>),
                      companion(kKnob, bug_knob_up<&state::AltGreenBug>),
                      end_area(),
                      area({229, 0, 80, 80}, "Set Orange Bug"),
                      click({0, 0, 80, 80}, cursor::kKnob, kKnob, bug_knob<&state::AltOrangeBug>),
                      companion(kKnob, bug_knob_up<&state::AltOrangeBug>),
                      end_area(),
                      area({229, 226, 80, 80}, "Set Yellow Bug"),
                      click({0, 0, 80, 80}, cursor::kKnob, kKnob, bug_knob<&state::AltYellowBug>),
                      companion(kKnob, bug_knob_up<&state::AltYellowBug>),
                      end_area(),
                      click({94, 91, 125, 125}, cursor::kHand, kClicks, dial_centre),
                      end_area());
}
// clang-format on

constinit auto alt_mouse_areas = alt_mouse();
constinit auto vc_alt_mouse_areas = alt_mouse();
// One mouse record per line, as the area table reads.
// clang-format off
constinit auto alt2_mouse_areas = mouse_list(whole_gauge(0xAB07u),
                                             area({0, 226, 80, 80}, "Altimeter Barometric Calibration Knob"),
                                             companion(kKnob, baro_knob_up),
                                             click({0, 0, 80, 80}, cursor::kKnob, kKnob, baro_knob),
                                             end_area(),
                                             click({94, 91, 125, 125}, cursor::kHand, kClicks, dial_centre),
                                             end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader Alt = gauge_header("Alt", 125, alt_elements, alt_mouse_areas, alt_update);
constinit GaugeHeader VC_ALT = gauge_header("VC_ALT", 125, vc_alt_elements, vc_alt_mouse_areas, vc_alt_update);
constinit GaugeHeader Alt2 = gauge_header("Alt2", 125, alt2_elements, alt2_mouse_areas, alt2_update);

}  // namespace gauges
}  // namespace panel
