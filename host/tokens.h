// The host's token variables. Each token is stored as a 64-bit float; a lookup writes it into the
// module's record in the token's storage kind.
#pragma once

#include <cstdint>
#include <map>

#include "framework/records.h"

namespace host {

enum class TokenKind {
    kFloat64,  // the value as a 64-bit float
    kInt32,    // a selector position: a 32-bit integer in the value's first 4 bytes, the rest 0
};

TokenKind token_kind(uint32_t id);

// A value as an integer token holds it: the whole part, saturated at the 32-bit limits; NaN reads as 0.
int32_t int32_token(double v);

// Host clock tokens.
inline constexpr uint32_t kClockHour = 3;
inline constexpr uint32_t kClockMinute = 4;
inline constexpr uint32_t kClockSecond = 5;

class Tokens {
  public:
    double get(uint32_t id) const;
    void set(uint32_t id, double value);
    // Writes the token's current value into `var` in its storage kind.
    void lookup(panel::ModuleVar& var) const;

  private:
    std::map<uint32_t, double> values_;
};

}  // namespace host
