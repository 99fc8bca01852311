// Navomatic 300 autopilot head NAVOMATIC_300_AP: a master switch and five push buttons with lamps. The head
// keeps one state of its own, the nav-intercept arm; everything else is the host's autopilot.
//
// Reads:  tokens 103 master, 106 heading hold, 105 nav hold, 112 approach, 113 back course, 49 (an armed
//         intercept captures while it is non-zero).
// Writes: NavInterceptArmed, NavomaticLastMaster.
// Sends:  0x1002C master toggle (from the master area itself); 0x1023A / 0x1023B / 0x1011B / 0x10113 for the
//         intercept, 0x10106 heading toggle, 0x100C1 nav toggle, and the approach and back-course events of
//         the Century 21 rules. All with value 0.
// Mouse:  each button clicks (plays WAV_CLICK5) and sends its events; the master area only sends its event.
//         A master change clicks at the next frame; the master going off disarms the intercept.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "framework/linkage.h"
#include "gauges/autopilot/autopilot_logic.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace autopilot;

void send(uint32_t event) { services().trigger_key_event(event, 0); }
void click() { sound::play_once(sound::Sound::kClick5); }

void apply(const Press& p) {
    state::NavInterceptArmed = p.armed;
    for (std::size_t i = 0; i < p.sent.count; ++i) send(p.sent.events[i]);
}

int32_t PANEL_CALL heading_select_click(Point*, uint32_t) {
    click();
    apply(heading_select(state::NavInterceptArmed));
    return 0;
}

int32_t PANEL_CALL nav_intercept_click(Point*, uint32_t) {
    click();
    apply(nav_intercept(state::NavInterceptArmed));
    return 0;
}

int32_t PANEL_CALL nav_track_click(Point*, uint32_t) {
    send(kInterceptHeadingOff);
    click();
    apply(nav_track(state::NavInterceptArmed));
    return 0;
}

int32_t PANEL_CALL hi_sensitivity_click(Point*, uint32_t) {
    click();
    const double approach = lookup(state::ApApproachVar);
    send(approach_event(approach, approach == 0.0 ? 0.0 : lookup(state::ApBackCourseVar)));
    return 0;
}

int32_t PANEL_CALL back_course_click(Point*, uint32_t) {
    click();
    send(back_course_event(lookup(state::ApBackCourseVar)));
    return 0;
}

double lit(bool on) { return on ? 1.0 : 0.0; }

double PANEL_CALL master_lamp(IconElement* e) { return lit(e->source.value != 0.0); }
// While the intercept is armed, heading and nav lamps stay dark whatever the host reports.
double PANEL_CALL heading_lamp(IconElement* e) {
    return lit(token_is_one(e->source) && state::NavInterceptArmed == 0.0);
}
double PANEL_CALL nav_lamp(IconElement* e) { return lit(token_is_one(e->source) && state::NavInterceptArmed == 0.0); }
double PANEL_CALL approach_lamp(IconElement* e) {
    return lit(token_is_one(e->source) && lookup(state::ApBackCourseVar) == 0.0);
}
double PANEL_CALL back_course_lamp(IconElement* e) { return lit(e->source.value != 0.0); }
double PANEL_CALL intercept_lamp(IconElement*) { return state::NavInterceptArmed; }

void PANEL_CALL navomatic_callback(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::NavomaticLastMaster = whole_int(lookup(state::ApMasterVar));
        return;
    }
    if (service != kPreUpdate) return;

    // Whole parts are compared, as the Century 21 head compares them.
    const int32_t master = whole_int(lookup(state::ApMasterVar));
    if (master != state::NavomaticLastMaster) {
        click();
        state::NavomaticLastMaster = master;
        if (master == 0) state::NavInterceptArmed = 0.0;
    }
    const double capture = lookup(state::ApInterceptVar);
    if (intercept_captures(state::NavInterceptArmed, capture, lookup(state::ApNavVar))) send(kInterceptCapture);
}

constexpr auto lamp(int32_t x, IconCallback cb) { return icon(0x5570, 2).at(x, 35).flags(0x3).callback(cb); }

constinit Elements navomatic_elements{
    &gauges::NAVOMATIC_300_AP,
    static_image(0x5560).flags(0x1),
    icon(0x5550, 2).at(94, 99).flags(0x3).token(103).callback(master_lamp),
    lamp(121, heading_lamp).token(106),
    lamp(199, nav_lamp).token(105),
    lamp(242, approach_lamp).token(112),
    lamp(281, back_course_lamp).token(113),
    lamp(164, intercept_lamp),
};

constexpr MouseRecords<1> button(MouseCallback cb) {
    return click({0, 0, 35, 60}, cursor::kHand, mouse_flags::kClicks, cb);
}

// clang-format off
constinit auto navomatic_mouse = mouse_list(
    whole_gauge("Cessna 300 Navomatic"),
    area({87, 90, 50, 60}, "Master Switch"),
    click_event({0, 0, 50, 60}, cursor::kHand, mouse_flags::kClicks, kMasterToggle), end_area(),
    area({122, 12, 35, 60}, "Heading Select"), button(heading_select_click), end_area(),
    area({165, 12, 35, 60}, "Nav Intercept"), button(nav_intercept_click), end_area(),
    area({204, 12, 35, 60}, "Nav Track"), button(nav_track_click), end_area(),
    area({243, 12, 35, 60}, "Hi Sensitivity"), button(hi_sensitivity_click), end_area(),
    area({282, 12, 35, 60}, "Back Course"), button(back_course_click), end_area(),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::NAVOMATIC_300_AP =
    gauge_header("NAVOMATIC_300_AP", 433, navomatic_elements, navomatic_mouse, navomatic_callback);

}  // namespace panel
