#include "host/serve/flight.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/sim/control.h"

namespace serve {

bool Flight::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    steps_.clear();
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "token") {
            std::string id, value;
            words >> id >> value;
            char* end = nullptr;
            const double v = std::strtod(value.c_str(), &end);
            if (value.empty() || *end != '\0') continue;
            steps_.push_back({Step::kToken, static_cast<uint32_t>(std::strtoul(id.c_str(), nullptr, 0)), v, 0});
        } else if (verb == "frame" || verb == "second") {
            uint64_t n = 1;
            if (std::string count; words >> count) n = std::strtoull(count.c_str(), nullptr, 0);
            steps_.push_back({Step::kWait, 0, 0, verb == "second" ? n * 18 : n});
        } else if (verb == "key") {
            std::string vk, state;
            words >> vk >> state;
            steps_.push_back({Step::kKey, static_cast<uint32_t>(std::strtoul(vk.c_str(), nullptr, 0)),
                              state == "down" ? 1.0 : 0.0, 0});
        }
    }
    return true;
}

void Flight::step(host::Host& host) {
    if (!flying_) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    while (next_ < steps_.size()) {
        const Step& s = steps_[next_++];
        if (s.kind == Step::kToken) {
            host.aircraft().tokens.set(s.id, s.value);
        } else if (s.kind == Step::kKey) {
            if (s.id < 256) platform::sim::set_key_down(static_cast<int>(s.id), s.value != 0);
        } else if (s.frames > 0) {
            wait_ = s.frames - 1;
            return;
        }
    }
    flying_ = false;
}

}  // namespace serve
