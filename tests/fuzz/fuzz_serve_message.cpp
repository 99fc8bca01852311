// Any bytes as a page's message: the reader refuses or reads them, never more, and what it reads is in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/serve/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto m = serve::read_message(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!m) return 0;
    if (size > serve::kMaxMessage) std::abort();
    if (m->verb == serve::Verb::kKey && (m->vk < 1 || m->vk > 255)) std::abort();
    if (m->verb == serve::Verb::kSet && !std::isfinite(m->value)) std::abort();
    if (m->x < -100000 || m->x > 100000 || m->y < -100000 || m->y > 100000 || m->window > 0xFFFF) std::abort();
    return 0;
}
