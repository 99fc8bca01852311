#include "sound/catalogue.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/host_path.h"
#include "sound/engine.h"
#include "state/state.h"

namespace sound {
namespace {

constexpr const char* kPlaybackNames[] = {
    "WAV_COMM_STATIC",
    "WAV_COMM_STATIC",
    "WAV_COMM_STATIC",
    "WAV_COMM_STATIC",
    "WAV_CLICK1",
    "WAV_CLICK2",
    "WAV_CLICK5",
    "WAV_T300",
    "WAV_T1000",
    ".\\Sound\\Skyloft K240\\240_FP.WAV",
    ".\\Sound\\Skyloft K240\\CLEAR.wav",
    ".\\Sound\\Skyloft K240\\SL240_GYRO_DN.WAV",
    ".\\Sound\\Skyloft K240\\SL240_GYRO_UP.WAV",
    ".\\Sound\\Skyloft K240\\SL240_BRAKE ON.wav",
    ".\\Sound\\Skyloft K240\\SL240_BRAKE OFF.wav",
    ".\\Sound\\Skyloft K240\\SL240_FUEL_SELECT.wav",
    ".\\Sound\\Skyloft K240\\SL240_DOOR_OPEN.wav",
    ".\\Sound\\Skyloft K240\\SL240_DOOR_CLOSE.wav",
};
static_assert(std::size(kPlaybackNames) == static_cast<std::size_t>(Sound::kCount));
static_assert(std::size(kPlaybackNames) == state::kSoundSlots);
static_assert(std::size(kCheckResources) + std::size(kSoundFiles) == state::kSoundSlots);
static_assert(std::char_traits<char>::length(kWarningText) < sizeof state::SoundWarningText);

platform::SoundBuffer buffer_of(Sound sound) { return state::PlaybackBuffers[static_cast<std::size_t>(sound)]; }

void show_warning() {
    std::snprintf(state::SoundWarningText, sizeof state::SoundWarningText, "%s", kWarningText);
    platform::message_box(state::HostMainWindow, state::SoundWarningText, kWarningCaption,
                          platform::kBoxOk | platform::kBoxExclamation);
}

// What the check layer still holds: a set-up without a pre-kill before it (KEY placed twice), or a stopped
// layer, whose pre-kill releases nothing.
void discard_check_layer() {
    for (platform::SoundBuffer& slot : state::CheckBuffers) discard_check_object(slot);
    discard_check_object(state::CheckDevice);
}

}  // namespace

const char* playback_name(Sound sound) { return kPlaybackNames[static_cast<std::size_t>(sound)]; }

void load_all_sounds(platform::Instance module) {
    // Each set-up starts from nothing, so set-ups, kills and failures in any order never hold more than
    // one set-up's sound objects.
    discard_check_layer();
    state::ModuleInstance = module;
    state::HostMainWindow = find_host_main_window();
    state::SoundCheckOk = create_check_device(state::HostMainWindow, state::CheckDevice);

    std::size_t slot = 0;
    for (uint32_t id : kCheckResources)
        if (load_check_sound(state::CheckDevice, state::CheckBuffers[slot++], id, state::ModuleInstance) == 0)
            state::SoundCheckOk = 0;
    for (const char* file : kSoundFiles) {
        char relative[panel::kMaxPath];
        std::snprintf(relative, sizeof relative, "%s%s", kSoundFolder, file);
        const panel::PathBuffer path = panel::host_folder_path(relative);
        if (load_check_sound(state::CheckDevice, state::CheckBuffers[slot++], path.data()) == 0)
            state::SoundCheckOk = 0;
    }

    if (state::SoundWarningShown == 0) {
        if (state::SoundCheckOk == 0) show_warning();
        state::SoundWarningShown = 1;
    }

    // A later set-up replaces the playback layer; the old buffers go with their device, so none is left
    // sounding where no gauge can stop it.
    release_playback_layer();
    create_playback_device(state::ModuleInstance);
    for (std::size_t i = 0; i < state::kSoundSlots; ++i)
        state::PlaybackBuffers[i] = load_playback_sound(kPlaybackNames[i]);
}

void release_all_sounds() {
    for (platform::SoundBuffer& slot : state::CheckBuffers) release_check_object(slot);
    release_check_object(state::CheckDevice);
}

void release_playback_sounds() {
    release_playback_layer();
    discard_check_layer();
}

bool loaded(Sound sound) { return buffer_of(sound) != nullptr; }

void play_once(Sound sound) {
    if (platform::SoundBuffer b = buffer_of(sound)) play(b, false);
}

void play_looped(Sound sound) {
    if (platform::SoundBuffer b = buffer_of(sound)) play(b, true);
}

void stop(Sound sound) {
    if (platform::SoundBuffer b = buffer_of(sound)) sound::stop(b);
}

void set_position(Sound sound, uint32_t byte_offset) {
    if (platform::SoundBuffer b = buffer_of(sound)) sound::set_position(b, byte_offset);
}

void set_volume(Sound sound, int32_t attenuation) {
    if (platform::SoundBuffer b = buffer_of(sound)) sound::set_volume(b, attenuation);
}

}  // namespace sound
