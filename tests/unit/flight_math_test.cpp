// The arithmetic behind the flight instruments' needles, readouts and knobs.
#include "gauges/flight/flight_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace panel::flight;

struct Case {
    double in;
    double out;
};

TEST(FlightMath, TrueAirspeedGrowsWithAltitude) {
    struct TasCase {
        double knots, feet, tas;
    };
    const TasCase cases[] = {
        {100, 0, 100},
        {100, 10000, 113.28},  // factor 1 + 0.1072 + 0.0256
        {120, 5000, 120 * (1 + 0.0536 + 0.0064)},
        {0, 8000, 0},
        {100, -1000, 100 * (1 - 0.01072 + 0.000256)},
    };
    for (const TasCase& c : cases)
        EXPECT_NEAR(true_airspeed(c.knots, c.feet), c.tas, 1e-9) << c.knots << " kt at " << c.feet;
}

TEST(FlightMath, AirspeedNeedleStopsAtBothEndsOfTheScale) {
    const Case cases[] = {{25, 30}, {30, 30}, {95.5, 95.5}, {170, 170}, {180, 170}, {-5, 30}};
    for (const Case& c : cases) EXPECT_EQ(airspeed_needle(c.in), c.out) << c.in;
}

TEST(FlightMath, VerticalSpeedConvertsToFeetPerMinuteAndStopsAt2000) {
    // One host unit is 60 * 3.28084 / 256 ft/min.
    const double unit = 60.0 * 3.28084 / 256.0;
    EXPECT_NEAR(feet_per_minute(256.0), 196.8504, 1e-9);
    EXPECT_NEAR(feet_per_minute(-256.0), -196.8504, 1e-9);
    const Case cases[] = {
        {0, 0},
        {500 / unit, 500},
        {-1000 / unit, -1000},
        {2000 / unit, 2000},
        {2500 / unit, 2000},
        {-2500 / unit, -2000},
    };
    for (const Case& c : cases) EXPECT_NEAR(vertical_speed_needle(c.in), c.out, 1e-9) << c.in;
}

TEST(FlightMath, HundredFootNeedleTurnsOncePerThousandFeet) {
    const Case cases[] = {
        {0, 0},        {500, 500},        {1000, 1000},  // an exact thousand is a full turn
        {1000.5, 0.5}, {2500, 500},       {3000, 1000}, {10999.25, 999.25},
        {-50, -50},    {-1500, -1500},     // negative altitudes pass unchanged
        {1e15, 1000},  {1e15 + 250, 250},  // huge altitudes come back at once
    };
    for (const Case& c : cases) EXPECT_EQ(hundred_ft_needle(c.in), c.out) << c.in;
}

TEST(FlightMath, HundredFootNeedleMatchesRepeatedSubtraction) {
    for (double feet = 1000.0; feet < 40000.0; feet += 123.456) {
        double expected = feet;
        while (expected > 1000.0) expected -= 1000.0;
        EXPECT_EQ(hundred_ft_needle(feet), expected) << feet;
    }
}

