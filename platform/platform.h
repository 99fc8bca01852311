// What the module needs from the operating system, in the module's own words. platform/win32 implements
// it with the real calls; platform/sim implements it for Linux builds and lets the host observe it.
#pragma once

#include <cstddef>

namespace platform {

// Full path of the process's executable file (the host's, not this module's), NUL-terminated and cut
// to `size` bytes.
void executable_path(char* out, std::size_t size);

}  // namespace platform
