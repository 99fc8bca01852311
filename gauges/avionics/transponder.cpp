// Transponder KING_KT76A_XPNDR: five-position function selector, four code knobs whose digits show the
// host's code, an IDENT button and a reply lamp that blinks (one second on, six off), stays lit for six
// seconds after IDENT and for two in the test position, and is dark off, in standby and without avionics
// power. Selector and timers are module state shared with the other transponder faces.
//
// Reads:  740 avionics power, 5 host clock seconds, 38 code (four packed digits 0-7, integer). PanelLightsOn.
// Writes: XpndrMode, XpndrSecond, XpndrIdentActive, XpndrIdentEnd, XpndrTestEnd, XpndrBlinkState,
//         XpndrBlinkNext, XpndrReplyLamp.
// Sends:  the host's code digit events, value 0, in every selector position and without power.
// Mouse:  selector: left one step down, right and the companion one step up. Code knobs: left and right as
//         the table says, the companion like the right button. IDENT: any click.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "gauges/avionics/radio_common.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

void PANEL_CALL transponder_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    xpndr_backlight(g, 3, 7);
    xpndr_count_second(g);
    xpndr_lamp_steps(true);
    xpndr_show_lamp(g, 2);
}

constexpr auto digit(int32_t x, uint32_t flags, IconCallback cb) {
    return icon(0x3150, 8).at(x, 25).flags(flags).token(38).callback(cb);
}

constinit Elements transponder_elements{
    &gauges::KING_KT76A_XPNDR,
    static_image(0x3230).flags(0x1),
    icon(0x3240, 5).at(39, 53).flags(0x3).callback(xpndr_selector_image),
    icon(0x3270).at(121, 37).flags(0x3),
    digit(451, 0x3, code_units),
    digit(366, 0x3, code_tens),
    digit(281, 0x3, code_hundreds),
    digit(194, 0x3, code_thousands),
    digit(451, 0x7, code_units),
    digit(366, 0x7, code_tens),
    digit(281, 0x7, code_hundreds),
    digit(194, 0x7, code_thousands),
};

template <uint32_t Left, uint32_t Right>
constexpr auto code_knob_area(Box b, const char* tooltip, int32_t offset = 0) {
    using mouse_flags::kKnob;
    MouseRecords<1> other = companion(kKnob, event_companion<Right>);
    other[0].y = offset;
    return group(area(b, tooltip), click({0, offset, b.width, b.height}, cursor::kKnob, kKnob, event_knob<Left, Right>),
                 other, end_area());
}

// clang-format off
constinit auto transponder_mouse = mouse_list(whole_gauge("Bendix/King KT76A Transponder"),
    area({28, 7, 60, 120}, "Function Selector Knob"),
    click({0, 0, 60, 120}, cursor::kKnob, mouse_flags::kKnob, action_knob<xpndr_selector_down, xpndr_selector_up>),
    companion(mouse_flags::kKnob, action_any<xpndr_selector_up>),
    end_area(),
    code_knob_area<0x10397, 0x10073>({174, 7, 60, 120}, "Set Transponder Frequency 1000's"),
    code_knob_area<0x10398, 0x10074>({258, 7, 60, 120}, "Set Transponder Frequency 100's", 7),
    code_knob_area<0x10399, 0x10075>({347, 7, 60, 120}, "Set Transponder Frequency 10's"),
    code_knob_area<0x1039A, 0x10076>({434, 7, 60, 120}, "Set Transponder Frequency 1's"),
    area({105, 7, 60, 120}, "Ident Switch"),
    click({0, 0, 60, 120}, cursor::kHand, mouse_flags::kWheel, action_any<xpndr_ident_click>),
    end_area(),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::KING_KT76A_XPNDR =
    gauge_header("KING_KT76A_XPNDR", 313, transponder_elements, transponder_mouse, transponder_callback);

}  // namespace panel
