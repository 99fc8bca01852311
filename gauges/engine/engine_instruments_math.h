// The arithmetic of the engine, fuel, electrical and air gauges: the host's units to the dial's, the stops
// of each needle, the readout switches, the fuel needles' smoothing and the ammeter's load model. Kept apart
// from the records so it can be checked on its own; the callbacks only feed tokens and module state in.
#pragma once

#include <cstdint>

namespace panel::engine_instruments {

constexpr double clamped(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// ---- readout switches ----

// Integer readout flags: anything but 1 switches on, 1 switches off.
constexpr int32_t toggled_readout(int32_t on) { return on != 1 ? 1 : 0; }
// The manifold-pressure flag is a float shared by three gauges: anything but 0.0 switches off.
constexpr double toggled_map_readout(double on) { return on != 0.0 ? 0.0 : 1.0; }
// The outside-air flag is negated: 0 switches on, anything else off.
constexpr int32_t negated_readout(int32_t on) { return on == 0 ? 1 : 0; }

// ---- manifold pressure and fuel flow ----

constexpr double manifold_pressure(double host_value) { return host_value / 1021.0; }
// The stop sits at 10 inches, above the dial's first mark at 5.
constexpr double manifold_pressure_needle(double host_value) {
    return clamped(manifold_pressure(host_value), 10.0, 35.0);
}

constexpr double fuel_flow(double host_value) { return host_value / 5.87; }
constexpr double fuel_flow_needle(double host_value) { return clamped(fuel_flow(host_value), 0.0, 18.0); }

// ---- exhaust gas temperature ----

// Only an upper stop: a negative host value turns the needle below the dial's zero.
constexpr double egt_needle(double host_value) { return host_value > 7000.0 ? 7000.0 : host_value; }
constexpr double egt_reference_needle(double host_value) { return clamped(host_value, 0.0, 16384.0); }

// The reference pointer is stepped by the host; the gauge asks for a step only while the pointer, as read
// back before the step, is inside 1000-15000.
inline constexpr double kEgtReferenceLowest = 1000.0;
inline constexpr double kEgtReferenceHighest = 15000.0;
inline constexpr uint32_t kEgtReferenceInstalled = 8150;
constexpr bool egt_reference_may_step_down(double reference) { return reference > kEgtReferenceLowest; }
constexpr bool egt_reference_may_step_up(double reference) { return reference < kEgtReferenceHighest; }

// ---- oil, cylinder head, turbine inlet, fuel pressure ----

constexpr double fahrenheit_from_rankine(double rankine) { return rankine - 459.67; }

// Needle and readout alike stop at 0 and 245 degrees F.
constexpr double oil_temperature(double rankine) { return clamped(fahrenheit_from_rankine(rankine), 0.0, 245.0); }

// 29789 host units are 100 PSI.
constexpr double oil_pressure_needle(double host_value) { return clamped(host_value, 0.0, 29789.0); }
constexpr double oil_pressure_psi(double host_value) { return host_value / 297.890909; }

constexpr double cht_needle(double fahrenheit) { return clamped(fahrenheit, 200.0, 500.0); }

constexpr double turbine_inlet_temperature(double rankine) {
    const double t = fahrenheit_from_rankine(rankine);
    return t < 0.0 ? 0.0 : t;
}
// The over-temperature light: strictly above 1650 degrees F.
constexpr bool turbine_over_temperature(double rankine) { return fahrenheit_from_rankine(rankine) > 1650.0; }

constexpr double fuel_pressure_needle(double host_value) { return clamped(host_value * 0.0069444, 0.0, 15.0); }

// ---- fuel quantity ----

constexpr double tank_needle(double gallons) { return clamped(gallons, 0.0, 24.0); }

// The two-tank gauge's needles follow the tank by 0.1 gallon per update. The steps run in this order, so a
// shown value within 0.1 of the tank stays where it is (the step down and the step up cancel).
constexpr double smoothed_fuel(double shown, double tank) {
    double s = shown;
    if (tank < s) s -= 0.1;
    if (tank > s) s += 0.1;
    if (tank == s) s = tank;
    return s;
}

// ---- ammeter ----

struct AmmeterInputs {
    double host_amps;         // token 762
    bool battery_master_on;   // token 363 exactly 1.0
    int32_t magnetos;         // token 132, 0 = off
    double engine_rpm;        // token 135, raw
    bool avionics_master_on;  // token 740 exactly 1.0
    double nav_com1_power;
    double nav_com2_power;
    double transponder_mode;
    int32_t adf_power;
    int32_t dme_power;
    bool pitot_heat_on;  // token 13 exactly 1.0
    bool fuel_pump_on;   // token 891 exactly 1.0
    bool autopilot_on;   // token 103 exactly 1.0
    int32_t panel_lights_on;
    bool taxi_lights_on;     // token 369 exactly 1.0
    bool landing_lights_on;  // token 14 exactly 1.0
};

// The host's reading plus the load of the switched-on equipment, counted only while the battery master is
// on, the magnetos are not off and the engine turns above 500. The reduced model of the virtual cockpit's
// ammeter leaves out the lights.
constexpr double ammeter(const AmmeterInputs& in, bool with_lights = true) {
    double a = in.host_amps;
    if (!(in.battery_master_on && in.magnetos != 0 && in.engine_rpm > 500.0)) return a;
    if (in.avionics_master_on) {
        if (in.nav_com1_power != 0.0) a += 1.0;
        if (in.nav_com2_power != 0.0) a += 1.0;
        if (in.transponder_mode != 0.0) a += 1.0;
        if (in.adf_power != 0) a += 1.0;
        if (in.dme_power != 0) a += 1.0;
        a += 1.0;  // the avionics bus itself
    }
    if (in.pitot_heat_on) a += 3.0;
    if (in.fuel_pump_on) a += 2.0;
    if (in.autopilot_on) a += 3.0;
    if (!with_lights) return a;
    if (in.panel_lights_on == 1) a += 1.0;
    if (in.taxi_lights_on) a += 2.0;
    if (in.landing_lights_on) a += 2.0;
    return a;
}

constexpr double ammeter_needle(double amps) { return clamped(amps, -60.0, 60.0); }

// ---- outside air temperature ----

// The stop at -50 lies below the dial's first mark at -40.
constexpr double oat_needle(double celsius) { return clamped(celsius, -50.0, 60.0); }
constexpr double fahrenheit_from_celsius(double celsius) { return celsius * 1.8 + 32.0; }

}  // namespace panel::engine_instruments
