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
alignas(8) inline panel::ModuleVar DgHeadingVar{84, nullptr, 0, 0.0, 0.0};      // heading under the bug
alignas(8) inline panel::ModuleVar TurnPowerVar{769, nullptr, 0, 0.0, 0.0};     // main electrical power
alignas(8) inline panel::ModuleVar Vor1ToFromVar{43, nullptr, 0, 0.0, 0.0};     // 0 none, 1 TO, 2 FROM
alignas(8) inline panel::ModuleVar Vor2ToFromVar{52, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar Vor1GlideslopeVar{44, nullptr, 0, 0.0, 0.0};  // 0.0: no glideslope signal
alignas(8) inline panel::ModuleVar Vor2GlideslopeVar{53, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar ClockMinuteVar{4, nullptr, 0, 0.0, 0.0};

// ---- engine and systems instruments ----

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
inline double BendixAdfMode = 1.0;    // T12D mode knob 0-3; 0 off
inline double AdfNeedleParked = 0.0;  // 1.0 while the T12D finds the tuned frequency outside its band
inline double AdfTestOn = 0.0;        // 1.0 while an ADF test turns the bearing needle
inline double AdfTestBearing = 0.0;   // where the test needle points; it advances one degree per update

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

// ---- electrical and lighting switches ----

inline int32_t PanelLightsOn = 0;  // panel and avionics lights; read by the radio displays and the ammeters
// Split master and light rows: last seen switch tokens, to click (and spin the gyro) on a change.
inline double BatteryLast = 0.0;     // token 364
inline double AlternatorLast = 0.0;  // token 363
// Tokens 10, 13, 619, 11, 368, 369, 14 (both rows) and 740 (LIGHTS only).
inline std::array<double, 8> SwitchLast{};

// ---- engine, flight and cabin controls ----

inline double TrimWheelFrame = 0.0;  // elevator trim wheel picture 0-3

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
alignas(8) inline panel::ModuleVar KeyMagnetoVar{132, nullptr, 0, 0.0, 0.0};     // integer: 0 off .. 3 both, 4 start
alignas(8) inline panel::ModuleVar KeyEngineRpmVar{135, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar KeyClearCallVar{364, nullptr, 0, 0.0, 0.0};   // the call is made at exactly 1.0
alignas(8) inline panel::ModuleVar KeyClockSecondVar{5, nullptr, 0, 0.0, 0.0};
alignas(8) inline panel::ModuleVar KeyForwardVar{114, nullptr, 0, 0.0, 0.0};     // forwarded while exactly 1.0

}  // namespace state
