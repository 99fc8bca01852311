// The radios' shared rules: digit packing, power knob, ident and NAV button, ADF tuning and timers, DME
// arithmetic, and the transponder's counter, ident period, blink and test position.
#include "gauges/avionics/radio_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace panel::avionics;

TEST(RadioMath, PackedDigitsRoundTripAndSplit) {
    EXPECT_EQ(to_bcd(12345), 0x12345u);
    EXPECT_EQ(to_bcd(11632), 0x11632u);
    EXPECT_EQ(from_bcd(0x2345), 2345u);
    EXPECT_EQ(from_bcd(0x0800), 800u);
    EXPECT_EQ(to_bcd(from_bcd(0x1795)), 0x1795u);
    const FourDigits d = packed_digits(0x1795);
    EXPECT_EQ(d.d3, 1);
    EXPECT_EQ(d.d2, 7);
    EXPECT_EQ(d.d1, 9);
    EXPECT_EQ(d.d0, 5);
    const FourDigits high = packed_digits(0x12345);  // only the low 16 bits count
    EXPECT_EQ(high.d3, 2);
    EXPECT_EQ(high.d0, 5);
}

TEST(RadioMath, WholePartOfTokenValuesNeverOverflows) {
    EXPECT_EQ(whole_u32(9029.0), 9029u);
    EXPECT_EQ(whole_u32(9029.9), 9029u);
    EXPECT_EQ(whole_u32(-1.0), 0xFFFFFFFFu);
    EXPECT_EQ(whole_u32(std::numeric_limits<double>::quiet_NaN()), 0u);
    EXPECT_EQ(whole_u32(1e300), 0u);
}

TEST(RadioMath, PowerKnobPositions) {
    struct Case {
        double from, left, right, keyboard;
    };
    const Case cases[] = {
        {0.0, 1.0, 0.0, 1.0},  // off: left switches on, right does nothing
        {1.0, 0.0, 2.0, 0.0},
        {2.0, 1.0, 1.0, 0.0},  // the static position: left goes to on, not off; the keyboard switches off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(power_left_click(c.from), c.left) << c.from;
        EXPECT_EQ(power_right_click(c.from), c.right) << c.from;
        EXPECT_EQ(power_keyboard_toggle(c.from), c.keyboard) << c.from;
    }
    EXPECT_FALSE(radio_on(0.0));
    EXPECT_TRUE(radio_on(2.0));
}

TEST(RadioMath, StaticNeedsStaticPositionComAndAvionics) {
    EXPECT_TRUE(static_audible(true, false, true, true));
    EXPECT_TRUE(static_audible(true, true, false, true));
    EXPECT_FALSE(static_audible(false, true, true, true));
    EXPECT_FALSE(static_audible(true, false, false, true));
    EXPECT_FALSE(static_audible(true, true, true, false));
}

TEST(RadioMath, IdentHeardOnlyWithSwitchAndNavButton) {
    struct Case {
        int32_t ident, button;
        double host;
        int32_t now;
        bool send;
    };
    const Case ident_cases[] = {
        {0, 1, 0.0, 1, true},   // switching on with the NAV button on turns the identifier on
        {0, 0, 0.0, 1, false},  // NAV button off: nothing until the button is pressed
        {0, 1, 1.0, 1, false},  // already heard
        {1, 1, 1.0, 0, true},   // switching off silences it
        {1, 0, 0.0, 0, false},
    };
    for (const Case& c : ident_cases) {
        const IdentClick r = ident_switch_click(c.ident, c.button, c.host);
        EXPECT_EQ(r.now_on, c.now) << c.ident << c.button << c.host;
        EXPECT_EQ(r.send_toggle, c.send) << c.ident << c.button << c.host;
    }
    const Case button_cases[] = {
        {1, 0, 0.0, 1, true},   // button on with IDENT on
        {0, 0, 0.0, 1, false},  // button on alone: the panel clicks
        {1, 1, 1.0, 0, true},   // button off while heard
        {0, 1, 0.0, 0, false},
    };
    for (const Case& c : button_cases) {
        const IdentClick r = nav_button_click(c.button, c.ident, c.host);
        EXPECT_EQ(r.now_on, c.now) << c.ident << c.button << c.host;
        EXPECT_EQ(r.send_toggle, c.send) << c.ident << c.button << c.host;
    }
}

TEST(RadioMath, AudioPanelFollowsTheHostIdentifier) {
    EXPECT_EQ(follow_host_ident({0, 0}, 1.0), (IdentPair{1, 1}));
    EXPECT_EQ(follow_host_ident({1, 1}, 0.0), (IdentPair{0, 0}));
    EXPECT_EQ(follow_host_ident({1, 0}, 0.0), (IdentPair{1, 0}));  // one side alone is kept
    EXPECT_EQ(follow_host_ident({0, 1}, 0.0), (IdentPair{0, 1}));
}

