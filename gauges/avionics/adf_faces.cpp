// ADF receivers BENDIX_T12D_ADF and CESSNA_300_ADF: digits showing the host's ADF frequency, three knobs that
// step its digits, a mode knob, and an ADF test that turns the bearing indicator's needle. The T12D adds a
// band knob that must match the tuned frequency (else the indicator parks its needle) and drives AdfPower
// from its mode knob every frame. A steady tone sounds in one mode position.
//
// Reads:  tokens 16 ADF frequency (packed whole kilohertz, integer), 18 fraction digit, 39 bearing,
//         740 avionics power, 769 main power, 880 ADF identifier audio; PanelLightsOn.
// Writes: BendixAdfMode, BendixAdfBand, AdfNeedleParked, AdfPower (T12D); CessnaAdfMode; AdfTestOn and
//         AdfTestBearing (both).
// Sends:  0x10082 / 0x10070 hundreds, 0x10083 / 0x10071 tens, 0x10084 / 0x10072 units (left / right), and
//         0x10396 once at install when the host's fraction digit is 5. All with value 0.
// Mouse:  mode and band knobs: left one step down, right and the companion one step up, clicking unless at
//         an end stop. Digit knobs work whatever the mode or power. T12D test button: starts or stops the
//         test. Cessna mode 3 is the test: reaching it starts one, any step down or below 3 stops it.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "gauges/avionics/radio_faces.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

void click_if(bool click) {
    if (click) sound::play_once(sound::Sound::kClick5);
}

// ---- T12D ----

void t12d_mode_down() {
    const KnobStep s = knob_down(state::BendixAdfMode);
    state::BendixAdfMode = s.position;
    click_if(s.click);
}
void t12d_mode_up() {
    const KnobStep s = knob_up(state::BendixAdfMode, 3);
    state::BendixAdfMode = s.position;
    click_if(s.click);
}
void t12d_band_down() {
    const KnobStep s = knob_down(state::BendixAdfBand);
    state::BendixAdfBand = s.position;
    click_if(s.click);
}
void t12d_band_up() {
    const KnobStep s = knob_up(state::BendixAdfBand, 2);
    state::BendixAdfBand = s.position;
    click_if(s.click);
}
void t12d_test() {
    if (state::AdfTestOn != 0.0)
        state::AdfTestOn = 0.0;
    else
        start_adf_test();
}

constexpr uint32_t kOutOfBandLamp = 11;
constexpr double kT12dTone = 3;

void PANEL_CALL t12d_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreInstall) adf_face_install();
    if (service != kPreUpdate) return;
    state::AdfPower = state::BendixAdfMode == 0.0 ? 0 : 1;
    adf_backlight(g);
    const uint32_t khz = from_bcd(static_cast<uint32_t>(token_int(read_token(kAdfFrequencyToken))));
    state::AdfNeedleParked = adf_out_of_band(khz, state::BendixAdfBand) ? 1.0 : 0.0;
    if (state::AdfNeedleParked == 1.0 && token_on(kAvionicsToken))
        show_element(g, kOutOfBandLamp);
    else
        hide_element(g, kOutOfBandLamp);
    drive_adf_tone(state::BendixAdfMode == kT12dTone);
}

double PANEL_CALL t12d_mode_image(IconElement*) { return state::BendixAdfMode; }
double PANEL_CALL t12d_band_image(IconElement*) { return state::BendixAdfBand; }

// ---- Cessna 300 ----

void cessna_mode_down() {
    const KnobStep s = knob_down(state::CessnaAdfMode);
    state::CessnaAdfMode = static_cast<int32_t>(s.position);
    click_if(s.click);
    state::AdfTestOn = 0.0;
}
void cessna_mode_up() {
    const KnobStep s = knob_up(state::CessnaAdfMode, kCessnaAdfTest);
    state::CessnaAdfMode = static_cast<int32_t>(s.position);
    click_if(s.click);
    if (s.position == kCessnaAdfTest)
        start_adf_test();
    else
        state::AdfTestOn = 0.0;
}

void PANEL_CALL cessna_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreInstall) adf_face_install();
    if (service != kPreUpdate) return;
    adf_backlight(g);
    drive_adf_tone(state::CessnaAdfMode == kCessnaAdfTone);
}

