// Flight controls: the parking brake (PARKBRAKE), the flap lever in two styles (FLAPS, FLAP2), the elevator
// trim wheel (TRIM, and TRIMVC without the wheel picture), the rudder trim wheel (RUD_TRIM), the gear
// position lamps with their tests (GEARLAMP) and the gear lever (GEARLEVER).
//
// Reads:  tokens 323 parking brake (0 released); 328 flap handle; 329 flap position; 783 elevator trim;
//         787 rudder trim; 103 autopilot master and 108 (both exactly 1.0: the elevator wheel stands
//         still); 334 gear position (0 up, 16383 down); 331 gear lever; 769 electrical power.
// Writes: ParkBrakeLast, FlapHandle, TrimWheelFrame, TrimLast, RudderTrimWheelFrame, RudderTrimLast,
//         GearGreenTest, GearRedTest.
// Sends:  0x100D8 parking brake; 0x100DE / 0x100DF flaps up / down a notch; 0x10047 / 0x1004F elevator
//         trim down / up; 0x102E6 / 0x102E7 rudder trim left / right; all with value 0.
// Mouse:  brake handle: either click. Flap levers, trim wheels: left click one way, right click and the
//         companion the other. Lamp tests: any click switches the test on or off. Gear lever: the host
//         sends 0x10022.
// The brake plays its sound when the brake changes (the file named BRAKE ON when it is released, BRAKE OFF
// when it is set); the wheels turn a picture per change of trim. Pre-install arms both with the host's
// current values, so loading a panel plays and turns nothing.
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

constexpr uint32_t kParkBrake = 0x100D8;
constexpr uint32_t kFlapsUp = 0x100DE;
constexpr uint32_t kFlapsDown = 0x100DF;
constexpr uint32_t kElevatorTrimDown = 0x10047;
constexpr uint32_t kElevatorTrimUp = 0x1004F;
constexpr uint32_t kRudderTrimLeft = 0x102E6;
constexpr uint32_t kRudderTrimRight = 0x102E7;
constexpr uint32_t kGearToggle = 0x10022;

// Left click sends `Left`, right click `Right`; anything else does nothing.
template <uint32_t Left, uint32_t Right>
int32_t PANEL_CALL two_way(Point*, uint32_t flags) {
    if (flags == kLeftClick) services().trigger_key_event(Left, 0);
    if (flags == kRightClick) services().trigger_key_event(Right, 0);
    return 0;
}

// A companion area: sends its event whatever it is given.
template <uint32_t Event>
int32_t PANEL_CALL send_event(Point*, uint32_t) {
    services().trigger_key_event(Event, 0);
    return 0;
}

using mouse_flags::kClicks;
using mouse_flags::kDragLever;
using mouse_flags::kKnob;
using mouse_flags::kWheel;

// ---- parking brake ----

void PANEL_CALL parkbrake_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::ParkBrakeLast = lookup(state::ParkBrakeVar);
    } else if (service == kPreUpdate) {
        const double brake = lookup(state::ParkBrakeVar);
        if (!took_new_value(brake, state::ParkBrakeLast)) return;
        sound::play_once(brake == 0.0 ? Sound::kBrakeOn : Sound::kBrakeOff);
    }
}

double PANEL_CALL brake_picture(IconElement* e) { return held_picture(e, e->source.value); }

constinit Elements parkbrake_elements{
    &gauges::PARKBRAKE,
    static_image(0x1050).flags(0x1),
    icon(0x1050, 2).flags(0x3).token(323).callback(brake_picture),
};

constinit auto parkbrake_mouse =
    mouse_list(whole_gauge(), area({0, 0, 117, 11}, "Parking Brake"),
               click({0, 0, 117, 11}, cursor::kHand, kClicks, two_way<kParkBrake, kParkBrake>), end_area(), end_area());

// ---- flaps ----

double PANEL_CALL flaps_picture(IconElement* e) { return flap_image(e->source.value); }
double PANEL_CALL flap_position(SliderElement* e) { return flap_slider(e->y.value); }

