// The avionics master switch RADIOMSTR and the NAV/GPS switch NAVGPS. Both show the host's state; the
// radios read the avionics master as token 740.
//
// Reads:  740 avionics master (RADIOMSTR), 848 NAV/GPS selection (NAVGPS).
// Writes: NavGpsLast.
// Sends:  0x102F5 avionics master toggle, 0x10347 NAV/GPS toggle (value 0).
// Mouse:  a click anywhere toggles. RADIOMSTR clicks at once; NAVGPS clicks when the host's state changes.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "gauges/avionics/radio_common.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace avionics;

constexpr uint32_t kAvionicsMasterEvent = 0x102F5;
constexpr uint32_t kNavGpsEvent = 0x10347;
constexpr uint32_t kNavGpsToken = 848;

int32_t PANEL_CALL toggle_avionics(Point*, uint32_t) {
    sound::play_once(sound::Sound::kClick1);
    send_event(kAvionicsMasterEvent);
    return 0;
}

void PANEL_CALL radio_master_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    if (token_on(kAvionicsToken))
        show_one_of(g, 2, 1);
    else
        show_one_of(g, 1, 2);
}

int32_t PANEL_CALL toggle_nav_gps(Point*, uint32_t) {
    send_event(kNavGpsEvent);
    return 0;
}

void PANEL_CALL nav_gps_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::NavGpsLast = read_token(kNavGpsToken).value;
    } else if (service == kPreUpdate) {
        const double v = read_token(kNavGpsToken).value;
        if (took_new_value(v, state::NavGpsLast)) sound::play_once(sound::Sound::kClick1);
        if (token_on(kNavGpsToken))
            show_one_of(g, 2, 1);
        else
            show_one_of(g, 1, 2);
    }
}

constinit Elements radio_master_elements{
    &gauges::RADIOMSTR,
    static_image(0x2890).flags(0x1),
    icon(0x2880).flags(0x3),
    icon(0x2870).flags(0x3),
};
constinit Elements nav_gps_elements{
    &gauges::NAVGPS,
    static_image(0x5500).flags(0x1),
    icon(0x5520).flags(0x3),
    icon(0x5510).flags(0x3),
};

// The host shows its own text under each help identifier.
// clang-format off
constinit auto radio_master_mouse = mouse_list(whole_gauge(0xAB0Fu),
                                               click({0, 0, 22, 26}, cursor::kHand, mouse_flags::kClicks, toggle_avionics),
                                               end_area());
constinit auto nav_gps_mouse = mouse_list(whole_gauge(0xAB4Du),
                                          click({0, 0, 77, 24}, cursor::kHand, mouse_flags::kClicks, toggle_nav_gps),
                                          end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader RADIOMSTR =
    gauge_header("RADIOMSTR", 35, radio_master_elements, radio_master_mouse, radio_master_callback);
constinit GaugeHeader NAVGPS = gauge_header("NAVGPS", 77, nav_gps_elements, nav_gps_mouse, nav_gps_callback);

}  // namespace gauges
}  // namespace panel