double PANEL_CALL cessna_mode_image(IconElement* e) { return held_picture(e, state::CessnaAdfMode); }
double PANEL_CALL fixed_knob_image(IconElement*) { return 1; }

// ---- records ----

constexpr auto digit(uint32_t bitmap, int32_t x, int32_t y, uint32_t flags, IconCallback cb) {
    return icon(bitmap, 10).at(x, y).flags(flags).token(kAdfFrequencyToken).callback(cb);
}

constinit Elements t12d_elements{
    &gauges::BENDIX_T12D_ADF,
    static_image(0x4740).flags(0x1),
    digit(0x4720, 198, 57, 0x7, code_units),
    digit(0x4720, 170, 57, 0x7, code_tens),
    digit(0x4720, 143, 57, 0x7, code_hundreds),
    digit(0x4720, 116, 57, 0x7, code_thousands),
    digit(0x4720, 198, 57, 0x3, code_units),
    digit(0x4720, 170, 57, 0x3, code_tens),
    digit(0x4720, 143, 57, 0x3, code_hundreds),
    digit(0x4720, 116, 57, 0x3, code_thousands),
    icon(0x4760, 4).at(8, 77).flags(0x3).token(kAdfFrequencyToken).callback(t12d_mode_image),
    icon(0x4750, 4).at(256, 77).flags(0x3).callback(t12d_band_image),
    icon(0x4770).at(27, 24).flags(0x7),
};

constinit Elements cessna_elements{
    &gauges::CESSNA_300_ADF,
    static_image(0x4830).flags(0x1),
    digit(0x4780, 190, 31, 0x7, code_units),
    digit(0x4780, 174, 31, 0x7, code_tens),
    digit(0x4780, 159, 31, 0x7, code_hundreds),
    digit(0x4780, 143, 31, 0x7, code_thousands),
    digit(0x4780, 190, 31, 0x3, code_units),
    digit(0x4780, 174, 31, 0x3, code_tens),
    digit(0x4780, 159, 31, 0x3, code_hundreds),
    digit(0x4780, 143, 31, 0x3, code_thousands),
    icon(0x4800, 4).at(297, 118).flags(0x3).callback(cessna_mode_image),
    icon(0x4820, 4).at(38, 118).flags(0x3).callback(fixed_knob_image),
};

// clang-format off
constinit auto t12d_mouse = mouse_list(whole_gauge("Bendix T12D ADF"),
    knob_area({0, 56, 80, 100}, "Mode Selector Knob", action_knob<t12d_mode_down, t12d_mode_up>, action_any<t12d_mode_up>),
    knob_area({250, 56, 80, 100}, "Band Selector Knob", action_knob<t12d_band_down, t12d_band_up>, action_any<t12d_band_up>),
    event_knob_area<0x10082, 0x10070>({136, 30, 25, 75}, "set ADF 100s"),
    event_knob_area<0x10083, 0x10071>({164, 30, 25, 75}, "set ADF 10s"),
    event_knob_area<0x10084, 0x10072>({192, 30, 25, 75}, "set ADF 1s"),
    area({49, 14, 30, 30}, "ADF test"),
    click({0, 0, 30, 30}, cursor::kHand, mouse_flags::kKnob, action_any<t12d_test>),
    end_area(),
    end_area());

constinit auto cessna_mouse = mouse_list(whole_gauge("Cessna 300 ADF"),
    knob_area({280, 98, 50, 50}, "Mode Selector Knob", action_knob<cessna_mode_down, cessna_mode_up>, action_any<cessna_mode_up>),
    event_knob_area<0x10082, 0x10070>({73, 53, 50, 59}, "set ADF 100s"),
    event_knob_area<0x10083, 0x10071>({151, 53, 50, 59}, "set ADF 10s"),
    event_knob_area<0x10084, 0x10072>({227, 53, 50, 59}, "set ADF 1s"),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::BENDIX_T12D_ADF =
    gauge_header("BENDIX_T12D_ADF", 233, t12d_elements, t12d_mouse, t12d_callback);
constinit GaugeHeader gauges::CESSNA_300_ADF =
    gauge_header("CESSNA_300_ADF", 234, cessna_elements, cessna_mouse, cessna_callback);

}  // namespace panel
