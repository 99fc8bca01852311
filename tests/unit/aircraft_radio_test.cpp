// The host's aircraft model for the radios and switches: frequency steps with their band wraps, swaps and
// sets, ADF and transponder digits, audio selections, the master switch interlock and the autopilot modes.
#include <gtest/gtest.h>

#include "host/aircraft.h"

namespace {

struct StepCase {
    uint32_t event;
    uint32_t token;
    double before;
    double after;
};

TEST(AircraftRadios, StepsWrapWithinTheirBands) {
    const StepCase cases[] = {
        {0x10065, 617, 0x3600, 0x1800},  // com whole: 136 up wraps to 118
        {0x10064, 617, 0x1850, 0x3650},  // 118 down wraps to 136, the fraction stays
        {0x10067, 617, 0x2395, 0x2300},  // com fraction: .95 up wraps within the megahertz
        {0x10066, 617, 0x2300, 0x2395},
        {0x10066, 617, 0x2332, 0x2325},  // off-channel fractions fall onto the 50 kHz grid
        {0x10385, 871, 0x2500, 0x2600},
        {0x10388, 871, 0x2500, 0x2505},
        {0x10069, 872, 0x1795, 0x0895},  // nav whole: 117 up wraps to 108
        {0x10068, 872, 0x0800, 0x1700},
        {0x1006F, 873, 0x1095, 0x1000},
        {0x10073, 38, 0x7200, 0x0200},  // transponder digits run 0-7 each, without carry
        {0x10397, 38, 0x0200, 0x7200},
        {0x10076, 38, 0x1277, 0x1270},
        {0x10398, 38, 0x1000, 0x1700},
        {0x10070, 16, 0x950, 0x050},  // ADF digits run 0-9 each
        {0x10084, 16, 0x350, 0x359},
        {0x10396, 18, 9, 0},  // ADF tenths
        {0x10396, 18, 0, 1},
        {0x10396, 18, 259, 260},  // a carried 256 stays with the digit
        {0x10396, 18, 265, 256},
    };
    for (const StepCase& c : cases) {
        host::Aircraft a;
        a.tokens.set(c.token, c.before);
        ASSERT_TRUE(host::perform_event(a, c.event, 0)) << std::hex << c.event;
        EXPECT_EQ(a.tokens.get(c.token), c.after) << std::hex << c.event << " from " << c.before;
    }
}

TEST(AircraftRadios, SwapsAndSetsMoveWholeFrequencies) {
    host::Aircraft a;
    a.tokens.set(23, 0x2345);
    a.tokens.set(617, 0x1890);
    host::perform_event(a, 0x10344, 0);
    EXPECT_EQ(a.tokens.get(23), 0x1890);
    EXPECT_EQ(a.tokens.get(617), 0x2345);
    host::perform_event(a, 0x100AB, 0x12345);  // the leading 1 of a parked frequency is dropped
    EXPECT_EQ(a.tokens.get(23), 0x2345);
    host::perform_event(a, 0x100AD, 0x1632);
    EXPECT_EQ(a.tokens.get(27), 0x1632);
    host::perform_event(a, 0x100B2, 0x555);
    EXPECT_EQ(a.tokens.get(16), 0x555);
}

TEST(AircraftRadios, AudioSelectionsAndToggles) {
    host::Aircraft a;
    host::perform_event(a, 0x103A0, 0);
    EXPECT_EQ(a.tokens.get(875), 1.0);
    EXPECT_EQ(a.tokens.get(874), 0.0);
    host::perform_event(a, 0x1039F, 0);
    EXPECT_EQ(a.tokens.get(874), 1.0);
    EXPECT_EQ(a.tokens.get(875), 0.0);
    const uint32_t toggles[][2] = {{0x103A1, 876}, {0x10132, 877}, {0x10133, 878}, {0x10134, 879}, {0x10136, 880},
                                   {0x103AD, 881}, {0x102F5, 740}, {0x10347, 848}, {0x100D6, 10},  {0x10142, 13},
                                   {0x1034B, 619}, {0x10018, 11},  {0x102BF, 368}, {0x102C0, 369}, {0x100D7, 14}};
    for (const auto& t : toggles) {
        host::perform_event(a, t[0], 0);
        EXPECT_EQ(a.tokens.get(t[1]), 1.0) << std::hex << t[0];
        host::perform_event(a, t[0], 0);
        EXPECT_EQ(a.tokens.get(t[1]), 0.0) << std::hex << t[0];
    }
}

TEST(AircraftRadios, MastersSwitchTogetherOrAlone) {
    struct Case {
        uint32_t event;
        double battery, alternator;
        double battery_after, alternator_after;
    };
    const Case cases[] = {
        {0x10346, 0, 0, 1, 1}, {0x10346, 1, 1, 0, 0}, {0x10346, 1, 0, 0, 0},
        {0x102C1, 0, 0, 1, 0}, {0x102C1, 1, 1, 0, 1}, {0x102C2, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        host::Aircraft a;
        a.tokens.set(364, c.battery);
        a.tokens.set(363, c.alternator);
        host::perform_event(a, c.event, 0);
        EXPECT_EQ(a.tokens.get(364), c.battery_after) << std::hex << c.event;
        EXPECT_EQ(a.tokens.get(363), c.alternator_after) << std::hex << c.event;
        EXPECT_EQ(a.tokens.get(769), c.battery_after) << "the battery feeds the main bus";
    }
}

// Autopilot modes from one starting state: master 103, heading 106, nav 105, approach 112, back course 113.
TEST(AircraftRadios, AutopilotEventsSwitchModesOnAndOff) {
    struct Case {
        uint32_t event;
        double before[5];
        double after[5];
    };
    constexpr uint32_t kModes[5] = {103, 106, 105, 112, 113};
    const Case cases[] = {
        {0x1002C, {0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},  // master on leaves the modes
        {0x1002C, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 1}},  // and so does master off
        {0x10106, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 0}},  // heading toggles alone
        {0x10106, {1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {0x100C1, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}},  // nav toggles alone
        {0x1023A, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 0}},
        {0x1023B, {1, 1, 1, 0, 0}, {1, 0, 1, 0, 0}},
        {0x1011B, {1, 1, 1, 0, 0}, {1, 1, 0, 0, 0}},
        {0x10113, {1, 1, 0, 0, 0}, {1, 0, 1, 0, 0}},  // the capture takes over from heading
        {0x100BB, {1, 0, 1, 0, 0}, {1, 0, 1, 1, 0}},
        {0x100BB, {1, 0, 1, 1, 0}, {1, 0, 1, 0, 0}},
        {0x100C0, {1, 0, 1, 0, 0}, {1, 0, 1, 1, 1}},  // back course brings the approach
        {0x100C0, {1, 0, 1, 1, 1}, {1, 0, 1, 1, 0}},  // and leaves it when it goes
        {0x10116, {1, 0, 1, 1, 1}, {1, 0, 1, 0, 0}},  // approach off ends both
        {0x1011A, {1, 0, 1, 1, 1}, {1, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        host::Aircraft a;
        for (int i = 0; i < 5; ++i) a.tokens.set(kModes[i], c.before[i]);
        a.tokens.set(49, 1);
        ASSERT_TRUE(host::perform_event(a, c.event, 0)) << std::hex << c.event;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(a.tokens.get(kModes[i]), c.after[i]) << std::hex << c.event << std::dec << " token " << kModes[i];
        EXPECT_EQ(a.tokens.get(49), 1.0) << "token 49 is left to the scenario";
    }
}

}  // namespace
