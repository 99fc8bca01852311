// Tachometers: TACH and TACHRG (two face designs) with an engine-hour counter and a switchable RPM
// readout, their virtual-cockpit copies VC_TACH and TACHRGVC (readout always empty), and the stand-alone
// digital readout DIGITACH.
//
// Reads:  token 135 raw engine speed, token 154 its scaler (RPM = raw x scaler / 65536); the engine
//         hour meter's digits for the drums.
// Writes: TachReadoutOn, DigitachOn; TACH and TACHRG run the engine hour meter.
// Sends:  nothing.
// Mouse:  TACH, TACHRG: any click on the dial switches their shared readout. DIGITACH: any click switches
//         its own readout. The virtual-cockpit copies react to nothing.
#include "framework/catalogue.h"
#include "framework/gauge.h"
#include "framework/linkage.h"
#include "framework/text.h"
#include "gauges/engine/hour_meters.h"
#include "gauges/engine/meter_math.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine;

constexpr TextStyle kRpmStyle{0x00FFFF, 0x000000, 0x00FFFF, "ARIAL", 700, 5};

// RPM -> needle tip on the background; the scale runs clockwise from about 228 to about 130 degrees.
inline constexpr NeedleTable<8> kTachTable{
    point(0, 42, 146),    point(500, 25, 107),  point(1000, 32, 57),  point(1500, 71, 22),
    point(2000, 120, 21), point(2500, 163, 49), point(3000, 176, 98), point(3500, 157, 143),
};

// The scaler is looked up on every call: the host may change it at any time.
double rpm_of(double raw) {
    services().lookup_var(&state::TachScalerVar);
    return engine_rpm(raw, state::TachScalerVar.value);
}

double PANEL_CALL tach_needle(NeedleElement* e) { return rpm_of(e->source.value); }

template <int32_t* On>
double PANEL_CALL rpm_readout(StringElement* e) {
    const double rpm = rpm_of(e->tokens[0].value);
    if (*On == 1) return print_text(e, rpm, "%4.0f%s", rpm, " RPM");
    return print_blank(e, rpm);
}

double PANEL_CALL blank_rpm_readout(StringElement* e) { return print_blank(e, rpm_of(e->tokens[0].value)); }

// Drums: one turn (0 to 10) per digit strip.
double PANEL_CALL no_travel(MovingElement*) { return 0; }
double PANEL_CALL hundredths_drum(MovingElement*) { return drum_travel(state::EngDrumSeconds, 360); }
double PANEL_CALL tenths_drum(MovingElement*) { return drum_travel(state::EngSeconds, 3600); }
template <double* Digit>
double PANEL_CALL hours_drum(MovingElement*) {
    return *Digit;
}

template <int32_t* On>
int32_t PANEL_CALL switch_readout(Point*, uint32_t) {
    *On = *On != 1 ? 1 : 0;
    return 0;
}

void PANEL_CALL tach_callback(GaugeHeader*, int32_t service, uint32_t) { run_engine_meter(service); }

// ---- records ----

constexpr auto drum(uint32_t bitmap, int32_t x, MovingCallback travel) {
    return moving(bitmap).at(x, 121).flags(0x4003).x_range(0, 0, 0, no_travel).y_range(0, 10, 0, travel);
}
constexpr auto readout(StringCallback cb) {
    return text().box(106, 31, 8).flags(0x7).tokens(135).style(kRpmStyle).callback(cb);
}

// Both faces and both copies share one chain; only the face bitmap and the readout differ.
constexpr auto tach_chain(GaugeHeader* gauge, uint32_t face, StringCallback readout_cb) {
    return Elements{
        gauge,
        static_image(face).flags(0x1),
        icon(face).flags(0x4003),
        drum(0x5620, 127, hundredths_drum),
        drum(0x5620, 114, tenths_drum),
        drum(0x5610, 101, hours_drum<&state::EngHours1>),
        drum(0x5610, 88, hours_drum<&state::EngHours10>),
        drum(0x5610, 75, hours_drum<&state::EngHours100>),
        drum(0x5610, 62, hours_drum<&state::EngHours1000>),
        needle(0x5600).at(99, 94).pivot(30, 7).flags(0x4083).rate(6).token(135).table(kTachTable).callback(tach_needle),
        readout(readout_cb).at(71, 86),
    };
}

constinit auto tach_elements = tach_chain(&gauges::TACH, 0x5590, rpm_readout<&state::TachReadoutOn>);
constinit auto tachrg_elements = tach_chain(&gauges::TACHRG, 0x6220, rpm_readout<&state::TachReadoutOn>);
constinit auto vc_tach_elements = tach_chain(&gauges::VC_TACH, 0x5590, blank_rpm_readout);
constinit auto tachrgvc_elements = tach_chain(&gauges::TACHRGVC, 0x6220, blank_rpm_readout);

constinit Elements digitach_elements{
    &gauges::DIGITACH,
    static_image(0x4220).flags(0x4001),
    readout(rpm_readout<&state::DigitachOn>).at(0, 0),
};

// One mouse record per line, as the area table reads.
// clang-format off
constexpr auto tach_mouse() {
    return mouse_list(whole_gauge(0xAB68u),
                      click({0, 0, 194, 192}, cursor::kHand, mouse_flags::kClicks, switch_readout<&state::TachReadoutOn>),
                      end_area());
}
constinit auto tach_mouse_areas = tach_mouse();
constinit auto tachrg_mouse_areas = tach_mouse();
constinit auto vc_tach_mouse_areas = mouse_list(whole_gauge(0xAB68u), end_area());
constinit auto tachrgvc_mouse_areas = mouse_list(whole_gauge(0xAB68u), end_area());
constinit auto digitach_mouse_areas = mouse_list(whole_gauge("Hide/Display Digital RPM readout"),
                                                 click({0, 0, 106, 31}, cursor::kHand, mouse_flags::kClicks,
                                                       switch_readout<&state::DigitachOn>),
                                                 end_area());
// clang-format on

}  // namespace

namespace gauges {

constinit GaugeHeader TACH = gauge_header("TACH", 103, tach_elements, tach_mouse_areas, tach_callback);
constinit GaugeHeader TACHRG = gauge_header("TACHRG", 103, tachrg_elements, tachrg_mouse_areas, tach_callback);
constinit GaugeHeader VC_TACH = gauge_header("VC_TACH", 103, vc_tach_elements, vc_tach_mouse_areas, ignore_service);
constinit GaugeHeader TACHRGVC = gauge_header("TACHRGVC", 103, tachrgvc_elements, tachrgvc_mouse_areas, ignore_service);
constinit GaugeHeader DIGITACH = gauge_header("DIGITACH", 106, digitach_elements, digitach_mouse_areas, ignore_service);

}  // namespace gauges
}  // namespace panel
