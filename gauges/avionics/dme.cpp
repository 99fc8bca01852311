// DME KING_KN62A_DME: power switch, NAV 1 / NAV 2 channel, a remote / frequency / speed-and-time function
// switch, the distance window and a second window with the channel's frequency or ground speed and time to
// station. Channel 1's horizontal distance becomes a slant range with the aircraft's altitude. A channel
// whose nav/com is switched off reads dashes.
//
// Reads:  31 / 32 nav 1 DME distance and speed, 73 altitude, 35 / 36 nav 2 DME distance and speed, 24 / 27
//         nav 1 / nav 2 active frequencies. NavCom1Power, NavCom2Power.
// Writes: DmePower, DmeNavSelect, DmeFunction, DmeDistance, DmeSpeed, DmeTimeToStation.
// Sends:  nothing.
// Mouse:  each switch steps on any click, with a click sound.
#include <cmath>

#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/text.h"
#include "gauges/avionics/radio_common.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

constexpr double kSpeedAndTime = 2.0;

int32_t PANEL_CALL power_switch(Point*, uint32_t) {
    sound::play_once(sound::Sound::kClick5);
    state::DmePower = state::DmePower == 0 ? 1 : 0;
    return 0;
}

int32_t PANEL_CALL nav_selector(Point*, uint32_t) {
    sound::play_once(sound::Sound::kClick5);
    state::DmeNavSelect = state::DmeNavSelect == 1 ? 2 : 1;
    return 0;
}

int32_t PANEL_CALL function_switch(Point*, uint32_t) {
    sound::play_once(sound::Sound::kClick5);
    state::DmeFunction += 1.0;
    if (state::DmeFunction > 2.0) state::DmeFunction = 0.0;
    return 0;
}

bool on() { return state::DmePower != 0; }
bool channel_1() { return state::DmeNavSelect == 1; }
bool channel_powered() { return radio_on(channel_1() ? state::NavCom1Power : state::NavCom2Power); }

// Readings are taken every frame, whatever the power switch says.
void read_channel() {
    if (channel_1()) {
        state::DmeSpeed = read_token(32).value;
        const double d = read_token(31).value;
        state::DmeDistance = d < 0.0 ? -1.0 : slant_range(d, read_token(73).value);
    } else {
        state::DmeSpeed = read_token(36).value;
        state::DmeDistance = read_token(35).value;
    }
    // A NaN is no reading, and so is a distance beyond every number; a speed beyond them reads 999.
    if (!std::isfinite(state::DmeDistance)) state::DmeDistance = -1.0;
    if (std::isnan(state::DmeSpeed)) state::DmeSpeed = -1.0;
    if (!channel_powered()) {
        state::DmeDistance = -1.0;
        state::DmeSpeed = -1.0;
    }
}

void PANEL_CALL dme_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    if (state::DmePower == 0)
        show_element(g, 3);
    else
        hide_element(g, 3);
    if (state::DmeNavSelect == 2)
        show_element(g, 4);
    else
        hide_element(g, 4);
    read_channel();
}

double PANEL_CALL distance_text(StringElement* e) {
    const double d = state::DmeDistance;
    if (!on()) return print_blank(e, d);
    if (d < 0.0) return print_text(e, d, "%s", "----");
    if (d < 10.0) return print_text(e, d, "0%1.1f", d);
    if (d < 100.0) return print_text(e, d, "%2.1f", d);
    return print_text(e, d, "%3.0f", d);
}

double PANEL_CALL second_window_text(StringElement* e) {
    if (!on()) return print_blank(e, 0.0);
    if (state::DmeFunction != kSpeedAndTime) {
        const double packed = read_token(channel_1() ? 24 : 27).value;
        if (!channel_powered()) return print_text(e, packed, "%s", "------");
        return print_frequency(e, packed, true);
    }
    const double speed = state::DmeSpeed;
    state::DmeTimeToStation = time_to_station(state::DmeDistance, speed);
    const double minutes = state::DmeTimeToStation;
    if (speed < 0.0) return print_text(e, speed, "%s", "---  --");
    if (speed < 10.0) return print_text(e, speed, "%s%1.0f%s%2.0f", "00", speed, "  ", minutes);
    if (speed < 100.0) return print_text(e, speed, "%s%2.0f%s%2.0f", "0", speed, "  ", minutes);
    if (speed > 999.0) return print_text(e, speed, "%s%2.0f", "999  ", minutes);
    return print_text(e, speed, "%3.0f%s%2.0f", speed, "  ", minutes);
}

// Unit texts, each shown while on and its condition holds.
double unit(StringElement* e, bool shown, const char* label) {
    return print_text(e, 0.0, "%s", on() && shown ? label : "");
}
double PANEL_CALL nm_text(StringElement* e) { return unit(e, true, "NM "); }
double PANEL_CALL rmt_text(StringElement* e) { return unit(e, state::DmeFunction == 0.0, "RMT"); }
double PANEL_CALL mhz_text(StringElement* e) { return unit(e, state::DmeFunction != kSpeedAndTime, "MHZ"); }
double PANEL_CALL kt_text(StringElement* e) { return unit(e, state::DmeFunction == kSpeedAndTime, "KT "); }
double PANEL_CALL min_text(StringElement* e) { return unit(e, state::DmeFunction == kSpeedAndTime, "MIN"); }

double PANEL_CALL function_image(IconElement*) { return state::DmeFunction; }

constexpr TextStyle kReadout{0x000B7AC0, 0x00000000, 0x0000FFFF, "QUARTZ", 400, 0x25};
constexpr TextStyle kUnit{0x000B7AC0, 0x00000000, 0x0000FFFF, "ARIAL", 400, 0x25};

constexpr auto unit_label(int32_t x, StringCallback cb) {
    return text().at(x, 43).flags(0x7).box(31, 13, 3).fails(kRadioFailure).style(kUnit).callback(cb);
}

constinit Elements dme_elements{
    &gauges::KING_KN62A_DME,
    static_image(0x4000).flags(0x1),
    text().at(37, 16).flags(0x7).box(61, 28, 4).fails(kRadioFailure).style(kReadout).callback(distance_text),
    text().at(131, 16).flags(0x7).box(107, 28, 7).fails(kRadioFailure).style(kReadout).callback(second_window_text),
    icon(0x4030).at(337, 67).flags(0x3),
    icon(0x4020).at(396, 67).flags(0x3),
    icon(0x4010, 3).at(339, 31).flags(0x3).callback(function_image),
    unit_label(35, nm_text),
    unit_label(84, rmt_text),
    unit_label(162, mhz_text),
    unit_label(123, kt_text),
    unit_label(198, min_text),
};

// clang-format off
constinit auto dme_mouse = mouse_list(whole_gauge("Bendix/King KR62A DME"),
    area({317, 66, 54, 36}, "Power Switch"), click({0, 0, 54, 36}, cursor::kHand, mouse_flags::kClicks, power_switch), end_area(),
    area({379, 66, 54, 36}, "Nav Selector Switch"), click({0, 0, 54, 36}, cursor::kHand, mouse_flags::kClicks, nav_selector), end_area(),
    area({291, 7, 129, 44}, "RMT Function Switch"), click({0, 0, 129, 44}, cursor::kHand, mouse_flags::kClicks, function_switch), end_area(),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::KING_KN62A_DME =
    gauge_header("KING_KN62A_DME", 313, dme_elements, dme_mouse, dme_callback);

}  // namespace panel
