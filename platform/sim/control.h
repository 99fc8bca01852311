// The simulated platform's control and observation side, used by the headless host and the tests.
// The simulated platform plays the operating system: it lives in its own shared library, so its state
// (files, windows, sound device, message boxes) outlives every load of a module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::sim {

// Back to a fresh machine: no windows, no boxes, no keys down, a working sound device with no objects,
// host folder "/". Registered module resources stay (they belong to loaded module images), and so do the
// sound clock and a running mix-down (they record the whole run).
void reset();

// ---- folders and paths ----

// The host folder that the simulated executable lives in (a Linux path); the module sees the
// executable as "<host folder in Windows form>\panelhost.exe". It is also the current folder.
void set_host_folder(const std::string& linux_folder);
const std::string& host_folder();

// Linux path <-> the Windows form the module sees ("/tmp/x" <-> "Z:\tmp\x", as Wine maps it).
// A relative Windows path is taken relative to the host folder.
std::string to_windows_path(const std::string& linux_path);
std::string to_linux_path(const std::string& windows_path);

// ---- windows and message boxes ----

// The host's main window: its class ("FS98MAIN" for panelhost), or "" for none. A window that exists
// is also the active one unless set otherwise.
void set_main_window_class(const std::string& class_name);
void set_main_window_active(bool active);
// The handle value of the main window (0 when there is none).
uintptr_t main_window_handle();

struct MessageBox {
    uintptr_t owner;
    std::string caption;
    std::string text;
    uint32_t flags;
};
const std::vector<MessageBox>& message_boxes();
// Forgets the boxes shown so far (a long run that reads none keeps them from piling up).
void clear_message_boxes();

// ---- keyboard ----

void set_key_down(int virtual_key, bool down);

// ---- module resources ----

struct Resource {
    ResourceType type;
    uint32_t id;       // kWave, kBitmap
    const char* name;  // kRawData
    const unsigned char* data;
    std::size_t size;
};

// A module image announces its resources when it is loaded and withdraws them all when it is unloaded.
// An image may carry several sections (sounds, pictures): announcing a section again replaces that section
// only. The instance handle stays the same for a module name across reloads.
uintptr_t register_resources(const std::string& module_name, const Resource* resources, std::size_t count,
                             const std::string& section = "");
void unregister_resources(const std::string& module_name);
// The instance handle of a registered module, 0 if none.
uintptr_t module_instance(const std::string& module_name);
// Makes a named raw-data resource (or "WAVE" resource by its number written as "#24576") unfindable,
// as if the module had been built without it.
void remove_resource(const std::string& name);
// The bytes a registered module image carries as a named raw-data resource, removed or not.
bool shipped_resource(const std::string& module_name, const std::string& name, Bytes& out);
// Makes every file of this name (any folder, case ignored) missing, as if it had never been installed.
void remove_file(const std::string& file_name);
// Every file of this name (any folder, case ignored) reads as the Linux file `linux_path` instead.
void replace_file(const std::string& file_name, const std::string& linux_path);

// Every read of a file by the module: resources, profile strings and key states are not counted.
uint64_t file_calls();

// ---- sound device ----

// Injected failures: no sound device at all, every buffer creation fails, every lock fails.
void set_sound_device_present(bool present);
void set_buffer_creation_fails(bool fails);
void set_lock_fails(bool fails);

struct SoundBufferState {
    uintptr_t handle;
    uintptr_t device;
    SoundApi device_api;
    uint64_t serial;  // creation order over the machine's life
    uint32_t flags;
    WaveFormat format;
    std::vector<unsigned char> samples;
    int32_t volume;
    uint32_t position;
    bool playing;
    bool looping;
    uint32_t play_calls;
};
// Every buffer that has not been released, in creation order; without their samples when a frequent
// reader only follows their state.
std::vector<SoundBufferState> sound_buffers(bool with_samples = true);
std::size_t live_sound_devices();

// Advances the sound clock: playing buffers move on, one-shot buffers that reach their end stop and
// rewind, looping buffers wrap. With a mix-down running, what played is mixed into it.
void advance_sound_clock(double seconds);

// Mixes everything that plays from now on into 22050 Hz 16-bit mono and writes it as a WAV file.
// The samples stream to the file as they are mixed. The format's 32-bit sizes allow a little under 4 GiB of
// samples (about 27 hours); at `max_sample_bytes` (that limit unless given) mixing stops and
// mixdown_full() says so. False when the file cannot be made.
inline constexpr uint64_t kMaxMixdownBytes = 0xFFFFFFFFull - 36 - 1;
bool start_mixdown(const std::string& linux_path, uint64_t max_sample_bytes = kMaxMixdownBytes);
bool mixdown_full();
// Writes the sizes into the header and closes the file; false if any write failed.
bool finish_mixdown();

}  // namespace platform::sim
