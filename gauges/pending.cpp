// Placeholders for the gauges listed in pending.h: name, size and background picture only.
#include "gauges/pending.h"

#include "framework/catalogue.h"
#include "framework/gauge.h"

namespace panel {

#define PANEL_DEFINE_PENDING(name, size_mm, bitmap, flags)                                      \
    namespace {                                                                                 \
    constinit PictureParts pending_##name = fixed_picture(&gauges::name, bitmap, flags);        \
    }                                                                                           \
    constinit GaugeHeader gauges::name =                                                        \
        gauge_header(#name, size_mm, pending_##name.elements, pending_##name.mouse, ignore_service);

PANEL_PENDING_GAUGES(PANEL_DEFINE_PENDING)

#undef PANEL_DEFINE_PENDING

}  // namespace panel