TEST(RadioMath, AdfStandbyStepsWrapWithinTheBand) {
    struct Case {
        uint32_t khz, step, down, up;
    };
    const Case cases[] = {
        {950, 100, 850, 150}, {105, 10, 995, 115},    {995, 10, 985, 105},
        {100, 1, 999, 101},   {1250, 100, 1150, 450},  // a transferred value above 999 steps back into the band
        {0, 100, 800, 100},                            // a host ADF at 0 brought in by a transfer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adf_standby_down(c.khz, c.step), c.down) << c.khz << " -" << c.step;
        EXPECT_EQ(adf_standby_up(c.khz, c.step), c.up) << c.khz << " +" << c.step;
    }
}

TEST(RadioMath, AdfFractionTogglesBetweenZeroAndFiveKeepingTheCarry) {
    struct Case {
        uint32_t in, out;
    };
    const Case cases[] = {{0, 5}, {5, 0}, {256, 261}, {261, 256}, {3, 0}, {259, 256}, {7, 2}};
    for (const Case& c : cases) EXPECT_EQ(adf_fraction_toggle(c.in), c.out) << c.in;
    EXPECT_EQ(adf_fraction_digit(261), 5u);
    EXPECT_TRUE(adf_transfer_steps_fraction(5, 0));
    EXPECT_TRUE(adf_transfer_steps_fraction(256, 261));
    EXPECT_FALSE(adf_transfer_steps_fraction(5, 5));
    EXPECT_FALSE(adf_transfer_steps_fraction(0, 256));
    EXPECT_STREQ(adf_frequency_format(350), "0%d.%d");
    EXPECT_STREQ(adf_frequency_format(1250), "%d.%d");
}

TEST(RadioMath, AdfTimersCountHostSecondsAndCarry) {
    struct Case {
        AdfTimer in;
        TimerKind kind;
        int32_t clock;
        AdfTimer out;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0}, TimerKind::kFlight, 0, {0, 0, 0, 1, 0}},  // same second: nothing
        {{0, 0, 0, 1, 0}, TimerKind::kFlight, 1, {0, 0, 1, 0, 1}},  // counts and blanks the colon
        {{0, 0, 59, 0, 7}, TimerKind::kFlight, 8, {0, 1, 0, 1, 8}},
        {{2, 59, 59, 1, 7}, TimerKind::kFlight, 8, {3, 0, 0, 0, 8}},
        {{59, 59, 59, 1, 7}, TimerKind::kFlight, 8, {0, 0, 0, 0, 8}},
        {{0, 59, 59, 1, 7}, TimerKind::kElapsed, 8, {0, 0, 0, 0, 8}},  // the elapsed timer has no hours
    };
    for (const Case& c : cases) EXPECT_EQ(count_timer(c.in, c.kind, c.clock), c.out);
}

TEST(RadioMath, TimerTextPadsAndBlinksTheSeparator) {
    struct Case {
        uint32_t a, b;
        int32_t colon;
        const char *lead, *sep;
    };
    const Case cases[] = {{1, 5, 1, " 0", ":0"}, {1, 5, 0, " 0", " 0"}, {10, 30, 1, " ", ":"}, {9, 10, 0, " 0", " "}};
    for (const Case& c : cases) {
        const TimerText t = timer_text(c.a, c.b, c.colon);
        EXPECT_STREQ(t.lead, c.lead);
        EXPECT_STREQ(t.separator, c.sep);
        EXPECT_EQ(t.first, c.a);
        EXPECT_EQ(t.second, c.b);
    }
}

TEST(RadioMath, DmeSlantRangeAndTimeToStation) {
    EXPECT_NEAR(slant_range(6.0, 6076.0), 6.0832, 1e-4);
    EXPECT_EQ(slant_range(6.0, 0.0), 6.0);
    EXPECT_EQ(time_to_station(10.0, 0.0), 99.0);
    EXPECT_EQ(time_to_station(1.0, 5.0), 12.0);
    EXPECT_EQ(time_to_station(500.0, 100.0), 99.0);
}

TEST(RadioMath, SecondsWrapAndTheCounterFollowsTheClockOneStepAFrame) {
    EXPECT_EQ(wrap_second(63), 3u);
    EXPECT_EQ(wrap_second(59), 59u);
    EXPECT_EQ(second_after(58.0, 2), 0u);
    EXPECT_EQ(second_after(57.6, 2), 59u);
    // Readings the clock never shows still give a second the counter reaches.
    EXPECT_EQ(second_after(118.0, 2), 0u);
    EXPECT_EQ(second_after(-3.0, 2), 59u);
    EXPECT_LE(second_after(1e10, 2), 59u);
    struct Case {
        uint32_t counter;
        double clock;
        uint32_t out;
    };
    const Case cases[] = {{10, 10, 10}, {10, 11, 11}, {10, 40, 11}, {59, 0, 0}, {0, 59, 1}};
    for (const Case& c : cases) EXPECT_EQ(count_second(c.counter, c.clock), c.out) << c.counter << " " << c.clock;
}

