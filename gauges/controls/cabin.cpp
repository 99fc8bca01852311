// Cabin items: the glove box (BOX) and ashtray (ASHTRAY) that open and close on a click, the cabin air and
// heat knobs (HEAT), the cabin door sound (DOOR), the alternate static source (ALTSTATIC) and the standby
// vacuum control with its warning lamp (STBYVACUUM).
//
// Reads:  tokens 868 cabin door (exactly 1.0 open); 397 alternate static (not 0 on); 778 standby vacuum
//         (not 0 on); 769 electrical power (exactly 1.0 powered); 353 (the lamp lights below 1.0).
// Writes: GloveBoxOpen, AshtrayOpen, CabinHeatOn, CabinAirOn, DoorLast.
// Sends:  nothing itself; the alternate static and standby vacuum areas make the host send 0x1030D and
//         0x102F2.
// Mouse:  glove box, ashtray, air and heat knobs: any click opens or closes, pulls or pushes; no sound and
//         no key event. Both the alternate static and the standby vacuum control carry the tooltip
//         "Alternate Static".
// The box, ashtray and knobs exist only in module state. The door plays its opening or closing sound when
// the host's door changes; pre-install arms it with the door as it is, so loading a panel plays nothing.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "framework/linkage.h"
#include "gauges/controls/controls_math.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace controls;
using sound::Sound;

constexpr uint32_t kAltStaticToggle = 0x1030D;
constexpr uint32_t kStbyVacuumToggle = 0x102F2;

using mouse_flags::kClicks;

// ---- glove box and ashtray ----

template <double* Open>
int32_t PANEL_CALL open_or_close(Point*, uint32_t) {
    *Open = opened_or_closed(*Open);
    return 0;
}

template <double* Open>
void PANEL_CALL lid_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_if(g, 1, *Open != 0.0);
}

constinit Elements box_elements{
    &gauges::BOX,
    static_image(0x1990).flags(0x1),
    icon(0x2000).flags(0x3),
};

constinit Elements ashtray_elements{
    &gauges::ASHTRAY,
    static_image(0x5930).flags(0x1),
    icon(0x5940).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto box_mouse = mouse_list(whole_gauge(),
                                      area({0, 0, 213, 128}, "Glove Box"),
                                      click({0, 0, 213, 128}, cursor::kHand, kClicks, open_or_close<&state::GloveBoxOpen>),
                                      end_area(),
                                      end_area());

constinit auto ashtray_mouse = mouse_list(whole_gauge(),
                                          area({0, 0, 201, 85}, "Ashtray"),
                                          click({0, 0, 201, 85}, cursor::kHand, kClicks, open_or_close<&state::AshtrayOpen>),
                                          end_area(),
                                          end_area());
// clang-format on

// ---- cabin air and heat ----

template <uint32_t* Pulled>
int32_t PANEL_CALL pull_or_push(Point*, uint32_t) {
    *Pulled = toggled_flag(*Pulled);
    return 0;
}

void PANEL_CALL heat_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    show_if(g, 1, state::CabinHeatOn != 0);
    show_if(g, 2, state::CabinHeatOn == 0);
    show_if(g, 3, state::CabinAirOn != 0);
    show_if(g, 4, state::CabinAirOn == 0);
}

constinit Elements heat_elements{
    &gauges::HEAT,
    static_image(0x2050).flags(0x1),
    icon(0x2040).at(87, 3).flags(0x3),
    icon(0x2030).at(87, 3).flags(0x3),
    icon(0x2020).at(2, 3).flags(0x3),
    icon(0x2010).at(2, 3).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto heat_mouse = mouse_list(whole_gauge(),
                                       area({0, 0, 50, 62}, "Air"),
                                       click({0, 0, 50, 62}, cursor::kHand, kClicks, pull_or_push<&state::CabinAirOn>),
                                       end_area(),
                                       area({83, 0, 50, 62}, "Heat"),
                                       click({0, 0, 50, 62}, cursor::kHand, kClicks, pull_or_push<&state::CabinHeatOn>),
                                       end_area(),
                                       end_area());
// clang-format on

// ---- cabin door ----

void PANEL_CALL door_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::DoorLast = lookup(state::DoorVar);
    } else if (service == kPreUpdate) {
        if (!took_new_value(lookup(state::DoorVar), state::DoorLast)) return;
        sound::play_once(token_is_one(state::DoorVar) ? Sound::kDoorOpen : Sound::kDoorClose);
    }
}

constinit PictureParts door = fixed_picture(&gauges::DOOR, 0x5730);

// ---- alternate static and standby vacuum ----

void PANEL_CALL altstatic_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreUpdate) show_if(g, 1, lookup(state::AltStaticVar) != 0.0);
}

void PANEL_CALL stbyvacuum_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    show_if(g, 1, lookup(state::StbyVacuumVar) != 0.0);
    services().lookup_var(&state::ControlsPowerVar);
    const bool powered = token_is_one(state::ControlsPowerVar);
    show_if(g, 2, powered && lookup(state::StbyVacuumLampVar) < 1.0);
}

constinit Elements altstatic_elements{
    &gauges::ALTSTATIC,
    static_image(0x5780).flags(0x1),
    icon(0x5770).flags(0x3),
};

constinit Elements stbyvacuum_elements{
    &gauges::STBYVACUUM,
    static_image(0x5790).flags(0x1),
    icon(0x5800).at(0, 28).flags(0x3),
    icon(0x5810).at(20, 1).flags(0x6),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto altstatic_mouse = mouse_list(whole_gauge(),
                                            area({0, 0, 41, 39}, "Alternate Static"),
                                            click_event({0, 0, 41, 39}, cursor::kHand, kClicks, kAltStaticToggle),
                                            end_area(),
                                            end_area());

constinit auto stbyvacuum_mouse = mouse_list(whole_gauge(),
                                             area({0, 0, 45, 76}, "Alternate Static"),
                                             click_event({0, 0, 45, 76}, cursor::kHand, kClicks, kStbyVacuumToggle),
                                             end_area(),
                                             end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader BOX = gauge_header("BOX", 266, box_elements, box_mouse, lid_update<&state::GloveBoxOpen>);
constinit GaugeHeader ASHTRAY =
    gauge_header("ASHTRAY", 201, ashtray_elements, ashtray_mouse, lid_update<&state::AshtrayOpen>);
constinit GaugeHeader HEAT = gauge_header("HEAT", 132, heat_elements, heat_mouse, heat_update);
constinit GaugeHeader DOOR = gauge_header("DOOR", 169, door.elements, door.mouse, door_callback);
constinit GaugeHeader ALTSTATIC = gauge_header("ALTSTATIC", 41, altstatic_elements, altstatic_mouse, altstatic_update);
constinit GaugeHeader STBYVACUUM =
    gauge_header("STBYVACUUM", 45, stbyvacuum_elements, stbyvacuum_mouse, stbyvacuum_update);

}  // namespace gauges
}  // namespace panel
