// The simulated sound device: buffers keep their real state (format, samples, volume, position, playing,
// looping) and play on a clock the host advances. Failures can be injected, and what plays can be mixed
// down to a WAV file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/platform.h"
#include "platform/sim/control.h"
#include "platform/sim/machine.h"

namespace platform::sim {
namespace {

constexpr uint32_t kMinBufferSize = 4;
constexpr uint32_t kMaxBufferSize = 0x0FFFFFFF;

SimDevice* find_device(SoundDevice d) {
    auto it = machine().devices.find(d);
    return it != machine().devices.end() ? it->second.get() : nullptr;
}

SimBuffer* find_buffer(SoundBuffer b) {
    auto it = machine().buffers.find(b);
    return it != machine().buffers.end() ? it->second.get() : nullptr;
}

// Plain PCM as a secondary buffer accepts it.
bool valid_format(const WaveFormat& f) {
    return f.format_tag == 1 && (f.channels == 1 || f.channels == 2) &&
           (f.bits_per_sample == 8 || f.bits_per_sample == 16) && f.block_align == f.channels * f.bits_per_sample / 8 &&
           f.samples_per_second >= 100 && f.samples_per_second <= 200000;
}

uint32_t frames_of(const SimBuffer& b) { return static_cast<uint32_t>(b.samples.size() / b.format.block_align); }

// One frame as a number in [-1, 1], channels averaged.
float frame_value(const SimBuffer& b, uint32_t frame) {
    const unsigned char* p = b.samples.data() + std::size_t{frame} * b.format.block_align;
    float sum = 0;
    for (uint16_t c = 0; c < b.format.channels; ++c) {
        if (b.format.bits_per_sample == 8) {
            sum += (static_cast<float>(p[c]) - 128.0f) / 128.0f;
        } else {
            int16_t s;
            std::memcpy(&s, p + 2 * c, 2);
            sum += static_cast<float>(s) / 32768.0f;
        }
    }
    return sum / static_cast<float>(b.format.channels);
}

float gain_of(int32_t volume) {
    if (volume <= -10000) return 0.0f;
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

}  // namespace

void set_sound_device_present(bool present) { machine().sound_device_present = present; }
void set_buffer_creation_fails(bool fails) { machine().buffer_creation_fails = fails; }
void set_lock_fails(bool fails) { machine().lock_fails = fails; }

std::vector<SoundBufferState> sound_buffers(bool with_samples) {
    std::vector<SoundBufferState> out;
    for (const auto& [handle, b] : machine().buffers) {
        out.push_back({reinterpret_cast<uintptr_t>(handle), b->device, b->device_api, b->serial, b->flags, b->format,
                       with_samples ? b->samples : std::vector<unsigned char>{}, b->volume, static_cast<uint32_t>(std::floor(b->frame)) * b->format.block_align,
                       b->playing, b->looping, b->play_calls});
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.serial < b.serial; });
    return out;
}

std::size_t live_sound_devices() { return machine().devices.size(); }

void advance_sound_clock(double seconds) {
    Machine& m = machine();
    if (seconds <= 0) return;
    const auto first = static_cast<long long>(std::llround(m.clock * kMixRate));
    const auto last = static_cast<long long>(std::llround((m.clock + seconds) * kMixRate));
    // This stretch of the mix, written out once every buffer has added to it.
    std::vector<float> mix;
    if (m.mixing) mix.assign(static_cast<std::size_t>(std::max(0LL, last - first)), 0.0f);
    for (auto& [handle, b] : m.buffers) {
        if (!b->playing) continue;
        const uint32_t frames = frames_of(*b);
        const double step = static_cast<double>(b->format.samples_per_second) / kMixRate;
        const float gain = gain_of(b->volume);
        for (long long i = first; i < last && b->playing; ++i) {
            if (b->frame >= frames) {
                if (b->looping && frames > 0) {
                    b->frame = std::fmod(b->frame, static_cast<double>(frames));
                } else {
                    b->playing = false;
                    b->frame = 0;
                    break;
                }
            }
            if (m.mixing)
                mix[static_cast<std::size_t>(i - first)] += gain * frame_value(*b, static_cast<uint32_t>(b->frame));
            b->frame += step;
        }
        // A one-shot buffer that has just played its last frame is done.
        if (b->playing && !b->looping && b->frame >= frames) {
            b->playing = false;
            b->frame = 0;
        }
    }
    m.clock += seconds;
    if (!m.mixing || m.mix_file == nullptr) return;
    std::vector<int16_t> out;
    out.reserve(mix.size());
    for (float v : mix) {
        if (m.mix_bytes + 2 * (out.size() + 1) > m.mix_limit) {
            m.mix_full = true;
            m.mixing = false;
            break;
        }
        out.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    }
    if (!out.empty() &&
        (std::fwrite(out.data(), 2, out.size(), m.mix_file) != out.size() || std::fflush(m.mix_file) != 0))
        m.mix_failed = true;
    m.mix_bytes += 2 * out.size();
}

namespace {

void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

// The 44-byte header of 22050 Hz 16-bit mono PCM with `data_size` bytes of samples.
void wave_header(unsigned char (&h)[44], uint32_t data_size) {
    std::memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + data_size);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);
    put16(h + 22, 1);
    put32(h + 24, kMixRate);
    put32(h + 28, kMixRate * 2);
    put16(h + 32, 2);
    put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, data_size);
}

}  // namespace

