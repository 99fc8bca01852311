// The second radio faces' rules: VHF250 tuning steps and drum digits, the T12D band check, ADF knob steps,
// tone and install step, the Cessna 300 transponder's selector clamp and TEST switch period.
#include "gauges/avionics/radio_faces_math.h"

#include <gtest/gtest.h>

namespace {

using namespace panel::avionics;

enum Step { kWholeDown, kWholeUp, kFractionDown, kFractionUp };

double step(double f, Band b, Step s) {
    switch (s) {
        case kWholeDown:
            return whole_step(f, b, false);
        case kWholeUp:
            return whole_step(f, b, true);
        case kFractionDown:
            return fraction_step(f, b, false);
        case kFractionUp:
            return fraction_step(f, b, true);
    }
    return f;
}

TEST(RadioFacesMath, Vhf250StepsWrapTheBandAndCarryIntoTheMegahertz) {
    struct Case {
        double f;
        Band band;
        Step step;
        double expected;
    };
    const Case cases[] = {
        {3697, kComBand, kFractionUp, 1800},    // 136.97 up wraps to 118.00
        {1800, kComBand, kFractionDown, 3697},  // and back
        {1897, kComBand, kFractionUp, 1900},    // 118.97 up carries to 119.00
        {1900, kComBand, kFractionDown, 1897},  // 119.00 down borrows
        {1850, kComBand, kWholeDown, 3650},     // 118.50 whole down wraps to 136.50
        {3650, kComBand, kWholeUp, 1850},
        {2345, kComBand, kWholeUp, 2445},
        {1795, kNavBand, kWholeUp, 895},    // 117.95 whole up wraps to 108.95
        {800, kNavBand, kFractionUp, 802},  // 25 kHz channels on the nav knob too
        {802, kNavBand, kFractionUp, 805},
        {805, kNavBand, kFractionUp, 807},
        {807, kNavBand, kFractionUp, 810},
        {810, kNavBand, kFractionDown, 807},
        {807, kNavBand, kFractionDown, 805},
        {805, kNavBand, kFractionDown, 802},
        {2151, kComBand, kFractionUp, 2153},  // a frequency ending in 1 steps by 2 up and 3 down
        {2151, kComBand, kFractionDown, 2148},
        {1850, kNavBand, kWholeUp, 950},  // outside the band: wraps only past the edge it moves to
        {1850, kNavBand, kWholeDown, 1750},
        {50, kNavBand, kWholeDown, 950},
        {1850, kNavBand, kFractionUp, 852},
    };
    for (const Case& c : cases) EXPECT_EQ(step(c.f, c.band, c.step), c.expected) << c.f << " step " << c.step;
}

TEST(RadioFacesMath, DrumDigitsSplitThePackedFrequency) {
    struct Case {
        uint32_t packed;
        uint32_t digits[5];  // hundredths, tenths, units, tens, leading
    };
    const Case cases[] = {
        {0x3697, {7, 9, 6, 3, 1}},
        {0x0800, {0, 0, 8, 0, 1}},
        {0x12345, {5, 4, 3, 2, 1}},  // a leading 1 in the token is dropped
        {0, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases)
        for (int place = 0; place < 5; ++place)
            EXPECT_EQ(drum_digit(c.packed, place), c.digits[place]) << std::hex << c.packed << " place " << place;
}

TEST(RadioFacesMath, T12dParksTheNeedleOutsideItsBand) {
    struct Case {
        uint32_t khz;
        double band;
        bool parked;
    };
    const Case cases[] = {
        {350, 1, true},   {350, 0, false}, {199, 0, true},  {200, 0, false}, {399, 0, false},
        {400, 0, true},   {400, 1, false}, {799, 1, false}, {800, 1, true},  {800, 2, false},
        {1599, 2, false}, {1600, 2, true}, {1600, 0, true}, {1600, 1, true}, {0, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(adf_out_of_band(c.khz, c.band), c.parked) << c.khz << " band " << c.band;
}

TEST(RadioFacesMath, AdfToneNeedsEveryCondition) {
    EXPECT_TRUE(adf_tone(true, true, true, true));
    EXPECT_FALSE(adf_tone(false, true, true, true));
    EXPECT_FALSE(adf_tone(true, false, true, true));
    EXPECT_FALSE(adf_tone(true, true, false, true));
    EXPECT_FALSE(adf_tone(true, true, true, false));
}

TEST(RadioFacesMath, AdfFractionOfFiveStepsOnceAtInstall) {
    EXPECT_TRUE(adf_fraction_steps_at_install(5));
    EXPECT_TRUE(adf_fraction_steps_at_install(261));
    EXPECT_FALSE(adf_fraction_steps_at_install(0));
    EXPECT_FALSE(adf_fraction_steps_at_install(256));
    EXPECT_FALSE(adf_fraction_steps_at_install(4));
}

TEST(RadioFacesMath, KnobsStopSilentlyAtTheirEnds) {
    struct Case {
        double position;
        bool up;
        double top;
        KnobStep expected;
    };
    const Case cases[] = {
        {1, false, 3, {0, true}}, {0, false, 3, {0, false}}, {2, true, 3, {3, true}},
        {3, true, 3, {3, false}}, {2, true, 2, {2, false}},  {4, true, 3, {3, false}},
    };
    for (const Case& c : cases) {
        const KnobStep s = c.up ? knob_up(c.position, c.top) : knob_down(c.position);
        EXPECT_EQ(s.position, c.expected.position) << c.position << (c.up ? " up" : " down");
        EXPECT_EQ(s.click, c.expected.click) << c.position << (c.up ? " up" : " down");
    }
}

TEST(RadioFacesMath, CessnaTransponderSelectorStopsAtThree) {
    struct Case {
        double mode;
        SelectorStep expected;
    };
    const Case cases[] = {{0, {1, true}}, {2, {3, true}}, {3, {3, false}}, {4, {3, false}}};
    for (const Case& c : cases) {
        const SelectorStep s = cessna_selector_up(c.mode);
        EXPECT_EQ(s.mode, c.expected.mode) << c.mode;
        EXPECT_EQ(s.click, c.expected.click) << c.mode;
    }
}

TEST(RadioFacesMath, TestSwitchLightsTheLampUntilItsEndSecond) {
    Transponder t{};
    t.second = 59;
    t.test_end = 0;
    TestSwitch r = test_switch_period(t, 1.0);
    EXPECT_EQ(r.t.lamp, 1);
    EXPECT_EQ(r.on, 1.0);
    r.t.second = 0;
    r = test_switch_period(r.t, r.on);
    EXPECT_EQ(r.t.lamp, 0);
    EXPECT_EQ(r.on, 0.0);
    EXPECT_EQ(r.t.mode, 0.0);  // the selector is never moved
    t.lamp = 1;
    EXPECT_EQ(test_switch_period(t, 0.0).t.lamp, 1);  // not running: the lamp is the blink's
}

}  // namespace