TEST(RadioMath, OneFaceStepsTheSecondsAFrameAndAnotherTakesOverWhenItGoes) {
    const int a = 0, b = 0, c = 0;
    struct Case {
        const void* face;
        bool counts;
    };
    // Frames of faces a, b, c; then a's window closes: b, the first to wait, counts from the next frame on.
    const Case calls[] = {
        {&a, true}, {&b, false}, {&c, false},  // a counts, b waits
        {&a, true}, {&b, false}, {&c, false},  //
        {&b, true}, {&c, false},               // a has gone: b counts
        {&b, true}, {&c, false},               //
    };
    SecondCounting counting{nullptr, nullptr};
    int i = 0;
    for (const Case& call : calls) EXPECT_EQ(face_counts(counting, call.face), call.counts) << "call " << i++;
    // A single face counts every frame, as it always did.
    SecondCounting alone{nullptr, nullptr};
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(face_counts(alone, &a));
}

TEST(RadioMath, CodeDigitsComeFromThePackedCode) {
    EXPECT_EQ(code_digit(0x1200, 3), 1u);
    EXPECT_EQ(code_digit(0x1200, 2), 2u);
    EXPECT_EQ(code_digit(0x7777, 1), 7u);
    EXPECT_EQ(code_digit(0x7777, 0), 7u);
    EXPECT_EQ(code_digit(0x17654, 3), 0x17u);  // no range check on the thousands
}

TEST(RadioMath, SelectorStepsClampAndClickBelowThree) {
    struct Case {
        double from;
        SelectorStep down, up;
    };
    const Case cases[] = {
        {0, {0, false}, {1, true}},  {1, {0, true}, {2, true}},
        {2, {1, true}, {3, true}},   {3, {2, true}, {4, false}},  // into test silently
        {4, {3, false}, {4, false}},                              // out of test silently
    };
    for (const Case& c : cases) {
        EXPECT_EQ(selector_down(c.from).mode, c.down.mode) << c.from;
        EXPECT_EQ(selector_down(c.from).click, c.down.click) << c.from;
        EXPECT_EQ(selector_up(c.from).mode, c.up.mode) << c.from;
        EXPECT_EQ(selector_up(c.from).click, c.up.click) << c.from;
    }
}

TEST(RadioMath, IdentPressRunsSixSecondsAndWraps) {
    Transponder t{};
    t.mode = 0.0;
    t.ident_active = 1;
    EXPECT_EQ(ident_press(t).ident_active, 0);  // off: never runs
    t = {};
    t.mode = 1.0;
    t.second = 57;
    const Transponder started = ident_press(t);
    EXPECT_EQ(started.ident_active, 1);
    EXPECT_EQ(started.ident_end, 3u);
    EXPECT_EQ(ident_press(started).ident_active, 0);  // a second press ends it

    Transponder running = started;
    running.second = 2;
    EXPECT_EQ(ident_period(running).lamp, 1);
    running.second = 3;
    const Transponder ended = ident_period(running);
    EXPECT_EQ(ended.ident_active, 0);
    EXPECT_EQ(ended.lamp, 0);
}

TEST(RadioMath, BlinkIsOneSecondOnSixOff) {
    Transponder t{};
    t.second = 58;
    std::string lamp;
    for (int i = 0; i < 16; ++i) {
        t = blink(t);
        lamp += t.lamp ? '*' : '.';
        t.second = wrap_second(t.second + 1);
    }
    EXPECT_EQ(lamp, "*......*......*.");
}

TEST(RadioMath, TestPositionLightsAndSpringsBack) {
    Transponder t{};
    t.mode = kXpndrTest;
    t.second = 59;
    t.test_end = 0;
    EXPECT_EQ(test_position(t).lamp, 1);
    EXPECT_EQ(test_position(t).mode, kXpndrTest);
    t.second = 0;
    EXPECT_EQ(test_position(t).lamp, 0);
    EXPECT_EQ(test_position(t).mode, 3.0);

    struct Case {
        double mode;
        bool avionics;
        int32_t lamp;
    };
    const Case cases[] = {{0, true, 0}, {1, true, 0}, {2, true, 1}, {3, false, 0}, {4, true, 1}};
    for (const Case& c : cases) {
        Transponder lit{};
        lit.mode = c.mode;
        lit.lamp = 1;
        EXPECT_EQ(lamp_gate(lit, c.avionics).lamp, c.lamp) << c.mode << c.avionics;
    }
}

}  // namespace
