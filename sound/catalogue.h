// The module's sounds: what is loaded, in which order and from where, the warning when sounds are
// missing, and the play operations gauges use. Every operation here skips a sound that did not load.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace sound {

// The playback buffers, in load order.
enum class Sound : uint8_t {
    kCommStatic1,  // KX155 nav/com 1
    kCommStatic2,  // KX155 nav/com 2
    kCommStatic3,  // VHF250 and KX175B radio 1
    kCommStatic4,  // VHF250 and KX175B radio 2
    kClick1,
    kClick2,
    kClick5,
    kTone300,
    kTone1000,
    kFuelPump,
    kClear,
    kGyroDown,
    kGyroUp,
    kBrakeOn,
    kBrakeOff,
    kFuelSelect,
    kDoorOpen,
    kDoorClose,
    kCount,
};

// The name each playback buffer is loaded by (a resource name, or a path relative to the host's folder).
const char* playback_name(Sound sound);

// The check layer's "WAVE" resources and the sound files, in load order.
inline constexpr uint32_t kCheckResources[] = {0x6000, 0x6020, 0x6030, 0x6040, 0x6040, 0x6040, 0x6040, 0x6050, 0x6060};
inline constexpr const char* kSoundFiles[] = {
    "CLEAR.wav",           "SL240_GYRO_UP.WAV",     "SL240_GYRO_DN.WAV",   "240_FP.WAV",           "SL240_BRAKE ON.wav",
    "SL240_BRAKE OFF.wav", "SL240_FUEL_SELECT.wav", "SL240_DOOR_OPEN.wav", "SL240_DOOR_CLOSE.wav",
};
inline constexpr const char* kSoundFolder = "\\Sound\\Skyloft K240\\";

inline constexpr const char* kWarningCaption = "Skyloft Petrel";
inline constexpr const char* kWarningText =
    "There is a problem with DirectSound.\nCheck the FS2002\\Sound\\Skyloft K240\nfolder for missing files or "
    "re-install\nthe product.\n";

// The KEY gauge's set-up (with the module instance the host gave) and pre-kill.
void load_all_sounds(platform::Instance module);
void release_all_sounds();
// When the module unloads: the playback buffers and their device, and whatever a stopped check layer kept.
void release_playback_sounds();

bool loaded(Sound sound);
void play_once(Sound sound);
void play_looped(Sound sound);
void stop(Sound sound);
void set_position(Sound sound, uint32_t byte_offset);
void set_volume(Sound sound, int32_t attenuation);

}  // namespace sound
