// Transponder faces COLLINS_TDR950L_XPNDR and CESSNA_300_XPNDR on the transponder state every face shares
// (selector, IDENT period, blink cycle, seconds counter; the code lives in the host). The TDR950L is the
// KT76A with another face. The Cessna 300's selector stops at 3 (off, standby, on, altitude), and its
// self-test is a TEST switch that lights the reply lamp for two seconds without moving the selector.
//
// Reads:  740 avionics power, 5 host clock seconds, 38 code (four packed digits 0-7, integer). PanelLightsOn.
// Writes: XpndrMode, XpndrSecond, XpndrIdentActive, XpndrIdentEnd, XpndrTestEnd, XpndrBlinkState,
//         XpndrBlinkNext, XpndrReplyLamp; XpndrTestSwitchOn (Cessna 300).
// Sends:  the host's code digit events, value 0, in every selector position and without power.
// Mouse:  selector: left one step down, right and the companion one step up. Code knobs: left and right as
//         the table says, the companion like the right button. IDENT and TEST: any click, no sound.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "gauges/avionics/radio_faces.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

void cessna_selector_step_up() {
    const SelectorStep s = cessna_selector_up(state::XpndrMode);
    state::XpndrMode = s.mode;
    if (s.click) sound::play_once(sound::Sound::kClick5);
}

void cessna_test_switch() {
    xpndr_arm_test_end();
    state::XpndrTestSwitchOn = 1.0;
}

constexpr uint32_t kLamp = 2;

void PANEL_CALL tdr950l_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    xpndr_backlight(g, 3, 7);
    xpndr_count_second(g);
    xpndr_lamp_steps(true);
    xpndr_show_lamp(g, kLamp);
}

void PANEL_CALL cessna_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    xpndr_backlight(g, 3, 7);
    xpndr_count_second(g);
    xpndr_lamp_steps(false);
    const TestSwitch t = test_switch_period(load_transponder(), state::XpndrTestSwitchOn);
    store_transponder(t.t);
    state::XpndrTestSwitchOn = t.on;
    xpndr_show_lamp(g, kLamp);
}

struct Face {
    uint32_t plate;
    uint32_t selector;
    Point selector_at;
    uint32_t selector_images;
    uint32_t lamp;
    Point lamp_at;
    uint32_t digits;
    int32_t digit_x[4];  // units, tens, hundreds, thousands
    int32_t digit_y;
};

constexpr Face kTdr950l{0x4690, 0x4700, {24, 23}, 5, 0x4710, {84, 70}, 0x4480, {303, 241, 179, 116}, 22};
constexpr Face kCessna300{0x4860, 0x4880, {27, 35}, 4, 0x4870, {28, 8}, 0x4840, {293, 238, 183, 128}, 29};

constexpr auto digit(const Face& f, int place, uint32_t flags, IconCallback cb) {
    return icon(f.digits, 8).at(f.digit_x[place], f.digit_y).flags(flags).token(38).callback(cb);
}

constexpr auto xpndr_chain(GaugeHeader* gauge, const Face& f) {
    return Elements{
        gauge,
        static_image(f.plate).flags(0x1),
        icon(f.selector, f.selector_images)
            .at(f.selector_at.x, f.selector_at.y)
            .flags(0x3)
            .callback(xpndr_selector_image),
        icon(f.lamp).at(f.lamp_at.x, f.lamp_at.y).flags(0x7),
        digit(f, 0, 0x3, code_units),
        digit(f, 1, 0x3, code_tens),
        digit(f, 2, 0x3, code_hundreds),
        digit(f, 3, 0x3, code_thousands),
        digit(f, 0, 0x7, code_units),
        digit(f, 1, 0x7, code_tens),
        digit(f, 2, 0x7, code_hundreds),
        digit(f, 3, 0x7, code_thousands),
    };
}

constinit auto tdr950l_elements = xpndr_chain(&gauges::COLLINS_TDR950L_XPNDR, kTdr950l);
constinit auto cessna_elements = xpndr_chain(&gauges::CESSNA_300_XPNDR, kCessna300);

constexpr auto button_area(Box b, const char* tooltip, MouseCallback cb) {
    const MouseRecords<2> parent = area(b, tooltip);
    return std::array<MouseRect, 4>{parent[0], parent[1],
                                    click({0, 0, b.width, b.height}, cursor::kHand, mouse_flags::kWheel, cb)[0],
                                    end_area()[0]};
}

// clang-format off
constinit auto tdr950l_mouse = mouse_list(whole_gauge("Collins TDR950L Transponder"),
    knob_area({0, 0, 70, 89}, "Function Selector Knob",
              action_knob<xpndr_selector_down, xpndr_selector_up>, action_any<xpndr_selector_up>),
    event_knob_area<0x10397, 0x10073>({108, 0, 40, 89}, "Set Transponder Frequency 1000's"),
    event_knob_area<0x10398, 0x10074>({165, 0, 40, 89}, "Set Transponder Frequency 100's"),
    event_knob_area<0x10399, 0x10075>({229, 0, 40, 89}, "Set Transponder Frequency 10's"),
    event_knob_area<0x1039A, 0x10076>({293, 0, 40, 89}, "Set Transponder Frequency 1's"),
    button_area({78, 54, 25, 35}, "Ident Switch", action_any<xpndr_ident_click>),
    end_area());

constinit auto cessna_mouse = mouse_list(whole_gauge("Cessna 300 Transponder"),
    knob_area({0, 0, 70, 97}, "Function Selector Knob",
              action_knob<xpndr_selector_down, cessna_selector_step_up>, action_any<cessna_selector_step_up>),
    event_knob_area<0x10397, 0x10073>({118, 0, 40, 97}, "Set Transponder Frequency 1000's"),
    event_knob_area<0x10398, 0x10074>({168, 0, 40, 97}, "Set Transponder Frequency 100's"),
    event_knob_area<0x10399, 0x10075>({224, 0, 40, 97}, "Set Transponder Frequency 10's"),
    event_knob_area<0x1039A, 0x10076>({283, 0, 40, 97}, "Set Transponder Frequency 1's"),
    button_area({76, 0, 35, 35}, "Ident Switch", action_any<xpndr_ident_click>),
    button_area({76, 62, 35, 35}, "Test Switch", action_any<cessna_test_switch>),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::COLLINS_TDR950L_XPNDR =
    gauge_header("COLLINS_TDR950L_XPNDR", 234, tdr950l_elements, tdr950l_mouse, tdr950l_callback);
constinit GaugeHeader gauges::CESSNA_300_XPNDR =
    gauge_header("CESSNA_300_XPNDR", 215, cessna_elements, cessna_mouse, cessna_callback);

}  // namespace panel
