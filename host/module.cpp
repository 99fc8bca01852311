#include "host/module.h"

#include <cstring>

#include "host/call.h"
#include "host/host.h"
#include "host/scenario/sound_commands.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>

#include "platform/platform.h"
#include "platform/sim/control.h"
#endif

namespace host {
namespace {

#if defined(_WIN32)
void* open_library(const std::string& path, std::string& error) {
    HMODULE h = LoadLibraryA(path.c_str());
    if (h == nullptr) error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(h);
}
void* find_symbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void close_library(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
void* open_library(const std::string& path, std::string& error) {
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) error = std::string("cannot load ") + dlerror();
    return h;
}
void* find_symbol(void* handle, const char* name) { return dlsym(handle, name); }
void close_library(void* handle) { dlclose(handle); }
#endif

}  // namespace

std::unique_ptr<Module> Module::load(const std::string& path, panel::PanelServices* services, std::string& error) {
    std::unique_ptr<Module> m(new Module);
    m->path_ = path;
    m->handle_ = open_library(path, error);
    if (m->handle_ == nullptr) return nullptr;
    m->linkage_ = static_cast<panel::LinkageHead*>(find_symbol(m->handle_, "Linkage"));
    m->imports_ = static_cast<panel::ImportTableRecord*>(find_symbol(m->handle_, "ImportTable"));
    if (m->linkage_ == nullptr || m->imports_ == nullptr) {
        error = path + " exports no Linkage and ImportTable: not a panel module";
        return nullptr;
    }
    if (m->imports_->panel.id == panel::kPanelServicesImportId) m->imports_->panel.services = services;
    // The gauge table follows the fixed part of the linkage record.
    auto** table = reinterpret_cast<panel::GaugeHeader**>(m->linkage_ + 1);
    for (std::size_t i = 0; table[i] != nullptr; ++i) m->gauges_.push_back(table[i]);
#if defined(_WIN32)
    m->instance_ = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m->handle_));
#else
    // The simulated platform knows the module by the resources its image announced when it loaded.
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    const uintptr_t instance = platform::sim::module_instance(stem);
    m->instance_ = instance != 0 ? static_cast<uint32_t>(instance) : 0x10000000;
#endif
    on_module_loaded(m->handle_);
    if (m->linkage_->init != nullptr) call_module(m->linkage_->init);
    return m;
}

Module::~Module() {
    if (linkage_ != nullptr && linkage_->deinit != nullptr) call_module(linkage_->deinit);
    if (handle_ != nullptr) {
        on_module_unloaded(handle_);
        close_library(handle_);
    }
}

std::string Module::name() const {
    const std::size_t slash = path_.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

bool Module::bitmap(uint32_t id, const unsigned char*& data, std::size_t& size) const {
#if defined(_WIN32)
    auto* m = static_cast<HMODULE>(handle_);
    HRSRC found = FindResourceA(m, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2));
    HGLOBAL loaded = found != nullptr ? LoadResource(m, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) return false;
    data = static_cast<const unsigned char*>(bytes);
    size = SizeofResource(m, found);
    return true;
#else
    platform::Bytes bytes{};
    const auto instance = reinterpret_cast<platform::Instance>(static_cast<uintptr_t>(instance_));
    if (!platform::find_resource(instance, platform::ResourceType::kBitmap, id, bytes)) return false;
    data = bytes.data;
    size = bytes.size;
    return true;
#endif
}

bool Module::bitmap_size(uint32_t id, panel::ImageSize& out) const {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // The width and height of a bitmap resource (a BITMAPINFOHEADER first) at offsets 4 and 8.
    if (!bitmap(id, data, size) || size < 40) return false;
    int32_t width = 0, height = 0;
    std::memcpy(&width, data + 4, sizeof width);
    std::memcpy(&height, data + 8, sizeof height);
    out = {width, height < 0 ? -height : height};
    return true;
}

panel::GaugeHeader* Module::find(const std::string& name) const {
    for (panel::GaugeHeader* g : gauges_)
        if (name == g->name) return g;
    return nullptr;
}

bool Module::holds(const panel::GaugeHeader* gauge) const {
    for (const panel::GaugeHeader* g : gauges_)
        if (g == gauge) return true;
    return false;
}

}  // namespace host
