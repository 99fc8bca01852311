#include <windows.h>

#include "platform/platform.h"

namespace platform {

void executable_path(char* out, std::size_t size) {
    if (size == 0) return;
    const DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(size));
    out[n < size ? n : size - 1] = '\0';
}

}  // namespace platform
