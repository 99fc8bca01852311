// The autopilot heads' shared rules: approach and back-course buttons, the master rocker, the intercept arm.
#include "gauges/autopilot/autopilot_logic.h"

#include <gtest/gtest.h>

namespace {

using namespace panel::autopilot;

TEST(AutopilotLogic, ApproachAndBackCourseButtonsChooseFromTheHostModes) {
    struct Case {
        double approach, back_course;
        uint32_t apr, rev;
    };
    const Case cases[] = {
        {0, 0, kApproachHold, kBackCourseHold},
        {1, 0, kApproachOff, kBackCourseHold},
        {1, 1, kBackCourseOff, kApproachOff},
        {0, 1, kApproachHold, kApproachOff},     // back course without approach: APR engages the approach
        {0.5, 2, kBackCourseOff, kApproachOff},  // non-zero counts as on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(approach_event(c.approach, c.back_course), c.apr) << c.approach << " " << c.back_course;
        EXPECT_EQ(back_course_event(c.back_course), c.rev) << c.back_course;
    }
}

TEST(AutopilotLogic, RockerPressesOnAChangeAndRestsAHostSecondLater) {
    struct Case {
        Rocker before;
        int32_t master, second;
        Rocker after;
    };
    const Case cases[] = {
        {{kRockerRest, 0, 7}, 1, 30, {kRockerOn, 1, 31}},
        {{kRockerRest, 1, 7}, 0, 30, {kRockerOff, 0, 31}},
        {{kRockerRest, 0, 7}, 1, 59, {kRockerOn, 1, 0}},    // the return wraps past the minute
        {{kRockerOn, 1, 31}, 1, 30, {kRockerOn, 1, 31}},    // same second: still pressed
        {{kRockerOn, 1, 31}, 1, 31, {kRockerRest, 1, 31}},  // the return second reached
        {{kRockerOff, 0, 0}, 0, 0, {kRockerRest, 0, 0}},
        {{kRockerOn, 1, 31}, 0, 31, {kRockerOff, 0, 32}},  // a change wins over the return
        {{kRockerRest, 0, 60}, 0, 59, {kRockerRest, 0, 60}},
        // A clock token off the 0-59 clock (negative, past a minute, saturated) is read on it, so the
        // rocker still comes to rest.
        {{kRockerRest, 0, 7}, 1, -1, {kRockerOn, 1, 0}},
        {{kRockerRest, 0, 7}, 1, 125, {kRockerOn, 1, 6}},
        {{kRockerOn, 1, 6}, 1, 186, {kRockerRest, 1, 6}},
        {{kRockerRest, 0, 7}, 1, INT32_MAX, {kRockerOn, 1, 8}},
        {{kRockerRest, 1, 7}, 0, INT32_MIN, {kRockerOff, 0, 53}},
    };
    for (const Case& c : cases) {
        const Rocker r = step_rocker(c.before, c.master, c.second);
        EXPECT_EQ(r.image, c.after.image) << c.master << " at " << c.second;
        EXPECT_EQ(r.last_master, c.after.last_master);
        EXPECT_EQ(r.return_second, c.after.return_second) << c.master << " at " << c.second;
    }
}

TEST(AutopilotLogic, InterceptArmChangesWithEachButton) {
    struct Case {
        Press (*button)(double);
        double armed;
        Press expected;
    };
    const Case cases[] = {
        {nav_intercept, 0.0, {1.0, EventList{kInterceptHeadingOn, kInterceptNavOff}}},
        {nav_intercept, 1.0, {0.0, EventList{kInterceptHeadingOff, kInterceptNavOff}}},
        {heading_select, 0.0, {0.0, EventList{kInterceptNavOff, kHeadingHoldToggle}}},
        {heading_select, 1.0, {0.0, EventList{kInterceptNavOff, kInterceptHeadingOn, kInterceptNavOff}}},
        {nav_track, 0.0, {0.0, EventList{kNavHoldToggle}}},
        {nav_track, 1.0, {0.0, EventList{kInterceptHeadingOff, kInterceptCapture}}},
    };
    for (const Case& c : cases) {
        const Press p = c.button(c.armed);
        EXPECT_EQ(p.armed, c.expected.armed);
        EXPECT_TRUE(p.sent == c.expected.sent);
    }
    EXPECT_TRUE(intercept_captures(1.0, 1.0, 0.0));
    EXPECT_TRUE(intercept_captures(1.0, -0.5, 0.0));
    EXPECT_FALSE(intercept_captures(1.0, 0.0, 0.0));
    EXPECT_FALSE(intercept_captures(1.0, 1.0, 1.0));
    EXPECT_FALSE(intercept_captures(0.0, 1.0, 0.0));
}

}  // namespace