void PANEL_CALL flap2_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    state::FlapHandle = lookup(state::FlapHandleVar);
    const uint32_t shown = flap2_element(state::FlapHandle);
    for (uint32_t i = 2; i <= 5; ++i) show_if(g, i, i == shown);
}

constinit Elements flaps_elements{
    &gauges::FLAPS,
    static_image(0x1250).flags(0x1),
    icon(0x1240, 5).flags(0x3).token(328).callback(flaps_picture),
};

constinit Elements flap2_elements{
    &gauges::FLAP2,
    static_image(0x1660).flags(0x1),
    slider(0x1670).at(4, 0).flags(0x3).y_axis(329, 1.0, flap_position),
    icon(0x1650).at(18, 69).flags(0x3),
    icon(0x1640).at(13, 45).flags(0x3),
    icon(0x1630).flags(0x3),
    icon(0x1620).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto flap_lever_mouse(Box box, const char* tooltip) {
    return mouse_list(whole_gauge(),
                      area(box, tooltip),
                      click({0, 0, box.width, box.height}, cursor::kKnob, kClicks, two_way<kFlapsUp, kFlapsDown>),
                      companion(kDragLever, send_event<kFlapsDown>),
                      end_area(),
                      end_area());
}
// clang-format on

constinit auto flaps_mouse = flap_lever_mouse({34, 0, 51, 120}, "Flaps");
constinit auto flap2_mouse = flap_lever_mouse({0, 0, 46, 117}, "FLAPS2");

// ---- trim wheels ----

void PANEL_CALL trim_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::TrimLast = lookup(state::ElevatorTrimVar);
    } else if (service == kPreUpdate) {
        services().lookup_var(&state::TrimApMasterVar);
        services().lookup_var(&state::TrimApHoldVar);
        if (token_is_one(state::TrimApMasterVar) && token_is_one(state::TrimApHoldVar)) return;
        const TrimWheel wheel =
            trim_wheel_step({state::TrimWheelFrame, state::TrimLast}, lookup(state::ElevatorTrimVar), false);
        state::TrimWheelFrame = wheel.frame;
        state::TrimLast = wheel.last;
    }
}

void PANEL_CALL rud_trim_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::RudderTrimLast = lookup(state::RudderTrimVar);
    } else if (service == kPreUpdate) {
        const TrimWheel wheel =
            trim_wheel_step({state::RudderTrimWheelFrame, state::RudderTrimLast}, lookup(state::RudderTrimVar), true);
        state::RudderTrimWheelFrame = wheel.frame;
        state::RudderTrimLast = wheel.last;
    }
}

template <double* Frame>
double PANEL_CALL wheel_picture(IconElement*) {
    return *Frame;
}

constexpr auto elevator_trim_slider() { return slider(0x1590).at(3, 56).flags(0x3).y_axis(783, 90.0); }

constinit Elements trim_elements{
    &gauges::TRIM,
    static_image(0x1580).flags(0x1),
    elevator_trim_slider(),
    icon(0x1600, 4).at(20, 3).flags(0x3).callback(wheel_picture<&state::TrimWheelFrame>),
};

constinit Elements trimvc_elements{
    &gauges::TRIMVC,
    static_image(0x1580).flags(0x1),
    elevator_trim_slider(),
};

constinit Elements rud_trim_elements{
    &gauges::RUD_TRIM,
    static_image(0x5730).flags(0x1),
    slider(0x5740).at(81, 8).flags(0x3).x_axis(787, 160.0),
    icon(0x5750, 4).flags(0x3).callback(wheel_picture<&state::RudderTrimWheelFrame>),
};

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto elevator_trim_mouse() {
    return mouse_list(whole_gauge(),
                      area({0, 0, 37, 103}, "Elevator Trim Wheel"),
                      click({0, 0, 37, 103}, cursor::kKnob, kWheel, two_way<kElevatorTrimDown, kElevatorTrimUp>),
                      companion(kWheel, send_event<kElevatorTrimUp>),
                      end_area(),
                      end_area());
}

