// The art table: one line per bitmap the panel module names, grouped by family and gauge, each image
// of a strip on its own line. Role, then what the picture shows, then a lit or painted colour.
#include "assets/art/table.h"

#include <algorithm>
#include <iterator>

namespace art {
namespace {

using enum Role;

// clang-format off
constexpr Art kArt[] = {
    // ---- Flight instruments
    // Alt
    {0x1690, kFace,      "altimeter dial 0-9, 20 ft marks, BARO windows",                   0},
    {0x1700, kNeedle,    "1,000-ft needle, short and wide",                                 0},
    {0x1710, kNeedle,    "100-ft needle, long and slim",                                    0},
    {0x1720, kNeedle,    "10,000-ft pointer, thin with rim triangle",                       0},
    {0x1730, kBug,       "green altitude bug",                                              0x30C040},
    {0x1740, kBug,       "yellow altitude bug",                                             0xF0D020},
    {0x1750, kBug,       "orange altitude bug",                                             0xF08020},
    {0x1780, kKnob,      "barometric knob",                                                 0},
    {0x1790, kCover,     "altimeter cover",                                                 0},
    // Alt2
    {0x1760, kFace,      "second altimeter, plain panel mount",                             0},
    // ASI
    {0x1820, kFace,      "airspeed dial, KNOTS 40-160, arcs",                               0},
    {0x1810, kNeedle,    "airspeed needle",                                                 0},
    {0x1800, kCover,     "airspeed cover",                                                  0},
    // VSI
    {0x1170, kFace,      "vertical speed dial, 100 FT PER MIN, UP/DOWN",                    0},
    {0x1180, kNeedle,    "vertical speed needle",                                           0},
    {0x1190, kCover,     "vertical speed cover",                                            0},
    // TURN
    {0x1860, kFace,      "turn coordinator dial: L and R rate marks, 2 MIN",                0, 179, 177},
    {0x1840, kBall,      "slip ball in its tube",                                           0, 100, 16},
    {0x1850, kPlate,     "inclinometer tube marks over the ball",                           0, 16, 14},
    {0x1870, kPlate,     "D.C. ELEC placard, shown while powered",                          0, 19, 12},
    {0x1830, kWings,     "miniature aircraft, turn rate",                                   0},
    {0x1880, kCover,     "turn coordinator cover",                                          0},
    // ADI
    {0x5380, kFace,      "attitude indicator case, bank scale 10 20 30 60 90",              0, 183, 190},
    {0x5390, kRing,      "bank ring: sky pointer and bank marks, turning",                  0},
    {0x5360, kHorizon,   "horizon card: sky, ground, pitch ladder 5-20",                    0},
    {0x5330, kSlider,    "miniature aircraft, orange, on the pivot",                        0, 90, 10},
    {0x5340, kPlate,     "miniature aircraft centre dot and knob housing",                  0, 50, 30},
    {0x5350, kPlate,     "fixed bank index at the top",                                     0, 30, 12},
    {0x5370, kCover,     "attitude indicator cover",                                        0},
    // COMPASS
    {0x4320, kFace,      "compass case with lubber window",                                 0, 76, 44},
    {0x4340, kStrip,     "compass card: N 3 6 E 12 15 S 21 24 W 30 33",                     0, 74, 20},
    {0x4330, kBezel,     "compass window frame and lubber line",                            0},

    // ---- Heading, course and ADF indicators, clock
    // DG
    {0x5440, kFace,      "heading indicator case, lubber marks at 45 degrees",              0},
    {0x5450, kCard,      "compass card N 3 6 E ... 33, north up at zero",                   0},
    {0x5410, kBug,       "heading bug, pointing up at zero",                                0xF08020},
    {0x5400, kPlate,     "fixed aircraft and lubber line",                                  0, 94, 94},
    {0x5480, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5481, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5482, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5483, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5484, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5485, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5486, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5487, kKnob,      "heading bug knob, HDG",                                           0},
    {0x5460, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5461, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5462, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5463, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5464, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5465, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5466, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5467, kKnob,      "gyro adjust knob, PUSH",                                          0},
    {0x5430, kCover,     "heading indicator cover",                                         0},
    // VOR1
    {0x1900, kFace,      "course indicator 1 case, dots",                                   0},
    {0x1970, kCard,      "OBS course card, north up at zero, open centre",                  0},
    {0x1950, kNeedle,    "course deviation needle, hanging",                                0},
    {0x1920, kNeedle,    "glideslope needle, horizontal",                                   0},
    {0x1930, kFlag,      "glideslope flag GS",                                              0xE02020, 22, 12},
    {0x1960, kFlag,      "OFF flag",                                                        0xE02020},
    {0x1961, kFlag,      "TO",                                                              0xE02020},
    {0x1962, kFlag,      "FROM",                                                            0xE02020},
    {0x1890, kPlate,     "lubber index at the top",                                         0, 12, 12},
    {0x1940, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1941, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1942, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1943, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1944, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1945, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1946, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1947, kKnob,      "OBS knob, OBS",                                                   0},
    {0x1980, kCover,     "course indicator cover",                                          0},
    // VOR2
    {0x4090, kFace,      "course indicator 2 case, dots",                                   0},
    // ADF_IND
    {0x4180, kFace,      "ADF indicator case",                                              0},
    {0x4120, kCard,      "ADF compass card, north up at zero",                              0},
    {0x4140, kNeedle,    "ADF bearing needle, pointing up at zero",                         0},
    {0x5230, kPlate,     "lubber line at the top",                                          0, 12, 12},
    {0x4150, kKnob,      "card knob, HDG",                                                  0},
    {0x4151, kKnob,      "card knob, HDG",                                                  0},
    {0x4152, kKnob,      "card knob, HDG",                                                  0},
    {0x4153, kKnob,      "card knob, HDG",                                                  0},
    {0x4154, kKnob,      "card knob, HDG",                                                  0},
    {0x4155, kKnob,      "card knob, HDG",                                                  0},
    {0x4156, kKnob,      "card knob, HDG",                                                  0},
    {0x4157, kKnob,      "card knob, HDG",                                                  0},
    {0x4170, kCover,     "ADF indicator cover",                                             0},
    // CLOCK
    {0x4040, kFace,      "clock dial 12 1 2 ... 11, minute marks",                          0},
    {0x4050, kNeedle,    "hour hand",                                                       0},
    {0x4060, kNeedle,    "minute hand",                                                     0},
    {0x4070, kNeedle,    "second hand, red",                                                0xE04020},
    {0x4080, kPlate,     "centre cap over the hands",                                       0},

    // ---- Engine and systems instruments
    // TACH
    {0x5590, kFace,      "tachometer dial RPM x100, 0-35, HOURS window",                    0},
    {0x5600, kNeedle,    "RPM needle",                                                      0},
    {0x5610, kDrum,      "hour drum, white digits 0-9 0",                                   0},
    {0x5620, kDrum,      "tenths drum, black on white digits 0-9 0",                        0},
    // TACHRG
    {0x6220, kFace,      "tachometer dial RPM x100, second style",                          0},
    // MAP
    {0x4980, kFace,      "manifold pressure dial IN HG 10-35",                              0},
    {0x4970, kNeedle,    "manifold pressure needle",                                        0},
    // MAPRG
    {0x6230, kFace,      "MAN PRESS 10-35 IN HG and FUEL FLOW 0-18 GPH dial",               0},
    {0x6250, kNeedle,    "manifold pressure and fuel flow needle",                          0},
    {0x6240, kWheel,     "trim wheel frame 1",                                              0},
    {0x6241, kWheel,     "frame 2",                                                         0},
    {0x6242, kWheel,     "frame 3",                                                         0},
    {0x6243, kWheel,     "frame 4",                                                         0},
    // EGT
    {0x4940, kFace,      "EGT dial, EGT, no numbers",                                       0},
    {0x4920, kPlate,     "EGT scale marks over the face",                                   0},
    {0x4910, kNeedle,    "EGT needle",                                                      0},
    {0x4930, kNeedle,    "reference pointer, red",                                          0xE02020},
    {0x4900, kPlate,     "EGT legend",                                                      0, 30, 12},
    // TIT
    {0x6160, kFace,      "TIT dial, TIT, x100 deg F",                                       0, 105, 58},
    {0x6140, kPlate,     "TIT scale window frame",                                          0, 62, 24},
    {0x6150, kLamp,      "over-temperature light",                                          0xE02020},
    // TIT2
    {0x6130, kFace,      "second TIT dial",                                                 0, 105, 58},
    // OIL
    {0x1320, kFace,      "oil temperature and oil pressure dials, OIL T, OIL P",            0},
    {0x1330, kNeedle,    "oil needle",                                                      0},
    {0x1340, kPlate,     "lower bezel over the needle hubs",                                0},
    // FUEL
    {0x1280, kFace,      "fuel quantity dials L and R, 0 1/4 1/2 3/4 F",                    0},
    {0x1290, kNeedle,    "fuel needle",                                                     0},
    {0x1300, kPlate,     "lower bezel over the needle hubs",                                0},
    // LFUEL
    {0x5100, kFace,      "left fuel dial L, 0-24 GAL",                                      0},
    {0x5090, kNeedle,    "left fuel needle",                                                0},
    {0x5080, kPlate,     "lower bezel, FUEL L",                                             0},
    // RFUEL
    {0x5130, kFace,      "right fuel dial R, 0-24 GAL",                                     0},
    {0x5120, kNeedle,    "right fuel needle",                                               0},
    {0x5110, kPlate,     "lower bezel, FUEL R",                                             0},
    // OILTEMP
    {0x5160, kFace,      "oil temperature dial OIL T",                                      0},
    {0x5150, kNeedle,    "oil temperature needle",                                          0},
    {0x5140, kPlate,     "lower bezel, OIL T",                                              0},
    // OILPRESS
    {0x5190, kFace,      "oil pressure dial OIL P",                                         0},
    {0x5180, kNeedle,    "oil pressure needle",                                             0},
    {0x5170, kPlate,     "lower bezel, OIL P",                                              0},
    // CHT
    {0x5220, kFace,      "cylinder head temperature dial CHT",                              0},
    {0x5210, kNeedle,    "CHT needle",                                                      0},
    {0x5200, kPlate,     "lower bezel, CHT",                                                0},
    // AMPS
    {0x4200, kFace,      "ammeter dial AMPS -60 0 +60",                                     0},
    {0x4210, kNeedle,    "ammeter needle",                                                  0},
    {0x4190, kPlate,     "lower bezel, AMPS",                                               0},
    // VACUUM
    {0x1150, kFace,      "vacuum dial SUCTION 0-6 IN HG",                                   0},
    {0x1160, kNeedle,    "vacuum needle",                                                   0},
    // FPRESS
    {0x4960, kFace,      "fuel pressure dial FUEL PRESS 0-15 PSI",                          0},
    {0x4950, kNeedle,    "fuel pressure needle",                                            0},
    // DIGITACH
    {0x4220, kFace,      "digital tachometer window",                                       0},
    // OAT
    {0x5530, kFace,      "outside air temperature dial, deg C",                             0},
    {0x5540, kNeedle,    "OAT needle",                                                      0},
    // HOBBS
    {0x4390, kFace,      "Hobbs meter mount",                                               0},
    {0x4370, kPlate,     "Hobbs meter face, HOURS, digit windows",                          0},
    {0x4350, kDigit,     "0",                                                               0},
    {0x4351, kDigit,     "1",                                                               0},
    {0x4352, kDigit,     "2",                                                               0},
    {0x4353, kDigit,     "3",                                                               0},
    {0x4354, kDigit,     "4",                                                               0},
    {0x4355, kDigit,     "5",                                                               0},
    {0x4356, kDigit,     "6",                                                               0},
    {0x4357, kDigit,     "7",                                                               0},
    {0x4358, kDigit,     "8",                                                               0},
    {0x4359, kDigit,     "9",                                                               0},
    {0x4380, kDrum,      "tenths drum, black on white digits 0-9 0",                        0},

    // ---- Radios and autopilots
    // KING_KMA24_ASP
    {0x2710, kFace,      "KMA 24 audio panel face",                                         0, 484, 105},
    {0x2700, kLamp,      "marker lamp I (inner)",                                           0xF0F0F0, 18, 18},
    {0x2701, kLamp,      "marker lamp M (middle)",                                          0xF0B020, 18, 18},
    {0x2702, kLamp,      "marker lamp O (outer)",                                           0x3070F0, 18, 18},
    {0x2720, kButton,    "audio select button, unlit",                                      0},
    {0x2730, kButton,    "audio select button, lit",                                        0xF0C040},
    {0x2740, kToggle,    "com selector at COM 1",                                           0, 40, 40},
    {0x2750, kToggle,    "com selector away from COM 1",                                    0, 40, 40},
    {0x2760, kToggle,    "test switch TEST, on",                                            0},
    {0x2770, kToggle,    "test switch TEST, off",                                           0},
    // KING_KX155_NAVCOM_1
    {0x2790, kFace,      "KX 155 nav/com 1 face: COM and NAV, USE and STBY",                0, 512, 162},
    {0x2810, kToggle,    "IDENT switch, on (pulled)",                                       0, 20, 20},
    {0x2850, kLamp,      "com transfer button, lit",                                        0x40E060, 30, 20},
    {0x2860, kLamp,      "nav transfer button, lit",                                        0x40E060, 30, 20},
    {0x2820, kSelector,  "OFF",                                                             0, 19, 19},
    {0x2821, kSelector,  "ON",                                                              0, 19, 19},
    {0x2822, kSelector,  "ON, volume up",                                                   0, 19, 19},
    // KING_KX155_NAVCOM_2
    {0x2800, kFace,      "KX 155 nav/com 2 face",                                           0, 512, 162},
    // KING_KR87_ADF
    {0x3000, kFace,      "KR 87 ADF face: ANT ADF BFO FRQ FLT ET windows",                  0},
    {0x3010, kLamp,      "button backlight",                                                0xF0C040, 236, 16},
    {0x3020, kSwitch,    "OFF",                                                             0, 20, 20},
    {0x3021, kSwitch,    "ON",                                                              0, 20, 20},
    // KING_KN62A_DME
    {0x4000, kFace,      "KN 62A DME face: NM KT MIN windows",                              0},
    {0x4010, kSelector,  "RMT",                                                             0, 24, 24},
    {0x4011, kSelector,  "FREQ",                                                            0, 24, 24},
    {0x4012, kSelector,  "GS/T",                                                            0, 24, 24},
    {0x4020, kToggle,    "channel selector at N2",                                          0, 16, 32},
    {0x4030, kToggle,    "power switch at OFF",                                             0, 16, 32},
    // KING_KT76A_XPNDR
    {0x3230, kFace,      "KT 76A transponder face: code windows, IDT",                      0},
    {0x3240, kSelector,  "OFF",                                                             0, 36, 36},
    {0x3241, kSelector,  "SBY",                                                             0, 36, 36},
    {0x3242, kSelector,  "ON",                                                              0, 36, 36},
    {0x3243, kSelector,  "ALT",                                                             0, 36, 36},
    {0x3244, kSelector,  "TST",                                                             0, 36, 36},
    {0x3270, kLamp,      "reply lamp R",                                                    0xF0B020, 16, 16},
    {0x3150, kDigit,     "0",                                                               0, 20, 26},
    {0x3151, kDigit,     "1",                                                               0, 20, 26},
    {0x3152, kDigit,     "2",                                                               0, 20, 26},
    {0x3153, kDigit,     "3",                                                               0, 20, 26},
    {0x3154, kDigit,     "4",                                                               0, 20, 26},
    {0x3155, kDigit,     "5",                                                               0, 20, 26},
    {0x3156, kDigit,     "6",                                                               0, 20, 26},
    {0x3157, kDigit,     "7",                                                               0, 20, 26},
    // COLLINS_VHF250_1
    {0x4440, kFace,      "VHF 250 nav/com 1 face",                                          0},
    {0x4460, kPlate,     "nav drum window",                                                 0},
    {0x4420, kPlate,     "com drum window",                                                 0},
    {0x4400, kDigit,     "0",                                                               0},
    {0x4401, kDigit,     "1",                                                               0},
    {0x4402, kDigit,     "2",                                                               0},
    {0x4403, kDigit,     "3",                                                               0},
    {0x4404, kDigit,     "4",                                                               0},
    {0x4405, kDigit,     "5",                                                               0},
    {0x4406, kDigit,     "6",                                                               0},
    {0x4407, kDigit,     "7",                                                               0},
    {0x4408, kDigit,     "8",                                                               0},
    {0x4409, kDigit,     "9",                                                               0},
    {0x4430, kSwitch,    "knob in",                                                         0},
    {0x4431, kSwitch,    "knob pulled",                                                     0},
    // COLLINS_VHF250_2
    {0x4450, kFace,      "VHF 250 nav/com 2 face",                                          0},
    // KING_KX175B_NAVCOM_1
    {0x5880, kFace,      "KX 175B nav/com 1 face, fixed leading 1",                         0},
    {0x5900, kPlate,     "nav drum window, fixed leading 1",                                0},
    {0x5860, kPlate,     "com drum window, fixed leading 1",                                0},
    {0x5840, kDigit,     "0",                                                               0},
    {0x5841, kDigit,     "1",                                                               0},
    {0x5842, kDigit,     "2",                                                               0},
    {0x5843, kDigit,     "3",                                                               0},
    {0x5844, kDigit,     "4",                                                               0},
    {0x5845, kDigit,     "5",                                                               0},
    {0x5846, kDigit,     "6",                                                               0},
    {0x5847, kDigit,     "7",                                                               0},
    {0x5848, kDigit,     "8",                                                               0},
    {0x5849, kDigit,     "9",                                                               0},
    {0x5910, kSwitch,    "knob in",                                                         0},
    {0x5911, kSwitch,    "knob pulled, IDENT",                                              0},
    {0x5870, kSwitch,    "knob in",                                                         0},
    {0x5871, kSwitch,    "knob pulled, TEST",                                               0},
    // KING_KX175B_NAVCOM_2
    {0x5890, kFace,      "KX 175B nav/com 2 face, fixed leading 1",                         0},
    // COLLINS_TDR950L_XPNDR
    {0x4690, kFace,      "TDR 950L transponder face",                                       0},
    {0x4700, kSelector,  "OFF",                                                             0},
    {0x4701, kSelector,  "SBY",                                                             0},
    {0x4702, kSelector,  "ON",                                                              0},
    {0x4703, kSelector,  "ALT",                                                             0},
    {0x4704, kSelector,  "TST",                                                             0},
    {0x4710, kLamp,      "reply lamp",                                                      0xF0B020},
    {0x4480, kDigit,     "0",                                                               0},
    {0x4481, kDigit,     "1",                                                               0},
    {0x4482, kDigit,     "2",                                                               0},
    {0x4483, kDigit,     "3",                                                               0},
    {0x4484, kDigit,     "4",                                                               0},
    {0x4485, kDigit,     "5",                                                               0},
    {0x4486, kDigit,     "6",                                                               0},
    {0x4487, kDigit,     "7",                                                               0},
    // CESSNA_300_XPNDR
    {0x4860, kFace,      "Cessna 300 transponder face",                                     0},
    {0x4880, kSelector,  "OFF",                                                             0},
    {0x4881, kSelector,  "SBY",                                                             0},
    {0x4882, kSelector,  "ON",                                                              0},
    {0x4883, kSelector,  "ALT",                                                             0},
    {0x4870, kLamp,      "reply lamp",                                                      0xF0B020},
    {0x4840, kDigit,     "0",                                                               0},
    {0x4841, kDigit,     "1",                                                               0},
    {0x4842, kDigit,     "2",                                                               0},
    {0x4843, kDigit,     "3",                                                               0},
    {0x4844, kDigit,     "4",                                                               0},
    {0x4845, kDigit,     "5",                                                               0},
    {0x4846, kDigit,     "6",                                                               0},
    {0x4847, kDigit,     "7",                                                               0},
    // BENDIX_T12D_ADF
    {0x4740, kFace,      "T12D ADF face, KHZ window",                                       0},
    {0x4720, kDigit,     "0",                                                               0},
    {0x4721, kDigit,     "1",                                                               0},
    {0x4722, kDigit,     "2",                                                               0},
    {0x4723, kDigit,     "3",                                                               0},
    {0x4724, kDigit,     "4",                                                               0},
    {0x4725, kDigit,     "5",                                                               0},
    {0x4726, kDigit,     "6",                                                               0},
    {0x4727, kDigit,     "7",                                                               0},
    {0x4728, kDigit,     "8",                                                               0},
    {0x4729, kDigit,     "9",                                                               0},
    {0x4760, kSelector,  "OFF",                                                             0},
    {0x4761, kSelector,  "ADF",                                                             0},
    {0x4762, kSelector,  "REC",                                                             0},
    {0x4763, kSelector,  "BFO",                                                             0},
    {0x4750, kSelector,  "200-399",                                                         0},
    {0x4751, kSelector,  "400-799",                                                         0},
    {0x4752, kSelector,  "800-1599",                                                        0},
    {0x4753, kSelector,  "band",                                                            0},
    {0x4770, kLamp,      "out-of-band indicator",                                           0xF0B020},
    // CESSNA_300_ADF
    {0x4830, kFace,      "Cessna 300 ADF face, KHZ window",                                 0},
    {0x4780, kDigit,     "0",                                                               0},
    {0x4781, kDigit,     "1",                                                               0},
    {0x4782, kDigit,     "2",                                                               0},
    {0x4783, kDigit,     "3",                                                               0},
    {0x4784, kDigit,     "4",                                                               0},
    {0x4785, kDigit,     "5",                                                               0},
    {0x4786, kDigit,     "6",                                                               0},
    {0x4787, kDigit,     "7",                                                               0},
    {0x4788, kDigit,     "8",                                                               0},
    {0x4789, kDigit,     "9",                                                               0},
    {0x4800, kSelector,  "BFO",                                                             0},
    {0x4801, kSelector,  "REC",                                                             0},
    {0x4802, kSelector,  "ADF",                                                             0},
    {0x4803, kSelector,  "TEST",                                                            0},
    {0x4820, kSelector,  "knob",                                                            0},
    {0x4821, kSelector,  "knob",                                                            0},
    {0x4822, kSelector,  "knob",                                                            0},
    {0x4823, kSelector,  "knob",                                                            0},
    // RADIOMSTR
    {0x2890, kFace,      "radio master switch mount, RADIO MASTER",                         0},
    {0x2880, kToggle,    "RADIO MASTER switch, OFF",                                        0},
    {0x2870, kToggle,    "RADIO MASTER switch, ON",                                         0},
    // NAVGPS
    {0x5500, kFace,      "NAV/GPS switch mount",                                            0},
    {0x5520, kToggle,    "NAV/GPS switch at NAV",                                           0},
    {0x5510, kToggle,    "NAV/GPS switch at GPS",                                           0},
    // AP
    {0x3310, kFace,      "Century 21 autopilot face: ON HDG NAV APR REV",                   0},
    {0x3300, kSelector,  "rocker pressed ON",                                               0, 46, 60},
    {0x3301, kSelector,  "rocker pressed OFF",                                              0, 46, 60},
    {0x3302, kSelector,  "rocker at rest",                                                  0, 46, 60},
    {0x3320, kLamp,      "mode lamp",                                                       0x40E060, 46, 10},
    // NAVOMATIC_300_AP
    {0x5560, kFace,      "Navomatic 300 face: HDG SEL, NAV INT, NAV TRK, HI SENS, BACK CRS", 0},
    {0x5550, kLamp,      "master switch, dark",                                             0xF0F0F0},
    {0x5551, kLamp,      "master switch, lit",                                              0xF0F0F0},
    {0x5570, kLamp,      "mode lamp, dark",                                                 0xF0F0F0},
    {0x5571, kLamp,      "mode lamp, lit",                                                  0xF0F0F0},

    // ---- Cockpit controls
    // KEY
    {0x1000, kFace,      "ignition switch: OFF R L BOTH START, key slot",                   0},
    {0x1020, kSelector,  "key at OFF",                                                      0, 68, 50},
    {0x1021, kSelector,  "key at L",                                                        0},
    {0x1022, kSelector,  "key at R",                                                        0},
    {0x1023, kSelector,  "key at BOTH",                                                     0},
    {0x1024, kSelector,  "key at START",                                                    0},
    {0x1025, kSelector,  "key removed",                                                     0},
    // MSTR
    {0x1080, kFace,      "master switch mount, MASTER",                                     0},
    {0x1090, kSelector,  "BAT on, ALT off",                                                 0, 36, 57},
    {0x1091, kSelector,  "BAT and ALT on",                                                  0},
    {0x1092, kSelector,  "both off",                                                        0},
    // PNLTS
    {0x1110, kFace,      "panel lights switch mount, PANEL LTS",                            0},
    {0x1100, kSwitch,    "OFF",                                                             0, 43, 41},
    {0x1101, kSwitch,    "ON",                                                              0},
    // LIGHTS
    {0x4990, kFace,      "switch row: PANEL, AVIONICS, PITOT, NAV, BCN, STROBE, TAXI, LAND", 0},
    {0x5000, kSwitch,    "OFF",                                                             0, 44, 30},
    {0x5001, kSwitch,    "ON",                                                              0},
    {0x5020, kSwitch,    "AVIONICS off",                                                    0, 18, 24},
    {0x5021, kSwitch,    "AVIONICS on",                                                     0},
    {0x5040, kSwitch,    "OFF",                                                             0, 18, 23},
    {0x5041, kSwitch,    "ON",                                                              0},
    // LIGHTS2
    {0x1120, kFace,      "switch row: PANEL, PITOT, NAV, STROBE, BCN, LAND",                0},
    {0x1130, kSwitch,    "ON",                                                              0, 18, 25},
    {0x1131, kSwitch,    "OFF",                                                             0},
    {0x1140, kSwitch,    "ON",                                                              0, 18, 25},
    {0x1141, kSwitch,    "OFF",                                                             0},
    // THROT
    {0x1350, kFace,      "quadrant: THROTTLE, PROP, MIXTURE, PUSH RICH, PULL LEAN",         0},
    {0x1370, kSlider,    "throttle knob, black",                                            0, 50, 40},
    {0x1380, kSlider,    "propeller knob, blue",                                            0, 50, 40},
    {0x1360, kSlider,    "mixture knob, red",                                               0, 48, 40},
    // PRIMR
    {0x1070, kFace,      "primer mount, PRIMER",                                            0},
    {0x1061, kPushPull,  "primer out",                                                      0},
    {0x1060, kPushPull,  "primer in",                                                       0},
    // PRIMC
    {0x6260, kPushPull,  "primer knob, PRIMER",                                             0},
    // CARBHT
    {0x1230, kFace,      "carburettor heat mount, CARB HEAT",                               0},
    {0x1210, kPushPull,  "carb heat in (cold)",                                             0},
    {0x1220, kPushPull,  "carb heat out (hot)",                                             0},
    // FUELSELECT
    {0x5700, kFace,      "fuel selector at BOTH: LEFT BOTH RIGHT",                          0},
    {0x5710, kValve,     "fuel selector at LEFT",                                           0},
    {0x5720, kValve,     "fuel selector at RIGHT",                                          0},
    // FUELSELECTRG
    {0x6170, kFace,      "fuel selector plate: LEFT, RIGHT, BOTH, OFF",                     0},
    {0x6200, kSelector,  "BOTH",                                                            0, 95, 91},
    {0x6201, kSelector,  "LEFT",                                                            0},
    {0x6202, kSelector,  "OFF",                                                             0},
    {0x6203, kSelector,  "RIGHT",                                                           0},
    // FUELOFF
    {0x5680, kFace,      "fuel shutoff at OFF, FUEL SHUTOFF",                               0},
    {0x5690, kValve,     "fuel shutoff at ON",                                              0},
    // FPUMP
    {0x5060, kFace,      "fuel pump switch mount, FUEL PUMP",                               0},
    {0x5070, kSwitch,    "OFF",                                                             0, 25, 32},
    {0x5071, kSwitch,    "ON",                                                              0},
    // COWLFLAP
    {0x5660, kFace,      "cowl flap plate: OPEN, CLOSED",                                   0},
    {0x5670, kSlider,    "cowl flap handle",                                                0},
    // FLAPS
    {0x1250, kFace,      "flap switch plate: UP 10 20 FULL",                                0},
    {0x1240, kLever,     "UP",                                                              0, 85, 120},
    {0x1241, kLever,     "10",                                                              0},
    {0x1242, kLever,     "20",                                                              0},
    {0x1243, kLever,     "FULL",                                                            0},
    {0x1244, kLever,     "moving",                                                          0},
    // FLAP2
    {0x1660, kFace,      "flap lever slot: UP 10 20 FULL",                                  0},
    {0x1670, kSlider,    "flap position pointer",                                           0},
    {0x1620, kLever,     "flap handle at UP",                                               0},
    {0x1630, kLever,     "flap handle at 10",                                               0},
    {0x1640, kLever,     "flap handle at 20",                                               0},
    {0x1650, kLever,     "flap handle at FULL",                                             0},
    // TRIM
    {0x1580, kFace,      "elevator trim wheel, NOSE DN, NOSE UP",                           0},
    {0x1590, kSlider,    "trim position pointer",                                           0},
    {0x1600, kWheel,     "wheel frame 1",                                                   0},
    {0x1601, kWheel,     "frame 2",                                                         0},
    {0x1602, kWheel,     "frame 3",                                                         0},
    {0x1603, kWheel,     "frame 4",                                                         0},
    // RUD_TRIM
    {0x5730, kFace,      "rudder trim, L and R",                                            0},
    {0x5740, kSlider,    "rudder trim pointer",                                             0},
    {0x5750, kWheel,     "wheel frame 1",                                                   0},
    {0x5751, kWheel,     "frame 2",                                                         0},
    {0x5752, kWheel,     "frame 3",                                                         0},
    {0x5753, kWheel,     "frame 4",                                                         0},
    // PARKBRAKE
    {0x1050, kLever,     "PARK BRAKE released",                                             0},
    {0x1051, kLever,     "PARK BRAKE set",                                                  0},
    // GEARLEVER
    {0x6100, kFace,      "gear lever slot: UP, DOWN",                                       0},
    {0x6110, kLever,     "gear lever DOWN",                                                 0, 30, 94},
    {0x6120, kLever,     "gear lever UP",                                                   0, 30, 94},
    // GEARLAMP
    {0x5950, kFace,      "gear lamps mount",                                                0},
    {0x5960, kLamp,      "gear down lamp",                                                  0x30E040},
    {0x5970, kLamp,      "gear in transit lamp",                                            0xF02020},
    // ALTSTATIC
    {0x5780, kFace,      "alternate static knob, ALT STATIC AIR, closed",                   0},
    {0x5770, kPushPull,  "alternate static, open",                                          0},
    // STBYVACUUM
    {0x5790, kFace,      "standby vacuum switch, STBY VAC",                                 0},
    {0x5800, kToggle,    "standby vacuum on",                                               0},
    {0x5810, kLamp,      "LOW VACUUM lamp",                                                 0xF0B020},

    // ---- Cabin items
    // BOX
    {0x1990, kFace,      "glove box lid, closed",                                           0},
    {0x2000, kDoor,      "glove box, open",                                                 0},
    // ASHTRAY
    {0x5930, kFace,      "ashtray, closed",                                                 0},
    {0x5940, kDoor,      "ashtray, open",                                                   0},
    // HEAT
    {0x2050, kFace,      "cabin heat and air knobs: CABIN HT, CABIN AIR",                   0},
    {0x2010, kPushPull,  "CABIN AIR in",                                                    0, 46, 58},
    {0x2020, kPushPull,  "CABIN AIR out",                                                   0, 46, 58},
    {0x2030, kPushPull,  "CABIN HT in",                                                     0, 46, 58},
    {0x2040, kPushPull,  "CABIN HT out",                                                    0, 46, 58},

    // ---- Panel windows and view toggles
    // CLICK_RIGHTVIEW
    {0x1680, kSpot,      "click spot, invisible",                                           0},
    // VIEWMATE
    {0x5820, kFace,      "view and window buttons with legends",                            0},
    // ADFIND_KO
    {0x4230, kBezel,     "ADF indicator bezel",                                             0},
    // CLOCK_KO
    {0x4240, kBezel,     "clock bezel",                                                     0},
    // TACH_KO
    {0x4250, kBezel,     "tachometer bezel",                                                0},
    // VOR1_KO
    {0x4260, kBezel,     "course indicator 1 bezel",                                        0},
    // VOR2_KO
    {0x4270, kBezel,     "course indicator 2 bezel",                                        0},
};

// Range markings of a light four-seat single with a fixed-pitch or constant-speed 180 hp engine, in the
// units each needle's table counts in (the real value beside it where they differ).
constexpr Range kRanges[] = {
    // ASI, knots: flaps 40-85, normal 48-125, caution 125-160, never exceed 160
    {0x1820, 61,  Band::kWhite,  40,    85},
    {0x1820, 61,  Band::kGreen,  48,    125},
    {0x1820, 61,  Band::kYellow, 125,   160},
    {0x1820, 61,  Band::kRed,    160,   160},
    // TACH, TACHRG, RPM: green 2100-2700, red 2700
    {0x5590, 135, Band::kGreen,  2100,  2700},
    {0x5590, 135, Band::kRed,    2700,  2700},
    {0x6220, 135, Band::kGreen,  2100,  2700},
    {0x6220, 135, Band::kRed,    2700,  2700},
    // MAP, MAPRG, in Hg: green 15-25
    {0x4980, 152, Band::kGreen,  15,    25},
    {0x6230, 152, Band::kGreen,  15,    25},
    // MAPRG fuel flow, GPH: green 6-13, red 16.5
    {0x6230, 421, Band::kGreen,  6,     13},
    {0x6230, 421, Band::kRed,    16.5,  16.5},
    // oil temperature, deg F: green 100-245, red 245
    {0x1320, 416, Band::kGreen,  100,   245},
    {0x1320, 416, Band::kRed,    245,   245},
    {0x5160, 416, Band::kGreen,  100,   245},
    {0x5160, 416, Band::kRed,    245,   245},
    // oil pressure, raw (29789 = 100 PSI): red 25, green 60-90, red 100
    {0x1320, 148, Band::kRed,    7447,  7447},
    {0x1320, 148, Band::kGreen,  17873, 26810},
    {0x1320, 148, Band::kRed,    29789, 29789},
    {0x5190, 148, Band::kRed,    7447,  7447},
    {0x5190, 148, Band::kGreen,  17873, 26810},
    {0x5190, 148, Band::kRed,    29789, 29789},
    // CHT, deg F: green 200-460, red 500
    {0x5220, 146, Band::kGreen,  200,   460},
    {0x5220, 146, Band::kRed,    500,   500},
    // fuel pressure, PSI: red 0.5, green 0.5-8, red 8
    {0x4960, 425, Band::kRed,    0.5,   0.5},
    {0x4960, 425, Band::kGreen,  0.5,   8},
    {0x4960, 425, Band::kRed,    8,     8},
    // fuel quantity, US gallons: red at empty (1.5 unusable)
    {0x5100, 304, Band::kRed,    0,     1.5},
    {0x5130, 303, Band::kRed,    0,     1.5},
    {0x1280, 303, Band::kRed,    0,     1.5},
    {0x1280, 304, Band::kRed,    0,     1.5},
    // ammeter, A: green while charging
    {0x4200, 762, Band::kGreen,  0,     60},
    // vacuum, in Hg: green 4.5-5.5
    {0x1150, 353, Band::kGreen,  4.5,   5.5},
};
// clang-format on

constexpr const char* kRoleNames[] = {
    "face",  "plate", "bezel", "spot",  "needle", "bug",    "wings",  "card",     "ring", "horizon",
    "ball",  "cover", "lamp",  "flag",  "button", "switch", "toggle", "selector", "knob", "push-pull",
    "valve", "lever", "door",  "wheel", "slider", "strip",  "drum",   "digit",
};
static_assert(std::size(kRoleNames) == static_cast<std::size_t>(Role::kDigit) + 1);

}  // namespace

const Art* art_of(uint32_t id) {
    const auto it = std::find_if(std::begin(kArt), std::end(kArt), [id](const Art& a) { return a.id == id; });
    return it != std::end(kArt) ? &*it : nullptr;
}

std::span<const Art> art_table() { return kArt; }

std::span<const Range> range_table() { return kRanges; }

const char* role_name(Role r) {
    const auto i = static_cast<std::size_t>(r);
    return i < std::size(kRoleNames) ? kRoleNames[i] : "?";
}

}  // namespace art
