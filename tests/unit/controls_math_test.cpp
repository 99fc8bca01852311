// The arithmetic behind the cockpit controls: levers and their drags, the fuel selector's knob, shutoff and
// rotary, flap detents, trim wheel pictures and the gear lamps.
#include "gauges/controls/controls_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

using namespace panel::controls;

TEST(ControlsMath, LeverClicksStepBy800AndStopAtTheEnds) {
    struct Case {
        double lever;
        double down, up;
    };
    const Case cases[] = {
        {0, 0, 800},           {300, 0, 1100},        {800, 0, 1600},        {8000, 7200, 8800},
        {16000, 15200, 16383}, {16383, 15583, 16383}, {15583, 14783, 16383},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lever_down(c.lever), c.down) << c.lever;
        EXPECT_EQ(lever_up(c.lever), c.up) << c.lever;
    }
    // A token that is not a number still ends at a bound.
    EXPECT_EQ(lever_down(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(lever_up(std::numeric_limits<double>::quiet_NaN()), kLeverMax);
}

TEST(ControlsMath, LeverDragFollowsThePointerHeight) {
    struct Case {
        int32_t y;
        double lever;
    };
    const Case cases[] = {
        {0, 16352},                                                   // the top of the area
        {1, 16128},       {36, 8288},   {72, 224}, {73, 0}, {80, 0},  // below the area
        {-1, 16383},                                                  // above it
        {INT_MIN, 16383}, {INT_MAX, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(lever_drag(c.y), c.lever) << c.y;
}

TEST(ControlsMath, LeverEventValueIsTruncatedToA32BitInteger) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double sent;
        uint32_t value;
    };
    const Case cases[] = {
        {16352.0, 16352},
        {1100.9, 1100},
        {0.0, 0},
        // Outside the lever's range the click's own arithmetic holds.
        {lever_down(20000.0), 19200},
        {lever_up(-5000.0), 0xFFFFEF98},
        {lever_up(20000.0), 16383},
        {lever_down(-5000.0), 0},
        {-0.5, 0},
        {2147483647.9, 0x7FFFFFFF},
        {-2147483648.9, 0x80000000},
        // A value no 32-bit integer holds gives the nearer end of the lever's range; not a number gives 0.
        {2147483648.0, 16383},
        {lever_down(1e300), 16383},
        {-2147483649.0, 0},
        {lever_up(-kInf), 0},
        {kInf, 16383},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(lever_event_value(c.sent), c.value) << c.sent;
}

TEST(ControlsMath, SliderPositions) {
    EXPECT_DOUBLE_EQ(throttle_slider(0), 25.0);
    EXPECT_DOUBLE_EQ(throttle_slider(16375), 0.0);
    EXPECT_DOUBLE_EQ(mixture_slider(0), 19.0);
    EXPECT_DOUBLE_EQ(mixture_slider(8620), 9.0);
    EXPECT_DOUBLE_EQ(cowl_flap_slider(0), 150.0);
    EXPECT_DOUBLE_EQ(cowl_flap_slider(1), 0.0);
    EXPECT_DOUBLE_EQ(cowl_flap_slider(0.4), 90.0);
    EXPECT_DOUBLE_EQ(flap_slider(16383), 16383.0 / 240.0);
}

TEST(ControlsMath, FuelSelectorKnobStandsForHostSelectorValues) {
    // Knob positions 1, 2, 3 are host selectors 2, 1, 3.
    EXPECT_EQ(knob_selector(1), 2);
    EXPECT_EQ(knob_selector(2), 1);
    EXPECT_EQ(knob_selector(3), 3);
    EXPECT_EQ(knob_selector(0), -1);
    EXPECT_EQ(knob_selector(2.5), -1);

    struct Case {
        int32_t selector;
        double knob_before, knob_after;
    };
    const Case cases[] = {
        {0, 3, 2}, {1, 3, 2},  {2, 3, 1},       {3, 1, 3},
        {4, 3, 3}, {-1, 1, 1}, {INT_MAX, 2, 2},  // unknown values leave the knob where it is
    };
    for (const Case& c : cases) EXPECT_EQ(knob_from_selector(c.selector, c.knob_before), c.knob_after) << c.selector;
}

TEST(ControlsMath, FuelSelectorKnobMovesWithoutWrapping) {
    EXPECT_EQ(knob_left(3), 2);
    EXPECT_EQ(knob_left(2), 1);
    EXPECT_EQ(knob_left(1), 1);
    EXPECT_EQ(knob_right(1), 2);
    EXPECT_EQ(knob_right(2), 3);
    EXPECT_EQ(knob_right(3), 3);
}

TEST(ControlsMath, FuelSelectorKnobDrivesTheHostUnlessItIsOff) {
    struct Case {
        double knob;
        int32_t selector;
        uint32_t event;
    };
    const Case cases[] = {
        {1, 2, 0},        {1, 1, kSelect2}, {1, 3, kSelect2}, {1, 0, 0},  // off: only the shutoff opens it
        {2, 1, 0},        {2, 2, kSelect1}, {2, 3, kSelect1}, {2, 0, 0},        {3, 3, 0},
        {3, 1, kSelect3}, {3, 2, kSelect3}, {3, 0, 0},        {1, 7, kSelect2},  // an unknown selector value is
                                                                                 // corrected too
    };
    for (const Case& c : cases)
        EXPECT_EQ(knob_follow_event(c.knob, c.selector), c.event) << c.knob << " with selector " << c.selector;
}

TEST(ControlsMath, ShutoffClosesOrOpensAtTheKnob) {
    struct Case {
        int32_t selector;
        double knob;
        uint32_t event;
    };
    const Case cases[] = {
        {1, 1, kSelectOff}, {2, 3, kSelectOff}, {3, 2, kSelectOff}, {9, 2, kSelectOff},
        {0, 1, kSelect2},   {0, 2, kSelect1},   {0, 3, kSelect3},
    };
    for (const Case& c : cases) EXPECT_EQ(shutoff_event(c.selector, c.knob), c.event) << c.selector << " " << c.knob;
}

TEST(ControlsMath, RotaryCyclesBothWaysThroughOff) {
    // Right: 0 -> 2 -> 1 -> 3 -> 0. Left: the reverse. Anything unknown goes to off.
    struct Case {
        int32_t selector;
        uint32_t right, left;
        double image;
    };
    const Case cases[] = {
        {0, kSelect2, kSelect3, 2},   {1, kSelect3, kSelect2, 0},     {2, kSelect1, kSelectOff, 1},
        {3, kSelectOff, kSelect1, 3}, {5, kSelectOff, kSelectOff, 3}, {-1, kSelectOff, kSelectOff, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rotary_right(c.selector), c.right) << c.selector;
        EXPECT_EQ(rotary_left(c.selector), c.left) << c.selector;
        EXPECT_EQ(rotary_image(c.selector), c.image) << c.selector;
    }
    EXPECT_EQ(selector_event(0), kSelectOff);
    EXPECT_EQ(selector_event(3), kSelect3);
    EXPECT_EQ(selector_event(4), 0u);
}

TEST(ControlsMath, FlapDetentWindowsAreOpenAtBothEnds) {
    struct Case {
        double handle;
        double image;    // FLAPS
        uint32_t shown;  // FLAP2
    };
    const Case cases[] = {
        {0, 0, 5},     {0.5, 4, 2},      {4000, 4, 2},   {4000.5, 1, 2}, {4095.75, 1, 2}, {4499.9, 1, 2},
        {4500, 4, 2},  {5400, 4, 2},     {5400.1, 4, 4}, {5461, 4, 4},   {5499.9, 4, 4},  {5500, 4, 2},
        {8100, 4, 2},  {8191.5, 2, 2},   {8500, 4, 2},   {10900, 4, 2},  {10922, 4, 3},   {11000, 4, 2},
        {12000, 4, 2}, {12287.25, 3, 2}, {13000, 4, 2},  {16383, 4, 2},  {-1, 4, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flap_image(c.handle), c.image) << c.handle;
        EXPECT_EQ(flap2_element(c.handle), c.shown) << c.handle;
    }
}

TEST(ControlsMath, TrimWheelsTurnOppositeWaysAndWrap) {
    struct Case {
        TrimWheel before;
        double trim;
        double elevator_frame, rudder_frame;
    };
    const Case cases[] = {
        {{0, 0.0}, 0.01, 1, 3},  {{1, 0.0}, 0.01, 2, 0}, {{3, 0.0}, 0.01, 0, 2},   // 3 wraps to 0 going up
        {{0, 0.0}, -0.01, 3, 1}, {{2, 0.0}, -0.5, 1, 3}, {{3, 0.0}, -0.01, 2, 0},  // 0 wraps to 3 going down
        {{2, 0.25}, 0.25, 2, 2},                                                   // no change, no turn
    };
    for (const Case& c : cases) {
        const TrimWheel elevator = trim_wheel_step(c.before, c.trim, false);
        const TrimWheel rudder = trim_wheel_step(c.before, c.trim, true);
        EXPECT_EQ(elevator.frame, c.elevator_frame) << c.before.frame << " to trim " << c.trim;
        EXPECT_EQ(rudder.frame, c.rudder_frame) << c.before.frame << " to trim " << c.trim;
        EXPECT_EQ(elevator.last, c.trim);
        EXPECT_EQ(rudder.last, c.trim);
    }
    // However far the trim moved, the wheel turns one picture.
    EXPECT_EQ(trim_wheel_step({1, -0.5}, 0.5, false).frame, 2);
}

TEST(ControlsMath, GearLampsWithTestAndPower) {
    struct Case {
        double gear, green_test, red_test, power;
        bool green, red;
    };
    const Case cases[] = {
        {0, 0, 0, 1, false, true},        {16383, 0, 0, 1, true, false},
        {16382.9, 0, 0, 1, false, false}, {8000, 0, 0, 1, false, false},  // in transit
        {8000, 1, 0, 1, true, false},     {8000, 0, 1, 1, false, true},   // tests light their lamp
        {0, 1, 0, 1, true, true},         {16383, 0, 1, 28, true, true},
        {16383, 0.5, 0, 1, true, false},  {8000, 0.5, 0.99, 1, false, false},  // a test is on at exactly 1.0
        {0, 1, 1, 0, false, false},       {16383, 0, 0, 0, false, false},      // no power, no lamp and no test
        {0, 0, 0, 0.01, false, true},
    };
    for (const Case& c : cases) {
        const GearLamps lamps = gear_lamps(c.gear, c.green_test, c.red_test, c.power);
        EXPECT_EQ(lamps.green, c.green) << c.gear << " " << c.green_test << " " << c.red_test << " " << c.power;
        EXPECT_EQ(lamps.red, c.red) << c.gear << " " << c.green_test << " " << c.red_test << " " << c.power;
    }
}

TEST(ControlsMath, ModuleSwitchesHoldTwoValues) {
    EXPECT_EQ(toggled(0.0), 1.0);
    EXPECT_EQ(toggled(1.0), 0.0);
    EXPECT_EQ(toggled(0.5), 1.0);
    EXPECT_EQ(opened_or_closed(0.0), 1.0);
    EXPECT_EQ(opened_or_closed(1.0), 0.0);
    EXPECT_EQ(opened_or_closed(0.5), 0.0);
    EXPECT_EQ(toggled_flag(0), 1u);
    EXPECT_EQ(toggled_flag(1), 0u);
}

}  // namespace
