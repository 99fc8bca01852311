// Any bytes as wave data: the parser, the check layer's chunk reader and the playback layer must stay
// within the bytes given, and a buffer they make holds exactly the data chunk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/sim/control.h"
#include "sound/engine.h"
#include "sound/wave.h"
#include "state/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // An exact-size copy, so that a read past the end is a read past the allocation.
    auto* bytes = static_cast<unsigned char*>(std::malloc(size == 0 ? 1 : size));
    if (size > 0) std::memcpy(bytes, data, size);

    sound::WaveData wave{};
    if (sound::parse_wave(bytes, size, wave)) {
        if (wave.samples < bytes || wave.samples + wave.sample_size > bytes + size) std::abort();
        if (wave.format < bytes || wave.format + wave.format_size > bytes + size) std::abort();
        (void)sound::wave_format(wave.format, wave.format_size);
    }

    namespace sim = platform::sim;
    sim::reset();
    sim::set_main_window_class("FS98MAIN");
    const sim::Resource resources[] = {
        {platform::ResourceType::kWave, 0x6000, nullptr, bytes, size},
        {platform::ResourceType::kRawData, 0, "WAV_FUZZ", bytes, size},
    };
    const auto module = reinterpret_cast<platform::Instance>(sim::register_resources("fuzz", resources, 2));

    state::CheckLayerUsable = 1;
    platform::SoundDevice check = nullptr;
    sound::create_check_device(sound::find_host_main_window(), check);
    platform::SoundBuffer slot = nullptr;
    const uint32_t loaded = sound::load_check_sound(check, slot, 0x6000, module);
    if ((loaded != 0) != (slot != nullptr)) std::abort();

    sound::create_playback_device(module);
    platform::SoundBuffer played = sound::load_playback_sound("WAV_FUZZ");
    if (played != nullptr) {
        sound::play(played, true);
        sim::advance_sound_clock(0.01);
    }

    sound::release_playback_layer();
    if (check != nullptr) platform::release_sound_device(check);
    sim::unregister_resources("fuzz");
    std::free(bytes);
    return 0;
}
