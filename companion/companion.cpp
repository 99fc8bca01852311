// The companion module: its own exported records, sharing no code or state with the main module.
// Its gauge table is empty until the parking-brake button is built.
#include "framework/records.h"

namespace {

void PANEL_CALL companion_init() {}
void PANEL_CALL companion_deinit() {}

}  // namespace

extern "C" {
PANEL_EXPORT panel::ImportTableRecord ImportTable = {{panel::kPanelServicesImportId, nullptr}, {0, nullptr}};
PANEL_EXPORT constinit panel::LinkageRecord<0> Linkage = {
    {panel::kModuleId, companion_init, companion_deinit, {0, 0, 0}},
    {nullptr},
};
}
