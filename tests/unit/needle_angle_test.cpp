// Where the host draws a needle for a value: the tables of the flight instruments, with the angles their
// points make about each needle's pivot.
#include <gtest/gtest.h>

#include <cmath>

#include "gauges/flight/tables.h"
#include "host/render/needle.h"

namespace {

using panel::NeedleElement;
using panel::NonlinearityEntry;

template <std::size_t N>
NeedleElement needle_at(int32_t x, int32_t y, const panel::NeedleTable<N>& table) {
    NeedleElement e{};
    e.header.type = panel::kNeedle;
    e.header.position = {x, y};
    e.table = table.data();
    e.table_count = static_cast<uint32_t>(N);
    return e;
}

const NeedleElement kAltimeter = needle_at(156, 152, panel::flight::kAltTable);
const NeedleElement kAirspeed = needle_at(77, 76, panel::flight::kAsiTable);
const NeedleElement kVerticalSpeed = needle_at(86, 87, panel::flight::kVsiTable);
const NeedleElement kTurn = needle_at(89, 88, panel::flight::kTurnTable);
const NeedleElement kCourseCard = needle_at(90, 89, panel::flight::kObsTable);
const NeedleElement kGlideslope = needle_at(40, 89, panel::flight::kGlideslopeTable);
const NeedleElement kDeviation = needle_at(90, 40, panel::flight::kCourseDeviationTable);
const NeedleElement kHourHand = needle_at(73, 71, panel::flight::kHourTable);
const NeedleElement kMinuteHand = needle_at(73, 71, panel::flight::kMinuteTable);

struct AngleCase {
    const char* what;
    const NeedleElement* needle;
    double value;
    double degrees;
};

class NeedleAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(NeedleAngle, PointsWhereTheTableSays) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(host::needle_angle(*c.needle, c.value), c.degrees, 0.01) << c.what;
}

// Angles of the listed points follow from the pixels; values between points are interpolated on the
// clockwise sweep from one point to the next in table order. One case per line:
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FlightInstruments, NeedleAngle,
    testing::Values(
        // Two points, 36.7 degrees apart counter-clockwise: the needle takes the long way round, clockwise.
        AngleCase{"altimeter 0", &kAltimeter, 0, 359.542},
        AngleCase{"altimeter 900", &kAltimeter, 900, 322.853},
        AngleCase{"altimeter 450, half of the 323.3-degree sweep", &kAltimeter, 450, 161.198},
        // Past the ends the needle carries on along the end segment, 35.92 degrees per 100 ft: 1000 is
        // (all but the pixels' rounding) a full turn, and negative values turn anticlockwise from 0.
        AngleCase{"altimeter 1000 completes the turn", &kAltimeter, 1000, 358.777},
        AngleCase{"altimeter 950 halfway from 900 to the full turn", &kAltimeter, 950, 340.815},
        AngleCase{"altimeter -250 turns anticlockwise", &kAltimeter, -250, 269.735},
        AngleCase{"altimeter 1900 is 900 one turn on, less the rounding", &kAltimeter, 1900, 322.087},
        AngleCase{"airspeed 30", &kAirspeed, 30, 8.973},
        AngleCase{"airspeed 140", &kAirspeed, 140, 270.0},
        AngleCase{"airspeed 170", &kAirspeed, 170, 331.607},
        AngleCase{"airspeed 105, between two points", &kAirspeed, 105, 206.449},
        AngleCase{"vertical speed -2000", &kVerticalSpeed, -2000, 95.528},
        AngleCase{"vertical speed level at 9 o'clock", &kVerticalSpeed, 0, 270.0},
        AngleCase{"vertical speed 1250 across 12 o'clock", &kVerticalSpeed, 1250, 15.521},
        AngleCase{"vertical speed 2000", &kVerticalSpeed, 2000, 81.870},
        AngleCase{"turn -900", &kTurn, -900, 45.0},
        AngleCase{"turn level", &kTurn, 0, 89.099},
        AngleCase{"turn 900", &kTurn, 900, 134.091},
        // Decreasing values: the card still sweeps clockwise along the table, so it turns counter-clockwise
        // as the course grows.
        AngleCase{"course card 360", &kCourseCard, 360, 0.0},
        AngleCase{"course card 270", &kCourseCard, 270, 90.0},
        AngleCase{"course card 90", &kCourseCard, 90, 269.678},
        AngleCase{"course card 0", &kCourseCard, 0, 359.356},
        AngleCase{"course card above 360 carries on anticlockwise", &kCourseCard, 400, 320.0},
        AngleCase{"course card below 0 carries on clockwise", &kCourseCard, -5, 4.338},
        AngleCase{"glideslope -127", &kGlideslope, -127, 70.769},
        AngleCase{"glideslope 0", &kGlideslope, 0, 90.0},
        AngleCase{"glideslope 127", &kGlideslope, 127, 109.822},
        AngleCase{"deviation 127", &kDeviation, 127, 143.915},
        AngleCase{"deviation centred", &kDeviation, 0, 180.0},
        AngleCase{"deviation -127", &kDeviation, -127, 215.181},
        AngleCase{"hour 0", &kHourHand, 0, 0.0},
        AngleCase{"hour 10.5", &kHourHand, 10.5, 315.766},
        AngleCase{"hour 11", &kHourHand, 11, 330.803},
        AngleCase{"hour 12 is back at the top", &kHourHand, 12, 0.876},
        AngleCase{"hour 13 points at 1 o'clock", &kHourHand, 13, 30.949},
        AngleCase{"hour 23.98 near the top again", &kHourHand, 23.98, 1.150},
        AngleCase{"minute 30", &kMinuteHand, 30, 180.147},
        AngleCase{"minute 59", &kMinuteHand, 59, 354.289}
    ));
// clang-format on

TEST(NeedleAngle, WithoutATableTheValueIsTheAngle) {
    NeedleElement e{};
    e.header.position = {94, 95};
    const std::pair<double, double> cases[] = {{90.0, 90.0}, {0.0, 0.0}, {360.0, 0.0}, {450.5, 90.5}, {-30.0, 330.0}};
    for (const auto& [value, degrees] : cases) EXPECT_NEAR(host::needle_angle(e, value), degrees, 1e-9) << value;
    EXPECT_TRUE(std::isnan(host::needle_angle(e, std::nan(""))));
}

TEST(NeedleAngle, NaNValueGivesNaN) { EXPECT_TRUE(std::isnan(host::needle_angle(kVerticalSpeed, std::nan("")))); }

TEST(NeedleAngle, SingleEntryTablePointsAtItsPoint) {
    const panel::NeedleTable<1> table{panel::point(5, 100, 50)};
    EXPECT_NEAR(host::needle_angle(needle_at(50, 50, table), 123.0), 90.0, 1e-9);
}

TEST(NeedleAngle, RepeatedValueDoesNotDivideByZero) {
    const panel::NeedleTable<3> table{panel::point(0, 50, 0), panel::point(10, 100, 50), panel::point(10, 50, 100)};
    for (double v : {10.0, 12.0, -3.0}) EXPECT_FALSE(std::isnan(host::needle_angle(needle_at(50, 50, table), v))) << v;
}

}  // namespace
