// Engine controls: the throttle, propeller and mixture levers (THROT), the primer (PRIMR, and the picture
// PRIMC), carburettor heat (CARBHT), the fuel selector knob with its shutoff (FUELSELECT, FUELOFF), the
// four-position fuel selector (FUELSELECTRG), the electric fuel pump switch (FPUMP) and the cowl flaps
// (COWLFLAP).
//
// Reads:  tokens 128 throttle, 129 propeller, 130 mixture (0-16383); 742 carburettor heat (exactly 1.0 on);
//         307 fuel selector (integer: 0 off, 1-3); 891 pump switch; 367 pump state shown; 769 electrical
//         power; 395 cowl flap position (0-1).
// Writes: PrimerOut, FuelSelectPos, FuelPumpLast.
// Sends:  0x100A1 / 0x100E7 / 0x100ED lever value (0-16383) for throttle / propeller / mixture; 0x102BE one
//         priming stroke; 0x10023 carburettor heat; 0x101A3-0x101A6 selector off, 1, 2, 3 (the FUELSELECT
//         knob every frame its selector differs, unless it is off); 0x102C4 / 0x102C3 cowl flaps down / up.
// Mouse:  each lever: left click 800 down, right click and the companion 800 up, a drag sets it from the
//         pointer height. Primer: every second click primes. Carburettor heat: any click toggles.
//         FUELSELECT knob: left / right move it one position (no wrap), with the selector sound; it sends
//         nothing itself. FUELOFF: closes an open selector, opens a closed one at the knob's position.
//         FUELSELECTRG: right turns 0 -> 2 -> 1 -> 3 -> 0, left back, with the selector sound. FPUMP: the
//         host sends 0x10323. Cowl flaps: left closes a step, right and the companion open a step.
// The pump switch clicks and starts or quietens the pump sound when it changes; without power the sound
// stops and a change waits for the power to return.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "framework/linkage.h"
#include "gauges/controls/controls_math.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace controls;
using sound::Sound;

constexpr uint32_t kThrottleSet = 0x100A1;
constexpr uint32_t kPropellerSet = 0x100E7;
constexpr uint32_t kMixtureSet = 0x100ED;
constexpr uint32_t kPrimerStroke = 0x102BE;
constexpr uint32_t kCarbHeat = 0x10023;
constexpr uint32_t kFuelPumpSwitch = 0x10323;
constexpr uint32_t kCowlFlapsUp = 0x102C3;
constexpr uint32_t kCowlFlapsDown = 0x102C4;

constexpr int32_t kPumpQuiet = -4000;

int32_t fuel_selector() {
    services().lookup_var(&state::FuelSelectorVar);
    return token_int(state::FuelSelectorVar);
}

void send(uint32_t event) {
    if (event != 0) services().trigger_key_event(event, 0);
}

// ---- levers ----

template <ModuleVar* Lever, uint32_t Event>
int32_t PANEL_CALL lever(Point* where, uint32_t flags) {
    double value;
    if (flags == kLeftClick) {
        value = lever_down(lookup(*Lever));
    } else if (flags == kRightClick) {
        value = lever_up(lookup(*Lever));
    } else {
        value = lever_drag(where->y);
    }
    services().trigger_key_event(Event, lever_event_value(value));
    return 0;
}

template <ModuleVar* Lever, uint32_t Event>
int32_t PANEL_CALL lever_companion(Point*, uint32_t) {
    services().trigger_key_event(Event, lever_event_value(lever_up(lookup(*Lever))));
    return 0;
}

double PANEL_CALL throttle_position(SliderElement* e) { return throttle_slider(e->y.value); }
double PANEL_CALL mixture_position(SliderElement* e) { return mixture_slider(e->y.value); }

constinit Elements throt_elements{
    &gauges::THROT,
    static_image(0x1350).flags(0x1),
    slider(0x1380).at(69, 2).flags(0x3).y_axis(129, 1.0, throttle_position),
    slider(0x1370).at(2, 2).flags(0x3).y_axis(128, 1.0, throttle_position),
    slider(0x1360).at(131, 4).flags(0x3).y_axis(130, 1.0, mixture_position),
};

using mouse_flags::kClicks;
using mouse_flags::kDragLever;
using mouse_flags::kLever;

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto throt_mouse = mouse_list(
    whole_gauge(),
    area({0, 0, 50, 73}, "Throttle Lever"),
    click({0, 0, 50, 73}, cursor::kKnob, kLever, lever<&state::ThrottleLeverVar, kThrottleSet>),
    companion(kLever, lever_companion<&state::ThrottleLeverVar, kThrottleSet>),
    end_area(),
    area({66, 0, 50, 73}, "Propeller Lever"),
    click({0, 0, 50, 73}, cursor::kKnob, kLever, lever<&state::PropellerLeverVar, kPropellerSet>),
    companion(kLever, lever_companion<&state::PropellerLeverVar, kPropellerSet>),
    end_area(),
    area({129, 0, 50, 73}, "Mixture Lever"),
    click({0, 0, 50, 73}, cursor::kKnob, kLever, lever<&state::MixtureLeverVar, kMixtureSet>),
    companion(kLever, lever_companion<&state::MixtureLeverVar, kMixtureSet>),
    end_area(),
    end_area());
