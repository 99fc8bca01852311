// ADF receiver KING_KR87_ADF: the host's ADF frequency in the active window; the gauge's own standby
// frequency, flight and elapsed timers in the right window; ANT/ADF and BFO annunciators; a power switch
// that parks the host ADF on 555 kHz while off and restores it when on again.
//
// Reads:  16 host ADF frequency (packed whole kHz, integer), 18 its tenths digit (may carry 256), 5 host
//         clock seconds, 740 avionics power, 769 electrical power. PanelLightsOn.
// Writes: AdfPower, SavedAdfFreq, AdfStandbyFreq, AdfStandbyFract, AdfAntMode, AdfBfoOn, AdfShowFlt,
//         AdfShowEt and the timers.
// Sends:  0x100B2 set the host ADF (packed kHz), 0x10396 one step of its tenths digit, 0x101FF once at
//         install (value 0).
// Mouse:  power: any click. Buttons act on any click while on. Standby knobs: left steps down, right and
//         the companion up; the fraction knob toggles 0 and 5 with either child.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/text.h"
#include "gauges/avionics/radio_common.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

constexpr uint32_t kFractionStepEvent = 0x10396;
constexpr uint32_t kInstallEvent = 0x101FF;
constexpr int kFractionSteps = 5;  // five single steps move the host's tenths between 0 and 5

bool on() { return state::AdfPower != 0; }
bool showing_timer() { return state::AdfShowFlt == 1 || state::AdfShowEt == 1; }

int32_t PANEL_CALL power_switch(Point*, uint32_t) {
    sound::play_once(sound::Sound::kClick1);
    adf_power_switch();
    return 0;
}

int32_t PANEL_CALL ant_adf_button(Point*, uint32_t) {
    if (!on()) return 0;
    state::AdfAntMode = state::AdfAntMode == 0 ? 1 : 0;
    state::AdfBfoOn = 0;
    return 0;
}

int32_t PANEL_CALL bfo_button(Point*, uint32_t) {
    if (on()) state::AdfBfoOn = state::AdfBfoOn == 0 ? 1 : 0;
    return 0;
}

// From a timer display, transfer only returns to the standby frequency. Otherwise the standby goes to the
// host (matching the host's tenths first) and the old active frequency becomes the standby.
int32_t PANEL_CALL transfer_button(Point*, uint32_t) {
    if (!on()) return 0;
    if (showing_timer()) {
        state::AdfShowFlt = 0;
        state::AdfShowEt = 0;
        return 0;
    }
    const uint32_t active = from_bcd(static_cast<uint32_t>(token_int(read_token(kAdfFrequencyToken))));
    const uint32_t active_fraction = whole_u32(read_token(kAdfFractionToken).value);
    if (adf_transfer_steps_fraction(state::AdfStandbyFract, active_fraction))
        for (int i = 0; i < kFractionSteps; ++i) send_event(kFractionStepEvent);
    send_event(kSetAdfEvent, to_bcd(state::AdfStandbyFreq));
    state::AdfStandbyFreq = active;
    state::AdfStandbyFract = active_fraction;
    return 0;
}

template <uint32_t Step>
int32_t PANEL_CALL standby_knob(Point*, uint32_t flags) {
    if (!on()) return 0;
    if (flags == kLeftClick) state::AdfStandbyFreq = adf_standby_down(state::AdfStandbyFreq, Step);
    if (flags == kRightClick) state::AdfStandbyFreq = adf_standby_up(state::AdfStandbyFreq, Step);
    return 0;
}

template <uint32_t Step>
int32_t PANEL_CALL standby_knob_up(Point*, uint32_t) {
    if (on()) state::AdfStandbyFreq = adf_standby_up(state::AdfStandbyFreq, Step);
    return 0;
}

int32_t PANEL_CALL fraction_knob(Point*, uint32_t) {
    if (on()) state::AdfStandbyFract = adf_fraction_toggle(state::AdfStandbyFract);
    return 0;
}

int32_t PANEL_CALL timer_select(Point*, uint32_t) {
    if (!on()) return 0;
    const bool flight = state::AdfShowFlt == 0;
    state::AdfShowFlt = flight ? 1 : 0;
    state::AdfShowEt = flight ? 0 : 1;
    return 0;
}

