#include "framework/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace panel {

namespace {

// What the formatter makes of a text without conversions: as much of `s` as fits, then the end mark.
void copy_bounded(char* out, std::size_t size, const char* s) {
    if (size == 0) return;
    std::size_t n = 0;
    for (; n + 1 < size && s[n] != 0; ++n) out[n] = s[n];
    out[n] = 0;
}

// What the C runtime prints for a NaN or an infinity; no readout shows those.
bool shows_no_number(const char* s) { return std::strstr(s, "nan") != nullptr || std::strstr(s, "inf") != nullptr; }

}  // namespace

double print_text(StringElement* e, double value, const char* format, ...) {
    if (e->text == nullptr) return value;
    const std::size_t size = static_cast<std::size_t>(e->max_chars) + 1;
    // Many readouts print a fixed text (blank, dashes) every frame; copying it gives the formatter's bytes
    // at a small part of its cost.
    if (std::strchr(format, '%') == nullptr) {
        copy_bounded(e->text, size, format);
        return value;
    }
    va_list args;
    va_start(args, format);
    if (std::strcmp(format, "%s") == 0) {
        va_list probe;
        va_copy(probe, args);
        const char* s = va_arg(probe, const char*);
        va_end(probe);
        if (s != nullptr) {
            copy_bounded(e->text, size, s);
            va_end(args);
            return value;
        }
    }
    // Formatted whole first, so that a number the host reported as NaN or infinite is seen even where the
    // element's maximum would cut its text short.
    char whole[128];
    std::vsnprintf(whole, sizeof whole, format, args);
    va_end(args);
    copy_bounded(e->text, size, shows_no_number(whole) ? "" : whole);
    return value;
}

double print_blank(StringElement* e, double value) { return print_text(e, value, "%s", ""); }

}  // namespace panel
