// Where a needle points for a value, from its nonlinearity table.
#pragma once

#include "framework/records.h"

namespace host {

// Angle in degrees, clockwise from straight up, in [0, 360), at which a needle whose element is `e` points
// for `value`. Each table point is turned into an angle about the needle's pivot on the background (the
// element's position); between neighbouring entries the needle sweeps clockwise in table order, whether the
// values increase or decrease along the table, and the value is interpolated linearly on that sweep. Past
// either end of the table the needle keeps turning along the end segment (the 100-ft altimeter needle
// completes its turn above 900 ft, a clock's hour hand goes round past 11). A needle without a table shows
// its value as the angle itself. A NaN value gives NaN.
double needle_angle(const panel::NeedleElement& e, double value);

}  // namespace host