// clang-format on

// ---- primer ----

int32_t PANEL_CALL primer_click(Point*, uint32_t) {
    if (state::PrimerOut == 1) {
        state::PrimerOut = 0;
        services().trigger_key_event(kPrimerStroke, 0);
    } else {
        state::PrimerOut = 1;
    }
    return 0;
}

void PANEL_CALL primr_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    if (state::PrimerOut != 0) {
        show_one_of(g, 1, 2);
    } else {
        show_one_of(g, 2, 1);
    }
}

constinit Elements primr_elements{
    &gauges::PRIMR,
    static_image(0x1070).flags(0x1),
    icon(0x1061).flags(0x3),
    icon(0x1060).flags(0x3),
};

constinit auto primr_mouse =
    mouse_list(whole_gauge(0xA03Du), click({0, 0, 75, 77}, cursor::kHand, kClicks, primer_click), end_area());

constinit PictureParts primc = fixed_picture(&gauges::PRIMC, 0x6260);

// ---- carburettor heat ----

int32_t PANEL_CALL carb_heat_click(Point*, uint32_t) {
    services().trigger_key_event(kCarbHeat, 0);
    return 0;
}

void PANEL_CALL carbht_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    services().lookup_var(&state::CarbHeatVar);
    if (token_is_one(state::CarbHeatVar)) {
        show_one_of(g, 2, 1);
    } else {
        show_one_of(g, 1, 2);
    }
}

constinit Elements carbht_elements{
    &gauges::CARBHT,
    static_image(0x1230).flags(0x1),
    icon(0x1210).flags(0x3),
    icon(0x1220).flags(0x3),
};

constinit auto carbht_mouse =
    mouse_list(whole_gauge(0xA00Fu), click({0, 0, 45, 67}, cursor::kHand, kClicks, carb_heat_click), end_area());

// ---- fuel selector knob and shutoff ----

int32_t PANEL_CALL selector_knob(Point*, uint32_t flags) {
    double moved = state::FuelSelectPos;
    if (flags == kLeftClick) moved = knob_left(state::FuelSelectPos);
    if (flags == kRightClick) moved = knob_right(state::FuelSelectPos);
    if (moved == state::FuelSelectPos) return 0;
    state::FuelSelectPos = moved;
    sound::play_once(Sound::kFuelSelect);
    return 0;
}

void PANEL_CALL fuelselect_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::FuelSelectPos = knob_from_selector(fuel_selector(), state::FuelSelectPos);
    } else if (service == kPreUpdate) {
        const int32_t selector = fuel_selector();
        if (state::FuelSelectPos == 1.0) {
            show_one_of(g, 2, 1);
        } else if (state::FuelSelectPos == 3.0) {
            show_one_of(g, 1, 2);
        } else if (state::FuelSelectPos == 2.0) {
            hide_element(g, 1);
            hide_element(g, 2);
        }
        send(knob_follow_event(state::FuelSelectPos, selector));
    }
}

constinit Elements fuelselect_elements{
    &gauges::FUELSELECT,
    static_image(0x5700).flags(0x1),
    icon(0x5720).flags(0x3),
    icon(0x5710).flags(0x3),
};

constinit auto fuelselect_mouse =
    mouse_list(whole_gauge(), area({0, 0, 90, 67}, "Fuel Selector"),
               click({0, 0, 90, 67}, cursor::kHand, kClicks, selector_knob), end_area(), end_area());

int32_t PANEL_CALL shutoff_click(Point*, uint32_t) {
    send(shutoff_event(fuel_selector(), state::FuelSelectPos));
    return 0;
}

void PANEL_CALL fueloff_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    show_if(g, 1, fuel_selector() != 0);
}

constinit Elements fueloff_elements{
    &gauges::FUELOFF,
    static_image(0x5680).flags(0x1),
    icon(0x5690).flags(0x3),
};

constinit auto fueloff_mouse =
    mouse_list(whole_gauge(), area({0, 0, 39, 54}, "Fuel Shutoff"),
               click({0, 0, 39, 54}, cursor::kHand, kClicks, shutoff_click), end_area(), end_area());

// ---- four-position fuel selector ----

int32_t PANEL_CALL selector_rotary(Point*, uint32_t flags) {
    if (flags != kLeftClick && flags != kRightClick) return 0;
    const int32_t selector = fuel_selector();
    send(flags == kRightClick ? rotary_right(selector) : rotary_left(selector));
    sound::play_once(Sound::kFuelSelect);
    return 0;
}

