// The arithmetic of the cockpit controls, kept apart from the records so it can be checked on its own:
// lever values, the fuel selector's knob and rotary mappings, flap detents, trim wheel pictures and the
// gear lamps. The gauge files only feed tokens and module state in.
#pragma once

#include <cstdint>

namespace panel::controls {

// ---- engine levers ----

// The host's lever range, and how far one click moves a lever.
inline constexpr double kLeverMax = 16383.0;
inline constexpr double kLeverStep = 800.0;
// A drag sets the lever from the pointer: 224 lever units per pixel up from the area's bottom edge.
inline constexpr int32_t kLeverAreaHeight = 73;
inline constexpr double kLeverUnitsPerPixel = 224.0;

// Written as "keep it when above the bound" so a token that is not a number still ends at a bound.
constexpr double lever_down(double value) {
    const double v = value - kLeverStep;
    return v > 0.0 ? v : 0.0;
}
constexpr double lever_up(double value) {
    const double v = value + kLeverStep;
    return v < kLeverMax ? v : kLeverMax;
}
constexpr double lever_drag(int32_t y) {
    const double v = (kLeverAreaHeight - static_cast<double>(y)) * kLeverUnitsPerPixel;
    return v < 0.0 ? 0.0 : (v > kLeverMax ? kLeverMax : v);
}
// The event carries the lever value truncated to a 32-bit integer, whatever the host reported: a lever
// at 20000 clicked down sends 19200, one at -5000 clicked up sends -4200. Only a value no 32-bit integer
// holds (or not a number) has none: it gives the nearer end of the lever range (or 0), never an undefined
// conversion.
constexpr uint32_t lever_event_value(double lever) {
    if (!(lever == lever)) return 0;
    if (lever >= 2147483648.0) return static_cast<uint32_t>(kLeverMax);
    if (lever <= -2147483649.0) return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(lever));
}

// Slider positions (pixels down from the slider's origin) of the levers and the cowl flap handle.
constexpr double throttle_slider(double lever) { return 25.0 - lever / 655.0; }
constexpr double mixture_slider(double lever) { return 19.0 - lever / 862.0; }
constexpr double cowl_flap_slider(double position) { return 150.0 - 150.0 * position; }

// ---- fuel selector ----

// Host key events that set the selector (token 307): off, 1, 2 and 3.
inline constexpr uint32_t kSelectOff = 0x101A3;
inline constexpr uint32_t kSelect1 = 0x101A4;
inline constexpr uint32_t kSelect2 = 0x101A5;
inline constexpr uint32_t kSelect3 = 0x101A6;

// The three-position knob (FUELSELECT) stands for host selector values 2, 1 and 3, in that order.
constexpr int32_t knob_selector(double knob) {
    if (knob == 1.0) return 2;
    if (knob == 2.0) return 1;
    if (knob == 3.0) return 3;
    return -1;
}

constexpr uint32_t selector_event(int32_t selector) {
    switch (selector) {
        case 0:
            return kSelectOff;
        case 1:
            return kSelect1;
        case 2:
            return kSelect2;
        case 3:
            return kSelect3;
        default:
            return 0;
    }
}

// The knob position a host selector value stands for; the knob stays where it is for any other value.
// With the selector off the knob shows position 2.
constexpr double knob_from_selector(int32_t selector, double knob) {
    switch (selector) {
        case 0:
        case 1:
            return 2.0;
        case 2:
            return 1.0;
        case 3:
            return 3.0;
        default:
            return knob;
    }
}

constexpr double knob_left(double knob) { return knob > 1.0 ? knob - 1.0 : knob; }
constexpr double knob_right(double knob) { return knob < 3.0 ? knob + 1.0 : knob; }

// The event the knob sends on a frame where the host's selector does not match it, or 0. A selector at
// off is left alone: only the shutoff opens it again.
constexpr uint32_t knob_follow_event(double knob, int32_t selector) {
    const int32_t wanted = knob_selector(knob);
    if (wanted < 0 || selector == 0 || selector == wanted) return 0;
    return selector_event(wanted);
}

