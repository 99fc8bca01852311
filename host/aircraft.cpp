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
void step_barometric(Aircraft& a, double step) { a.tokens.set(75, std::clamp(a.tokens.get(75) + step, 948.0, 1050.0)); }

// Headings and courses turn a degree a step and stay within 0-360.
void turn_degrees(Aircraft& a, uint32_t token, double step) {
    const double turned = std::fmod(a.tokens.get(token) + step, 360.0);
    a.tokens.set(token, turned < 0.0 ? turned + 360.0 : turned);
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

    // ---- radios ----

    // ---- autopilots ----

    // ---- electrical, engine, flight and cabin controls ----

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
