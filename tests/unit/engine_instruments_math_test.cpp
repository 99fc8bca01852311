// The arithmetic behind the engine, fuel, electrical and air gauges: unit conversions, needle stops,
// readout switches, the fuel needles' smoothing and the ammeter's load model.
#include "gauges/engine/engine_instruments_math.h"

#include <gtest/gtest.h>

namespace {

using namespace panel::engine_instruments;

struct Case {
    double in;
    double out;
};

using Convert = double (*)(double);

struct NeedleCase {
    const char* what;
    Convert needle;
    double in;
    double out;
};

// Where the stops differ from the dial's printed ends (manifold pressure at 10, outside air at -50, the
// EGT with no lower stop), and the conversions from the host's units.
TEST(EngineInstrumentsMath, NeedlesConvertAndStopWhereTheirDialsSay) {
    const NeedleCase cases[] = {
        {"manifold 0", manifold_pressure_needle, 0, 10},  // stopped engine: the 10-inch stop, not the 5 mark
        {"manifold 5 in", manifold_pressure_needle, 5 * 1021.0, 10},
        {"manifold 24.5 in", manifold_pressure_needle, 24.5 * 1021.0, 24.5},
        {"manifold 40 in", manifold_pressure_needle, 40 * 1021.0, 35},
        {"fuel flow 9 gph", fuel_flow_needle, 9 * 5.87, 9},
        {"fuel flow negative", fuel_flow_needle, -5, 0},
        {"fuel flow 20 gph", fuel_flow_needle, 20 * 5.87, 18},
        {"egt negative", egt_needle, -300, -300},
        {"egt 6500", egt_needle, 6500, 6500},
        {"egt 9000", egt_needle, 9000, 7000},
        {"egt ref below", egt_reference_needle, -1, 0},
        {"egt ref above", egt_reference_needle, 20000, 16384},
        {"oil temp 400 R", oil_temperature, 400, 0},
        {"oil temp 639.67 R", oil_temperature, 639.67, 180},
        {"oil temp 800 R", oil_temperature, 800, 245},
        {"oil press above", oil_pressure_needle, 40000, 29789},
        {"oil press below", oil_pressure_needle, -10, 0},
        {"cht 600", cht_needle, 600, 500},
        {"cht 150", cht_needle, 150, 200},
        {"cht 380", cht_needle, 380, 380},
        {"fuel pressure 5 psi", fuel_pressure_needle, 720, 720 * 0.0069444},
        {"fuel pressure above", fuel_pressure_needle, 3000, 15},
        {"fuel pressure below", fuel_pressure_needle, -100, 0},
        {"tank 30 gal", tank_needle, 30, 24},
        {"tank -1 gal", tank_needle, -1, 0},
        {"tank 12.5 gal", tank_needle, 12.5, 12.5},
        {"ammeter 75", ammeter_needle, 75, 60},
        {"ammeter -80", ammeter_needle, -80, -60},
        {"oat -45", oat_needle, -45, -45},  // below the -40 mark, above the stop
        {"oat -70", oat_needle, -70, -50},
        {"oat 65", oat_needle, 65, 60},
    };
    for (const NeedleCase& c : cases) EXPECT_NEAR(c.needle(c.in), c.out, 1e-9) << c.what;
}

TEST(EngineInstrumentsMath, ReadoutValuesKeepReadingPastTheNeedleStops) {
    EXPECT_NEAR(manifold_pressure(0), 0, 1e-12);
    EXPECT_NEAR(manifold_pressure(40 * 1021.0), 40, 1e-12);
    EXPECT_NEAR(fuel_flow(20 * 5.87), 20, 1e-12);
    EXPECT_NEAR(oil_pressure_psi(29789), 100, 1e-3);
    EXPECT_NEAR(oil_pressure_psi(40000), 134.28, 0.01);
    EXPECT_NEAR(fahrenheit_from_celsius(-45), -49, 1e-12);
    EXPECT_NEAR(fahrenheit_from_celsius(100), 212, 1e-12);
    // The turbine inlet temperature has a floor but no ceiling.
    const Case tit[] = {{0, 0}, {459.67, 0}, {1459.67, 1000}, {3459.67, 3000}};
    for (const Case& c : tit) EXPECT_NEAR(turbine_inlet_temperature(c.in), c.out, 1e-9) << c.in;
}

TEST(EngineInstrumentsMath, TurbineLightComesOnStrictlyAbove1650F) {
    EXPECT_FALSE(turbine_over_temperature(1650 + 459.67));
    EXPECT_TRUE(turbine_over_temperature(1650.5 + 459.67));
    EXPECT_FALSE(turbine_over_temperature(0));
}

TEST(EngineInstrumentsMath, EgtReferenceStepsOnlyInside1000To15000) {
    struct StepCase {
        double reference;
        bool down, up;
    };
    const StepCase cases[] = {
        {1000, false, true},  {1000.5, true, true}, {8150, true, true}, {14999, true, true},
        {15000, true, false}, {16384, true, false}, {0, false, true},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(egt_reference_may_step_down(c.reference), c.down) << c.reference;
        EXPECT_EQ(egt_reference_may_step_up(c.reference), c.up) << c.reference;
    }
}

TEST(EngineInstrumentsMath, ReadoutSwitchesFlipTheirOwnWay) {
    // Integer flags: anything but 1 switches on.
    EXPECT_EQ(toggled_readout(0), 1);
    EXPECT_EQ(toggled_readout(1), 0);
    EXPECT_EQ(toggled_readout(7), 1);
    // The manifold-pressure flag: anything but 0.0 switches off.
    EXPECT_EQ(toggled_map_readout(0.0), 1.0);
    EXPECT_EQ(toggled_map_readout(1.0), 0.0);
    EXPECT_EQ(toggled_map_readout(0.5), 0.0);
    // The outside-air flag is negated: anything but 0 switches off.
    EXPECT_EQ(negated_readout(0), 1);
    EXPECT_EQ(negated_readout(1), 0);
    EXPECT_EQ(negated_readout(7), 0);
}

TEST(EngineInstrumentsMath, FuelNeedleFollowsTheTankATenthPerUpdate) {
    struct SmoothCase {
        double shown, tank, next;
    };
    const SmoothCase cases[] = {
        {0, 20, 0.1},    {20, 0, 19.9},
        {5, 5, 5},       {5.05, 5, 5.05},  // within a tenth above: the step down and the step up cancel
        {4.95, 5, 5.05},                   // within a tenth below: one step up, and from above it holds
        {5.1, 5, 5},                       // a whole tenth away still takes its step
    };
    for (const SmoothCase& c : cases)
        EXPECT_NEAR(smoothed_fuel(c.shown, c.tank), c.next, 1e-9) << c.shown << " -> " << c.tank;

    // From empty to 20 gallons: about 200 updates, then it holds within a tenth.
    double s = 0.0;
    for (int i = 0; i < 200; ++i) s = smoothed_fuel(s, 20.0);
    EXPECT_NEAR(s, 20.0, 0.1);
    s = smoothed_fuel(s, 20.0);
    const double settled = s;
    for (int i = 0; i < 50; ++i) s = smoothed_fuel(s, 20.0);
    EXPECT_EQ(s, settled);
    EXPECT_NEAR(s, 20.0, 0.1 + 1e-9);
}

AmmeterInputs everything_on(double host) {
    AmmeterInputs in{};
    in.host_amps = host;
    in.battery_master_on = true;
    in.magnetos = 3;
    in.engine_rpm = 600;
    in.avionics_master_on = true;
    in.nav_com1_power = 1.0;
    in.nav_com2_power = 2.0;
    in.transponder_mode = 1.0;
    in.adf_power = 1;
    in.dme_power = 1;
    in.pitot_heat_on = true;
    in.fuel_pump_on = true;
    in.autopilot_on = true;
    in.panel_lights_on = 1;
    in.taxi_lights_on = true;
    in.landing_lights_on = true;
    return in;
}

TEST(EngineInstrumentsMath, AmmeterAddsTheLoadOfEverythingSwitchedOn) {
    // Avionics 6 (five sets and the bus), pitot heat 3, fuel pump 2, autopilot 3, panel lights 1, taxi 2,
    // landing 2.
    EXPECT_EQ(ammeter(everything_on(-5)), -5 + 19);
    // The virtual cockpit's model leaves out the three light loads.
    EXPECT_EQ(ammeter(everything_on(-5), false), -5 + 14);

    struct LoadCase {
        const char* what;
        void (*change)(AmmeterInputs&);
        double full, reduced;
    };
    const LoadCase cases[] = {
        {"avionics master off", [](AmmeterInputs& in) { in.avionics_master_on = false; }, 13, 8},
        {"nav/com 1 off", [](AmmeterInputs& in) { in.nav_com1_power = 0.0; }, 18, 13},
        {"transponder off", [](AmmeterInputs& in) { in.transponder_mode = 0.0; }, 18, 13},
        {"adf and dme off", [](AmmeterInputs& in) { in.adf_power = in.dme_power = 0; }, 17, 12},
        {"every set off, bus still counts",
         [](AmmeterInputs& in) {
             in.nav_com1_power = in.nav_com2_power = in.transponder_mode = 0.0;
             in.adf_power = in.dme_power = 0;
         },
         14, 9},
        {"pitot heat off", [](AmmeterInputs& in) { in.pitot_heat_on = false; }, 16, 11},
        {"fuel pump off", [](AmmeterInputs& in) { in.fuel_pump_on = false; }, 17, 12},
        {"autopilot off", [](AmmeterInputs& in) { in.autopilot_on = false; }, 16, 11},
        {"panel lights 2", [](AmmeterInputs& in) { in.panel_lights_on = 2; }, 18, 14},
        {"taxi and landing off", [](AmmeterInputs& in) { in.taxi_lights_on = in.landing_lights_on = false; }, 15, 14},
        // No load at all unless battery master, magnetos and a running engine.
        {"engine at 500", [](AmmeterInputs& in) { in.engine_rpm = 500; }, 0, 0},
        {"magnetos off", [](AmmeterInputs& in) { in.magnetos = 0; }, 0, 0},
        {"battery master off", [](AmmeterInputs& in) { in.battery_master_on = false; }, 0, 0},
    };
    for (const LoadCase& c : cases) {
        AmmeterInputs in = everything_on(0);
        c.change(in);
        EXPECT_EQ(ammeter(in), c.full) << c.what;
        EXPECT_EQ(ammeter(in, false), c.reduced) << c.what;
    }
}

}  // namespace
