// Start-up and shut-down of sl240pnl as a whole, named in its Linkage record. Everything a gauge acquires
// in its own set-up lives in module state; what must outlive every gauge is released here when the host
// unloads the module.
#include "framework/linkage.h"
#include "sound/catalogue.h"

namespace panel {

// All module state starts from the image; nothing to do.
void PANEL_CALL module_init() {}

// The playback sounds, which live as long as the module, go with it.
void PANEL_CALL module_deinit() { sound::release_playback_sounds(); }

}  // namespace panel
