// The arithmetic of the tachometers and hour meters: carries, wrap points, rollover, and reading numbers
// from the settings file as atoi does, without its undefined behaviour out of range.
#include "gauges/engine/meter_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/host_values.h"

namespace {

using namespace panel::engine;

struct Digits {
    double thousands, hundreds, tens, units, seconds;
};

TEST(MeterMath, SecondsCarryPast3600AndHoursRollOverToZero) {
    struct Case {
        const char* what;
        Digits before, after;
    };
    const Case cases[] = {
        {"an ordinary second", {3, 8, 0, 8, 0}, {3, 8, 0, 8, 1}},
        {"3600 is a value the hour takes", {3, 8, 0, 8, 3599}, {3, 8, 0, 8, 3600}},
        {"3601 is reset and carries", {3, 8, 0, 8, 3600}, {3, 8, 0, 9, 0}},
        {"units carry into tens", {3, 8, 0, 9, 3600}, {3, 8, 1, 0, 0}},
        {"every digit carries", {0, 9, 9, 9, 3600}, {1, 0, 0, 0, 0}},
        {"full rollover", {9, 9, 9, 9, 3600}, {0, 0, 0, 0, 0}},
        {"an out-of-range digit from the file carries too", {0, 0, 0, 12, 5}, {0, 0, 1, 0, 6}},
    };
    for (const Case& c : cases) {
        Digits d = c.before;
        count_second({d.thousands, d.hundreds, d.tens, d.units, d.seconds});
        EXPECT_EQ(d.thousands, c.after.thousands) << c.what;
        EXPECT_EQ(d.hundreds, c.after.hundreds) << c.what;
        EXPECT_EQ(d.tens, c.after.tens) << c.what;
        EXPECT_EQ(d.units, c.after.units) << c.what;
        EXPECT_EQ(d.seconds, c.after.seconds) << c.what;
    }
}

TEST(MeterMath, DrumTakes361ValuesAndTravelsTenPerTurn) {
    EXPECT_EQ(count_drum_second(72), 73);
    EXPECT_EQ(count_drum_second(359), 360);
    EXPECT_EQ(count_drum_second(360), 0);
    EXPECT_DOUBLE_EQ(drum_travel(72, 360), 2.0);  // a fresh install's hundredths drum
    EXPECT_DOUBLE_EQ(drum_travel(1800, 3600), 5.0);
    EXPECT_DOUBLE_EQ(drum_travel(3600, 3600), 10.0);  // a full turn, the same picture as 0
}

TEST(MeterMath, RpmFromRawSpeedAndScaler) {
    EXPECT_EQ(engine_rpm(16384, 16384), 4096);
    EXPECT_EQ(engine_rpm(0, 16384), 0);
    EXPECT_EQ(engine_rpm(9600, 16384), 2400);
}

TEST(MeterMath, IniNumbersReadAsAtoiAndSaturate) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"  7", 7},
        {"3600", 3600},
        {"-3", -3},
        {"+4", 4},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"\t\r\n 5", 5},
        {"- 5", 0},
        {"0x1F", 0},
        {"2147483647", INT32_MAX},
        {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"1e3", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(panel::ini_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(MeterMath, ClockSecondsTruncateWithoutUndefinedBehaviour) {
    EXPECT_EQ(whole_second(59.9), 59);
    EXPECT_EQ(whole_second(0.0), 0);
    EXPECT_EQ(whole_second(std::nan("")), 0);
    EXPECT_EQ(whole_second(1e300), INT32_MAX);
    EXPECT_EQ(whole_second(-1e300), INT32_MIN);
    EXPECT_EQ(whole_second(INFINITY), INT32_MAX);
}

TEST(MeterMath, DigitPicturesStayWithinTheTenImages) {
    const std::pair<double, double> cases[] = {{0, 0}, {7, 7}, {9, 9}, {12, 9}, {-4, 0}, {2147483647, 9}};
    for (const auto& [digit, picture] : cases) EXPECT_EQ(digit_picture(digit), picture) << digit;
}

}  // namespace
