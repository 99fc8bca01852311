#include "framework/element_ops.h"

namespace panel {

ElementHeader* find_element(ElementHeader* root, uint32_t index) {
    ElementHeader* e = root;
    for (uint32_t i = 0; e != nullptr && i < index; ++i) e = e->next_list != nullptr ? e->next_list[0] : nullptr;
    return e;
}

void set_element_flags(ElementHeader* root, uint32_t index, uint32_t bits) {
    if (ElementHeader* e = find_element(root, index)) e->image_flags |= bits;
}

void clear_element_flags(ElementHeader* root, uint32_t index, uint32_t bits) {
    if (ElementHeader* e = find_element(root, index)) e->image_flags &= ~bits;
}

}  // namespace panel
