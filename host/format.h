// Text the host prints, made the same way on Linux and Windows builds.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Whole numbers without a fraction ("1013"), others with up to six decimals and no trailing zeros
// ("29.92", "-0.5"); "nan" and "inf"/"-inf" spelled out.
std::string format_number(double v);

// 0x-prefixed upper-case hex ("0x1001C").
std::string format_hex(uint32_t v);

// A quoted text with \" \\ and \xHH for bytes outside printable ASCII.
std::string quote(const std::string& text);

}  // namespace host
