// Hour meters: the engine hour meter (run by the tachometers, shown on their drums) and the Hobbs meter
// with its gauge HOBBS. Both count changes of the host's clock second and keep their digits in the ini
// file "\Gauges\SL240.ini" of the host's folder.
//
// Reads:  token 5 clock seconds; token 135 engine speed (engine meter counts while above 0); token 769
//         electrical power (Hobbs meter counts while not 0.0). Ini sections "Enginemeter", "Hobbsmeter".
// Writes: EngHours1000..EngHours1, EngSeconds, EngDrumSeconds, EngLastSecond; the Hobbs digits,
//         HobbsSeconds, HobbsLastSecond, HobbsShown; the ini file at pre-kill.
// Sends:  nothing.
// Mouse:  HOBBS: any click shows or hides the digits.
#include "gauges/engine/hour_meters.h"

#include <cstdio>

#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_path.h"
#include "framework/host_values.h"
#include "framework/linkage.h"
#include "gauges/engine/meter_math.h"
#include "platform/platform.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine;

constexpr const char* kIniFile = "\\Gauges\\SL240.ini";

struct IniDigit {
    const char* key;
    const char* format;
    double* value;
};

// Keys in the order they are read and written.
constexpr IniDigit kEngineKeys[] = {
    {"hobbs1000", "%3.0f", &state::EngHours1000}, {"hobbs100", "%3.0f", &state::EngHours100},
    {"hobbs10", "%3.0f", &state::EngHours10},     {"hobbs1", "%3.0f", &state::EngHours1},
    {"hobbsdec", "%4.0f", &state::EngSeconds},    {"hobbs100s", "%4.0f", &state::EngDrumSeconds},
};
constexpr IniDigit kHobbsKeys[] = {
    {"thobbs1000", "%3.0f", &state::HobbsHours1000}, {"thobbs100", "%3.0f", &state::HobbsHours100},
    {"thobbs10", "%3.0f", &state::HobbsHours10},     {"thobbs1", "%3.0f", &state::HobbsHours1},
    {"thobbsdec", "%4.0f", &state::HobbsSeconds},
};

// A missing file or key leaves the digit as it is; anything else reads as atoi does.
template <std::size_t N>
void load(const char* section, const IniDigit (&keys)[N]) {
    for (const IniDigit& d : keys) {
        const PathBuffer path = host_folder_path(kIniFile);
        char text[256];
        if (platform::read_profile_string(section, d.key, "", text, sizeof text, path.data()) != 0)
            *d.value = ini_number(text);
    }
}

// Write failures (a read-only file, a missing folder) are ignored: the meter simply keeps its old values.
template <std::size_t N>
void save(const char* section, const IniDigit (&keys)[N]) {
    for (const IniDigit& d : keys) {
        const PathBuffer path = host_folder_path(kIniFile);
        char text[32];
        std::snprintf(text, sizeof text, d.format, *d.value);
        platform::write_profile_string(section, d.key, text, path.data());
    }
}

// True once per distinct clock second: the first caller in a new second counts, every later one (the
// other tachometer, the next frame) does not, and a jump of several seconds counts one.
bool new_second(ModuleVar& clock, int32_t& clock_second, int32_t& last_second) {
    const int32_t s = whole_second(clock.value);
    clock_second = s;
    if (s == last_second) return false;
    last_second = s;
    return true;
}

void count_engine() {
    services().lookup_var(&state::EngClockVar);
    services().lookup_var(&state::EngSpeedVar);
    if (!new_second(state::EngClockVar, state::EngClockSecond, state::EngLastSecond)) return;
    if (!(state::EngSpeedVar.value > 0)) return;
    state::EngDrumSeconds = count_drum_second(state::EngDrumSeconds);
    count_second({state::EngHours1000, state::EngHours100, state::EngHours10, state::EngHours1, state::EngSeconds});
}

void count_hobbs() {
    services().lookup_var(&state::HobbsClockVar);
    services().lookup_var(&state::HobbsPowerVar);
    if (!new_second(state::HobbsClockVar, state::HobbsClockSecond, state::HobbsLastSecond)) return;
    if (state::HobbsPowerVar.value == 0.0) return;
    count_second(
        {state::HobbsHours1000, state::HobbsHours100, state::HobbsHours10, state::HobbsHours1, state::HobbsSeconds});
}

// ---- HOBBS ----

double PANEL_CALL no_travel(MovingElement*) { return 0; }
double PANEL_CALL hobbs_tenths(MovingElement*) { return drum_travel(state::HobbsSeconds, 3600); }

template <double* Digit>
double PANEL_CALL hobbs_digit(IconElement*) {
    return digit_picture(*Digit);
}

int32_t PANEL_CALL hobbs_click(Point*, uint32_t) {
    state::HobbsShown = state::HobbsShown != 0.0 ? 0.0 : 1.0;
    return 0;
}

void PANEL_CALL hobbs_callback(GaugeHeader* g, int32_t service, uint32_t) {
    switch (service) {
        case kPreInstall:
            load("Hobbsmeter", kHobbsKeys);
            break;
        case kPreUpdate:
            for (uint32_t i = 1; i <= 6; ++i) {
                if (state::HobbsShown != 0.0) {
                    show_element(g, i);
                } else {
                    hide_element(g, i);
                }
            }
            count_hobbs();
            break;
        case kPreKill:
            save("Hobbsmeter", kHobbsKeys);
            break;
        default:
            break;
    }
}

constexpr auto hobbs_wheel(int32_t x, IconCallback digit) {
    return icon(0x4350, 10).at(x, 36).flags(0x3).callback(digit);
}

constinit Elements hobbs_elements{
    &gauges::HOBBS,
    static_image(0x4390).flags(0x1),
    icon(0x4370).flags(0x3),
    moving(0x4380).at(74, 36).flags(0x3).x_range(0, 0, 0, no_travel).y_range(0, 10, 0, hobbs_tenths),
    hobbs_wheel(59, hobbs_digit<&state::HobbsHours1>),
    hobbs_wheel(43, hobbs_digit<&state::HobbsHours10>),
    hobbs_wheel(27, hobbs_digit<&state::HobbsHours100>),
    hobbs_wheel(11, hobbs_digit<&state::HobbsHours1000>),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto hobbs_mouse = mouse_list(whole_gauge("Hobbsmeter"),
                                        click({0, 0, 128, 76}, cursor::kHand, mouse_flags::kClicks, hobbs_click),
                                        end_area());
// clang-format on

}  // namespace

void engine::run_engine_meter(int32_t service) {
    switch (service) {
        case kPreInstall:
            load("Enginemeter", kEngineKeys);
            break;
        case kPreUpdate:
            count_engine();
            break;
        case kPreKill:
            save("Enginemeter", kEngineKeys);
            break;
        default:
            break;
    }
}

constinit GaugeHeader gauges::HOBBS = gauge_header("HOBBS", 90, hobbs_elements, hobbs_mouse, hobbs_callback);

}  // namespace panel