constinit auto rud_trim_mouse = mouse_list(
    whole_gauge(),
    area({0, 0, 169, 62}, "Rudder Trim Wheel"),
    click({0, 0, 169, 62}, cursor::kKnob, kKnob, two_way<kRudderTrimLeft, kRudderTrimRight>),
    companion(kKnob, send_event<kRudderTrimRight>),
    end_area(),
    end_area());
// clang-format on

constinit auto trim_mouse = elevator_trim_mouse();
constinit auto trimvc_mouse = elevator_trim_mouse();

// ---- landing gear ----

template <double* Test>
int32_t PANEL_CALL lamp_test(Point*, uint32_t) {
    *Test = toggled(*Test);
    return 0;
}

void PANEL_CALL gearlamp_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    const double gear = lookup(state::GearPositionVar);
    const double power = lookup(state::ControlsPowerVar);
    const GearLamps lamps = gear_lamps(gear, state::GearGreenTest, state::GearRedTest, power);
    show_if(g, 1, lamps.green);
    show_if(g, 2, lamps.red);
}

void PANEL_CALL gearlever_update(GaugeHeader* g, int32_t service, uint32_t) {
    if (service != kPreUpdate) return;
    if (lookup(state::GearLeverVar) == 0.0) {
        show_one_of(g, 2, 1);
    } else {
        show_one_of(g, 1, 2);
    }
}

constinit Elements gearlamp_elements{
    &gauges::GEARLAMP,
    static_image(0x5950).flags(0x1),
    icon(0x5960).at(7, 54).flags(0x7),
    icon(0x5970).at(7, 24).flags(0x7),
};

constinit Elements gearlever_elements{
    &gauges::GEARLEVER,
    static_image(0x6100).flags(0x1),
    icon(0x6110).at(25, 2).flags(0x3),
    icon(0x6120).at(25, 2).flags(0x3),
};

// One mouse record per line, as the area table reads.
// clang-format off
constinit auto gearlamp_mouse = mouse_list(
    whole_gauge("Gear Position Indicator"),
    area({4, 49, 23, 23}, "Test Green Light"),
    click({0, 0, 23, 23}, cursor::kHand, kClicks, lamp_test<&state::GearGreenTest>),
    end_area(),
    area({4, 20, 23, 23}, "Test Red Light"),
    click({0, 0, 23, 23}, cursor::kHand, kClicks, lamp_test<&state::GearRedTest>),
    end_area(),
    end_area());

constinit auto gearlever_mouse = mouse_list(
    whole_gauge("Gear Lever"),
    click_event({15, 0, 40, 98}, cursor::kHand, kClicks, kGearToggle),
    end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader PARKBRAKE =
    gauge_header("PARKBRAKE", 117, parkbrake_elements, parkbrake_mouse, parkbrake_callback);
constinit GaugeHeader FLAPS = gauge_header("FLAPS", 85, flaps_elements, flaps_mouse, ignore_service);
constinit GaugeHeader FLAP2 = gauge_header("FLAP2", 46, flap2_elements, flap2_mouse, flap2_update);
constinit GaugeHeader TRIM = gauge_header("TRIM", 37, trim_elements, trim_mouse, trim_callback);
constinit GaugeHeader TRIMVC = gauge_header("TRIMVC", 37, trimvc_elements, trimvc_mouse, ignore_service);
constinit GaugeHeader RUD_TRIM = gauge_header("RUD_TRIM", 169, rud_trim_elements, rud_trim_mouse, rud_trim_callback);
constinit GaugeHeader GEARLAMP = gauge_header("GEARLAMP", 37, gearlamp_elements, gearlamp_mouse, gearlamp_update);
constinit GaugeHeader GEARLEVER = gauge_header("GEARLEVER", 55, gearlever_elements, gearlever_mouse, gearlever_update);

}  // namespace gauges
}  // namespace panel
