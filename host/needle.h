// Where a needle points for a value, from its nonlinearity table.
#pragma once

#include <optional>

#include "framework/records.h"

namespace host {

// Angle in degrees, clockwise from straight up, in [0, 360), at which a needle whose element is `e` points
// for `value`. Each table point is turned into an angle about the needle's pivot on the background (the
// element's position); between neighbouring entries the needle sweeps clockwise in table order, whether the
// values increase or decrease along the table, and the value is interpolated linearly on that sweep. Values
// beyond either end of the table stay at that end's angle; a NaN value gives NaN. std::nullopt when the
// needle has no table.
std::optional<double> needle_angle(const panel::NeedleElement& e, double value);

}  // namespace host
