// The engine hour meter as its owners run it: TACH and TACHRG pass their service codes on to it.
#pragma once

#include <cstdint>

namespace panel::engine {

// Pre-install loads the meter's digits from the ini file, pre-update counts the host's clock seconds
// while the engine turns, pre-kill writes the digits back. Other codes do nothing.
void run_engine_meter(int32_t service);

}  // namespace panel::engine
