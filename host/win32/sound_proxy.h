// panelhost.exe's recording proxy around the real DirectSound device: every call goes on to the real
// device and buffers (so the real platform does the work), while the proxy keeps what the simulated
// device keeps - each buffer's samples, volume, play calls, and whether it sounds on the host's clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host::win32 {

struct ObservedBuffer {
    uint64_t serial;  // creation order
    bool version8;    // made on the version-8 device (the playback layer's)
    std::vector<unsigned char> samples;
    int32_t volume;
    bool playing;
    bool looping;
    uint32_t play_calls;
};

// Live buffers, in creation order.
std::vector<ObservedBuffer> recorded_buffers();
// Devices of either version not yet released.
std::size_t live_devices();
// The host's clock moves on: playing buffers advance, one-shot buffers that reach their end stop.
void advance_recorded_clock(double seconds);
// Forgets nothing the module still holds; called between scenario files.
void* recording_create_device();   // DirectSoundCreate stand-in, as a function pointer
void* recording_create_device8();  // DirectSoundCreate8 stand-in

}  // namespace host::win32
