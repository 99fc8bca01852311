// The three element operations gauges use to show and hide parts of their picture.
#pragma once

#include "framework/records.h"

namespace panel {

// Walks the chain from `root` n steps; null when the chain ends first or root is null.
ElementHeader* find_element(ElementHeader* root, uint32_t index);
void set_element_flags(ElementHeader* root, uint32_t index, uint32_t bits);
void clear_element_flags(ElementHeader* root, uint32_t index, uint32_t bits);

// Hide or show element `index` of a gauge, reached through its header's element list.
void hide_element(GaugeHeader* gauge, uint32_t index);
void show_element(GaugeHeader* gauge, uint32_t index);

// Shows `shown` and hides `hidden` (a switch drawn with two images).
void show_one_of(GaugeHeader* gauge, uint32_t shown, uint32_t hidden);

}  // namespace panel
