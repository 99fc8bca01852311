// Small pieces the cockpit control gauges share: reading one token, and showing a part while a condition
// holds.
#pragma once

#include "framework/element_ops.h"
#include "framework/linkage.h"

namespace panel::controls {

// Looks the token up now and returns its value as a 64-bit float.
inline double lookup(ModuleVar& var) {
    services().lookup_var(&var);
    return var.value;
}

inline void show_if(GaugeHeader* gauge, uint32_t index, bool shown) {
    if (shown) {
        show_element(gauge, index);
    } else {
        hide_element(gauge, index);
    }
}

}  // namespace panel::controls
