// The host's aircraft model: what each key event the panel can send does to the host's tokens.
#pragma once

#include <cstdint>
#include <string>

#include "host/tokens.h"

namespace host {

struct Aircraft {
    Tokens tokens;
    bool atc_window_shown = false;
    int primer_strokes = 0;  // priming strokes since load
};

// Performs `event` with `value` on the aircraft at once, so a token read right after sees the result.
// Returns false for an event the model does not know (the caller logs it; nothing else happens).
bool perform_event(Aircraft& aircraft, uint32_t event, uint32_t value);

// The event's name in the model's table, or "" when unknown.
std::string event_name(uint32_t event);

}  // namespace host
