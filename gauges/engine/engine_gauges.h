// Pieces the engine, fuel, electrical and air gauges share: the readout style and the readout pattern (the
// value with its unit while the readout is switched on, an empty text otherwise), the clicks that switch a
// readout, and the element builders their 2D and virtual-cockpit copies are made of.
#pragma once

#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/text.h"
#include "gauges/engine/engine_instruments_math.h"

namespace panel::engine_instruments {

inline constexpr TextStyle kReadoutStyle{0x00FFFF, 0x000000, 0x00FFFF, "ARIAL", 700, 5};

// How a readout prints its number: printf width and precision, then the unit.
struct Unit {
    int width;
    int precision;
    const char* suffix;
};

inline constexpr Unit kInchesHg{2, 0, " HG"};
inline constexpr Unit kGallonsPerHour{2, 2, " GPH"};
inline constexpr Unit kDegreesF{3, 0,
                                " \xB0"
                                "F"};
inline constexpr Unit kPsi{3, 0, " PSI"};
inline constexpr Unit kGallons{3, 1, " G"};
inline constexpr Unit kAmps{3, 0, " A"};
inline constexpr Unit kOatF{3, 0, " F  "};
inline constexpr Unit kOatC{3, 0, " C  "};

// Prints `shown` with its unit while `on`, else the empty text; returns `shown`.
inline double readout(StringElement* e, bool on, double shown, const Unit& unit) {
    if (!on) return print_blank(e, shown);
    return print_text(e, shown, "%*.*f%s", unit.width, unit.precision, shown, unit.suffix);
}

// A readout of a display value computed from the element's first token, shown while its flag is 1.
template <double (*Display)(double), const int32_t* On, const Unit* U>
double PANEL_CALL flag_readout(StringElement* e) {
    return readout(e, *On == 1, Display(e->tokens[0].value), *U);
}

// Virtual-cockpit copies keep their readout windows empty.
template <double (*Display)(double)>
double PANEL_CALL blank_readout(StringElement* e) {
    return print_blank(e, Display(e->tokens[0].value));
}

constexpr double unchanged(double v) { return v; }

template <double (*Needle)(double)>
double PANEL_CALL needle_value(NeedleElement* e) {
    return Needle(e->source.value);
}

// Any click switches an integer readout flag.
template <int32_t* Flag>
int32_t PANEL_CALL toggle_readout(Point*, uint32_t) {
    *Flag = toggled_readout(*Flag);
    return 0;
}

// A gauge with a readout that a click over the inner area switches: the help id names the gauge, the inner
// parent carries the tooltip, its child covers it whole.
template <int32_t* Flag>
constexpr auto readout_switch_mouse(uint32_t help_id, Box inner, const char* tooltip) {
    return mouse_list(
        whole_gauge(help_id), area(inner, tooltip),
        click({0, 0, inner.width, inner.height}, cursor::kHand, mouse_flags::kClicks, toggle_readout<Flag>), end_area(),
        end_area());
}

// The virtual-cockpit copies answer no click; their whole-gauge parent names the host's help text.
constexpr auto help_only_mouse(uint32_t help_id) { return mouse_list(whole_gauge(help_id), end_area()); }

inline constexpr uint32_t kEngineHelp = 0xAB2C;

// A single-quantity dial: background, needle, glass and readout (oil, cylinder head, tanks, ammeter).
struct Dial {
    uint32_t background;
    uint32_t pointer;
    Point pivot_at;  // where the needle turns on the background
    uint32_t token;
    uint32_t glass;
    int32_t glass_y;
    int32_t readout_width;
    int32_t readout_height;
};

template <std::size_t N>
constexpr auto dial_chain(GaugeHeader* gauge, const Dial& d, const NeedleTable<N>& table, NeedleCallback value,
                          StringCallback readout_text) {
    return Elements{
        gauge,
        static_image(d.background).flags(0x4001),
        needle(d.pointer)
            .at(d.pivot_at.x, d.pivot_at.y)
            .pivot(1, 1)
            .flags(0x4083)
            .fails(kElectricFailure)
            .rate(6)
            .token(d.token)
            .table(table)
            .callback(value),
        icon(d.glass).at(0, d.glass_y).flags(0x3),
        text()
            .box(d.readout_width, d.readout_height, 7)
            .flags(0x7)
            .fails(kElectricFailure)
            .tokens(d.token)
            .style(kReadoutStyle)
            .callback(readout_text),
    };
}

}  // namespace panel::engine_instruments
