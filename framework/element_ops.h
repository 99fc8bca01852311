// The three element operations gauges use to show and hide parts of their picture.
#pragma once

#include "framework/gauge.h"
#include "framework/records.h"

namespace panel {

// Walks the chain from `root` n steps; null when the chain ends first or root is null.
ElementHeader* find_element(ElementHeader* root, uint32_t index);
void set_element_flags(ElementHeader* root, uint32_t index, uint32_t bits);
void clear_element_flags(ElementHeader* root, uint32_t index, uint32_t bits);

// Element `index` of a gauge built by `gauge_header` (its element list is an `Elements` table): the element
// the chain walk from the root reaches, found in one step; null past the chain's end or without a list.
inline ElementHeader* gauge_element(GaugeHeader* gauge, uint32_t index) {
    if (gauge == nullptr || gauge->element_list == nullptr || index >= kMaxChainLength) return nullptr;
    return gauge->element_list[2 * static_cast<std::size_t>(index)];
}

// Hide or show element `index` of a gauge; nothing happens when it has no such element.
inline void hide_element(GaugeHeader* gauge, uint32_t index) {
    if (ElementHeader* e = gauge_element(gauge, index)) e->image_flags |= kHideBit;
}
inline void show_element(GaugeHeader* gauge, uint32_t index) {
    if (ElementHeader* e = gauge_element(gauge, index)) e->image_flags &= ~kHideBit;
}

// Shows element `index` while `shown` holds, hides it otherwise.
inline void show_if(GaugeHeader* gauge, uint32_t index, bool shown) {
    if (shown) {
        show_element(gauge, index);
    } else {
        hide_element(gauge, index);
    }
}

// The picture an icon shows for `index`: past either end of its strip (or not a number), the end picture,
// so a value the host or another gauge pushes too far never names a picture the strip lacks.
inline double held_picture(const IconElement* e, double index) {
    const double last = e->image_count > 0 ? e->image_count - 1.0 : 0.0;
    if (index > last) return last;
    return index >= 0.0 ? index : 0.0;
}

// Shows `shown` and hides `hidden` (a switch drawn with two images).
inline void show_one_of(GaugeHeader* gauge, uint32_t shown, uint32_t hidden) {
    show_element(gauge, shown);
    hide_element(gauge, hidden);
}

}  // namespace panel