double PANEL_CALL rotary_picture(IconElement* e) { return rotary_image(token_int(e->source)); }

constinit Elements fuelselectrg_elements{
    &gauges::FUELSELECTRG,
    static_image(0x6170).flags(0x1),
    icon(0x6200, 4).at(28, 75).flags(0x3).token(307).callback(rotary_picture),
};

constinit auto fuelselectrg_mouse =
    mouse_list(whole_gauge(), area({28, 75, 95, 91}, "Fuel Selector"),
               click({0, 0, 95, 91}, cursor::kHand, kClicks, selector_rotary), end_area(), end_area());

// ---- electric fuel pump ----

void PANEL_CALL fpump_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::FuelPumpLast = lookup(state::FuelPumpSwitchVar);
        return;
    }
    if (service != kPreUpdate) return;
    const double power = lookup(state::ControlsPowerVar);
    const double pump = lookup(state::FuelPumpSwitchVar);
    if (power == 0.0) {
        sound::stop(Sound::kFuelPump);
        return;
    }
    if (!took_new_value(pump, state::FuelPumpLast)) return;
    sound::play_once(Sound::kClick2);
    if (token_is_one(state::FuelPumpSwitchVar)) {
        sound::set_volume(Sound::kFuelPump, 0);
        sound::set_position(Sound::kFuelPump, 0);
        sound::play_once(Sound::kFuelPump);
    } else {
        sound::set_volume(Sound::kFuelPump, kPumpQuiet);
    }
}

double PANEL_CALL pump_picture(IconElement* e) { return e->source.value != 0.0 ? 1.0 : 0.0; }

constinit Elements fpump_elements{
    &gauges::FPUMP,
    static_image(0x5060).flags(0x1),
    icon(0x5070, 2).flags(0x3).token(367).callback(pump_picture),
};

constinit auto fpump_mouse =
    mouse_list(whole_gauge(), area({0, 0, 25, 45}, "Electric Fuel Pump Switch"),
               click_event({0, 0, 25, 45}, cursor::kHand, kClicks, kFuelPumpSwitch), end_area(), end_area());

// ---- cowl flaps ----

int32_t PANEL_CALL cowl_flap_lever(Point*, uint32_t flags) {
    if (flags == kLeftClick) services().trigger_key_event(kCowlFlapsDown, 0);
    if (flags == kRightClick) services().trigger_key_event(kCowlFlapsUp, 0);
    return 0;
}

int32_t PANEL_CALL cowl_flap_companion(Point*, uint32_t) {
    services().trigger_key_event(kCowlFlapsUp, 0);
    return 0;
}

double PANEL_CALL cowl_flap_position(SliderElement* e) { return cowl_flap_slider(e->y.value); }

constinit Elements cowlflap_elements{
    &gauges::COWLFLAP,
    static_image(0x5660).flags(0x1),
    slider(0x5670).at(5, 5).flags(0x3).y_axis(395, 1.0, cowl_flap_position),
};

constinit auto cowlflap_mouse = mouse_list(whole_gauge(), area({0, 0, 40, 224}, "Cowl Flaps"),
                                           click({0, 0, 40, 224}, cursor::kKnob, kDragLever, cowl_flap_lever),
                                           companion(kDragLever, cowl_flap_companion), end_area(), end_area());

}  // namespace

namespace gauges {

constinit GaugeHeader THROT = gauge_header("THROT", 180, throt_elements, throt_mouse, ignore_service);
constinit GaugeHeader PRIMR = gauge_header("PRIMR", 75, primr_elements, primr_mouse, primr_update);
constinit GaugeHeader PRIMC = gauge_header("PRIMC", 48, primc.elements, primc.mouse, ignore_service);
constinit GaugeHeader CARBHT = gauge_header("CARBHT", 45, carbht_elements, carbht_mouse, carbht_update);
constinit GaugeHeader FUELSELECT =
    gauge_header("FUELSELECT", 90, fuelselect_elements, fuelselect_mouse, fuelselect_callback);
constinit GaugeHeader FUELOFF = gauge_header("FUELOFF", 39, fueloff_elements, fueloff_mouse, fueloff_update);
constinit GaugeHeader FUELSELECTRG =
    gauge_header("FUELSELECTRG", 152, fuelselectrg_elements, fuelselectrg_mouse, ignore_service);
constinit GaugeHeader FPUMP = gauge_header("FPUMP", 25, fpump_elements, fpump_mouse, fpump_callback);
constinit GaugeHeader COWLFLAP = gauge_header("COWLFLAP", 40, cowlflap_elements, cowlflap_mouse, ignore_service);

}  // namespace gauges
}  // namespace panel
