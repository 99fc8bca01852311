#include "framework/linkage.h"

#include "framework/catalogue.h"

extern "C" {
PANEL_EXPORT panel::ImportTableRecord ImportTable = {{panel::kPanelServicesImportId, nullptr}, {0, nullptr}};
}

namespace panel {

PanelServices& services() { return *ImportTable.panel.services; }

GaugeHeader& first_gauge() { return *Linkage.gauges[0]; }

static ElementHeader* key_root() { return first_gauge().element_list[0]; }

uint32_t PANEL_CALL standard_query() { return services().element_list_query(key_root()); }
uint32_t PANEL_CALL standard_install(uint32_t arg) { return services().element_list_install(key_root(), arg); }
uint32_t PANEL_CALL standard_initialize() { return services().element_list_initialize(key_root()); }
uint32_t PANEL_CALL standard_update() { return services().element_list_update(key_root()); }
uint32_t PANEL_CALL standard_generate(uint32_t arg) { return services().element_list_generate(key_root(), arg); }
uint32_t PANEL_CALL standard_draw() { return services().element_list_plot(key_root()); }
uint32_t PANEL_CALL standard_kill() { return services().element_list_kill(key_root()); }

}  // namespace panel
