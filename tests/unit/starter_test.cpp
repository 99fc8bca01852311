// The ignition key's clear-call pause: where it ends for every second the host may report.
#include "gauges/controls/starter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using panel::controls::clear_pause_end;

TEST(Starter, ClearPauseEndsTwoSecondsOnWithinTheMinute) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        uint32_t end;
    };
    const Case cases[] = {
        {0, 2},     {20, 22},   {57, 59},
        {58, 0},    {59, 1},  // the clock's own seconds
        {20.5, 22}, {59.9, 1},  {-0.5, 1},
        {-1, 1},    {-3, 59},              // not whole, negative
        {120, 2},   {179, 1},   {-61, 1},  // a minute and more away
        {kInf, 2},  {-kInf, 2}, {std::numeric_limits<double>::quiet_NaN(), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(clear_pause_end(c.seconds, 2), c.end) << c.seconds;
    for (double huge : {1e300, -1e300, 4294967296.0, -2147483649.0, 1e19})
        EXPECT_LE(clear_pause_end(huge, 2), 59u) << huge;
}

}  // namespace
