// Module state of sl240pnl: every variable that must live between frames, grouped by the instrument or
// system that owns it, with the owner's types and initial values. Gauges keep no state in their records,
// so every placement of a gauge, and the 2D and virtual-cockpit copies of an instrument, share this state.
// Inline variables: one definition for the whole module, initialised from the image at load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/records.h"
#include "platform/platform.h"

namespace state {

// ---- flight instruments ----

// Altimeters (Alt, VC_ALT, Alt2). Bugs sit on the 0-1000 scale of one dial turn.
inline int32_t AltGreenBug = 700;
inline int32_t AltOrangeBug = 200;
inline int32_t AltYellowBug = 850;
inline int32_t BaroWindowMode = 0;  // enlarged setting readout: 0 blank, 1 millibars, 2 inches of mercury
inline double AltCover = 0.0;       // 1.0 covered, 0.0 not; only these two values are stored

// Airspeed, vertical speed, turn coordinator, attitude indicator.
inline double AsiCover = 0.0;
inline int32_t AsiReadoutOn = 0;  // digital indicated and true airspeed readouts of ASI
inline double VsiCover = 0.0;
inline double TurnCover = 0.0;
inline double AdiCover = 0.0;
inline double AdiAircraftAdjust = 20.0;  // miniature aircraft height, pixels 0-27

// Heading indicator (DG, VC_DG).
inline double DgKnobFrame = 0.0;      // gyro adjust knob picture 0-7
inline double HdgBugKnobFrame = 0.0;  // heading bug knob picture 0-7
inline int32_t DgReadoutOn = 0;
inline double DgCover = 0.0;

// Course indicators and the ADF bearing indicator, each shared by its 2D and virtual-cockpit copy.
inline double Vor1Cover = 0.0;
inline double Vor2Cover = 0.0;
inline double AdfIndCover = 0.0;
inline int32_t Vor1ReadoutOn = 0;
inline int32_t Vor2ReadoutOn = 0;
inline int32_t AdfReadoutOn = 0;
inline double Obs1KnobFrame = 0.0;  // knob pictures 0-7
inline double Obs2KnobFrame = 0.0;
inline double AdfCardKnobFrame = 0.0;

// Tokens the flight instruments look up themselves, outside their elements' own token records.
alignas(8) inline panel::ModuleVar DgHeadingVar{84, nullptr, 0, 0.0, 0.0};   // heading under the bug
alignas(8) inline panel::ModuleVar TurnPowerVar{769, nullptr, 0, 0.0, 0.0};  // main electrical power
alignas(8) inline panel::ModuleVar Vor1ToFromVar{43, nullptr, 0, 0.0, 0.0};  // 0 none, 1 TO, 2 FROM
alignas(8) inline panel::ModuleVar Vor2ToFromVar{52, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar Vor1GlideslopeVar{44, nullptr, 0, 0.0, 0.0};  // 0.0: no glideslope signal
alignas(8) inline panel::ModuleVar Vor2GlideslopeVar{53, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ClockMinuteVar{4, nullptr, 0, 0.0, 0.0};

// ---- engine and systems instruments ----

// Digital readouts of the engine, fuel, electrical and air gauges: each flag is shared by every gauge that
// shows the same quantity; switched by a click, never saved.
inline double MapReadoutOn = 0.0;      // MAP and MAPRG readouts show while exactly 1.0
inline int32_t OilTempReadoutOn = 0;   // OILTEMP and the left half of OIL
inline int32_t OilPressReadoutOn = 0;  // OILPRESS and the right half of OIL
inline int32_t ChtReadoutOn = 0;
inline int32_t LeftFuelReadoutOn = 0;   // LFUEL and the left half of FUEL
inline int32_t RightFuelReadoutOn = 0;  // RFUEL and the right half of FUEL
inline int32_t AmpsReadoutOn = 0;
inline int32_t OatReadoutOn = 0;
// Tank quantities (gallons) the two-tank FUEL gauge shows, following the tanks by 0.1 a needle update.
inline double FuelLeftShown = 0.0;
inline double FuelRightShown = 0.0;

// Tokens these gauges look up themselves, outside their elements' own token records.
alignas(8) inline panel::ModuleVar EgtReferenceVar{145, nullptr, 0, 0.0, 0.0};  // 0-16384
alignas(8) inline panel::ModuleVar TitRankineVar{414, nullptr, 0, 0.0, 0.0};    // turbine inlet, degrees R
alignas(8) inline panel::ModuleVar TitPowerVar{769, nullptr, 0, 0.0, 0.0};      // main electrical power
// The ammeter's load model: master switches, engine, and the switches of the equipment it counts.
alignas(8) inline panel::ModuleVar AmpsBatteryVar{363, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsMagnetoVar{132, nullptr, 0, 0.0, 0.0};  // integer, 0 off
alignas(8) inline panel::ModuleVar AmpsEngineRpmVar{135, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsAvionicsVar{740, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsPitotHeatVar{13, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsFuelPumpVar{891, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsAutopilotVar{103, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsTaxiLightsVar{369, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar AmpsLandingLightsVar{14, nullptr, 0, 0.0, 0.0};

// Tachometers: digital RPM readouts switched by a click; never saved.
inline int32_t TachReadoutOn = 0;  // readout of TACH and TACHRG (one switch for both)
inline int32_t DigitachOn = 0;     // readout of DIGITACH
alignas(8) inline panel::ModuleVar TachScalerVar{154, nullptr, 0, 0.0, 0.0};  // engine speed scaler

// Engine hour meter, run by TACH and TACHRG and shown on every tachometer's drums. Digits are whole
// numbers, loaded from the ini file at pre-install and written back at pre-kill.
inline double EngHours1000 = 3;
inline double EngHours100 = 8;
inline double EngHours10 = 0;
inline double EngHours1 = 8;
inline double EngSeconds = 0;       // seconds within the current hour, 0-3600
inline double EngDrumSeconds = 72;  // seconds within the current tenth of an hour, 0-360
inline int32_t EngLastSecond = 0;   // clock second last counted (or passed over)
inline int32_t EngClockSecond = 0;  // clock second read by the last pre-update
alignas(8) inline panel::ModuleVar EngClockVar{5, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar EngSpeedVar{135, nullptr, 0, 0.0, 0.0};  // counts while above 0

// Hobbs meter, run and shown by HOBBS; counts while the electrical system is powered.
inline double HobbsHours1000 = 0;
inline double HobbsHours100 = 0;
inline double HobbsHours10 = 0;
inline double HobbsHours1 = 0;
inline double HobbsSeconds = 0;  // seconds within the current hour, 0-3600
inline int32_t HobbsLastSecond = 0;
inline int32_t HobbsClockSecond = 0;
inline double HobbsShown = 0.0;  // 1.0 while the HOBBS digits are visible
alignas(8) inline panel::ModuleVar HobbsClockVar{5, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar HobbsPowerVar{769, nullptr, 0, 0.0, 0.0};  // counts while not 0.0

// ---- radios: state that other instruments, the keyboard commands and the second radio faces share ----

inline double NavCom1Power = 1.0;  // nav/com 1 power knob: 0 off, 1 on, 2 on with static audible
inline double NavCom2Power = 1.0;
// Host frequency parked on the dead frequency, plain decimal of its four BCD digits; 0 = nothing parked.
inline uint32_t SavedCom1Freq = 0;
inline uint32_t SavedNav1Freq = 0;
inline uint32_t SavedCom2Freq = 0;
inline uint32_t SavedNav2Freq = 0;
inline int32_t Nav1IdentOn = 0;        // radio 1's IDENT switch on
inline int32_t Nav2IdentOn = 0;        // radio 2's ident lamp, copied from the host every frame
inline int32_t Nav1AudioSelected = 0;  // audio panel NAV 1 button on
inline int32_t Nav2AudioSelected = 0;
inline int32_t AdfPower = 1;       // ADF set switched on
inline uint32_t SavedAdfFreq = 0;  // host ADF frequency saved while the set is off; 0 = nothing saved
inline int32_t DmePower = 1;       // DME set switched on
inline int32_t DmeNavSelect = 1;   // DME channel: 1 nav 1, 2 nav 2
// Transponder: selector 0 off, 1 standby, 2 and 3 on, 4 test (springs back to 3); timers on its own seconds.
inline double XpndrMode = 0.0;
inline uint32_t XpndrSecond = 0;
inline int32_t XpndrIdentActive = 0;
inline uint32_t XpndrIdentEnd = 0;
inline uint32_t XpndrTestEnd = 0;
inline int32_t XpndrBlinkState = 0;  // reply-lamp blink: 0 not started, 1 lamp on, 2 lamp off
inline uint32_t XpndrBlinkNext = 0;
inline int32_t XpndrReplyLamp = 0;
// The face whose frames step XpndrSecond, so that it steps once a host frame however many transponder faces
// are shown, and the first other face seen since that step: seen again first, it takes the counting over
// (the counting face's window has closed).
inline const void* XpndrCountingFace = nullptr;
inline const void* XpndrWaitingFace = nullptr;
inline double BendixAdfMode = 1.0;    // T12D mode knob 0-3; 0 off
inline double AdfNeedleParked = 0.0;  // 1.0 while the T12D finds the tuned frequency outside its band
inline double AdfTestOn = 0.0;        // 1.0 while an ADF test turns the bearing needle
inline double AdfTestBearing = 0.0;   // where the test needle points; it advances one degree per update
// Second radio faces (VHF250 and KX175B nav/coms, TDR950L and Cessna 300 transponders, T12D and Cessna 300
// ADFs), sharing the state above with the first faces.
inline double Com1TestPulled = 0.0;  // nav/com 1 com knob pulled to test (static audible): 1.0 or 0.0
inline double Com2TestPulled = 0.0;
inline double XpndrTestSwitchOn = 0.0;  // Cessna 300 transponder TEST period running: 1.0 or 0.0
inline double BendixAdfBand = 1.0;      // T12D band knob: 0 200-399 kHz, 1 400-799 kHz, 2 800-1599 kHz
inline int32_t CessnaAdfMode = 2;       // Cessna 300 ADF mode knob: 0 receive with tone, 1 and 2 receive, 3 test

// ADF receiver KR87: standby frequency, display modes and the flight and elapsed timers.
inline uint32_t AdfStandbyFreq = 414;  // whole kHz; the knobs keep 100-999, a transfer may bring more
inline uint32_t AdfStandbyFract = 0;   // tenths digit as the host encodes it, with any carried 256
inline int32_t AdfAntMode = 0;         // 1 ANT, 0 ADF
inline int32_t AdfBfoOn = 0;
inline int32_t AdfShowFlt = 0;  // right window shows the flight timer / the elapsed timer; both 0: standby
inline int32_t AdfShowEt = 0;
inline int32_t AdfFltRunning = 0;
inline int32_t AdfEtRunning = 0;
inline uint32_t AdfFltHours = 0;
inline uint32_t AdfFltMinutes = 0;
inline uint32_t AdfFltSeconds = 0;  // counted, never shown
inline uint32_t AdfEtMinutes = 0;
inline uint32_t AdfEtSeconds = 0;
inline int32_t AdfFltColon = 1;  // separator: 1 colon, 0 blank
inline int32_t AdfEtColon = 1;
inline int32_t AdfFltLastSecond = 0;  // host clock second each timer last counted
inline int32_t AdfEtLastSecond = 0;
// DME KN62A.
inline double DmeFunction = 0.0;       // 0 remote, 1 frequency, 2 ground speed and time
inline double DmeDistance = -1.0;      // nautical miles shown; negative: no reading
inline double DmeSpeed = 0.0;          // knots shown; negative: no reading
inline double DmeTimeToStation = 0.0;  // minutes
// Audio panel KMA24: its own buttons, and the identifier tokens as last seen, to click on a change.
inline int32_t KmaTelephoneOn = 0;
inline int32_t KmaTestOn = 0;
inline std::array<double, 4> KmaIdentLast{};  // tokens 877, 878, 879, 880
// NAV/GPS switch: token 848 as last seen.
inline double NavGpsLast = 0.0;

// ---- autopilots ----

// Century 21 head (AP). The rocker springs back to rest a host second after the master changed.
inline int32_t ApRockerImage = 2;  // 0 just switched on, 1 just switched off, 2 at rest
inline int32_t ApLastMaster = 0;   // last seen master state (whole part of token 103)
inline uint32_t ApRockerReturnSecond = 0;
// Last seen heading, nav, approach and back-course tokens: a change from anywhere clicks once.
inline double ApLastHeading = 0.0;
inline double ApLastNav = 0.0;
inline double ApLastApproach = 0.0;
inline double ApLastBackCourse = 0.0;
// Navomatic 300 head.
inline double NavInterceptArmed = 0.0;  // 1.0 while the nav intercept is armed
// The master as this head last saw it: its own record, so that with both heads on one panel neither
// swallows the other's change.
inline int32_t NavomaticLastMaster = 0;
alignas(8) inline panel::ModuleVar ApMasterVar{103, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ApHeadingVar{106, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ApNavVar{105, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ApApproachVar{112, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ApBackCourseVar{113, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ApClockSecondVar{5, nullptr, 0, 0.0, 0.0};
// An armed intercept captures while this token is non-zero.
alignas(8) inline panel::ModuleVar ApInterceptVar{49, nullptr, 0, 0.0, 0.0};

// ---- electrical and lighting switches ----

inline int32_t PanelLightsOn = 0;  // panel and avionics lights; read by the radio displays and the ammeters
// Split master and light rows: last seen switch tokens, to click (and spin the gyro) on a change.
inline double BatteryLast = 0.0;     // token 364
inline double AlternatorLast = 0.0;  // token 363
// Tokens 10, 13, 619, 11, 368, 369, 14 (both rows) and 740 (LIGHTS only).
inline std::array<double, 8> SwitchLast{};

// ---- engine, flight and cabin controls ----

inline double TrimWheelFrame = 0.0;  // elevator trim wheel picture 0-3

// Engine controls.
inline uint32_t PrimerOut = 0;      // primer knob pulled out; pushing it in primes
inline double FuelSelectPos = 1.0;  // FUELSELECT knob 1, 2 or 3 (host selector 2, 1 and 3)
inline double FuelPumpLast = 0.0;   // pump switch (token 891) as FPUMP last saw it while powered
alignas(8) inline panel::ModuleVar ThrottleLeverVar{128, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar PropellerLeverVar{129, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar MixtureLeverVar{130, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar CarbHeatVar{742, nullptr, 0, 0.0, 0.0};        // 1.0 on
alignas(8) inline panel::ModuleVar FuelSelectorVar{307, nullptr, 0, 0.0, 0.0};    // integer: 0 off, 1-3
alignas(8) inline panel::ModuleVar FuelPumpSwitchVar{891, nullptr, 0, 0.0, 0.0};  // 1.0 on
alignas(8) inline panel::ModuleVar ControlsPowerVar{769, nullptr, 0, 0.0, 0.0};   // 0 unpowered

// Flight controls.
inline double ParkBrakeLast = 0.0;         // brake (token 323) as PARKBRAKE last saw it
inline double FlapHandle = 0.0;            // flap handle as FLAP2 last read it
inline double TrimLast = 0.0;              // elevator trim the wheel last turned for
inline double RudderTrimWheelFrame = 0.0;  // rudder trim wheel picture 0-3
inline double RudderTrimLast = 0.0;
inline double GearGreenTest = 0.0;  // 1.0 while the green lamp test is on
inline double GearRedTest = 0.0;
alignas(8) inline panel::ModuleVar ParkBrakeVar{323, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar FlapHandleVar{328, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ElevatorTrimVar{783, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar RudderTrimVar{787, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar TrimApMasterVar{103, nullptr, 0, 0.0, 0.0};  // with 108: wheel stands still
alignas(8) inline panel::ModuleVar TrimApHoldVar{108, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar GearPositionVar{334, nullptr, 0, 0.0, 0.0};  // 0 up, 16383 down
alignas(8) inline panel::ModuleVar GearLeverVar{331, nullptr, 0, 0.0, 0.0};

// Cabin items.
inline double GloveBoxOpen = 0.0;  // 0.0 or 1.0
inline double AshtrayOpen = 0.0;   // 0.0 or 1.0
inline uint32_t CabinHeatOn = 0;   // heat knob pulled
inline uint32_t CabinAirOn = 0;    // air knob pulled
inline double DoorLast = 0.0;      // door (token 868) as DOOR last saw it

alignas(8) inline panel::ModuleVar DoorVar{868, nullptr, 0, 0.0, 0.0};  // exactly 1.0 open
alignas(8) inline panel::ModuleVar AltStaticVar{397, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar StbyVacuumVar{778, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar StbyVacuumLampVar{353, nullptr, 0, 0.0, 0.0};  // lamp below 1.0

// ---- panel manager and custom keys ----

// Custom keys, read from the ini file at each panel load: on only while "use custom keys" is exactly 1.
inline constexpr std::size_t kCustomKeyCount = 22;
inline constexpr std::size_t kCustomToggleCount = 16;
inline int32_t UseCustomKeys = 0;
inline std::array<int32_t, kCustomKeyCount> CustomKeyTable{};  // virtual-key code per command, 0 unbound
// Set when a toggle command has fired, cleared when its key is seen up: one toggle per key press.
inline std::array<int32_t, kCustomToggleCount> CustomKeyLatches{};

// ---- cockpit sound and ignition ----

// Sound engine. The check layer only finds out whether every shipped sound is present; once any of its
// steps fails it stays stopped for the life of the module.
inline uint32_t CheckLayerUsable = 1;
inline platform::SoundDevice CheckDevice = nullptr;
inline platform::Window HostMainWindow = nullptr;
inline platform::Instance ModuleInstance = nullptr;
inline platform::SoundDevice PlaybackDevice = nullptr;
inline constexpr std::size_t kSoundSlots = 18;
// One slot per loaded sound, in load order; null means the sound is not available.
inline std::array<platform::SoundBuffer, kSoundSlots> CheckBuffers{};
inline std::array<platform::SoundBuffer, kSoundSlots> PlaybackBuffers{};

// Sound catalogue: the verdict of the check layer, and whether the user has been told in this load.
inline uint32_t SoundCheckOk = 1;
inline uint32_t SoundWarningShown = 0;
inline char SoundWarningText[128] = {};

// Ignition key.
inline uint32_t KeyRemoved = 0;           // the key is out of the switch
inline uint32_t StarterClearPending = 0;  // the clear call has been made and its pause runs
inline uint32_t StarterClearDone = 0;     // the call has been made for this start attempt
inline uint32_t StarterClearSecond = 0;   // host clock second at which the pause ends
alignas(8) inline panel::ModuleVar KeyMagnetoVar{132, nullptr, 0, 0.0, 0.0};  // integer: 0 off .. 3 both, 4 start
alignas(8) inline panel::ModuleVar KeyEngineRpmVar{135, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar KeyClearCallVar{364, nullptr, 0, 0.0, 0.0};  // the call is made at exactly 1.0
alignas(8) inline panel::ModuleVar KeyClockSecondVar{5, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar KeyForwardVar{114, nullptr, 0, 0.0, 0.0};  // forwarded while exactly 1.0

}  // namespace state
