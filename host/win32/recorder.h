// panelhost.exe's view of the real Windows platform under the module: the host's main window, and the
// module's imports of the observed calls redirected to recorders (message boxes) or to stand-ins that
// fail as a machine without the sound device or a sound would (--no-sound-device, --remove-sound).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host::win32 {

struct RecordedBox {
    uintptr_t owner;
    std::string caption;
    std::string text;
    uint32_t flags;
};

// Before each scenario file: boxes forgotten, the main window made (once), the current folder the host's
// own (as the simulator's is).
void begin_run();
// What the machine lacks: the sound device (from the next module load on), sounds that were never shipped.
// Replaced sounds: a file name of the sound folder and the file opened instead.
void set_conditions(bool no_sound_device, const std::vector<std::string>& removed_sounds,
                    const std::vector<std::pair<std::string, std::string>>& replaced_sounds);
// Redirects the loaded module's imports (its import address table). The first module loaded is the main
// one, whose resources hold the sounds; a companion loaded beside it does not take its place.
void patch_module(void* module);
// The module is being unloaded: it is no longer the main one.
void forget_module(void* module);

const std::vector<RecordedBox>& message_boxes();
// The main module (the first of those loaded now), or null.
void* loaded_module();
uintptr_t main_window_handle();

}  // namespace host::win32
