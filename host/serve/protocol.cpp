#include "host/serve/protocol.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace serve {
namespace {

struct Range {
    const char* name;
    Quantity quantity;
    double lo, hi;
};

// What the strip may set, and the range each quantity may take.
constexpr Range kQuantities[] = {
    {"airspeed", Quantity::kAirspeed, 0, 400}, {"altitude", Quantity::kAltitude, -2000, 40000},
    {"heading", Quantity::kHeading, 0, 360},   {"rpm", Quantity::kRpm, 0, 4000},
    {"fuel", Quantity::kFuel, 0, 60},          {"bus", Quantity::kBus, 0, 1},
    {"hour", Quantity::kHour, 0, 23},          {"minute", Quantity::kMinute, 0, 59},
    {"second", Quantity::kSecond, 0, 59},
};

constexpr int32_t kMaxCoordinate = 100000;

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != ' ') return {};  // one space between words, none leading or trailing
        ++i;
        const std::size_t j = text.find(' ', i);
        const std::size_t end = j == std::string_view::npos ? text.size() : j;
        if (end == i) return {};
        out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::optional<int64_t> whole(std::string_view s, int64_t lo, int64_t hi) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> number(std::string_view s, double lo, double hi) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

bool point(const std::vector<std::string_view>& w, Message& m) {
    const auto window = whole(w[1], 0, 0xFFFF);
    const auto x = whole(w[2], -kMaxCoordinate, kMaxCoordinate);
    const auto y = whole(w[3], -kMaxCoordinate, kMaxCoordinate);
    if (!window || !x || !y) return false;
    m.window = static_cast<uint32_t>(*window);
    m.x = static_cast<int32_t>(*x);
    m.y = static_cast<int32_t>(*y);
    return true;
}

}  // namespace

std::optional<Message> read_message(std::string_view text) {
    if (text.empty() || text.size() > kMaxMessage) return std::nullopt;
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return std::nullopt;
    const std::string spaced = " " + std::string(text);
    const std::vector<std::string_view> w = words(spaced);
    if (w.empty()) return std::nullopt;
    Message m;
    const std::string_view verb = w[0];
    if (verb == "down" && w.size() == 5 && (w[4] == "left" || w[4] == "right")) {
        m.verb = Verb::kDown;
        m.right = w[4] == "right";
        if (point(w, m)) return m;
    } else if ((verb == "drag" || verb == "hover") && w.size() == 4) {
        m.verb = verb == "drag" ? Verb::kDrag : Verb::kHover;
        if (point(w, m)) return m;
    } else if (verb == "key" && w.size() == 3 && (w[2] == "down" || w[2] == "up")) {
        m.verb = Verb::kKey;
        m.key_down = w[2] == "down";
        if (const auto vk = whole(w[1], 1, 255)) {
            m.vk = static_cast<int>(*vk);
            return m;
        }
    } else if (verb == "set" && w.size() == 3) {
        m.verb = Verb::kSet;
        for (const Range& r : kQuantities) {
            if (w[1] != r.name) continue;
            const auto v = number(w[2], r.lo, r.hi);
            if (!v) return std::nullopt;
            m.quantity = r.quantity;
            m.value = *v;
            return m;
        }
    } else if (w.size() == 1) {
        static constexpr std::pair<std::string_view, Verb> kBare[] = {
            {"up", Verb::kUp}, {"fly", Verb::kFly}, {"land", Verb::kLand}, {"pause", Verb::kPause},
            {"resume", Verb::kResume}};
        for (const auto& [name, v] : kBare)
            if (verb == name) {
                m.verb = v;
                return m;
            }
    }
    return std::nullopt;
}

}  // namespace serve