// The shutoff closes an open selector, and opens a closed one at the knob's position.
constexpr uint32_t shutoff_event(int32_t selector, double knob) {
    if (selector != 0) return kSelectOff;
    const int32_t wanted = knob_selector(knob);
    return wanted < 0 ? 0 : selector_event(wanted);
}

// The four-position rotary (FUELSELECTRG): a right click turns 0 -> 2 -> 1 -> 3 -> 0, a left click back.
constexpr uint32_t rotary_right(int32_t selector) {
    switch (selector) {
        case 0:
            return kSelect2;
        case 2:
            return kSelect1;
        case 1:
            return kSelect3;
        default:
            return kSelectOff;
    }
}
constexpr uint32_t rotary_left(int32_t selector) {
    switch (selector) {
        case 0:
            return kSelect3;
        case 3:
            return kSelect1;
        case 1:
            return kSelect2;
        default:
            return kSelectOff;
    }
}
constexpr double rotary_image(int32_t selector) {
    switch (selector) {
        case 0:
            return 2.0;
        case 1:
            return 0.0;
        case 2:
            return 1.0;
        default:
            return 3.0;
    }
}

// ---- flaps ----

// FLAPS icon picture for the flap handle: one per detent, 4 between detents. Each window is open at both
// ends.
constexpr double flap_image(double handle) {
    if (handle == 0.0) return 0.0;
    if (handle > 4000.0 && handle < 4500.0) return 1.0;
    if (handle > 8100.0 && handle < 8500.0) return 2.0;
    if (handle > 12000.0 && handle < 13000.0) return 3.0;
    return 4.0;
}

// The FLAP2 element (2 to 5) that shows the handle; element 2 stands for every position off a detent.
constexpr uint32_t flap2_element(double handle) {
    if (handle == 0.0) return 5;
    if (handle > 5400.0 && handle < 5500.0) return 4;
    if (handle > 10900.0 && handle < 11000.0) return 3;
    return 2;
}

constexpr double flap_slider(double position) { return position / 240.0; }

// ---- trim wheels ----

// The wheels turn through four pictures, 0-3, both ways round.
constexpr double wheel_frame_up(double frame) { return frame + 1.0 > 3.0 ? 0.0 : frame + 1.0; }
constexpr double wheel_frame_down(double frame) { return frame - 1.0 < 0.0 ? 3.0 : frame - 1.0; }

struct TrimWheel {
    double frame;
    double last;  // the trim position the wheel last turned for
};

// One step of a trim wheel that sees the trim at `trim`. The elevator wheel counts up as the trim grows;
// the rudder wheel (`reversed`) counts down.
constexpr TrimWheel trim_wheel_step(TrimWheel wheel, double trim, bool reversed) {
    if (trim > wheel.last) return {reversed ? wheel_frame_down(wheel.frame) : wheel_frame_up(wheel.frame), trim};
    if (trim < wheel.last) return {reversed ? wheel_frame_up(wheel.frame) : wheel_frame_down(wheel.frame), trim};
    return wheel;
}

// ---- gear lamps ----

inline constexpr double kGearDown = 16383.0;

struct GearLamps {
    bool green;
    bool red;
};

// Red while up, green while down, neither in transit; a lamp test lights its lamp whatever the gear does,
// and without power nothing lights.
constexpr GearLamps gear_lamps(double gear, double green_test, double red_test, double power) {
    GearLamps lamps{gear == kGearDown, gear == 0.0};
    if (green_test == 1.0) lamps.green = true;
    if (red_test == 1.0) lamps.red = true;
    if (power == 0.0) lamps = {false, false};
    return lamps;
}

// ---- switches held in module state ----

// Lamp tests, the glove box and the ashtray hold exactly 0.0 or 1.0.
constexpr double toggled(double on) { return on == 1.0 ? 0.0 : 1.0; }
constexpr double opened_or_closed(double open) { return open != 0.0 ? 0.0 : 1.0; }
constexpr uint32_t toggled_flag(uint32_t on) { return on != 0 ? 0 : 1; }

}  // namespace panel::controls
