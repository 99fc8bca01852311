// A scripted flight replayed live: the scenario lines that move the aircraft (`token ID VALUE`,
// `frame [N]`, `second [N]`, `key VK down|up`), one frame at a time. Other lines (places, expectations,
// renders) mean nothing to a live panel and are passed over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace serve {

class Flight {
  public:
    // False (with the reason) when the file cannot be read.
    bool load(const std::string& path, std::string& error);
    bool loaded() const { return !steps_.empty(); }
    void start() { next_ = 0, wait_ = 0, flying_ = loaded(); }
    void stop() { flying_ = false; }
    bool flying() const { return flying_; }
    // Applies what falls due before this frame.
    void step(host::Host& host);

  private:
    struct Step {
        enum Kind { kToken, kWait, kKey } kind;
        uint32_t id = 0;
        double value = 0;
        uint64_t frames = 0;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    uint64_t wait_ = 0;
    bool flying_ = false;
};

}  // namespace serve