// Starts the timer shown, or stops and zeroes it; nothing on the standby display.
int32_t PANEL_CALL start_reset(Point*, uint32_t) {
    if (!on()) return 0;
    if (state::AdfShowFlt == 1) {
        if (state::AdfFltRunning == 0) {
            state::AdfFltRunning = 1;
        } else {
            state::AdfFltColon = 1;
            state::AdfFltRunning = 0;
            state::AdfFltHours = 0;
            state::AdfFltMinutes = 0;
        }
    } else if (state::AdfShowEt == 1) {
        if (state::AdfEtRunning == 0) {
            state::AdfEtRunning = 1;
        } else {
            state::AdfEtColon = 1;
            state::AdfEtRunning = 0;
            state::AdfEtMinutes = 0;
            state::AdfEtSeconds = 0;
        }
    }
    return 0;
}

double print_khz(StringElement* e, uint32_t khz, uint32_t fraction) {
    return print_text(e, khz, adf_frequency_format(khz), static_cast<int>(khz),
                      static_cast<int>(adf_fraction_digit(fraction)));
}

double PANEL_CALL active_text(StringElement* e) {
    if (!on()) return print_blank(e, 0.0);
    const uint32_t khz = from_bcd(static_cast<uint32_t>(token_int(read_token(kAdfFrequencyToken))));
    return print_khz(e, khz, whole_u32(read_token(kAdfFractionToken).value));
}

double PANEL_CALL right_window_text(StringElement* e) {
    if (!on()) return print_blank(e, 0.0);
    if (!showing_timer()) return print_khz(e, state::AdfStandbyFreq, state::AdfStandbyFract);
    const TimerText t = state::AdfShowFlt == 1
                            ? timer_text(state::AdfFltHours, state::AdfFltMinutes, state::AdfFltColon)
                            : timer_text(state::AdfEtMinutes, state::AdfEtSeconds, state::AdfEtColon);
    return print_text(e, t.first, "%s%d%s%d", t.lead, static_cast<int>(t.first), t.separator,
                      static_cast<int>(t.second));
}

double label(StringElement* e, bool shown, const char* text) { return print_text(e, 0.0, "%s", shown ? text : ""); }
double PANEL_CALL ant_text(StringElement* e) {
    return label(e, on() && state::AdfBfoOn == 0, state::AdfAntMode == 1 ? "ANT" : "ADF");
}
double PANEL_CALL bfo_text(StringElement* e) { return label(e, on() && state::AdfBfoOn == 1, "BFO"); }
double PANEL_CALL frq_text(StringElement* e) { return label(e, on() && showing_timer(), "FRQ"); }
double PANEL_CALL flt_text(StringElement* e) { return label(e, on() && state::AdfShowFlt == 1, "FLT"); }
double PANEL_CALL et_text(StringElement* e) { return label(e, on() && state::AdfShowEt == 1, " ET"); }

double PANEL_CALL power_image(IconElement*) { return state::AdfPower; }

AdfTimer flight_timer() {
    return {state::AdfFltHours, state::AdfFltMinutes, state::AdfFltSeconds, state::AdfFltColon,
            state::AdfFltLastSecond};
}
AdfTimer elapsed_timer() {
    return {0, state::AdfEtMinutes, state::AdfEtSeconds, state::AdfEtColon, state::AdfEtLastSecond};
}

void count_timers(int32_t second) {
    if (state::AdfFltRunning == 1 && state::AdfFltLastSecond != second) {
        const AdfTimer t = count_timer(flight_timer(), TimerKind::kFlight, second);
        state::AdfFltHours = t.hours;
        state::AdfFltMinutes = t.minutes;
        state::AdfFltSeconds = t.seconds;
        state::AdfFltColon = t.colon;
        state::AdfFltLastSecond = t.last_second;
    }
    if (state::AdfEtRunning == 1 && state::AdfEtLastSecond != second) {
        const AdfTimer t = count_timer(elapsed_timer(), TimerKind::kElapsed, second);
        state::AdfEtMinutes = t.minutes;
        state::AdfEtSeconds = t.seconds;
        state::AdfEtColon = t.colon;
        state::AdfEtLastSecond = t.last_second;
    }
}

