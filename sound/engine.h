// The sound engine's two layers. The check layer loads every sound the product ships once, only to learn
// whether all of them are present and usable; any failure stops it for the rest of the module's life. The
// playback layer loads the sounds again into the buffers gauges play.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace sound {

// ---- the host's main window ----

// The host kind, from the executable's name without folder and extension (the fourth-character test
// comes first): 4 and 2 use window class "MSCFSMAIN", 3 and 1 "FS98MAIN".
int host_kind(const char* executable_name);
const char* host_window_class(int kind);
platform::Window find_host_main_window();

// ---- check layer ----

// 1 when the device exists and cooperates with `window`; otherwise empties the slot, stops the layer, 0.
uint32_t create_check_device(platform::Window window, platform::SoundDevice& slot);
// The data length on success, 0 on failure (which stops the layer). Nothing is tried once it has stopped.
uint32_t load_check_sound(platform::SoundDevice device, platform::SoundBuffer& slot, uint32_t resource_id,
                          platform::Instance module);
uint32_t load_check_sound(platform::SoundDevice device, platform::SoundBuffer& slot, const char* path);
// Releases and empties the slot, unless the layer has stopped.
void release_check_object(platform::SoundBuffer& slot);
void release_check_object(platform::SoundDevice& slot);
// Releases and empties the slot whether or not the layer has stopped: for objects no set-up or pre-kill
// would release any more (an earlier set-up's, or a stopped layer's at module shut-down).
void discard_check_object(platform::SoundBuffer& slot);
void discard_check_object(platform::SoundDevice& slot);

// ---- playback layer ----

// Keeps the instance for resource look-ups and creates the version-8 device. Always 1: without a device
// every later load gives null.
uint32_t create_playback_device(platform::Instance module);
// A raw-data resource of this name, else (only when there is none, or it cannot be loaded or parsed) the
// file of this path. Null when neither gives a buffer.
platform::SoundBuffer load_playback_sound(const char* name);
// Releases the playback buffers and the device.
void release_playback_layer();

// Callers test the buffer for null first. Each returns 1.
uint32_t play(platform::SoundBuffer buffer, bool looping);
uint32_t stop(platform::SoundBuffer buffer);
uint32_t set_position(platform::SoundBuffer buffer, uint32_t byte_offset);
// Attenuation in hundredths of a decibel, clamped to -10000..0 before it is applied.
uint32_t set_volume(platform::SoundBuffer buffer, int32_t attenuation);
int32_t clamp_volume(int32_t attenuation);

}  // namespace sound
