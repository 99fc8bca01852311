#include "host/aircraft.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace host {
namespace {

using Effect = void (*)(Aircraft&, uint32_t value);

struct EventRule {
    uint32_t event;
    const char* name;
    Effect effect;
};

// Barometric setting (token 75, millibars): one millibar a step, within the altimeter window's 948-1050.
void step_barometric(Aircraft& a, double step) {
    a.tokens.set(75, std::clamp(a.tokens.get(75) + step, 948.0, 1050.0));
}

// Headings and courses turn a degree a step and stay within 0-360.
void turn_degrees(Aircraft& a, uint32_t token, double step) {
    const double turned = std::fmod(a.tokens.get(token) + step, 360.0);
    a.tokens.set(token, turned < 0.0 ? turned + 360.0 : turned);
}

// ---- engine, flight and cabin controls ----

// A switch token: 1.0 on, 0.0 off; any other value counts as off. Returns the new value.
double toggle(Aircraft& a, uint32_t token) {
    const double on = a.tokens.get(token) == 1.0 ? 0.0 : 1.0;
    a.tokens.set(token, on);
    return on;
}

void set_lever(Aircraft& a, uint32_t token, uint32_t value) { a.tokens.set(token, std::min(value, 16383u)); }

// Rounded to the step so that a run of steps lands on the notches exactly.
void step_within(Aircraft& a, uint32_t token, double step, double lo, double hi) {
    const double steps = std::round(a.tokens.get(token) / std::fabs(step)) + (step > 0 ? 1 : -1);
    a.tokens.set(token, std::clamp(steps * std::fabs(step), lo, hi));
}

void step_flaps(Aircraft& a, int notches) {
    constexpr double kNotch = 16383.0 / 4.0;
    const double notch = std::clamp(std::round(a.tokens.get(328) / kNotch) + notches, 0.0, 4.0);
    a.tokens.set(328, notch * kNotch);
    a.tokens.set(329, notch * kNotch);
}

// One row per key event the panel sends, grouped by the system it acts on.
constexpr EventRule kEvents[] = {
    // ---- panel windows and views ----
    {0x1001C, "ATC", [](Aircraft& a, uint32_t) { a.atc_window_shown = !a.atc_window_shown; }},

    // ---- flight instrument knobs ----
    {0x1015B, "BAROMETRIC_UP", [](Aircraft& a, uint32_t) { step_barometric(a, 1.0); }},
    {0x1015C, "BAROMETRIC_DOWN", [](Aircraft& a, uint32_t) { step_barometric(a, -1.0); }},
    {0x10155, "GYRO_ADJUST_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 84, -1.0); }},
    {0x10156, "GYRO_ADJUST_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 84, 1.0); }},
    {0x10157, "HEADING_BUG_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 107, 1.0); }},
    {0x10158, "HEADING_BUG_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 107, -1.0); }},
    {0x1007E, "COURSE1_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 45, 1.0); }},
    {0x1007F, "COURSE1_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 45, -1.0); }},
    {0x10080, "COURSE2_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 54, 1.0); }},
    {0x10081, "COURSE2_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 54, -1.0); }},
    {0x10159, "ADF_CARD_DOWN", [](Aircraft& a, uint32_t) { turn_degrees(a, 22, -1.0); }},
    {0x1015A, "ADF_CARD_UP", [](Aircraft& a, uint32_t) { turn_degrees(a, 22, 1.0); }},

    // ---- engine and systems ----
    // The EGT reference pointer (token 145) spans 0-16384 and moves 1/128 of it a step.
    {0x10221, "EGT_REF_INCR",
     [](Aircraft& a, uint32_t) { a.tokens.set(145, std::min(16384.0, a.tokens.get(145) + 128)); }},
    {0x10222, "EGT_REF_DECR", [](Aircraft& a, uint32_t) { a.tokens.set(145, std::max(0.0, a.tokens.get(145) - 128)); }},
    {0x10223, "EGT_REF_SET", [](Aircraft& a, uint32_t v) { a.tokens.set(145, std::min(16384.0, v * 1.0)); }},

    // ---- radios ----

    // ---- autopilots ----

    // ---- electrical, engine, flight and cabin controls ----

    // Engine controls. Levers (tokens 128-130) are set to the event's value within 0-16383; the selector
    // (token 307) is 0 off or tank 1-3; cowl flaps (token 395) move a tenth of their travel a step.
    {0x100A1, "THROTTLE_SET", [](Aircraft& a, uint32_t v) { set_lever(a, 128, v); }},
    {0x100E7, "PROPELLER_SET", [](Aircraft& a, uint32_t v) { set_lever(a, 129, v); }},
    {0x100ED, "MIXTURE_SET", [](Aircraft& a, uint32_t v) { set_lever(a, 130, v); }},
    {0x102BE, "PRIMER", [](Aircraft& a, uint32_t) { ++a.primer_strokes; }},
    {0x10023, "CARB_HEAT_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 742); }},
    {0x101A3, "FUEL_SELECTOR_OFF", [](Aircraft& a, uint32_t) { a.tokens.set(307, 0); }},
    {0x101A4, "FUEL_SELECTOR_1", [](Aircraft& a, uint32_t) { a.tokens.set(307, 1); }},
    {0x101A5, "FUEL_SELECTOR_2", [](Aircraft& a, uint32_t) { a.tokens.set(307, 2); }},
    {0x101A6, "FUEL_SELECTOR_3", [](Aircraft& a, uint32_t) { a.tokens.set(307, 3); }},
    // The pump runs (token 367) whenever its switch (token 891) is on.
    {0x10323, "FUEL_PUMP_TOGGLE", [](Aircraft& a, uint32_t) { a.tokens.set(367, toggle(a, 891)); }},
    {0x102C3, "COWL_FLAPS_INCR", [](Aircraft& a, uint32_t) { step_within(a, 395, 0.1, 0.0, 1.0); }},
    {0x102C4, "COWL_FLAPS_DECR", [](Aircraft& a, uint32_t) { step_within(a, 395, -0.1, 0.0, 1.0); }},

    // Flight controls. The flap handle (token 328) has four notches over 0-16383 and the flaps (token 329)
    // follow it at once; trim (tokens 783 elevator, 787 rudder) moves 0.01 a step within +-0.5; the gear
    // lever (token 331: 1 down) moves the gear (token 334) all the way at once.
    {0x100D8, "PARKING_BRAKE_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 323); }},
    {0x100DE, "FLAPS_DECR", [](Aircraft& a, uint32_t) { step_flaps(a, -1); }},
    {0x100DF, "FLAPS_INCR", [](Aircraft& a, uint32_t) { step_flaps(a, 1); }},
    {0x10047, "ELEVATOR_TRIM_DOWN", [](Aircraft& a, uint32_t) { step_within(a, 783, -0.01, -0.5, 0.5); }},
    {0x1004F, "ELEVATOR_TRIM_UP", [](Aircraft& a, uint32_t) { step_within(a, 783, 0.01, -0.5, 0.5); }},
    {0x102E6, "RUDDER_TRIM_LEFT", [](Aircraft& a, uint32_t) { step_within(a, 787, -0.01, -0.5, 0.5); }},
    {0x102E7, "RUDDER_TRIM_RIGHT", [](Aircraft& a, uint32_t) { step_within(a, 787, 0.01, -0.5, 0.5); }},
    {0x10022, "GEAR_TOGGLE", [](Aircraft& a, uint32_t) { a.tokens.set(334, toggle(a, 331) * 16383.0); }},

    // Cabin: alternate static source (token 397) and standby vacuum (token 778).
    {0x1030D, "ALTERNATE_STATIC_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 397); }},
    {0x102F2, "STANDBY_VACUUM_TOGGLE", [](Aircraft& a, uint32_t) { toggle(a, 778); }},

    // ---- ignition ----
    // The magneto switch (token 132) steps one position per event: 0 off, 1 right, 2 left, 3 both, 4 start.
    {0x10062, "MAGNETO_DECR", [](Aircraft& a, uint32_t) { a.tokens.set(132, std::max(0.0, a.tokens.get(132) - 1)); }},
    {0x10063, "MAGNETO_INCR", [](Aircraft& a, uint32_t) { a.tokens.set(132, std::min(4.0, a.tokens.get(132) + 1)); }},
};

const EventRule* find_rule(uint32_t event) {
    for (const EventRule& rule : std::span(kEvents))
        if (rule.event == event) return &rule;
    return nullptr;
}

}  // namespace

bool perform_event(Aircraft& aircraft, uint32_t event, uint32_t value) {
    const EventRule* rule = find_rule(event);
    if (rule == nullptr) return false;
    rule->effect(aircraft, value);
    return true;
}

std::string event_name(uint32_t event) {
    const EventRule* rule = find_rule(event);
    return rule != nullptr ? rule->name : "";
}

}  // namespace host
