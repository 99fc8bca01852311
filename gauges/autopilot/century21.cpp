// Century 21 autopilot head AP: a spring-loaded master rocker, HDG, NAV, APR and REV buttons with lamps, and
// a row of annunciator texts. The autopilot is the host's; the head chooses the events from the host's modes.
//
// Reads:  tokens 103 master, 106 heading hold, 105 nav hold, 112 approach, 113 back course, 5 clock seconds.
//         Texts show while their token is non-zero; lamps light while it is exactly 1.
// Writes: ApRockerImage, ApLastMaster, ApRockerReturnSecond, ApLastHeading/Nav/Approach/BackCourse.
// Sends:  0x1002C master toggle; 0x10106 heading toggle and 0x100C1 nav toggle (each turning the other off
//         first); 0x100BB / 0x1011A / 0x10116 approach; 0x10116 / 0x100C0 back course. All with value 0.
// Mouse:  one button area each for the rocker and the four modes; no click plays a sound itself: a mode
//         change clicks once at the next frame, wherever it came from.
#include "framework/catalogue.h"
#include "framework/element_ops.h"
#include "framework/gauge.h"
#include "framework/host_values.h"
#include "framework/linkage.h"
#include "framework/text.h"
#include "gauges/autopilot/autopilot_logic.h"
#include "sound/catalogue.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace autopilot;

void send(uint32_t event) { services().trigger_key_event(event, 0); }

// Element indices.
constexpr uint32_t kRevLamp = 2;
constexpr uint32_t kAprLamp = 3;
constexpr uint32_t kNavLamp = 4;
constexpr uint32_t kHdgLamp = 5;

int32_t PANEL_CALL rocker_click(Point*, uint32_t) {
    send(kMasterToggle);
    return 0;
}

int32_t PANEL_CALL heading_click(Point*, uint32_t) {
    if (lookup(state::ApNavVar) != 0.0) send(kNavHoldToggle);
    send(kHeadingHoldToggle);
    return 0;
}

int32_t PANEL_CALL nav_click(Point*, uint32_t) {
    if (lookup(state::ApHeadingVar) != 0.0) send(kHeadingHoldToggle);
    send(kNavHoldToggle);
    return 0;
}

int32_t PANEL_CALL approach_click(Point*, uint32_t) {
    const double approach = lookup(state::ApApproachVar);
    send(approach_event(approach, approach == 0.0 ? 0.0 : lookup(state::ApBackCourseVar)));
    return 0;
}

int32_t PANEL_CALL back_course_click(Point*, uint32_t) {
    send(back_course_event(lookup(state::ApBackCourseVar)));
    return 0;
}

double PANEL_CALL rocker_image(IconElement*) { return state::ApRockerImage; }

double annunciate(StringElement* e, bool on, const char* label) {
    const double value = e->tokens[0].value;
    return print_text(e, value, "%s", on ? label : "");
}

double PANEL_CALL master_text(StringElement* e) { return annunciate(e, e->tokens[0].value != 0.0, "ON "); }
double PANEL_CALL heading_text(StringElement* e) { return annunciate(e, e->tokens[0].value != 0.0, "HDG"); }
double PANEL_CALL nav_text(StringElement* e) { return annunciate(e, e->tokens[0].value != 0.0, "NAV"); }
double PANEL_CALL approach_text(StringElement* e) {
    return annunciate(e, e->tokens[0].value != 0.0 && e->tokens[1].value == 0.0, "APR");
}
double PANEL_CALL back_course_text(StringElement* e) { return annunciate(e, e->tokens[0].value != 0.0, "REV"); }

void remember_modes() {
    state::ApLastHeading = lookup(state::ApHeadingVar);
    state::ApLastNav = lookup(state::ApNavVar);
    state::ApLastApproach = lookup(state::ApApproachVar);
    state::ApLastBackCourse = lookup(state::ApBackCourseVar);
}

