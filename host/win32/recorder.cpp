#include "host/win32/recorder.h"

#if defined(_WIN32)

#define DIRECTSOUND_VERSION 0x0800
#include <dsound.h>
#include <mmsystem.h>
#include <windows.h>

#include <cctype>
#include <cstring>

#include "host/win32/sound_proxy.h"

namespace host::win32 {
namespace {

std::vector<RecordedBox> g_boxes;
HWND g_main_window = nullptr;
void* g_module = nullptr;
bool g_no_device = false;
std::vector<std::string> g_removed;                           // upper case
std::vector<std::pair<std::string, std::string>> g_replaced;  // upper-case file name, file opened instead

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string file_name_of(const char* path) {
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    return upper(name);
}

// A path whose file name was removed with --remove-sound.
bool removed_path(const char* path) {
    if (path == nullptr) return false;
    const std::string wanted = file_name_of(path);
    for (const std::string& r : g_removed)
        if (r == wanted) return true;
    return false;
}

// The file opened for `path`: a replacement, or the path itself.
const char* opened_path(const char* path) {
    if (path == nullptr) return path;
    const std::string wanted = file_name_of(path);
    for (const auto& [name, replacement] : g_replaced)
        if (name == wanted) return replacement.c_str();
    return path;
}

int WINAPI record_box(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    g_boxes.push_back({reinterpret_cast<uintptr_t>(owner), caption != nullptr ? caption : "Error",
                       text != nullptr ? text : "", flags});
    return IDOK;
}

HRESULT WINAPI no_device(LPCGUID, IDirectSound** out, LPUNKNOWN) {
    if (out != nullptr) *out = nullptr;
    return DSERR_NODRIVER;
}

HRESULT WINAPI no_device8(LPCGUID, IDirectSound8** out, LPUNKNOWN) {
    if (out != nullptr) *out = nullptr;
    return DSERR_NODRIVER;
}

HRSRC WINAPI find_resource_unless_removed(HMODULE module, LPCSTR name, LPCSTR type) {
    // Named resources only: a number is not a name (it is below 0x10000).
    if (reinterpret_cast<uintptr_t>(name) > 0xFFFF && removed_path(name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    if (reinterpret_cast<uintptr_t>(name) <= 0xFFFF) {
        const std::string number = "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
        for (const std::string& r : g_removed)
            if (r == number) {
                SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
                return nullptr;
            }
    }
    return FindResourceA(module, name, type);
}

HANDLE WINAPI create_file_unless_removed(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                         DWORD disposition, DWORD attributes, HANDLE templ) {
    if (removed_path(path)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileA(opened_path(path), access, share, security, disposition, attributes, templ);
}

HMMIO WINAPI mmio_open_unless_removed(LPSTR path, LPMMIOINFO info, DWORD flags) {
    if (removed_path(path)) {
        if (info != nullptr) info->wErrorRet = MMIOERR_FILENOTFOUND;
        return nullptr;
    }
    return mmioOpenA(const_cast<LPSTR>(opened_path(path)), info, flags);
}

struct Redirect {
    const char* dll;
    const char* function;
    void* replacement;  // null: chosen when the module is patched
};

Redirect g_redirects[] = {
    {"user32.dll", "MessageBoxA", reinterpret_cast<void*>(&record_box)},
    {"dsound.dll", "DirectSoundCreate", nullptr},
    {"dsound.dll", "DirectSoundCreate8", nullptr},
    {"kernel32.dll", "FindResourceA", reinterpret_cast<void*>(&find_resource_unless_removed)},
    {"kernel32.dll", "CreateFileA", reinterpret_cast<void*>(&create_file_unless_removed)},
    {"winmm.dll", "mmioOpenA", reinterpret_cast<void*>(&mmio_open_unless_removed)},
};

bool same_name(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

LRESULT CALLBACK main_window_proc(HWND w, UINT message, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, message, wp, lp);
}

// The simulator's main window class, which the module looks for.
void make_main_window() {
    if (g_main_window != nullptr) return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = main_window_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FS98MAIN";
    RegisterClassA(&wc);
    g_main_window = CreateWindowExA(0, "FS98MAIN", "panelhost", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr, nullptr,
                                    wc.hInstance, nullptr);
    if (g_main_window != nullptr) {
        ShowWindow(g_main_window, SW_SHOW);
        SetActiveWindow(g_main_window);
    }
}

}  // namespace

void begin_run() {
    g_boxes.clear();
    make_main_window();
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (char* slash = std::strrchr(path, '\\')) {
        *slash = '\0';
        SetCurrentDirectoryA(path);
    }
}

void set_conditions(bool no_sound_device, const std::vector<std::string>& removed_sounds,
                    const std::vector<std::pair<std::string, std::string>>& replaced_sounds) {
    g_no_device = no_sound_device;
    g_removed.clear();
    for (const std::string& r : removed_sounds) g_removed.push_back(upper(r));
    g_replaced.clear();
    for (const auto& [name, path] : replaced_sounds) g_replaced.push_back({upper(name), path});
}

void patch_module(void* module) {
    if (g_module == nullptr) g_module = module;
    auto* base = static_cast<unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0) return;
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name != 0; ++imp) {
        const char* dll = reinterpret_cast<const char*>(base + imp->Name);
        if (imp->OriginalFirstThunk == 0) continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            const char* function = reinterpret_cast<const char*>(by_name->Name);
            for (const Redirect& r : g_redirects) {
                if (!same_name(dll, r.dll) || std::strcmp(function, r.function) != 0) continue;
                void* replacement = r.replacement;
                // The sound device: none at all, or the real one behind the recording proxy.
                if (std::strcmp(function, "DirectSoundCreate") == 0)
                    replacement = g_no_device ? reinterpret_cast<void*>(&no_device) : recording_create_device();
                if (std::strcmp(function, "DirectSoundCreate8") == 0)
                    replacement = g_no_device ? reinterpret_cast<void*>(&no_device8) : recording_create_device8();
                DWORD old = 0;
                VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
                slots->u1.Function = reinterpret_cast<uintptr_t>(replacement);
                VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
            }
        }
    }
}

void forget_module(void* module) {
    if (g_module == module) g_module = nullptr;
}

const std::vector<RecordedBox>& message_boxes() { return g_boxes; }

void* loaded_module() { return g_module; }

uintptr_t main_window_handle() { return reinterpret_cast<uintptr_t>(g_main_window); }

}  // namespace host::win32

#endif
