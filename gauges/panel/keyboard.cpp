// Custom keyboard commands KEYBOARD: keys the user binds in the ini file move the altimeter bugs, switch
// the radios, ADF, DME and panel lights, step the transponder selector and put the instrument covers on
// and off. Every command needs Ctrl and Shift held with its key. The gauge shows a transparent picture
// and has no click area; it only has to sit on a window the host updates.
//
// Reads:  the ini file's "Custom Keys" section (code 2); the keyboard (code 6); tokens 16 host ADF
//         frequency (integer, packed), 5 clock seconds, through the shared radio logic.
// Writes: UseCustomKeys, CustomKeyTable, CustomKeyLatches; AltYellowBug, AltGreenBug, AltOrangeBug,
//         AltCover, AsiCover, VsiCover, TurnCover, DgCover, Vor1Cover, Vor2Cover, AdfIndCover,
//         NavCom1Power, NavCom2Power, the saved radio and ADF frequencies, AdfPower, DmePower,
//         DmeNavSelect, XpndrMode, XpndrTestEnd, PanelLightsOn.
// Sends:  0x100AB / 0x100AC com 1 / nav 1 set, 0x1038A / 0x100AD com 2 / nav 2 set, 0x100B2 ADF set, when
//         the power commands put back a parked frequency or park the host ADF.
// Mouse:  none.
//
// Repeat commands act in every frame their key is down. Toggle commands act once per key press: a latch
// is set when the command fires and cleared on the first polled frame its key is up. The tables are
// module state, so a second KEYBOARD placement polls the same bindings and latches.
#include <array>

#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "framework/host_path.h"
#include "gauges/avionics/radio_common.h"
#include "gauges/panel/custom_keys.h"
#include "platform/platform.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace custom_keys;

constexpr const char* kIniFile = "\\Gauges\\SL240.ini";
constexpr const char* kSection = "Custom Keys";
constexpr const char* kSwitchKey = "use custom keys";
constexpr uint32_t kValueSize = 256;

constexpr int kCtrl = 0x11;
constexpr int kShift = 0x10;

bool key_down(int32_t binding) {
    if (!names_a_key(binding)) return false;
    return (static_cast<uint16_t>(platform::async_key_state(binding)) & 0x8000) != 0;
}

// ---- actions ----

void flip_cover(double& cover) { cover = cover == 1.0 ? 0.0 : 1.0; }

// Switches a nav/com set and puts back whatever its radio had parked on the dead frequency. When it goes
// off nothing is parked yet: the radio's own gauge parks the host radios on its next frame.
void radio_power(const avionics::NavComRadio& radio) {
    sound::play_once(sound::Sound::kClick5);
    *radio.power = avionics::power_keyboard_toggle(*radio.power);
    avionics::restore_host_radios(radio);
}

void adf_power() {
    sound::play_once(sound::Sound::kClick5);
    avionics::adf_power_switch();
}

// ---- the commands, in the order they are polled ----

enum class Kind { kRepeat, kToggle };

struct Command {
    const char* ini_key;
    Kind kind;
    void (*act)();
};

