#include "framework/text.h"

#include <cstdarg>
#include <cstdio>

namespace panel {

double print_text(StringElement* e, double value, const char* format, ...) {
    if (e->text == nullptr) return value;
    va_list args;
    va_start(args, format);
    std::vsnprintf(e->text, static_cast<std::size_t>(e->max_chars) + 1, format, args);
    va_end(args);
    return value;
}

double print_blank(StringElement* e, double value) { return print_text(e, value, "%s", ""); }

}  // namespace panel
