// Nonlinearity tables of the flight instruments: for each listed value, the background pixel the needle
// tip points at. The host turns the points into angles about the needle's pivot.
#pragma once

#include "framework/gauge.h"

namespace panel::flight {

// Altimeter needles about (156,152): 0 straight up, one turn per 1000 units.
inline constexpr NeedleTable<2> kAltTable{point(0, 155, 27), point(900, 81, 53)};

// Airspeed needle about (77,76), knots.
inline constexpr NeedleTable<15> kAsiTable{
    point(30, 83, 38),   point(40, 100, 43), point(50, 109, 53),  point(60, 119, 69),  point(70, 112, 90),
    point(80, 100, 107), point(90, 82, 114), point(100, 66, 115), point(110, 52, 109), point(120, 44, 99),
    point(130, 39, 89),  point(140, 37, 76), point(150, 39, 60),  point(160, 45, 49),  point(170, 57, 39),
};

// Vertical speed needle about (86,87), feet per minute: level at 9 o'clock, climb clockwise.
inline constexpr NeedleTable<9> kVsiTable{
    point(-2000, 148, 93), point(-1500, 127, 133), point(-1000, 77, 145), point(-500, 37, 121), point(0, 23, 87),
    point(500, 35, 51),    point(1000, 76, 27),    point(1500, 127, 39),  point(2000, 149, 78),
};

// Turn coordinator aircraft about (89,88), swinging about 3 o'clock.
inline constexpr NeedleTable<4> kTurnTable{
    point(-900, 122, 55),
    point(-546, 132, 69),
    point(546, 131, 105),
    point(900, 121, 119),
};

// Course card about (90,89): it turns counter-clockwise as the course grows.
inline constexpr NeedleTable<4> kObsTable{
    point(360, 90, 0),
    point(270, 150, 89),
    point(180, 90, 150),
    point(0, 89, 0),
};

// Glideslope needle about (40,89), swinging about 3 o'clock.
inline constexpr NeedleTable<3> kGlideslopeTable{point(-127, 126, 59), point(0, 150, 89), point(127, 126, 120)};

// Course deviation needle about (90,40), swinging about 6 o'clock.
inline constexpr NeedleTable<3> kCourseDeviationTable{point(127, 133, 99), point(0, 90, 150), point(-127, 47, 101)};

// Clock hands about (73,71): 30 degrees an hour, 6 degrees a minute or second.
inline constexpr NeedleTable<2> kHourTable{point(0, 73, 31), point(11, 54, 37)};
inline constexpr NeedleTable<2> kMinuteTable{point(0, 73, 31), point(59, 69, 31)};

}  // namespace panel::flight
