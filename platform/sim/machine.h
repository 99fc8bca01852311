// The simulated machine's state, shared by the parts of the simulated platform. Nothing outside
// platform/sim includes this; the host and tests go through control.h.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/control.h"

struct platform::SoundBufferTag {
    uintptr_t device = 0;
    platform::SoundApi device_api = SoundApi::kLegacy;
    uint64_t serial = 0;
    uint32_t flags = 0;
    platform::WaveFormat format{};
    std::vector<unsigned char> samples;
    int32_t volume = 0;
    double frame = 0;  // play position in sample frames, fractional while playing
    bool playing = false;
    bool looping = false;
    uint32_t play_calls = 0;
    bool locked = false;
};

struct platform::SoundDeviceTag {
    SoundApi api = SoundApi::kLegacy;
    bool cooperative = false;
};

namespace platform::sim {

using SimBuffer = SoundBufferTag;
using SimDevice = SoundDeviceTag;

struct ModuleResources {
    uintptr_t instance = 0;
    std::map<std::string, std::vector<Resource>> sections;  // as each section announced itself
    std::vector<Resource> resources;                        // all sections together
    bool loaded = false;
};

struct Machine {
    std::string host_folder = "/";
    std::string main_window_class;
    bool main_window_active = true;
    std::vector<MessageBox> boxes;
    std::array<bool, 256> keys{};

    std::map<std::string, ModuleResources> modules;
    std::set<std::string> removed_resources;            // upper case
    std::set<std::string> removed_files;                // upper case file names
    std::map<std::string, std::string> replaced_files;  // upper case file name -> the Linux file read instead

    bool sound_device_present = true;
    bool buffer_creation_fails = false;
    bool lock_fails = false;
    std::map<SoundDevice, std::unique_ptr<SimDevice>> devices;
    std::map<SoundBuffer, std::unique_ptr<SimBuffer>> buffers;
    uint64_t next_serial = 1;
    uint64_t file_calls = 0;  // the module's file and profile calls, over the machine's life

    double clock = 0;  // seconds of sound played so far
    bool mixing = false;
    double mix_start = 0;
    std::FILE* mix_file = nullptr;  // samples stream here as they are mixed
    uint64_t mix_bytes = 0;         // sample bytes written so far
    uint64_t mix_limit = 0;         // the most sample bytes the file may take
    bool mix_full = false;          // the limit was reached: mixing has stopped
    bool mix_failed = false;        // a write failed
};

Machine& machine();

// The whole of a regular Linux file; false, never an exception, for anything that cannot be read whole.
bool read_linux_file(const std::string& path, std::vector<unsigned char>& out);

inline constexpr uintptr_t kMainWindowHandle = 0x10010;
inline constexpr int kMixRate = 22050;

}  // namespace platform::sim