bool start_mixdown(const std::string& linux_path, uint64_t max_sample_bytes) {
    Machine& m = machine();
    if (m.mix_file != nullptr) std::fclose(m.mix_file);
    m.mix_file = std::fopen(linux_path.c_str(), "wb");
    m.mixing = m.mix_file != nullptr;
    m.mix_start = m.clock;
    m.mix_bytes = 0;
    m.mix_limit = std::min(max_sample_bytes, kMaxMixdownBytes) & ~uint64_t{1};
    m.mix_full = false;
    m.mix_failed = false;
    if (m.mix_file == nullptr) return false;
    unsigned char header[44];
    wave_header(header, 0);
    m.mix_failed = std::fwrite(header, 1, sizeof header, m.mix_file) != sizeof header;
    return !m.mix_failed;
}

bool mixdown_full() { return machine().mix_full; }

bool finish_mixdown() {
    Machine& m = machine();
    m.mixing = false;
    if (m.mix_file == nullptr) return false;
    unsigned char header[44];
    wave_header(header, static_cast<uint32_t>(m.mix_bytes));
    bool ok = !m.mix_failed && std::fseek(m.mix_file, 0, SEEK_SET) == 0 &&
              std::fwrite(header, 1, sizeof header, m.mix_file) == sizeof header;
    ok = std::fclose(m.mix_file) == 0 && ok;
    m.mix_file = nullptr;
    return ok;
}

}  // namespace platform::sim

namespace platform {

using sim::machine;

SoundDevice create_sound_device(SoundApi api) {
    if (!machine().sound_device_present) return nullptr;
    auto d = std::make_unique<SoundDeviceTag>();
    d->api = api;
    SoundDevice handle = d.get();
    machine().devices.emplace(handle, std::move(d));
    return handle;
}

bool set_cooperative_level(SoundDevice device, Window window, uint32_t level) {
    sim::SimDevice* d = sim::find_device(device);
    if (d == nullptr || window == nullptr || reinterpret_cast<uintptr_t>(window) != sim::main_window_handle() ||
        level < 1 || level > 3)
        return false;
    d->cooperative = true;
    return true;
}

SoundBuffer create_sound_buffer(SoundDevice device, uint32_t flags, uint32_t size, const WaveFormat& format) {
    sim::SimDevice* d = sim::find_device(device);
    if (d == nullptr || machine().buffer_creation_fails || size < sim::kMinBufferSize || size > sim::kMaxBufferSize ||
        !sim::valid_format(format))
        return nullptr;
    auto b = std::make_unique<SoundBufferTag>();
    b->device = reinterpret_cast<uintptr_t>(device);
    b->device_api = d->api;
    b->serial = machine().next_serial++;
    b->flags = flags;
    b->format = format;
    b->samples.assign(size, 0);
    SoundBuffer handle = b.get();
    machine().buffers.emplace(handle, std::move(b));
    return handle;
}

bool lock_sound_buffer(SoundBuffer buffer, uint32_t offset, uint32_t size, LockedParts& out) {
    sim::SimBuffer* b = sim::find_buffer(buffer);
    if (b == nullptr || machine().lock_fails || b->locked) return false;
    const auto total = static_cast<uint32_t>(b->samples.size());
    if (offset >= total || size == 0 || size > total) return false;
    const uint32_t first = std::min(size, total - offset);
    out = {b->samples.data() + offset, first, first < size ? b->samples.data() : nullptr, size - first};
    b->locked = true;
    return true;
}

bool unlock_sound_buffer(SoundBuffer buffer, const LockedParts&) {
    sim::SimBuffer* b = sim::find_buffer(buffer);
    if (b == nullptr || !b->locked) return false;
    b->locked = false;
    return true;
}

bool play_sound(SoundBuffer buffer, bool looping) {
    sim::SimBuffer* b = sim::find_buffer(buffer);
    if (b == nullptr) return false;
    b->playing = true;
    b->looping = looping;
    ++b->play_calls;
    return true;
}

bool stop_sound(SoundBuffer buffer) {
    sim::SimBuffer* b = sim::find_buffer(buffer);
    if (b == nullptr) return false;
    b->playing = false;
    return true;
}

bool set_sound_position(SoundBuffer buffer, uint32_t byte_offset) {
    sim::SimBuffer* b = sim::find_buffer(buffer);
    if (b == nullptr || byte_offset >= b->samples.size()) return false;
    b->frame = byte_offset / b->format.block_align;
    return true;
}

bool set_sound_volume(SoundBuffer buffer, int32_t attenuation) {
    sim::SimBuffer* b = sim::find_buffer(buffer);
    if (b == nullptr || attenuation > 0 || attenuation < -10000) return false;
    b->volume = attenuation;
    return true;
}

void release_sound_buffer(SoundBuffer buffer) { machine().buffers.erase(buffer); }

void release_sound_device(SoundDevice device) {
    // A device takes its buffers with it.
    std::erase_if(machine().buffers,
                  [&](const auto& entry) { return entry.second->device == reinterpret_cast<uintptr_t>(device); });
    machine().devices.erase(device);
}

}  // namespace platform