void click_on_change(ModuleVar& var, double& last) {
    if (took_new_value(lookup(var), last)) sound::play_once(sound::Sound::kClick5);
}

void PANEL_CALL ap_callback(GaugeHeader* g, int32_t service, uint32_t) {
    if (service == kPreInstall) {
        state::ApLastMaster = whole_int(lookup(state::ApMasterVar));
        state::ApRockerReturnSecond = next_second(whole_int(lookup(state::ApClockSecondVar)));
        remember_modes();
        return;
    }
    if (service != kPreUpdate) return;

    click_on_change(state::ApHeadingVar, state::ApLastHeading);
    click_on_change(state::ApNavVar, state::ApLastNav);
    click_on_change(state::ApApproachVar, state::ApLastApproach);
    click_on_change(state::ApBackCourseVar, state::ApLastBackCourse);

    const Rocker r = step_rocker({state::ApRockerImage, state::ApLastMaster, state::ApRockerReturnSecond},
                                 whole_int(lookup(state::ApMasterVar)), whole_int(lookup(state::ApClockSecondVar)));
    state::ApRockerImage = r.image;
    state::ApLastMaster = r.last_master;
    state::ApRockerReturnSecond = r.return_second;

    show_if(g, kHdgLamp, token_is_one(state::ApHeadingVar));
    show_if(g, kNavLamp, token_is_one(state::ApNavVar));
    // With approach and back course both on, only REV is lit.
    show_if(g, kAprLamp, token_is_one(state::ApApproachVar));
    if (token_is_one(state::ApBackCourseVar))
        show_one_of(g, kRevLamp, kAprLamp);
    else
        hide_element(g, kRevLamp);
}

constexpr TextStyle kAnnunciator{0x000B7AC0, 0x000000, 0x0000FFFF, "ARIAL", 700, 0x25};

constexpr auto annunciator(int32_t x, StringCallback cb) {
    return text().at(x, 25).flags(0x7).fails(kRadioFailure).box(53, 27, 3).style(kAnnunciator).callback(cb);
}

constinit Elements ap_elements{
    &gauges::AP,
    static_image(0x3310).flags(0x4001),
    icon(0x3300, 3).at(25, 29).flags(0x4003).callback(rocker_image),
    icon(0x3320).at(336, 105).flags(0x4003),
    icon(0x3320).at(272, 105).flags(0x4003),
    icon(0x3320).at(203, 105).flags(0x4003),
    icon(0x3320).at(136, 105).flags(0x4003),
    annunciator(342, back_course_text).tokens(113, 112),
    annunciator(295, approach_text).tokens(112, 113),
    annunciator(239, nav_text).tokens(105),
    annunciator(182, heading_text).tokens(106),
    annunciator(136, master_text).tokens(103),
};

// clang-format off
constinit auto ap_mouse = mouse_list(
    whole_gauge("Century 21 single-axis autopilot"),
    area({22, 8, 52, 132}, "Autopilot On/Off Rocker Switch"),
    click({0, 0, 52, 132}, cursor::kHand, mouse_flags::kClicks, rocker_click), end_area(),
    area({133, 8, 52, 132}, "Autopilot Heading Hold Switch"),
    click({0, 0, 52, 132}, cursor::kHand, mouse_flags::kClicks, heading_click), end_area(),
    area({200, 8, 52, 132}, "Autopilot Nav Hold Switch"),
    click({0, 0, 52, 132}, cursor::kHand, mouse_flags::kClicks, nav_click), end_area(),
    area({268, 8, 52, 132}, "Autopilot Approach Switch"),
    click({0, 0, 52, 132}, cursor::kHand, mouse_flags::kClicks, approach_click), end_area(),
    area({335, 8, 52, 132}, "Autopilot Backcourse Switch"),
    click({0, 0, 52, 132}, cursor::kHand, mouse_flags::kClicks, back_course_click), end_area(),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::AP = gauge_header("AP", 313, ap_elements, ap_mouse, ap_callback);

}  // namespace panel
