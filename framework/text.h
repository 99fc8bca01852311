// Bounded text for string elements: never more than the element's maximum number of characters.
#pragma once

#include "framework/records.h"

namespace panel {

// Formats into the host's text buffer of `e` (cut at e->max_chars characters) and returns `value`. A text
// that would show a NaN or an infinity as the C runtime prints them is left empty instead.
double print_text(StringElement* e, double value, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// A switched-off readout: "%s" with an empty text.
double print_blank(StringElement* e, double value);

}  // namespace panel