TEST(FlightMath, HundredFootNeedleSurvivesNonFiniteAltitudes) {
    EXPECT_TRUE(std::isnan(hundred_ft_needle(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(hundred_ft_needle(std::nan(""))));
    EXPECT_EQ(hundred_ft_needle(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(FlightMath, AltimeterNeedlesAt2500Feet) {
    EXPECT_EQ(hundred_ft_needle(2500), 500);
    EXPECT_EQ(thousand_ft_needle(2500), 250);
    EXPECT_EQ(ten_thousand_ft_needle(2500), 25);
}

TEST(FlightMath, BarometricSettingInInchesOfMercury) {
    EXPECT_EQ(hundredths_inhg(1013.25), 2992.0);
    EXPECT_EQ(inches_hg(1013.25), 29.92);
    EXPECT_NEAR(inches_hg(1020.0), 30.1193, 1e-4);
}

TEST(FlightMath, BugsStepByTenAndWrapAroundTheDial) {
    struct BugCase {
        int32_t from, down, up;
    };
    const BugCase cases[] = {
        {700, 690, 710}, {10, 1000, 20}, {1000, 990, 10},
        {20, 10, 30},    {4, 1000, 14},  // an even value only the keyboard steps reach
        {995, 985, 10},
    };
    for (const BugCase& c : cases) {
        EXPECT_EQ(bug_down(c.from), c.down) << c.from;
        EXPECT_EQ(bug_up(c.from), c.up) << c.from;
    }
}

TEST(FlightMath, KnobPicturesRunThroughEightFramesBothWays) {
    const double frames[] = {0, 1, 6, 7};
    const double down[] = {7, 0, 5, 6};
    const double up[] = {1, 2, 7, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(knob_frame_down(frames[i]), down[i]) << frames[i];
        EXPECT_EQ(knob_frame_up(frames[i]), up[i]) << frames[i];
    }
}

TEST(FlightMath, CoversAndReadoutsToggle) {
    EXPECT_EQ(toggled_cover(0.0), 1.0);
    EXPECT_EQ(toggled_cover(1.0), 0.0);
    EXPECT_EQ(toggled_readout(0), 1);
    EXPECT_EQ(toggled_readout(1), 0);
    EXPECT_EQ(toggled_readout(5), 1);
}

TEST(FlightMath, MiniatureAircraftStaysWithin0To27) {
    EXPECT_EQ(aircraft_adjust_up(20), 21);
    EXPECT_EQ(aircraft_adjust_up(27), 27);
    EXPECT_EQ(aircraft_adjust_down(1), 0);
    EXPECT_EQ(aircraft_adjust_down(0), 0);
}

TEST(FlightMath, HeadingCardTurnsAgainstTheHeading) {
    const Case cases[] = {{0, 360}, {90, 270}, {359.5, 0.5}, {360, 0}, {-10, 0}, {400, 0}};
    for (const Case& c : cases) EXPECT_EQ(card_angle(c.in), c.out) << c.in;
    EXPECT_EQ(bug_angle(30, 350), -320);
    EXPECT_EQ(bug_angle(350, 30), 320);
}

TEST(FlightMath, TurnSlipAndPitchLimits) {
    EXPECT_EQ(turn_needle(1200), 900);
    EXPECT_EQ(turn_needle(-1200), -900);
    EXPECT_EQ(turn_needle(300), 300);
    EXPECT_EQ(slip_ball(100), 120);
    EXPECT_EQ(pitch_card(30), 25);
    EXPECT_EQ(pitch_card(-30), -25);
    EXPECT_EQ(pitch_card(-10), -10);
}

TEST(FlightMath, CourseNeedlesAndFlagRestWithoutNavPower) {
    EXPECT_EQ(power_gate(-90, 1.0), -90);
    EXPECT_EQ(power_gate(-90, 2.0), -90);
    EXPECT_EQ(power_gate(-90, 0.0), 0);
    struct FlagCase {
        int32_t indication;
        double power;
        double image;
    };
    const FlagCase cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {2, 2, 2}, {3, 1, 0}, {1, 0, 0}, {2, 0, 0}, {-1, 1, 0}};
    for (const FlagCase& c : cases) EXPECT_EQ(to_from_image(c.indication, c.power), c.image) << c.indication;
}

TEST(FlightMath, AdfNeedleParksAndTestOverrides) {
    struct AdfCase {
        const char* what;
        AdfInputs in;
        double angle;
        bool advances;
    };
    const AdfCase cases[] = {
        {"receiving", {45, 1, 1, 0, 0, 0}, 45, false},
        {"set switched off", {45, 0, 1, 0, 0, 0}, 90, false},
        {"T12D mode off", {45, 1, 0, 0, 0, 0}, 90, false},
        {"tuned outside the band", {45, 1, 2, 1, 0, 0}, 90, false},
        {"test running", {45, 1, 1, 0, 1, 200}, 200, true},
        {"test beats every parking rule", {45, 0, 0, 1, 1, 17}, 17, true},
    };
    for (const AdfCase& c : cases) {
        const AdfNeedle n = adf_needle(c.in);
        EXPECT_EQ(n.angle, c.angle) << c.what;
        EXPECT_EQ(n.test_advances, c.advances) << c.what;
    }
}

TEST(FlightMath, HourHandCreepsWithTheMinutes) {
    EXPECT_EQ(clock_hour_hand(10, 30), 10.5);
    EXPECT_NEAR(clock_hour_hand(23, 59), 23.98333, 1e-5);
    EXPECT_EQ(clock_hour_hand(0, 0), 0);
}

}  // namespace
