// Ignition key KEY: the five-position magneto switch with a removable key, the pilot's clear call before
// each start attempt, and the set-up and release of every module sound.
//
// Reads:  tokens 132 magneto position (integer: 0 off, 1 right, 2 left, 3 both, 4 start), 135 engine RPM,
//         364 clear-call condition (exactly 1.0), 5 clock seconds, 114 (forwarded).
// Writes: KeyRemoved, StarterClearPending, StarterClearDone, StarterClearSecond; the sound engine's state.
// Sends:  0x10062 magneto one step towards off, 0x10063 one step towards start, 0x10216 while token 114
//         reads exactly 1.0 (each frame).
// Mouse:  switch: left click turns the key left, right click turns it right (with the clear call and its
//         pause at BOTH); its companion turns it right. Key slot: takes the key out at OFF, puts it back
//         at any time.
// Code 2 loads every module sound (with the instance handle the host passes), code 12 releases the
// sound-check layer.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "gauges/controls/starter.h"
#include "platform/platform.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

constexpr uint32_t kMagnetoLeft = 0x10062;
constexpr uint32_t kMagnetoRight = 0x10063;
constexpr uint32_t kForwardedEvent = 0x10216;

constexpr int32_t kOff = 0;
constexpr int32_t kBoth = 3;
constexpr int32_t kStart = 4;
constexpr double kClearCallBelowRpm = 100.0;
constexpr uint32_t kClearPauseSeconds = 2;
constexpr uint32_t kKeyOutImage = 5;

int32_t magneto_position() {
    services().lookup_var(&state::KeyMagnetoVar);
    return token_int(state::KeyMagnetoVar);
}

// The image for each magneto position: image 1 shows the left magneto (position 2), image 2 the right one.
constexpr double kPositionImage[] = {0, 2, 1, 3, 4};
constexpr double kUnknownPositionImage = 3;

double PANEL_CALL key_image(IconElement* e) {
    if (state::KeyRemoved == 1) return kKeyOutImage;
    const int32_t position = token_int(e->source);
    return position >= 0 && position <= kStart ? kPositionImage[position] : kUnknownPositionImage;
}

int32_t PANEL_CALL remove_or_replace_key(Point*, uint32_t) {
    if (state::KeyRemoved == 1) {
        state::KeyRemoved = 0;
    } else if (magneto_position() == kOff) {
        state::KeyRemoved = 1;
    }
    return 0;
}

void turn_right() {
    services().lookup_var(&state::KeyClearCallVar);
    const int32_t position = magneto_position();
    services().lookup_var(&state::KeyEngineRpmVar);
    services().lookup_var(&state::KeyClockSecondVar);
    if (position == kBoth && state::KeyEngineRpmVar.value < kClearCallBelowRpm &&
        token_is_one(state::KeyClearCallVar) && state::StarterClearDone == 0 && state::StarterClearPending == 0) {
        sound::play_once(sound::Sound::kClear);
        state::StarterClearPending = 1;
        state::StarterClearSecond = controls::clear_pause_end(state::KeyClockSecondVar.value, kClearPauseSeconds);
    }
    if (state::StarterClearPending == 1) return;
    services().trigger_key_event(kMagnetoRight, 0);
    if (magneto_position() != kStart) sound::play_once(sound::Sound::kClick1);
}

int32_t PANEL_CALL turn_key(Point*, uint32_t flags) {
    if (state::KeyRemoved == 1) return 0;
    if (flags == kLeftClick) {
        services().trigger_key_event(kMagnetoLeft, 0);
        if (magneto_position() != kOff) sound::play_once(sound::Sound::kClick1);
    } else if (flags == kRightClick) {
        turn_right();
    }
    return 0;
}

int32_t PANEL_CALL turn_key_right(Point*, uint32_t) {
    if (state::KeyRemoved == 1) return 0;
    turn_right();
    return 0;
}

void PANEL_CALL key_callback(GaugeHeader*, int32_t service, uint32_t extra) {
    switch (service) {
        case kPreInstall:
            sound::load_all_sounds(reinterpret_cast<platform::Instance>(static_cast<uintptr_t>(extra)));
            break;
        case kPreUpdate:
            services().lookup_var(&state::KeyForwardVar);
            if (token_is_one(state::KeyForwardVar)) services().trigger_key_event(kForwardedEvent, 0);
            if (state::StarterClearPending == 1) {
                services().lookup_var(&state::KeyClockSecondVar);
                if (state::KeyClockSecondVar.value == static_cast<double>(state::StarterClearSecond)) {
                    state::StarterClearDone = 1;
                    state::StarterClearPending = 0;
                }
            }
            if (magneto_position() == kStart) state::StarterClearDone = 0;
            break;
        case kPreKill:
            sound::release_all_sounds();
            break;
        default:
            break;
    }
}

constinit Elements key_elements{
    &gauges::KEY,
    static_image(0x1000).flags(0x1),
    icon(0x1020, 6).flags(0x3).token(132).callback(key_image),
};

// clang-format off
constinit auto key_mouse = mouse_list(whole_gauge(0xAB45u),
                                      click({0, 0, 68, 50}, cursor::kKnob, mouse_flags::kKnob, turn_key),
                                      companion(mouse_flags::kKnob, turn_key_right),
                                      area({0, 59, 68, 24}, "Remove/Replace Ignition Key"),
                                      click({0, 0, 68, 24}, cursor::kKnob, mouse_flags::kClicks, remove_or_replace_key),
                                      end_area(),
                                      end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::KEY = gauge_header("KEY", 68, key_elements, key_mouse, key_callback);

}  // namespace panel
