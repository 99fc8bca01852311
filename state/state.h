// Module state of sl240pnl: every variable that must live between frames, grouped by the instrument or
// system that owns it, with the owner's types and initial values. Gauges keep no state in their records,
// so every placement of a gauge, and the 2D and virtual-cockpit copies of an instrument, share this state.
// Inline variables: one definition for the whole module, initialised from the image at load.
#pragma once

#include <cstdint>

namespace state {

// ---- flight instruments ----

// ---- navigation radios read by the instruments ----

// ---- cockpit sound and ignition ----

}  // namespace state
