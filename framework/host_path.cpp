#include "framework/host_path.h"

#include <cstring>

#include "platform/platform.h"

namespace panel {

namespace {

// Appends as much of [text, text+len) as fits, keeping room for the terminator.
void append(PathBuffer& out, std::size_t& used, const char* text, std::size_t len) {
    const std::size_t room = out.size() - 1 - used;
    const std::size_t n = len < room ? len : room;
    std::memcpy(out.data() + used, text, n);
    used += n;
    out[used] = '\0';
}

}  // namespace

PathBuffer join_host_path(const char* executable, const char* relative) {
    PathBuffer out{};
    std::size_t used = 0;
    // Drive and folder are everything up to and including the last separator.
    const char* folder_end = executable;
    for (const char* p = executable; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/' || (*p == ':' && p == executable + 1)) folder_end = p + 1;
    append(out, used, executable, static_cast<std::size_t>(folder_end - executable));
    append(out, used, relative, std::strlen(relative));
    return out;
}

PathBuffer host_folder_path(const char* relative) {
    PathBuffer exe{};
    platform::executable_path(exe.data(), exe.size());
    return join_host_path(exe.data(), relative);
}

}  // namespace panel
