// The platform on Windows: each operation is the real call.
#define DIRECTSOUND_VERSION 0x0800
#include <dsound.h>
#include <mmsystem.h>
#include <stdlib.h>
#include <windows.h>

#include <cstring>

#include "platform/platform.h"

namespace platform {
namespace {

HWND hwnd(Window w) { return reinterpret_cast<HWND>(w); }
IDirectSound* device_of(SoundDevice d) { return reinterpret_cast<IDirectSound*>(d); }
IDirectSoundBuffer* buffer_of(SoundBuffer b) { return reinterpret_cast<IDirectSoundBuffer*>(b); }
HMMIO mmio_of(RiffFile f) { return reinterpret_cast<HMMIO>(f); }

MMCKINFO to_mmck(const RiffChunk& c) {
    MMCKINFO m{};
    m.ckid = c.id;
    m.cksize = c.size;
    m.fccType = c.form;
    m.dwDataOffset = c.data_offset;
    m.dwFlags = c.flags;
    return m;
}

RiffChunk from_mmck(const MMCKINFO& m) { return {m.ckid, m.cksize, m.fccType, m.dwDataOffset, m.dwFlags}; }

// The format record with its extra bytes right behind it, as the device reads it.
struct FormatRecord {
    WAVEFORMATEX core;
    unsigned char extra[sizeof(WaveFormat::extra)];
};

const char* type_name_of(ResourceType type) {
    switch (type) {
        case ResourceType::kWave:
            return "WAVE";
        case ResourceType::kBitmap:
            return MAKEINTRESOURCEA(2);
        case ResourceType::kRawData:
            break;
    }
    return MAKEINTRESOURCEA(10);
}

}  // namespace

void executable_path(char* out, std::size_t size) {
    if (size == 0) return;
    const DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(size));
    out[n < size ? n : size - 1] = '\0';
}

void split_path(const char* path, PathParts& out) {
    // Every part of a path that fits in the folder buffer fits its own buffer.
    char cut[sizeof out.folder];
    std::strncpy(cut, path, sizeof cut - 1);
    cut[sizeof cut - 1] = '\0';
    _splitpath(cut, out.drive, out.folder, out.name, out.extension);
}

Window find_window(const char* class_name) { return reinterpret_cast<Window>(FindWindowA(class_name, nullptr)); }

Window active_window() { return reinterpret_cast<Window>(GetActiveWindow()); }

void message_box(Window owner, const char* text, const char* caption, uint32_t flags) {
    MessageBoxA(hwnd(owner), text, caption, flags);
}

// Virtual-key codes are bytes; anything else names no key.
int16_t async_key_state(int virtual_key) {
    if (virtual_key < 0 || virtual_key > 255) return 0;
    return GetAsyncKeyState(virtual_key);
}

uint32_t read_profile_string(const char* section, const char* key, const char* fallback, char* out, uint32_t size,
                             const char* path) {
    return GetPrivateProfileStringA(section, key, fallback, out, size, path);
}

bool write_profile_string(const char* section, const char* key, const char* value, const char* path) {
    return WritePrivateProfileStringA(section, key, value, path) != 0;
}

static bool lock_resource(HMODULE module, HRSRC found, Bytes& out) {
    if (found == nullptr) return false;
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return false;
    out = {static_cast<const unsigned char*>(data), SizeofResource(module, found)};
    return true;
}

bool find_resource(Instance module, ResourceType type, uint32_t id, Bytes& out) {
    auto* m = reinterpret_cast<HMODULE>(module);
    return lock_resource(m, FindResourceA(m, MAKEINTRESOURCEA(id), type_name_of(type)), out);
}

bool find_resource(Instance module, ResourceType type, const char* name, Bytes& out) {
    auto* m = reinterpret_cast<HMODULE>(module);
    return lock_resource(m, FindResourceA(m, name, type_name_of(type)), out);
}

bool map_file(const char* path, MappedFile& out) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const DWORD size = GetFileSize(file, nullptr);
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);
    if (mapping == nullptr) return false;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping);  // the view keeps the mapping
    if (view == nullptr || size == INVALID_FILE_SIZE) {
        if (view != nullptr) UnmapViewOfFile(view);
        return false;
    }
    out = {static_cast<const unsigned char*>(view), size, view};
    return true;
}

void unmap_file(MappedFile& file) {
    if (file.view != nullptr) UnmapViewOfFile(file.view);
    file = {};
}

bool global_alloc(std::size_t size, GlobalBlock& out) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
    if (h == nullptr) return false;
    void* p = GlobalLock(h);
    if (p == nullptr) {
        GlobalFree(h);
        return false;
    }
    out = {h, static_cast<unsigned char*>(p)};
    return true;
}

void global_free(GlobalBlock& block) {
    if (block.handle != nullptr) {
        GlobalUnlock(block.handle);
        GlobalFree(block.handle);
    }
    block = {};
}

