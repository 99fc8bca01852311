#include "host/aircraft.h"

#include <span>

namespace host {
namespace {

using Effect = void (*)(Aircraft&, uint32_t value);

struct EventRule {
    uint32_t event;
    const char* name;
    Effect effect;
};

// One row per key event the panel sends, grouped by the system it acts on.
constexpr EventRule kEvents[] = {
    // ---- panel windows and views ----
    {0x1001C, "ATC", [](Aircraft& a, uint32_t) { a.atc_window_shown = !a.atc_window_shown; }},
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
