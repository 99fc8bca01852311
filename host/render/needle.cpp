#include "host/render/needle.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

// Screen y grows downwards, so "up" is -y.
double bearing(panel::Point pivot, const panel::NonlinearityEntry& p) {
    const double dx = static_cast<double>(p.x) - pivot.x;
    const double up = static_cast<double>(pivot.y) - p.y;
    const double degrees = std::atan2(dx, up) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

double normalised(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// How far the needle turns clockwise to get from `from` to `to`: a table can span most of a turn
// (the altimeter's two points are 36.7 degrees apart counter-clockwise, 323.3 clockwise).
double clockwise_sweep(double from, double to) { return normalised(to - from); }

bool between(double v, double a, double b) { return a <= b ? (a <= v && v <= b) : (b <= v && v <= a); }

}  // namespace

double needle_angle(const panel::NeedleElement& e, double value) {
    if (std::isnan(value)) return std::nan("");
    if (e.table == nullptr || e.table_count == 0) return normalised(value);

    const panel::NonlinearityEntry* t = e.table;
    const uint32_t n = e.table_count;
    const panel::Point pivot = e.header.position;
    if (n == 1) return bearing(pivot, t[0]);

    // The segment the value lies on; past either end, the end segment carried on.
    const bool increasing = t[n - 1].value >= t[0].value;
    uint32_t i = 0;
    if (increasing ? value >= t[n - 1].value : value <= t[n - 1].value) {
        i = n - 2;
    } else if (increasing ? value > t[0].value : value < t[0].value) {
        while (i + 2 < n && !between(value, t[i].value, t[i + 1].value)) ++i;
    }
    const panel::NonlinearityEntry& a = t[i];
    const panel::NonlinearityEntry& b = t[i + 1];
    const double from = bearing(pivot, a);
    const double span = b.value - a.value;
    const double fraction = span == 0.0 ? 0.0 : (value - a.value) / span;
    return normalised(from + fraction * clockwise_sweep(from, bearing(pivot, b)));
}

}  // namespace host
