// What both autopilot heads share: the host's autopilot events, the approach and back-course button rules,
// the spring-loaded master rocker and the nav-intercept arm. Pure functions over plain values, so the rules
// are tested by tables; the gauges only read tokens, call these and send what they return.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace panel::autopilot {

inline constexpr uint32_t kMasterToggle = 0x1002C;
inline constexpr uint32_t kHeadingHoldToggle = 0x10106;
inline constexpr uint32_t kNavHoldToggle = 0x100C1;
inline constexpr uint32_t kApproachHold = 0x100BB;
inline constexpr uint32_t kBackCourseHold = 0x100C0;
inline constexpr uint32_t kApproachOff = 0x10116;
inline constexpr uint32_t kBackCourseOff = 0x1011A;
inline constexpr uint32_t kInterceptHeadingOn = 0x1023A;
inline constexpr uint32_t kInterceptHeadingOff = 0x1023B;
inline constexpr uint32_t kInterceptNavOff = 0x1011B;
inline constexpr uint32_t kInterceptCapture = 0x10113;

// APR button: engage the approach when it is off; otherwise leave back course (when on) or the approach.
constexpr uint32_t approach_event(double approach, double back_course) {
    if (approach == 0.0) return kApproachHold;
    return back_course != 0.0 ? kBackCourseOff : kApproachOff;
}

// REV button: off when on, on when off.
constexpr uint32_t back_course_event(double back_course) { return back_course != 0.0 ? kApproachOff : kBackCourseHold; }

// ---- master rocker ----

inline constexpr int32_t kRockerOn = 0;   // pressed on, for a moment after the master came on
inline constexpr int32_t kRockerOff = 1;  // pressed off, for a moment after it went off
inline constexpr int32_t kRockerRest = 2;

// The host second one second after `second`, on the 0-59 clock. A clock token outside 0-59 is taken on
// that clock too, so the rocker still comes to rest.
constexpr uint32_t on_clock(int32_t second) { return static_cast<uint32_t>((second % 60 + 60) % 60); }
constexpr uint32_t next_second(int32_t second) {
    const uint32_t now = on_clock(second);
    return now == 59 ? 0 : now + 1;
}

struct Rocker {
    int32_t image;
    int32_t last_master;
    uint32_t return_second;
};

// One frame: a master change presses the rocker that way and sets its return a host second later; without a
// change the rocker comes to rest when that second is reached.
constexpr Rocker step_rocker(Rocker r, int32_t master, int32_t second) {
    if (master != r.last_master) return {master == 0 ? kRockerOff : kRockerOn, master, next_second(second)};
    if (on_clock(second) == r.return_second) r.image = kRockerRest;
    return r;
}

// ---- nav intercept (Navomatic) ----

// The events one button sends, in order.
struct EventList {
    std::array<uint32_t, 3> events{};
    std::size_t count = 0;

    constexpr EventList() = default;
    template <class... E>
    constexpr explicit EventList(E... e) : events{static_cast<uint32_t>(e)...}, count(sizeof...(E)) {}
    constexpr bool operator==(const EventList&) const = default;
};

struct Press {
    double armed;  // the arm state after the press
    EventList sent;
};

// Nav Intercept flips the arm; arming flies the intercept heading, disarming drops it; nav hold goes off.
constexpr Press nav_intercept(double armed) {
    if (armed != 0.0) return {0.0, EventList{kInterceptHeadingOff, kInterceptNavOff}};
    return {1.0, EventList{kInterceptHeadingOn, kInterceptNavOff}};
}

// Heading Select: nav hold goes off; while armed the intercept heading is taken over as heading hold,
// otherwise heading hold toggles.
constexpr Press heading_select(double armed) {
    if (armed == 1.0) return {0.0, EventList{kInterceptNavOff, kInterceptHeadingOn, kInterceptNavOff}};
    return {armed, EventList{kInterceptNavOff, kHeadingHoldToggle}};
}

// Nav Track sends kInterceptHeadingOff before its click; then, while armed, once more and the nav is captured
// at once; otherwise nav hold toggles.
constexpr Press nav_track(double armed) {
    if (armed == 1.0) return {0.0, EventList{kInterceptHeadingOff, kInterceptCapture}};
    return {armed, EventList{kNavHoldToggle}};
}

// Every frame while armed: capture while token 49 says so and until the host's nav hold is on.
constexpr bool intercept_captures(double armed, double token49, double nav_hold) {
    return armed == 1.0 && token49 != 0.0 && nav_hold == 0.0;
}

}  // namespace panel::autopilot
