// What the second radio faces add to the shared radio logic, applied once for every face that uses it: the
// VHF250 tuning and pull knobs, which the KX175B runs too, and the ADF faces' install step, backlighting,
// tone and test. The rules themselves are in radio_faces_math.h.
#pragma once

#include <cstdint>

#include "framework/gauge.h"
#include "framework/records.h"
#include "gauges/avionics/radio_common.h"
#include "gauges/avionics/radio_faces_math.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel::avionics {

// ---- applied to module state and the host ----

// One nav/com radio as the VHF250 and KX175B faces drive it.
struct NavComFace {
    uint32_t com_token;  // active frequencies, packed
    uint32_t nav_token;
    uint32_t com_set_event;
    uint32_t nav_set_event;
    uint32_t com_select_token;  // the audio panel's com selection for this radio
    double* test_pulled;
    const NavIdent* ident;
    sound::Sound static_buffer;
};
inline constexpr NavComFace kFace1{
    23, 24, 0x100AB, 0x100AC, 874, &state::Com1TestPulled, &kNavIdent1, sound::Sound::kCommStatic3};
inline constexpr NavComFace kFace2{
    870, 27, 0x1038A, 0x100AD, 875, &state::Com2TestPulled, &kNavIdent2, sound::Sound::kCommStatic4};

enum class Knob { kComWhole, kComFraction, kNavWhole, kNavFraction };

// Reads the radio's frequency afresh, steps it and sets the host's active frequency in one event.
void tune(const NavComFace& r, Knob knob, bool up);
// Com knob: pulled to test (static audible) or pushed in, with a click.
void pull_test_knob(const NavComFace& r);
// Nav knob: the IDENT rule, with a click only while the audio panel's NAV button is off.
void pull_ident_knob(const NavComFace& r);
// Per frame: the static, then the backlit set (elements first_lit..last_lit) with the panel lights.
void nav_com_face_update(GaugeHeader* g, const NavComFace& r, uint32_t first_lit, uint32_t last_lit);

// Knob callbacks: left click steps down, right click up; the companion area steps up on any call.
template <const NavComFace* R, Knob K>
int32_t PANEL_CALL tuning_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) tune(*R, K, false);
    if (flags == kRightClick) tune(*R, K, true);
    return 0;
}
template <const NavComFace* R, Knob K>
int32_t PANEL_CALL tuning_knob_up(Point*, uint32_t) {
    tune(*R, K, true);
    return 0;
}
template <const NavComFace* R>
int32_t PANEL_CALL test_knob(Point*, uint32_t) {
    pull_test_knob(*R);
    return 0;
}
template <const NavComFace* R>
int32_t PANEL_CALL ident_knob(Point*, uint32_t) {
    pull_ident_knob(*R);
    return 0;
}

template <int Place>
double PANEL_CALL drum(IconElement* e) {
    return drum_digit(whole_u32(e->source.value), Place);
}
template <const NavComFace* R>
double PANEL_CALL ident_knob_image(IconElement*) {
    return static_cast<uint32_t>(*R->ident->ident_on);
}
template <const NavComFace* R>
double PANEL_CALL test_knob_image(IconElement*) {
    return *R->test_pulled;
}

// A knob's mouse group: parent and tooltip, the knob child (both buttons) and its companion (cursor 2).
constexpr auto knob_area(Box b, const char* tooltip, MouseCallback knob, MouseCallback up) {
    using mouse_flags::kKnob;
    const MouseRecords<2> parent = area(b, tooltip);
    return std::array<MouseRect, 5>{parent[0], parent[1],
                                    click({0, 0, b.width, b.height}, cursor::kKnob, kKnob, knob)[0],
                                    companion(kKnob, up)[0], end_area()[0]};
}
template <uint32_t Left, uint32_t Right>
constexpr auto event_knob_area(Box b, const char* tooltip) {
    return knob_area(b, tooltip, event_knob<Left, Right>, event_companion<Right>);
}

// ADF faces: the install-time fraction step, the backlit digits (elements 1-4 lit, 5-8 unlit) and the tone.
void adf_face_install();
void adf_backlight(GaugeHeader* g);
void drive_adf_tone(bool tone_position);
// A test starts from the bearing the needle shows now; a running test is left running.
void start_adf_test();

}  // namespace panel::avionics
