// The ignition key's clear-call arithmetic, kept apart from the records so it can be checked on its own.
#pragma once

#include <cmath>
#include <cstdint>

namespace panel::controls {

// The clock second at which the pause after the clear call ends: two seconds on, wrapped into 0-59. For the
// whole seconds 0-59 the clock shows, this is the integer part of (seconds + 2) less 60 above 59. Anything
// else the host may report (negative, 60 and over, not whole, not a number) still gives a second in 0-59,
// so the clock always shows it again and the pause always ends.
inline uint32_t clear_pause_end(double seconds, uint32_t pause) {
    if (!std::isfinite(seconds)) seconds = 0.0;
    double end = std::fmod(std::trunc(std::fmod(seconds, 60.0) + pause), 60.0);
    if (end < 0.0) end += 60.0;
    return static_cast<uint32_t>(end) % 60u;
}

}  // namespace panel::controls
