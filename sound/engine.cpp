#include "sound/engine.h"

#include <cstring>

#include "sound/wave.h"
#include "state/state.h"

namespace sound {
namespace {

using namespace platform;

constexpr uint32_t kCheckBufferFlags =
    kBufferGlobalFocus | kBufferControlVolume | kBufferControlPan | kBufferControlFrequency;  // 0x80E0
constexpr uint32_t kPlaybackBufferFlags = kBufferStatic | kBufferControlVolume | kBufferControlPan |
                                          kBufferControlFrequency | kBufferPrecisePosition;  // 0x100E2
static_assert(kCheckBufferFlags == 0x80E0 && kPlaybackBufferFlags == 0x100E2);

constexpr uint32_t kFormWave = fourcc('W', 'A', 'V', 'E');
constexpr uint32_t kFormatChunk = fourcc('f', 'm', 't', ' ');
constexpr uint32_t kDataChunk = fourcc('d', 'a', 't', 'a');

// Copies `size` bytes into the buffer from its start; false if anything is missing or the lock fails.
bool fill_buffer(SoundBuffer buffer, const unsigned char* data, uint32_t size) {
    if (buffer == nullptr || data == nullptr || size == 0) return false;
    LockedParts parts{};
    if (!lock_sound_buffer(buffer, 0, size, parts)) return false;
    const uint32_t first = parts.first_size < size ? parts.first_size : size;
    std::memcpy(parts.first, data, first);
    const uint32_t rest = size - first;
    if (rest > 0 && parts.second != nullptr)
        std::memcpy(parts.second, data + first, rest < parts.second_size ? rest : parts.second_size);
    unlock_sound_buffer(buffer, parts);
    return true;
}

// The check layer's reading of one wave through the multimedia file reader: the "fmt " record (read up to
// the 18 bytes of the full record, never past the chunk), then the whole "data" chunk into a global block.
// A chunk whose length runs past the end of the file fails instead of reading on.
uint32_t check_wave(SoundDevice device, SoundBuffer& slot, RiffFile file) {
    if (file == nullptr) return 0;
    const long file_length = riff_length(file);
    RiffChunk riff{}, chunk{};
    riff.form = kFormWave;
    if (!riff_descend(file, riff, nullptr, RiffSearch::kRiff)) return 0;
    chunk.id = kFormatChunk;
    if (!riff_descend(file, chunk, &riff, RiffSearch::kChunk) || chunk.size < kMinFormatSize) return 0;
    unsigned char raw[kWaveFormatCoreSize] = {};
    const long want = chunk.size < sizeof raw ? static_cast<long>(chunk.size) : static_cast<long>(sizeof raw);
    if (riff_read(file, raw, want) != want) return 0;
    const WaveFormat format = wave_format(raw, static_cast<std::size_t>(want));
    if (!riff_ascend(file, chunk)) return 0;
    chunk = {};
    chunk.id = kDataChunk;
    if (!riff_descend(file, chunk, &riff, RiffSearch::kChunk)) return 0;
    if (file_length < 0 || uint64_t{chunk.data_offset} + chunk.size > static_cast<uint64_t>(file_length)) return 0;

    const uint32_t size = chunk.size;
    GlobalBlock block{};
    if (!global_alloc(size, block)) return 0;
    if (riff_read(file, block.data, static_cast<long>(size)) != static_cast<long>(size)) {
        global_free(block);
        return 0;
    }
    SoundBuffer buffer = create_sound_buffer(device, kCheckBufferFlags, size, format);
    const bool filled = buffer != nullptr && fill_buffer(buffer, block.data, size);
    global_free(block);
    if (!filled) {
        if (buffer != nullptr) release_sound_buffer(buffer);
        return 0;
    }
    set_sound_position(buffer, 0);
    slot = buffer;
    return size;
}

uint32_t check_failed() {
    state::CheckLayerUsable = 0;
    return 0;
}

SoundBuffer playback_buffer(const unsigned char* bytes, std::size_t size, bool& parsed) {
    WaveData wave{};
    parsed = parse_wave(bytes, size, wave);
    if (!parsed || state::PlaybackDevice == nullptr) return nullptr;
    const WaveFormat format = wave_format(wave.format, wave.format_size);
    SoundBuffer buffer = create_sound_buffer(state::PlaybackDevice, kPlaybackBufferFlags, wave.sample_size, format);
    if (buffer == nullptr) return nullptr;
    if (!fill_buffer(buffer, wave.samples, wave.sample_size)) {
        release_sound_buffer(buffer);
        return nullptr;
    }
    return buffer;
}

}  // namespace

// ---- the host's main window ----

int host_kind(const char* name) {
    const std::size_t n = std::strlen(name);
    if (n >= 4 && name[3] == '2') return 4;
    if (n >= 1 && name[0] == 'C') return 2;
    if (n >= 3 && name[2] == '2') return 3;
    return 1;
}

const char* host_window_class(int kind) { return kind == 4 || kind == 2 ? "MSCFSMAIN" : "FS98MAIN"; }

Window find_host_main_window() {
    char path[260];
    executable_path(path, sizeof path);
    PathParts parts{};
    split_path(path, parts);
    return find_window(host_window_class(host_kind(parts.name)));
}

// ---- check layer ----

uint32_t create_check_device(Window window, SoundDevice& slot) {
    SoundDevice device = create_sound_device(SoundApi::kLegacy);
    if (device != nullptr && set_cooperative_level(device, window, kCooperativeNormal)) {
        slot = device;
        return 1;
    }
    if (device != nullptr) release_sound_device(device);
    slot = nullptr;
    return check_failed();
}

uint32_t load_check_sound(SoundDevice device, SoundBuffer& slot, uint32_t resource_id, Instance module) {
    if (state::CheckLayerUsable == 0) return 0;
    slot = nullptr;
    Bytes bytes{};
    if (!find_resource(module, ResourceType::kWave, resource_id, bytes)) return check_failed();
    RiffFile file = riff_open_memory(bytes.data, bytes.size);
    const uint32_t size = check_wave(device, slot, file);
    if (file != nullptr) riff_close(file);
    return size != 0 ? size : check_failed();
}

uint32_t load_check_sound(SoundDevice device, SoundBuffer& slot, const char* path) {
    if (state::CheckLayerUsable == 0) return 0;
    slot = nullptr;
    RiffFile file = riff_open_file(path);
    const uint32_t size = check_wave(device, slot, file);
    if (file != nullptr) riff_close(file);
    return size != 0 ? size : check_failed();
}

void release_check_object(SoundBuffer& slot) {
    if (state::CheckLayerUsable == 0 || slot == nullptr) return;
    release_sound_buffer(slot);
    slot = nullptr;
}

void release_check_object(SoundDevice& slot) {
    if (state::CheckLayerUsable == 0 || slot == nullptr) return;
    release_sound_device(slot);
    slot = nullptr;
}

void discard_check_object(SoundBuffer& slot) {
    if (slot != nullptr) release_sound_buffer(slot);
    slot = nullptr;
}

void discard_check_object(SoundDevice& slot) {
    if (slot != nullptr) release_sound_device(slot);
    slot = nullptr;
}

// ---- playback layer ----

uint32_t create_playback_device(Instance module) {
    state::ModuleInstance = module;
    state::PlaybackDevice = create_sound_device(SoundApi::kVersion8);
    if (state::PlaybackDevice != nullptr)
        set_cooperative_level(state::PlaybackDevice, active_window(), kCooperativeNormal);
    return 1;
}

SoundBuffer load_playback_sound(const char* name) {
    Bytes resource{};
    if (find_resource(state::ModuleInstance, ResourceType::kRawData, name, resource)) {
        bool parsed = false;
        SoundBuffer buffer = playback_buffer(resource.data, resource.size, parsed);
        // A resource that parses decides the matter, buffer or not; only one that does not falls through.
        if (parsed) return buffer;
    }
    MappedFile file{};
    if (!map_file(name, file)) return nullptr;
    bool parsed = false;
    SoundBuffer buffer = playback_buffer(file.data, file.size, parsed);
    unmap_file(file);
    return buffer;
}

void release_playback_layer() {
    for (SoundBuffer& slot : state::PlaybackBuffers) {
        if (slot != nullptr) release_sound_buffer(slot);
        slot = nullptr;
    }
    if (state::PlaybackDevice != nullptr) release_sound_device(state::PlaybackDevice);
    state::PlaybackDevice = nullptr;
}

uint32_t play(SoundBuffer buffer, bool looping) {
    play_sound(buffer, looping);
    return 1;
}

uint32_t stop(SoundBuffer buffer) {
    stop_sound(buffer);
    return 1;
}

uint32_t set_position(SoundBuffer buffer, uint32_t byte_offset) {
    set_sound_position(buffer, byte_offset);
    return 1;
}

int32_t clamp_volume(int32_t attenuation) {
    if (attenuation > 0) return 0;
    if (attenuation < -10000) return -10000;
    return attenuation;
}

uint32_t set_volume(SoundBuffer buffer, int32_t attenuation) {
    set_sound_volume(buffer, clamp_volume(attenuation));
    return 1;
}

}  // namespace sound
