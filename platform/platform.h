// What the module needs from the operating system, in the module's own words. platform/win32 implements
// it with the real calls; platform/sim implements it for Linux builds and lets the host observe it.
// Handles are opaque: only the platform that made one looks inside.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// ---- the host's executable ----

// Full path of the process's executable file (the host's, not this module's), NUL-terminated and cut
// to `size` bytes.
void executable_path(char* out, std::size_t size);

// A path taken apart the way the C runtime's _splitpath does: "D:\Sim\fs2002.exe" gives drive "D:",
// folder "\Sim\", name "fs2002" and extension ".exe". Each part is cut to fit its buffer.
struct PathParts {
    char drive[3];
    char folder[256];
    char name[256];
    char extension[256];
};
void split_path(const char* path, PathParts& out);

// ---- windows and the message box ----

using Window = struct WindowTag*;

// The top-level window of a window class, or null.
Window find_window(const char* class_name);
// The window that has the keyboard focus in this thread, or null.
Window active_window();

inline constexpr uint32_t kBoxOk = 0x0;
inline constexpr uint32_t kBoxExclamation = 0x30;
// A modal message box; returns when the user has closed it.
void message_box(Window owner, const char* text, const char* caption, uint32_t flags);

// ---- the keyboard ----

// The key's asynchronous state: the most significant bit (0x8000) is set while the key is down.
int16_t async_key_state(int virtual_key);

// ---- ini profile strings ----

// Copies the value of `key` in `section` (both matched ignoring case) into `out`, or `fallback` when the
// file, section or key is missing; cut to size - 1 characters. Returns the number of characters copied.
uint32_t read_profile_string(const char* section, const char* key, const char* fallback, char* out, uint32_t size,
                             const char* path);
// Sets `key` in `section` to `value`, creating the file, section or key as needed.
bool write_profile_string(const char* section, const char* key, const char* value, const char* path);

// ---- resources of a module image ----

using Instance = struct InstanceTag*;

enum class ResourceType {
    kWave,     // custom type "WAVE", looked up by number
    kRawData,  // raw data (RCDATA), looked up by name
    kBitmap,   // a bitmap (BITMAP) by number: the device-independent bitmap without its file header
};

struct Bytes {
    const unsigned char* data;
    std::size_t size;
};

// Finds, loads and locks a resource of `module`. False if it does not exist or cannot be loaded.
bool find_resource(Instance module, ResourceType type, uint32_t id, Bytes& out);
bool find_resource(Instance module, ResourceType type, const char* name, Bytes& out);

// ---- mapped files ----

struct MappedFile {
    const unsigned char* data;
    std::size_t size;
    void* view;
};

// Opens a file for shared reading, maps all of it read-only and closes the file handle again.
// Relative paths are relative to the process's current folder.
bool map_file(const char* path, MappedFile& out);
void unmap_file(MappedFile& file);

// ---- moveable global memory ----

struct GlobalBlock {
    void* handle;
    unsigned char* data;
};

// Allocates and locks a moveable block; false when the memory cannot be had.
bool global_alloc(std::size_t size, GlobalBlock& out);
void global_free(GlobalBlock& block);

// ---- multimedia file reader (RIFF chunks) ----

using RiffFile = struct RiffFileTag*;

constexpr uint32_t fourcc(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d)) << 24;
}

// A chunk as the reader describes it: `data_offset` is where its data starts in the file (for a RIFF
// chunk, at its form type).
struct RiffChunk {
    uint32_t id;
    uint32_t size;
    uint32_t form;
    uint32_t data_offset;
    uint32_t flags;
};

enum class RiffSearch {
    kRiff,   // a "RIFF" chunk with the form type in chunk.form
    kChunk,  // a chunk with the id in chunk.id
};

// Reads over bytes in memory (which must outlive the reader) or a file opened with buffering.
RiffFile riff_open_memory(const void* data, std::size_t size);
RiffFile riff_open_file(const char* path);
// Searches from the current position, within `parent` when given, and leaves the position at the chunk's
// data (after the form type of a RIFF chunk).
bool riff_descend(RiffFile file, RiffChunk& chunk, const RiffChunk* parent, RiffSearch search);
// Moves to the end of the chunk (padded to even).
bool riff_ascend(RiffFile file, RiffChunk& chunk);
// Reads up to `size` bytes from the current position; the number read (less at the end of the file),
// or -1 on error.
long riff_read(RiffFile file, void* out, long size);
// The file's length in bytes, or -1.
long riff_length(RiffFile file);
void riff_close(RiffFile file);

// ---- sound device ----

using SoundDevice = struct SoundDeviceTag*;
using SoundBuffer = struct SoundBufferTag*;

enum class SoundApi {
    kLegacy,    // the original device interface
    kVersion8,  // the version-8 device interface
};

inline constexpr uint32_t kCooperativeNormal = 1;

// The wave format record, field for field; `extra_size` bytes of `extra` follow the 18-byte record.
struct WaveFormat {
    uint16_t format_tag;
    uint16_t channels;
    uint32_t samples_per_second;
    uint32_t bytes_per_second;
    uint16_t block_align;
    uint16_t bits_per_sample;
    uint16_t extra_size;
    unsigned char extra[22];
};
inline constexpr std::size_t kWaveFormatCoreSize = 18;

// Buffer capability flags.
inline constexpr uint32_t kBufferStatic = 0x2;
inline constexpr uint32_t kBufferControlFrequency = 0x20;
inline constexpr uint32_t kBufferControlPan = 0x40;
inline constexpr uint32_t kBufferControlVolume = 0x80;
inline constexpr uint32_t kBufferGlobalFocus = 0x8000;
inline constexpr uint32_t kBufferPrecisePosition = 0x10000;

// Default output device; null when there is none.
SoundDevice create_sound_device(SoundApi api);
bool set_cooperative_level(SoundDevice device, Window window, uint32_t level);
// A secondary buffer of `size` bytes in `format`; null on failure.
SoundBuffer create_sound_buffer(SoundDevice device, uint32_t flags, uint32_t size, const WaveFormat& format);

// The writable parts of a locked range: the second part is where the range wraps to the start.
struct LockedParts {
    void* first;
    uint32_t first_size;
    void* second;
    uint32_t second_size;
};
bool lock_sound_buffer(SoundBuffer buffer, uint32_t offset, uint32_t size, LockedParts& out);
bool unlock_sound_buffer(SoundBuffer buffer, const LockedParts& parts);

bool play_sound(SoundBuffer buffer, bool looping);
bool stop_sound(SoundBuffer buffer);
bool set_sound_position(SoundBuffer buffer, uint32_t byte_offset);
// Attenuation in hundredths of a decibel, -10000 (silent) to 0 (as recorded).
bool set_sound_volume(SoundBuffer buffer, int32_t attenuation);
void release_sound_buffer(SoundBuffer buffer);
void release_sound_device(SoundDevice device);

}  // namespace platform
