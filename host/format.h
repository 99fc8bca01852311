// Text the host prints, made the same way on Linux and Windows builds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Whole numbers without a fraction ("1013"), others with up to six decimals and no trailing zeros
// ("29.92", "-0.5"); "nan" and "inf"/"-inf" spelled out.
std::string format_number(double v);

// 0x-prefixed upper-case hex ("0x1001C").
std::string format_hex(uint32_t v);

// A quoted text with \" \\ and \xHH for bytes outside printable ASCII.
std::string quote(const std::string& text);

// The whole of a regular file (not a folder, device or anything else); false, never an exception, when it
// cannot be read.
bool read_regular_file(const std::string& path, std::vector<unsigned char>& out);

}  // namespace host
