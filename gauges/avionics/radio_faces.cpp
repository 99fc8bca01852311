#include "gauges/avionics/radio_faces.h"

#include "framework/element_ops.h"
#include "state/state.h"

namespace panel::avionics {

void tune(const NavComFace& r, Knob knob, bool up) {
    const bool com = knob == Knob::kComWhole || knob == Knob::kComFraction;
    const bool whole = knob == Knob::kComWhole || knob == Knob::kNavWhole;
    const Band band = com ? kComBand : kNavBand;
    const double f = from_bcd(whole_u32(read_token(com ? r.com_token : r.nav_token).value));
    const double stepped = whole ? whole_step(f, band, up) : fraction_step(f, band, up);
    send_event(com ? r.com_set_event : r.nav_set_event, to_bcd(whole_u32(stepped)));
}

void pull_test_knob(const NavComFace& r) {
    sound::play_once(sound::Sound::kClick5);
    *r.test_pulled = *r.test_pulled == 1.0 ? 0.0 : 1.0;
}

void pull_ident_knob(const NavComFace& r) {
    if (*r.ident->nav_button_on == 0) sound::play_once(sound::Sound::kClick5);
    click_ident_switch(*r.ident);
}

void nav_com_face_update(GaugeHeader* g, const NavComFace& r, uint32_t first_lit, uint32_t last_lit) {
    const bool com_both = token_on(kComBothToken);
    const bool selected = token_on(r.com_select_token);
    const bool avionics = token_on(kAvionicsToken);
    drive_static(r.static_buffer, static_audible(*r.test_pulled == 1.0, com_both, selected, avionics));
    for (uint32_t i = first_lit; i <= last_lit; ++i) {
        if (state::PanelLightsOn == 1)
            show_element(g, i);
        else
            hide_element(g, i);
    }
}

void adf_face_install() {
    if (adf_fraction_steps_at_install(read_token(kAdfFractionToken).value)) send_event(0x10396);
}

void adf_backlight(GaugeHeader* g) {
    const bool lit = state::PanelLightsOn == 1 && token_on(kAvionicsToken);
    for (uint32_t i = 1; i <= 4; ++i) {
        if (lit)
            show_one_of(g, i, i + 4);
        else
            show_one_of(g, i + 4, i);
    }
}

void drive_adf_tone(bool tone_position) {
    constexpr uint32_t kAdfIdentToken = 880;
    const bool on =
        adf_tone(token_on(kAdfIdentToken), token_on(kAvionicsToken), token_on(kElectricalToken), tone_position);
    if (on)
        sound::play_looped(sound::Sound::kTone1000);
    else
        sound::stop(sound::Sound::kTone1000);
}

void start_adf_test() {
    constexpr uint32_t kAdfBearingToken = 39;
    if (state::AdfTestOn != 0.0) return;
    state::AdfTestOn = 1.0;
    state::AdfTestBearing = read_token(kAdfBearingToken).value;
}

}  // namespace panel::avionics
