// Ammeter AMPS and its virtual-cockpit copy VC_AMPS: the host's reading plus the load of the equipment
// switched on, counted while the engine runs on battery master and magnetos.
//
// Reads:  token 762 the host's ammeter value; 363 battery master, 132 magnetos (integer), 135 engine raw
//         speed; 740 avionics master, 13 pitot heat, 891 fuel pump, 103 autopilot master, 369 taxi lights,
//         14 landing lights (each on at exactly 1.0); NavCom1Power, NavCom2Power, XpndrMode, AdfPower,
//         DmePower, PanelLightsOn.
// Writes: AmpsReadoutOn.
// Sends:  nothing.
// Mouse:  AMPS: any click switches the readout. VC_AMPS: no clicks.
// VC_AMPS's needle leaves out the lights (panel, taxi, landing).
#include "gauges/engine/engine_gauges.h"
#include "state/state.h"

namespace panel {
namespace {

using namespace engine_instruments;

bool switched_on(ModuleVar& var) {
    services().lookup_var(&var);
    return token_is_one(var);
}

// Needle and readout each look the switches up on their own call.
AmmeterInputs ammeter_inputs(double host_amps) {
    AmmeterInputs in{};
    in.host_amps = host_amps;
    in.battery_master_on = switched_on(state::AmpsBatteryVar);
    services().lookup_var(&state::AmpsMagnetoVar);
    in.magnetos = token_int(state::AmpsMagnetoVar);
    services().lookup_var(&state::AmpsEngineRpmVar);
    in.engine_rpm = state::AmpsEngineRpmVar.value;
    in.avionics_master_on = switched_on(state::AmpsAvionicsVar);
    in.nav_com1_power = state::NavCom1Power;
    in.nav_com2_power = state::NavCom2Power;
    in.transponder_mode = state::XpndrMode;
    in.adf_power = state::AdfPower;
    in.dme_power = state::DmePower;
    in.pitot_heat_on = switched_on(state::AmpsPitotHeatVar);
    in.fuel_pump_on = switched_on(state::AmpsFuelPumpVar);
    in.autopilot_on = switched_on(state::AmpsAutopilotVar);
    in.panel_lights_on = state::PanelLightsOn;
    in.taxi_lights_on = switched_on(state::AmpsTaxiLightsVar);
    in.landing_lights_on = switched_on(state::AmpsLandingLightsVar);
    return in;
}

double PANEL_CALL amps_needle(NeedleElement* e) { return ammeter_needle(ammeter(ammeter_inputs(e->source.value))); }

double PANEL_CALL vc_amps_needle(NeedleElement* e) {
    return ammeter_needle(ammeter(ammeter_inputs(e->source.value), false));
}

// Unclamped: the readout keeps reading where the needle has reached its stop.
double PANEL_CALL amps_readout(StringElement* e) {
    return readout(e, state::AmpsReadoutOn == 1, ammeter(ammeter_inputs(e->tokens[0].value)), kAmps);
}

double PANEL_CALL vc_amps_readout(StringElement* e) {
    return print_blank(e, ammeter(ammeter_inputs(e->tokens[0].value), false));
}

// ---- records ----

constexpr NeedleTable<3> kAmpsTable{point(-60, 9, 3), point(0, 26, 3), point(60, 42, 3)};
constexpr Dial kAmpsDial{0x4200, 0x4210, {26, 26}, 762, 0x4190, 23, 49, 20};

constinit auto amps_elements = dial_chain(&gauges::AMPS, kAmpsDial, kAmpsTable, amps_needle, amps_readout);
constinit auto vc_amps_elements = dial_chain(&gauges::VC_AMPS, kAmpsDial, kAmpsTable, vc_amps_needle, vc_amps_readout);

constinit auto amps_mouse_areas = readout_switch_mouse<&state::AmpsReadoutOn>(kEngineHelp, {0, 0, 49, 28}, "Ammeter");
constinit auto vc_amps_mouse_areas = help_only_mouse(kEngineHelp);

}  // namespace

namespace gauges {

constinit GaugeHeader AMPS = gauge_header("AMPS", 49, amps_elements, amps_mouse_areas, ignore_service);
constinit GaugeHeader VC_AMPS = gauge_header("VC_AMPS", 49, vc_amps_elements, vc_amps_mouse_areas, ignore_service);

}  // namespace gauges
}  // namespace panel
