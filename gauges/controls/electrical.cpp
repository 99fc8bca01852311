// Electrical and lighting switches: the split battery/alternator master MSTR, the panel lights switch PNLTS,
// and the two rows of rocker switches LIGHTS and LIGHTS2.
//
// Reads:  364 battery master, 363 alternator master, 891 electric fuel pump (MSTR); 10 panel lights,
//         13 pitot heat, 619 navigation, 11 strobe, 368 beacon, 369 taxi, 14 landing lights, 740 avionics
//         master (the rows). PanelLightsOn.
// Writes: PanelLightsOn (PNLTS and the avionics light switch), BatteryLast, AlternatorLast, SwitchLast.
// Sends:  0x102C2 alternator, 0x102C1 battery, 0x10346 both (MSTR halves, value 0); the rows' switches
//         send the host's light, pitot heat and avionics master events directly.
// Mouse:  each switch toggles on any click. The master halves keep the pair interlocked: the alternator
//         cannot be on without the battery, and the battery goes off together with the alternator.
// The master clicks and spins the gyros up or down when the battery changes, and clicks when the
// alternator changes; the rows click once for every changed switch, whoever changed it.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "framework/linkage.h"
#include "gauges/avionics/radio_common.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

using avionics::read_token;
using avionics::send_event;
using avionics::token_on;

constexpr uint32_t kBatteryToken = 364;
constexpr uint32_t kAlternatorToken = 363;
constexpr uint32_t kFuelPumpToken = 891;
constexpr uint32_t kBatteryEvent = 0x102C1;
constexpr uint32_t kAlternatorEvent = 0x102C2;
constexpr uint32_t kBothMastersEvent = 0x10346;
constexpr int32_t kFadedOut = -4000;  // the other gyro sound keeps running 40 dB down

// ---- split master ----

int32_t PANEL_CALL alternator_half(Point*, uint32_t) {
    const bool battery = token_on(kBatteryToken);
    send_event(battery ? kAlternatorEvent : kBothMastersEvent);
    return 0;
}

int32_t PANEL_CALL battery_half(Point*, uint32_t) {
    const bool battery = token_on(kBatteryToken);
    const bool alternator = token_on(kAlternatorToken);
    send_event(battery && alternator ? kBothMastersEvent : kBatteryEvent);
    return 0;
}

double PANEL_CALL master_image(IconElement*) {
    if (read_token(kAlternatorToken).value != 0.0) return 1;
    if (read_token(kBatteryToken).value != 0.0) return 0;
    return 2;
}

void spin_gyros(bool up) {
    using sound::Sound;
    const Sound starting = up ? Sound::kGyroUp : Sound::kGyroDown;
    sound::set_volume(starting, 0);
    sound::set_volume(up ? Sound::kGyroDown : Sound::kGyroUp, kFadedOut);
    sound::set_position(starting, 0);
    sound::play_once(starting);
    if (up && read_token(kFuelPumpToken).value == 1.0) {
        sound::set_volume(Sound::kFuelPump, 0);
        sound::set_position(Sound::kFuelPump, 0);
        sound::play_once(Sound::kFuelPump);
    }
}

void PANEL_CALL master_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::BatteryLast = read_token(kBatteryToken).value;
        state::AlternatorLast = read_token(kAlternatorToken).value;
    } else if (service == kPreUpdate) {
        const double battery = read_token(kBatteryToken).value;
        const double alternator = read_token(kAlternatorToken).value;
        if (took_new_value(battery, state::BatteryLast)) {
            sound::play_once(sound::Sound::kClick1);
            spin_gyros(battery == 1.0);
        }
        if (took_new_value(alternator, state::AlternatorLast)) {
            sound::play_once(sound::Sound::kClick1);
        }
    }
}

constinit Elements master_elements{
    &gauges::MSTR,
    static_image(0x1080).flags(0x1),
    icon(0x1090, 3).flags(0x3).callback(master_image),
};

// clang-format off
constinit auto master_mouse = mouse_list(whole_gauge(),
    area({0, 0, 17, 57}, "Alternator Master Switch"), click({0, 0, 17, 57}, cursor::kHand, mouse_flags::kClicks, alternator_half), end_area(),
    area({19, 0, 17, 57}, "Battery Master Switch"), click({0, 0, 17, 57}, cursor::kHand, mouse_flags::kClicks, battery_half), end_area(),
    end_area());
// clang-format on

// ---- panel lights ----

template <sound::Sound Click>
int32_t PANEL_CALL toggle_panel_lights(Point*, uint32_t) {
    sound::play_once(Click);
    state::PanelLightsOn = state::PanelLightsOn == 0 ? 1 : 0;
    return 0;
}

double PANEL_CALL panel_lights_image(IconElement*) { return state::PanelLightsOn == 1 ? 1 : 0; }

constinit Elements panel_lights_elements{
    &gauges::PNLTS,
    static_image(0x1110).flags(0x1),
    icon(0x1100, 2).flags(0x3).token(10).callback(panel_lights_image),
};

// clang-format off
constinit auto panel_lights_mouse = mouse_list(whole_gauge(),
    area({0, 0, 43, 41}, "Panel Lights Switch"), click({0, 0, 43, 41}, cursor::kHand, mouse_flags::kClicks, toggle_panel_lights<sound::Sound::kClick5>), end_area(),
    end_area());
