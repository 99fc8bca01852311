// The simulated machine: folders, the executable path, windows, message boxes and the keyboard.
#include <cctype>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/sim/control.h"
#include "platform/sim/machine.h"

namespace platform::sim {
namespace {

Machine g_machine;

bool same_ignoring_case(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Copies as much of `text` as fits into `out` (size bytes, NUL included).
void copy_cut(char* out, std::size_t size, const char* text, std::size_t len) {
    if (size == 0) return;
    const std::size_t n = len < size - 1 ? len : size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

}  // namespace

Machine& machine() { return g_machine; }

void reset() {
    Machine& m = machine();
    Machine fresh;
    fresh.modules = std::move(m.modules);
    fresh.clock = m.clock;
    fresh.mixing = m.mixing;
    fresh.mix_start = m.mix_start;
    fresh.mix_file = m.mix_file;
    fresh.mix_bytes = m.mix_bytes;
    fresh.mix_limit = m.mix_limit;
    fresh.mix_full = m.mix_full;
    fresh.mix_failed = m.mix_failed;
    m = std::move(fresh);
}

void set_host_folder(const std::string& linux_folder) { machine().host_folder = linux_folder; }

const std::string& host_folder() { return machine().host_folder; }

std::string to_windows_path(const std::string& linux_path) {
    std::string out = "Z:";
    for (char c : linux_path) out += c == '/' ? '\\' : c;
    return out;
}

std::string to_linux_path(const std::string& windows_path) {
    std::string p = windows_path;
    bool absolute = false;
    if (p.size() >= 2 && p[1] == ':') {
        p.erase(0, 2);
        absolute = true;
    }
    if (!p.empty() && (p[0] == '\\' || p[0] == '/')) absolute = true;
    if (!absolute) p = host_folder() + "/" + p;
    std::string out;
    for (char c : p) {
        const char d = c == '\\' ? '/' : c;
        if (d == '/' && !out.empty() && out.back() == '/') continue;  // "a\\b" names a/b, as on Windows
        out += d;
    }
    // "./" inside a path names the folder itself.
    for (std::size_t at; (at = out.find("/./")) != std::string::npos;) out.erase(at, 2);
    return out;
}

void set_main_window_class(const std::string& class_name) { machine().main_window_class = class_name; }

void set_main_window_active(bool active) { machine().main_window_active = active; }

uintptr_t main_window_handle() { return machine().main_window_class.empty() ? 0 : kMainWindowHandle; }

const std::vector<MessageBox>& message_boxes() { return machine().boxes; }
void clear_message_boxes() { machine().boxes.clear(); }

void set_key_down(int virtual_key, bool down) {
    if (virtual_key >= 0 && virtual_key < 256) machine().keys[static_cast<std::size_t>(virtual_key)] = down;
}

}  // namespace platform::sim

namespace platform {

using sim::machine;

void executable_path(char* out, std::size_t size) {
    std::string folder = sim::to_windows_path(sim::host_folder());
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    const std::string exe = folder + "panelhost.exe";
    sim::copy_cut(out, size, exe.data(), exe.size());
}

void split_path(const char* path, PathParts& out) {
    const char* p = path;
    out.drive[0] = out.folder[0] = out.name[0] = out.extension[0] = '\0';
    if (p[0] != '\0' && p[1] == ':') {
        sim::copy_cut(out.drive, sizeof out.drive, p, 2);
        p += 2;
    }
    const char* folder_end = p;
    for (const char* q = p; *q != '\0'; ++q)
        if (*q == '\\' || *q == '/') folder_end = q + 1;
    sim::copy_cut(out.folder, sizeof out.folder, p, static_cast<std::size_t>(folder_end - p));
    const char* dot = nullptr;
    for (const char* q = folder_end; *q != '\0'; ++q)
        if (*q == '.') dot = q;
    const char* end = folder_end + std::strlen(folder_end);
    const char* name_end = dot != nullptr ? dot : end;
    sim::copy_cut(out.name, sizeof out.name, folder_end, static_cast<std::size_t>(name_end - folder_end));
    sim::copy_cut(out.extension, sizeof out.extension, name_end, static_cast<std::size_t>(end - name_end));
}

Window find_window(const char* class_name) {
    const std::string& cls = machine().main_window_class;
    if (cls.empty() || class_name == nullptr || !sim::same_ignoring_case(cls, class_name)) return nullptr;
    return reinterpret_cast<Window>(sim::kMainWindowHandle);
}

Window active_window() {
    if (machine().main_window_class.empty() || !machine().main_window_active) return nullptr;
    return reinterpret_cast<Window>(sim::kMainWindowHandle);
}

void message_box(Window owner, const char* text, const char* caption, uint32_t flags) {
    machine().boxes.push_back({reinterpret_cast<uintptr_t>(owner), caption != nullptr ? caption : "Error",
                               text != nullptr ? text : "", flags});
}

int16_t async_key_state(int virtual_key) {
    if (virtual_key < 0 || virtual_key >= 256) return 0;
    return machine().keys[static_cast<std::size_t>(virtual_key)] ? static_cast<int16_t>(-0x8000) : int16_t{0};
}

}  // namespace platform
