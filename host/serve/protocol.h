// What a page may say to `panelhost serve`: one short line of text per WebSocket message. The reader is
// strict (known words, whole numbers in range, nothing trailing): anything else closes that page's
// connection and touches nothing else.
//
//   down WINDOW X Y left|right    a button pressed at window pixel X, Y
//   drag WINDOW X Y               the pointer moved with the button held
//   up                            the button let go
//   hover WINDOW X Y              the pointer rests there: the page wants the cursor and tooltip
//   key VK down|up                a key (Windows virtual-key code 1-255)
//   set NAME VALUE                the aircraft strip: airspeed altitude heading rpm fuel bus hour minute second
//   fly | land                    start or stop the scripted flight
//   pause | resume                hold the frames (the picture stays as it is) or run them again
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace serve {

inline constexpr std::size_t kMaxMessage = 200;

enum class Verb { kDown, kDrag, kUp, kHover, kKey, kSet, kFly, kLand, kPause, kResume };

// The aircraft strip's quantities.
enum class Quantity { kAirspeed, kAltitude, kHeading, kRpm, kFuel, kBus, kHour, kMinute, kSecond };

struct Message {
    Verb verb = Verb::kUp;
    uint32_t window = 0;
    int32_t x = 0, y = 0;
    bool right = false;  // down: the right button
    int vk = 0;
    bool key_down = false;
    Quantity quantity = Quantity::kAirspeed;
    double value = 0;
};

// nullopt for anything that is not exactly one message above.
std::optional<Message> read_message(std::string_view text);

}  // namespace serve
