// The ignition key's clear-call arithmetic, kept apart from the records so it can be checked on its own.
#pragma once

#include <cstdint>

#include "framework/host_values.h"

namespace panel::controls {

// The clock second at which the pause after the clear call ends: two seconds on, wrapped into 0-59, so the
// clock always shows it again and the pause always ends, whatever second the host reported.
inline uint32_t clear_pause_end(double seconds, uint32_t pause) { return clock_second_after(seconds, pause); }

}  // namespace panel::controls