RiffFile riff_open_memory(const void* data, std::size_t size) {
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = static_cast<HPSTR>(const_cast<void*>(data));
    info.cchBuffer = static_cast<LONG>(size);
    return reinterpret_cast<RiffFile>(mmioOpenA(nullptr, &info, MMIO_READ));
}

RiffFile riff_open_file(const char* path) {
    return reinterpret_cast<RiffFile>(mmioOpenA(const_cast<LPSTR>(path), nullptr, MMIO_READ | MMIO_ALLOCBUF));
}

bool riff_descend(RiffFile file, RiffChunk& chunk, const RiffChunk* parent, RiffSearch search) {
    MMCKINFO ck = to_mmck(chunk);
    MMCKINFO up{};
    if (parent != nullptr) up = to_mmck(*parent);
    const UINT how = search == RiffSearch::kRiff ? MMIO_FINDRIFF : MMIO_FINDCHUNK;
    if (mmioDescend(mmio_of(file), &ck, parent != nullptr ? &up : nullptr, how) != MMSYSERR_NOERROR) return false;
    chunk = from_mmck(ck);
    return true;
}

bool riff_ascend(RiffFile file, RiffChunk& chunk) {
    MMCKINFO ck = to_mmck(chunk);
    const bool ok = mmioAscend(mmio_of(file), &ck, 0) == MMSYSERR_NOERROR;
    chunk = from_mmck(ck);
    return ok;
}

long riff_read(RiffFile file, void* out, long size) { return mmioRead(mmio_of(file), static_cast<HPSTR>(out), size); }

long riff_length(RiffFile file) {
    const LONG here = mmioSeek(mmio_of(file), 0, SEEK_CUR);
    const LONG end = mmioSeek(mmio_of(file), 0, SEEK_END);
    if (here < 0 || end < 0 || mmioSeek(mmio_of(file), here, SEEK_SET) != here) return -1;
    return end;
}

void riff_close(RiffFile file) { mmioClose(mmio_of(file), 0); }

SoundDevice create_sound_device(SoundApi api) {
    if (api == SoundApi::kVersion8) {
        IDirectSound8* ds8 = nullptr;
        if (FAILED(DirectSoundCreate8(nullptr, &ds8, nullptr))) return nullptr;
        // The version-8 interface begins with every method of the original, in the same order.
        return reinterpret_cast<SoundDevice>(ds8);
    }
    IDirectSound* ds = nullptr;
    if (FAILED(DirectSoundCreate(nullptr, &ds, nullptr))) return nullptr;
    return reinterpret_cast<SoundDevice>(ds);
}

bool set_cooperative_level(SoundDevice device, Window window, uint32_t level) {
    return SUCCEEDED(device_of(device)->SetCooperativeLevel(hwnd(window), level));
}

SoundBuffer create_sound_buffer(SoundDevice device, uint32_t flags, uint32_t size, const WaveFormat& format) {
    FormatRecord record{};
    record.core.wFormatTag = format.format_tag;
    record.core.nChannels = format.channels;
    record.core.nSamplesPerSec = format.samples_per_second;
    record.core.nAvgBytesPerSec = format.bytes_per_second;
    record.core.nBlockAlign = format.block_align;
    record.core.wBitsPerSample = format.bits_per_sample;
    record.core.cbSize = format.extra_size;
    std::memcpy(record.extra, format.extra, sizeof record.extra);
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = flags;
    desc.dwBufferBytes = size;
    desc.lpwfxFormat = &record.core;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(device_of(device)->CreateSoundBuffer(&desc, &buffer, nullptr))) return nullptr;
    return reinterpret_cast<SoundBuffer>(buffer);
}

bool lock_sound_buffer(SoundBuffer buffer, uint32_t offset, uint32_t size, LockedParts& out) {
    void* first = nullptr;
    void* second = nullptr;
    DWORD first_size = 0, second_size = 0;
    if (FAILED(buffer_of(buffer)->Lock(offset, size, &first, &first_size, &second, &second_size, 0))) return false;
    out = {first, first_size, second, second_size};
    return true;
}

bool unlock_sound_buffer(SoundBuffer buffer, const LockedParts& parts) {
    return SUCCEEDED(buffer_of(buffer)->Unlock(parts.first, parts.first_size, parts.second, parts.second_size));
}

bool play_sound(SoundBuffer buffer, bool looping) {
    return SUCCEEDED(buffer_of(buffer)->Play(0, 0, looping ? DSBPLAY_LOOPING : 0));
}

bool stop_sound(SoundBuffer buffer) { return SUCCEEDED(buffer_of(buffer)->Stop()); }

bool set_sound_position(SoundBuffer buffer, uint32_t byte_offset) {
    return SUCCEEDED(buffer_of(buffer)->SetCurrentPosition(byte_offset));
}

bool set_sound_volume(SoundBuffer buffer, int32_t attenuation) {
    return SUCCEEDED(buffer_of(buffer)->SetVolume(attenuation));
}

void release_sound_buffer(SoundBuffer buffer) { buffer_of(buffer)->Release(); }

void release_sound_device(SoundDevice device) { device_of(device)->Release(); }

}  // namespace platform
