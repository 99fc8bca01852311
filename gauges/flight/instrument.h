// Pieces the flight instruments share: covers, dial clicks that switch a readout or the cover, adjust knobs
// that step a host setting and turn an eight-picture knob, and degree readouts. Each is a template over the
// module state it works on, so the 2D and virtual-cockpit copies of an instrument use the very same routine.
#pragma once

#include <initializer_list>

#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/linkage.h"
#include "framework/text.h"
#include "gauges/flight/flight_math.h"

namespace panel::flight {

inline constexpr TextStyle kYellowReadout{0x00FFFF, 0x000000, 0x00FFFF, "ARIAL", 700, 5};

// While covered the cover picture shows and the listed parts are hidden; otherwise the reverse.
inline void show_cover(GaugeHeader* gauge, bool covered, uint32_t cover, std::initializer_list<uint32_t> parts) {
    if (covered) {
        show_element(gauge, cover);
        for (uint32_t part : parts) hide_element(gauge, part);
    } else {
        hide_element(gauge, cover);
        for (uint32_t part : parts) show_element(gauge, part);
    }
}

// Dial: a left click switches the digital readout, but only while uncovered; a right click puts the cover
// on or takes it off.
template <double* Cover, int32_t* ReadoutOn>
int32_t PANEL_CALL readout_dial(Point*, uint32_t flags) {
    if (flags == kLeftClick) {
        if (*Cover == 0.0) *ReadoutOn = toggled_readout(*ReadoutOn);
    } else if (flags == kRightClick) {
        *Cover = toggled_cover(*Cover);
    }
    return 0;
}

// Dial whose every click puts the cover on or takes it off.
template <double* Cover>
int32_t PANEL_CALL cover_dial(Point*, uint32_t) {
    *Cover = toggled_cover(*Cover);
    return 0;
}

// Adjust knob: the host's step event goes first, then the knob picture turns with it.
template <uint32_t DownEvent, uint32_t UpEvent, uint32_t Value, double* Frame, int32_t Result>
int32_t PANEL_CALL adjust_knob(Point*, uint32_t flags) {
    if (flags == kLeftClick) {
        services().trigger_key_event(DownEvent, Value);
        *Frame = knob_frame_down(*Frame);
    } else if (flags == kRightClick) {
        services().trigger_key_event(UpEvent, Value);
        *Frame = knob_frame_up(*Frame);
    }
    return Result;
}

// The knob's companion area steps up on any event it is given.
template <uint32_t UpEvent, uint32_t Value, double* Frame, int32_t Result>
int32_t PANEL_CALL adjust_knob_up(Point*, uint32_t) {
    services().trigger_key_event(UpEvent, Value);
    *Frame = knob_frame_up(*Frame);
    return Result;
}

template <double* Frame>
double PANEL_CALL knob_picture(IconElement*) {
    return *Frame;
}

// A heading or course in whole degrees, shown while switched on and uncovered.
template <int32_t* ReadoutOn, double* Cover>
double PANEL_CALL degrees_readout(StringElement* e) {
    const double degrees = e->tokens[0].value;
    if (*ReadoutOn == 1 && *Cover == 0.0) return print_text(e, degrees, "%3.0f", degrees);
    return print_blank(e, degrees);
}

// Virtual-cockpit copies keep their readout window empty.
inline double PANEL_CALL blank_readout(StringElement* e) { return print_blank(e, e->tokens[0].value); }

}  // namespace panel::flight
