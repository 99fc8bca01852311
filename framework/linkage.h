// The module's side of the host boundary: the exported records, the seven standard routines every
// gauge header carries, and access to the host's panel services.
#pragma once

#include "framework/records.h"

namespace panel {

// Each standard routine forwards the root element of the first gauge in the module's gauge table
// to the host service of the same role, whichever gauge the host calls it for.
uint32_t PANEL_CALL standard_query();
uint32_t PANEL_CALL standard_install(uint32_t arg);
uint32_t PANEL_CALL standard_initialize();
uint32_t PANEL_CALL standard_update();
uint32_t PANEL_CALL standard_generate(uint32_t arg);
uint32_t PANEL_CALL standard_draw();
uint32_t PANEL_CALL standard_kill();

// The module's own start-up and shut-down work, named in `Linkage`: defined by the module above the
// framework (the framework knows nothing of sounds or gauges' resources).
void PANEL_CALL module_init();
void PANEL_CALL module_deinit();

// The host's services, as written into ImportTable by the host before any gauge is created.
PanelServices& services();

// Looks the token up now and returns its value as a 64-bit float.
inline double lookup(ModuleVar& var) {
    services().lookup_var(&var);
    return var.value;
}

// The first entry of the gauge table (the KEY gauge).
GaugeHeader& first_gauge();

}  // namespace panel
