// The host's aircraft model for the engine and flight controls: levers set within their travel from the
// signed value the panel sends, and the flap handle's detents.
#include <gtest/gtest.h>

#include "host/aircraft.h"

namespace {

TEST(AircraftControls, LeverSetsReadTheValueAsSignedAndStopAtTheEnds) {
    struct Case {
        uint32_t event;
        uint32_t token;
        uint32_t value;
        double lever;
    };
    const Case cases[] = {
        {0x100A1, 128, 8000, 8000},         // throttle
        {0x100A1, 128, 19200, 16383},       // past the top
        {0x100E7, 129, 0, 0},               // propeller
        {0x100ED, 130, 0xFFFFEF98, 0},      // mixture: -4200
        {0x100ED, 130, 0x80000000, 0},      // the most negative value
        {0x100ED, 130, 0x7FFFFFFF, 16383},  // the most positive
    };
    for (const Case& c : cases) {
        host::Aircraft a;
        a.tokens.set(c.token, 5000);
        ASSERT_TRUE(host::perform_event(a, c.event, c.value)) << std::hex << c.event;
        EXPECT_EQ(a.tokens.get(c.token), c.lever) << std::hex << c.event << " value " << c.value;
    }
}

TEST(AircraftControls, FlapHandleStopsAtUpTenTwentyAndFull) {
    host::Aircraft a;
    const double detents[] = {16383.0 / 4, 16383.0 / 2, 16383.0 * 3 / 4, 16383.0 * 3 / 4};
    for (double d : detents) {
        host::perform_event(a, 0x100DF, 0);
        EXPECT_EQ(a.tokens.get(328), d);
        EXPECT_EQ(a.tokens.get(329), d);
    }
    for (int i = 0; i < 4; ++i) host::perform_event(a, 0x100DE, 0);
    EXPECT_EQ(a.tokens.get(328), 0.0);
}

}  // namespace
