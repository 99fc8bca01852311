#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/sim/control.h"

namespace platform::sim {
namespace {

struct SimState {
    std::string host_folder = "/";
};

SimState g_state;

SimState& state() { return g_state; }

}  // namespace

void set_host_folder(const std::string& linux_folder) { state().host_folder = linux_folder; }

const std::string& host_folder() { return state().host_folder; }

std::string to_windows_path(const std::string& linux_path) {
    std::string out = "Z:";
    for (char c : linux_path) out += c == '/' ? '\\' : c;
    return out;
}

std::string to_linux_path(const std::string& windows_path) {
    std::string p = windows_path;
    if (p.size() >= 2 && (p[1] == ':')) p.erase(0, 2);
    std::string out;
    for (char c : p) {
        const char d = c == '\\' ? '/' : c;
        if (d == '/' && !out.empty() && out.back() == '/') continue;  // "a\\b" names a/b, as on Windows
        out += d;
    }
    return out;
}

}  // namespace platform::sim

namespace platform {

void executable_path(char* out, std::size_t size) {
    if (size == 0) return;
    std::string folder = sim::to_windows_path(sim::host_folder());
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    const std::string exe = folder + "panelhost.exe";
    const std::size_t n = exe.size() < size - 1 ? exe.size() : size - 1;
    std::memcpy(out, exe.data(), n);
    out[n] = '\0';
}

}  // namespace platform