// clang-format on

// ---- light rows ----

// The watched tokens in SwitchLast order; 740 is watched by LIGHTS only.
constexpr uint32_t kWatched[] = {10, 13, 619, 11, 368, 369, 14, 740};
constexpr std::size_t kAvionicsSlot = 7;

void remember_switches(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) state::SwitchLast[i] = read_token(kWatched[i]).value;
}

// One click per changed switch; both rows share the last-seen values, so a change clicks once.
void click_changed_switch(std::size_t slot) {
    if (!took_new_value(read_token(kWatched[slot]).value, state::SwitchLast[slot])) return;
    sound::play_once(sound::Sound::kClick2);
}

template <bool WithAvionics>
void PANEL_CALL row_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        remember_switches(WithAvionics ? 8 : 7);
    } else if (service == kPreUpdate) {
        if (WithAvionics) click_changed_switch(kAvionicsSlot);
        for (std::size_t i = 0; i < kAvionicsSlot; ++i) click_changed_switch(i);
    }
}

double PANEL_CALL switch_up(IconElement* e) { return e->source.value != 0.0 ? 1 : 0; }
// The second row's strip has its images the other way round.
double PANEL_CALL switch_down(IconElement* e) { return e->source.value != 0.0 ? 0 : 1; }

constexpr auto rocker(uint32_t bitmap, int32_t x, int32_t y, uint32_t token) {
    return icon(bitmap, 2).at(x, y).flags(0x2).token(token).callback(switch_up);
}
constexpr auto rocker2(uint32_t bitmap, int32_t x, uint32_t token) {
    return icon(bitmap, 2).at(x, 7).flags(0x2).token(token).callback(switch_down);
}

constinit Elements lights_elements{
    &gauges::LIGHTS,
    static_image(0x4990).flags(0x1),
    rocker(0x5040, 226, 9, 369),
    rocker(0x5040, 242, 9, 14),
    rocker(0x5040, 201, 10, 11),
    rocker(0x5040, 178, 10, 368),
    rocker(0x5040, 154, 10, 619),
    rocker(0x5040, 129, 10, 13),
    rocker(0x5020, 99, 8, 740),
    icon(0x5000, 2).at(47, 0).flags(0x2).callback(panel_lights_image),
    rocker(0x5000, 0, 0, 10),
};

constinit Elements lights2_elements{
    &gauges::LIGHTS2,         static_image(0x1120).flags(0x1), rocker2(0x1130, 5, 10),    rocker2(0x1140, 30, 13),
    rocker2(0x1130, 57, 619), rocker2(0x1140, 82, 11),         rocker2(0x1130, 107, 368), rocker2(0x1130, 151, 14),
};

constexpr auto host_switch(Box b, const char* tooltip, uint32_t event) {
    return group(area(b, tooltip), click_event({0, 0, b.width, b.height}, cursor::kHand, mouse_flags::kClicks, event),
                 end_area());
}

// clang-format off
constinit auto lights_mouse = mouse_list(whole_gauge(),
    area({47, 0, 44, 44}, "Avionics Light Switch"), click({0, 0, 44, 44}, cursor::kHand, mouse_flags::kClicks, toggle_panel_lights<sound::Sound::kClick2>), end_area(),
    host_switch({0, 0, 44, 44}, "Dome Light Switch", 0x100D6),
    host_switch({95, 0, 24, 44}, "Avionics Master", 0x102F5),
    host_switch({125, 0, 20, 44}, "Pitot Heat Switch", 0x10142),
    host_switch({149, 0, 20, 44}, "Navigation Lights Switch", 0x1034B),
    host_switch({173, 0, 20, 44}, "Beacon Lights Switch", 0x102BF),
    host_switch({197, 0, 20, 44}, "Strobe Lights Switch", 0x10018),
    host_switch({220, 0, 20, 44}, "Taxi Lights Switch", 0x102C0),
    host_switch({242, 0, 20, 44}, "Landing Lights Switch", 0x100D7),
    end_area());

constinit auto lights2_mouse = mouse_list(whole_gauge(),
    host_switch({0, 0, 21, 46}, "Dome Light Switch", 0x100D6),
    host_switch({26, 0, 21, 46}, "Pitot Heat Switch", 0x10142),
    host_switch({52, 0, 21, 46}, "Navigation Lights Switch", 0x1034B),
    host_switch({77, 0, 21, 46}, "Strobe Lights Switch", 0x10018),
    host_switch({102, 0, 21, 46}, "Beacon Lights Switch", 0x102BF),
    host_switch({149, 0, 21, 46}, "Landing Lights Switch", 0x100D7),
    end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader MSTR = gauge_header("MSTR", 34, master_elements, master_mouse, master_callback);
constinit GaugeHeader PNLTS = gauge_header("PNLTS", 43, panel_lights_elements, panel_lights_mouse, ignore_service);
constinit GaugeHeader LIGHTS = gauge_header("LIGHTS", 263, lights_elements, lights_mouse, row_callback<true>);
constinit GaugeHeader LIGHTS2 = gauge_header("LIGHTS2", 170, lights2_elements, lights2_mouse, row_callback<false>);

}  // namespace gauges
}  // namespace panel