// clang-format off
constexpr Command kCommands[] = {
    {"yellow bug dec",      Kind::kRepeat, [] { state::AltYellowBug = bug_step_down(state::AltYellowBug); }},
    {"yellow bug inc",      Kind::kRepeat, [] { state::AltYellowBug = bug_step_up(state::AltYellowBug); }},
    {"green bug dec",       Kind::kRepeat, [] { state::AltGreenBug = bug_step_down(state::AltGreenBug); }},
    {"green bug inc",       Kind::kRepeat, [] { state::AltGreenBug = bug_step_up(state::AltGreenBug); }},
    {"orange bug dec",      Kind::kRepeat, [] { state::AltOrangeBug = bug_step_down(state::AltOrangeBug); }},
    {"orange bug inc",      Kind::kRepeat, [] { state::AltOrangeBug = bug_step_up(state::AltOrangeBug); }},
    {"toggle panel lights", Kind::kToggle, [] {
         sound::play_once(sound::Sound::kClick1);
         state::PanelLightsOn = state::PanelLightsOn == 1 ? 0 : 1;
     }},
    {"toggle radio1",       Kind::kToggle, [] {
radio_power(avionics::kNavCom1); }},
    {"toggle radio2",       Kind::kToggle, [] {
radio_power(avionics::kNavCom2); }},
    {"toggle ADF",          Kind::kToggle, adf_power},
    {"toggle DME",          Kind::kToggle, [] {
         sound::play_once(sound::Sound::kClick5);
         state::DmePower = state::DmePower == 0 ? 1 : 0;
     }},
    {"select DME1/2",       Kind::kToggle, [] {
         sound::play_once(sound::Sound::kClick5);
         state::DmeNavSelect = state::DmeNavSelect == 1 ? 2 : 1;
     }},
    {"xpndr dec",           Kind::kToggle, avionics::xpndr_selector_down},
    {"xpndr inc",           Kind::kToggle, avionics::xpndr_selector_up},
    {"vor1 cover",          Kind::kToggle, [] { flip_cover(state::Vor1Cover); }},
    {"vor2 cover",          Kind::kToggle, [] { flip_cover(state::Vor2Cover); }},
    {"vsi cover",           Kind::kToggle, [] { flip_cover(state::VsiCover); }},
    {"alt cover",           Kind::kToggle, [] { flip_cover(state::AltCover); }},
    {"hsi cover",           Kind::kToggle, [] { flip_cover(state::DgCover); }},
    {"asi cover",           Kind::kToggle, [] { flip_cover(state::AsiCover); }},
    {"tc cover",            Kind::kToggle, [] { flip_cover(state::TurnCover); }},
    {"adf cover",           Kind::kToggle, [] { flip_cover(state::AdfIndCover); }},
};
// clang-format on
static_assert(std::size(kCommands) == state::kCustomKeyCount);

constexpr std::size_t kRepeatCount = state::kCustomKeyCount - state::kCustomToggleCount;

// The order the ini file is read in (indices into kCommands).
constexpr std::array<std::size_t, state::kCustomKeyCount> kReadOrder = {0,  1,  2,  3,  4,  5,  7,  8,  9, 10, 11,
                                                                        12, 13, 14, 16, 17, 18, 19, 20, 6, 15, 21};

constexpr bool toggles_follow_repeats() {
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        if ((kCommands[i].kind == Kind::kRepeat) != (i < kRepeatCount)) return false;
    return true;
}
static_assert(toggles_follow_repeats(), "the latch of toggle i is CustomKeyLatches[i - kRepeatCount]");

uint32_t read_value(const char* key, char (&value)[kValueSize]) {
    const PathBuffer path = host_folder_path(kIniFile);
    return platform::read_profile_string(kSection, key, "", value, kValueSize, path.data());
}

// Code 2: the bindings. Without a "use custom keys" value the table keeps what it held.
void read_bindings() {
    char value[kValueSize] = {};
    const uint32_t length = read_value(kSwitchKey, value);
    state::UseCustomKeys = parse_binding(value);
    if (length == 0) return;
    for (std::size_t command : kReadOrder) {
        read_value(kCommands[command].ini_key, value);
        state::CustomKeyTable[command] = parse_binding(value);
    }
}

// Code 6: poll the keyboard and act.
void poll() {
    if (state::UseCustomKeys != 1) return;
    if (!key_down(kCtrl)) return;
    if (!key_down(kShift)) return;
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
        const int32_t binding = state::CustomKeyTable[i];
        if (binding == 0) continue;
        if (kCommands[i].kind == Kind::kRepeat) {
            if (key_down(binding)) kCommands[i].act();
            continue;
        }
        int32_t& latch = state::CustomKeyLatches[i - kRepeatCount];
        if (key_down(binding) && latch == 0) {
            latch = 1;
            kCommands[i].act();
        }
        if (!key_down(binding)) latch = 0;
    }
}

void PANEL_CALL keyboard_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) read_bindings();
    if (service == kPreUpdate) poll();
}

constinit PictureParts keyboard_parts = fixed_picture(&gauges::KEYBOARD, 0x1680);

}  // namespace

constinit GaugeHeader gauges::KEYBOARD =
    gauge_header("KEYBOARD", 100, keyboard_parts.elements, keyboard_parts.mouse, keyboard_callback);

}  // namespace panel