// Without avionics or electrical power, or switched off: back to the standby display, timers stopped and
// zeroed.
void clear_timers() {
    state::AdfShowFlt = state::AdfShowEt = 0;
    state::AdfFltRunning = state::AdfEtRunning = 0;
    state::AdfFltColon = state::AdfEtColon = 1;
    state::AdfFltHours = state::AdfFltMinutes = 0;
    state::AdfEtMinutes = state::AdfEtSeconds = 0;
}

void PANEL_CALL adf_callback(GaugeHeader* g, int32_t service, uint32_t) {
    switch (service) {
        case kPreInstall:
            send_event(kInstallEvent);
            break;
        case kPreUpdate: {
            if (state::AdfPower == 1 && state::PanelLightsOn == 1)
                show_element(g, 1);
            else
                hide_element(g, 1);
            const double second = read_token(kClockSecondToken).value;
            const bool avionics = token_on(kAvionicsToken);
            const bool electrical = token_on(kElectricalToken);
            if (avionics && electrical && on())
                count_timers(static_cast<int32_t>(whole_part(second)));
            else
                clear_timers();
            break;
        }
        case kPreKill:
            restore_host_adf();
            break;
        default:
            break;
    }
}

constexpr TextStyle kWindow{0x000B7AC0, 0x00000000, 0x0000FFFF, "QUARTZ", 400, 0x25};
constexpr TextStyle kLabel{0x000B7AC0, 0x00000000, 0x0000FFFF, "ARIAL", 700, 0x5};

constexpr auto window(int32_t x, StringCallback cb) {
    return text().at(x, 11).flags(0x7).box(96, 36, 6).fails(kRadioFailure).style(kWindow).callback(cb);
}
constexpr auto annunciator(int32_t x, int32_t y, StringCallback cb) {
    return text().at(x, y).flags(0x7).box(34, 20, 3).fails(kRadioFailure).style(kLabel).callback(cb);
}

constinit Elements adf_elements{
    &gauges::KING_KR87_ADF,
    static_image(0x3000).flags(0x1),
    icon(0x3010).at(93, 78).flags(0x7).fails(kRadioFailure),
    icon(0x3020, 2).at(379, 63).flags(0x3).callback(power_image),
    window(87, active_text),
    annunciator(51, 34, ant_text),
    annunciator(182, 14, bfo_text),
    window(231, right_window_text),
    annunciator(193, 37, frq_text),
    annunciator(324, 18, flt_text),
    annunciator(324, 35, et_text),
};

constexpr auto button(Box b, const char* tooltip, MouseCallback cb) {
    return group(area(b, tooltip), click({0, 0, b.width, b.height}, cursor::kHand, mouse_flags::kClicks, cb),
                 end_area());
}

template <uint32_t Step>
constexpr auto standby(Box b, const char* tooltip) {
    using mouse_flags::kKnob;
    return group(area(b, tooltip), click({0, 0, b.width, b.height}, cursor::kKnob, kKnob, standby_knob<Step>),
                 companion(kKnob, standby_knob_up<Step>), end_area());
}

// clang-format off
constinit auto adf_mouse = mouse_list(whole_gauge("Bendix/King KR87 ADF"),
    button({365, 53, 39, 49}, "Power Switch", power_switch),
    button({90, 66, 39, 49}, "ANT/ADF Mode Button", ant_adf_button),
    button({141, 66, 39, 49}, "BFO Button", bfo_button),
    button({191, 66, 39, 49}, "Frequency Transfer Button", transfer_button),
    standby<100>({414, 0, 50, 50}, "Set ADF Frequency 100's"),
    standby<10>({470, 0, 50, 50}, "Set ADF Frequency 10's"),
    standby<1>({414, 59, 50, 50}, "Set ADF Frequency 1's"),
    area({470, 59, 50, 50}, "Set ADF Fractional Frequency"),
    click({0, 0, 50, 50}, cursor::kKnob, mouse_flags::kWheel, fraction_knob),
    companion(mouse_flags::kWheel, fraction_knob),
    end_area(),
    button({241, 66, 39, 49}, "Flight Timer/Elapsed Timer Select Button", timer_select),
    button({291, 66, 39, 49}, "FT/ET Start/Reset Button", start_reset),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::KING_KR87_ADF = gauge_header("KING_KR87_ADF", 313, adf_elements, adf_mouse, adf_callback);

}  // namespace panel
