// Module resources, mapped files, global memory and the multimedia file reader of the simulated machine.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/control.h"
#include "platform/sim/machine.h"

namespace platform::sim {
// Reads a whole file the way opening and reading it fails on Windows: false, never an exception, for a
// missing file, a folder or anything else that is not a regular file, an unreadable one, a symlink loop, a
// read error, or a file whose size changes while it is read.
bool read_linux_file(const std::string& path, std::vector<unsigned char>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
    if (ok) {
        out.assign(static_cast<std::size_t>(st.st_size), 0);
        std::size_t got = 0;
        while (ok && got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) got += static_cast<std::size_t>(n);
        }
        // Grown since fstat: not the file that was opened.
        unsigned char extra = 0;
        if (ok && ::read(fd, &extra, 1) != 0) ok = false;
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

namespace {

std::string upper(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool read_file(const std::string& windows_path, std::vector<unsigned char>& out) {
    ++machine().file_calls;
    std::string path = to_linux_path(windows_path);
    const std::string name = upper(path.substr(path.find_last_of('/') + 1));
    if (machine().removed_files.count(name) != 0) return false;
    if (auto it = machine().replaced_files.find(name); it != machine().replaced_files.end()) path = it->second;
    return read_linux_file(path, out);
}

const ModuleResources* module_of(Instance instance) {
    for (const auto& [name, mod] : machine().modules)
        if (mod.loaded && mod.instance == reinterpret_cast<uintptr_t>(instance)) return &mod;
    return nullptr;
}

}  // namespace

uintptr_t register_resources(const std::string& module_name, const Resource* resources, std::size_t count,
                             const std::string& section) {
    Machine& m = machine();
    ModuleResources& mod = m.modules[module_name];
    if (mod.instance == 0) mod.instance = 0x400000 + 0x100000 * m.modules.size();
    if (!mod.loaded) mod.sections.clear();
    mod.sections[section].assign(resources, resources + count);
    mod.resources.clear();
    for (const auto& [name, list] : mod.sections) mod.resources.insert(mod.resources.end(), list.begin(), list.end());
    mod.loaded = true;
    return mod.instance;
}

void unregister_resources(const std::string& module_name) {
    auto it = machine().modules.find(module_name);
    if (it == machine().modules.end()) return;
    it->second.loaded = false;
    it->second.sections.clear();
    it->second.resources.clear();
}

uintptr_t module_instance(const std::string& module_name) {
    auto it = machine().modules.find(module_name);
    return it != machine().modules.end() && it->second.loaded ? it->second.instance : 0;
}

void remove_resource(const std::string& name) { machine().removed_resources.insert(upper(name)); }

bool shipped_resource(const std::string& module_name, const std::string& name, Bytes& out) {
    auto it = machine().modules.find(module_name);
    if (it == machine().modules.end()) return false;
    for (const Resource& r : it->second.resources)
        if (r.type == ResourceType::kRawData && r.name != nullptr && upper(r.name) == upper(name)) {
            out = {r.data, r.size};
            return true;
        }
    return false;
}

void remove_file(const std::string& file_name) { machine().removed_files.insert(upper(file_name)); }

void replace_file(const std::string& file_name, const std::string& linux_path) {
    machine().replaced_files[upper(file_name)] = linux_path;
}

uint64_t file_calls() { return machine().file_calls; }

}  // namespace platform::sim

namespace platform {

using sim::machine;

bool find_resource(Instance module, ResourceType type, uint32_t id, Bytes& out) {
    const sim::ModuleResources* mod = sim::module_of(module);
    if (mod == nullptr || machine().removed_resources.count("#" + std::to_string(id)) != 0) return false;
    for (const sim::Resource& r : mod->resources)
        if (r.type == type && r.name == nullptr && r.id == id) {
            out = {r.data, r.size};
            return true;
        }
    return false;
}

bool find_resource(Instance module, ResourceType type, const char* name, Bytes& out) {
    const sim::ModuleResources* mod = sim::module_of(module);
    if (mod == nullptr || name == nullptr) return false;
    const std::string wanted = sim::upper(name);
    if (machine().removed_resources.count(wanted) != 0) return false;
    for (const sim::Resource& r : mod->resources)
        if (r.type == type && r.name != nullptr && sim::upper(r.name) == wanted) {
            out = {r.data, r.size};
            return true;
        }
    return false;
}

bool map_file(const char* path, MappedFile& out) {
    std::vector<unsigned char> bytes;
    // An empty file cannot be mapped.
    if (path == nullptr || !sim::read_file(path, bytes) || bytes.empty()) return false;
    auto* view = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (view == nullptr) return false;
    std::memcpy(view, bytes.data(), bytes.size());
    out = {view, bytes.size(), view};
    return true;
}

void unmap_file(MappedFile& file) {
    std::free(file.view);
    file = {};
}

bool global_alloc(std::size_t size, GlobalBlock& out) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) return false;
    out = {p, static_cast<unsigned char*>(p)};
    return true;
}

void global_free(GlobalBlock& block) {
    std::free(block.handle);
    block = {};
}

}  // namespace platform

// The reader follows the multimedia file reader as Windows has it: a search inside a parent must start within
// the parent's data, then walks chunk headers from the current position, skipping each chunk by its padded
// length, until a whole header is no longer left in the file. The walk does not stop at the parent's end, so
// a RIFF length shorter than the file hides nothing from it.
struct platform::RiffFileTag {
    std::vector<unsigned char> owned;
    const unsigned char* data = nullptr;
    uint64_t size = 0;
    uint64_t pos = 0;

    bool word(uint64_t at, uint32_t& out) const {
        if (at + 4 > size) return false;
        std::memcpy(&out, data + at, 4);
        return true;
    }
};

namespace platform {

RiffFile riff_open_memory(const void* data, std::size_t size) {
    if (data == nullptr) return nullptr;
    auto* f = new RiffFileTag;
    f->data = static_cast<const unsigned char*>(data);
    f->size = size;
    return f;
}

RiffFile riff_open_file(const char* path) {
    std::vector<unsigned char> bytes;
    if (path == nullptr || !sim::read_file(path, bytes)) return nullptr;
    auto* f = new RiffFileTag;
    f->owned = std::move(bytes);
    f->data = f->owned.data();
    f->size = f->owned.size();
    return f;
}

bool riff_descend(RiffFile file, RiffChunk& chunk, const RiffChunk* parent, RiffSearch search) {
    if (file == nullptr) return false;
    if (parent != nullptr &&
        (file->pos < parent->data_offset || file->pos >= uint64_t{parent->data_offset} + parent->size))
        return false;
    const uint64_t end = file->size;
    const uint32_t kRiff = fourcc('R', 'I', 'F', 'F');
    const uint32_t kList = fourcc('L', 'I', 'S', 'T');
    for (uint64_t at = file->pos; at + 8 <= end;) {
        uint32_t id = 0, size = 0, form = 0;
        if (!file->word(at, id) || !file->word(at + 4, size)) return false;
        const bool has_form = id == kRiff || id == kList;
        if (has_form && !file->word(at + 8, form)) return false;
        const bool match = search == RiffSearch::kRiff ? (id == kRiff && form == chunk.form) : id == chunk.id;
        if (match) {
            if (at + 8 > 0xFFFFFFFFu) return false;
            chunk.id = id;
            chunk.size = size;
            chunk.form = has_form ? form : 0;
            chunk.data_offset = static_cast<uint32_t>(at + 8);
            chunk.flags = 0;
            file->pos = at + 8 + (has_form ? 4 : 0);
            return true;
        }
        at += 8 + uint64_t{size} + (size & 1u);
    }
    return false;
}

bool riff_ascend(RiffFile file, RiffChunk& chunk) {
    if (file == nullptr) return false;
    file->pos = uint64_t{chunk.data_offset} + chunk.size + (chunk.size & 1u);
    return true;
}

long riff_read(RiffFile file, void* out, long size) {
    if (file == nullptr || size < 0) return -1;
    const uint64_t left = file->pos < file->size ? file->size - file->pos : 0;
    const uint64_t n = static_cast<uint64_t>(size) < left ? static_cast<uint64_t>(size) : left;
    if (n > 0) std::memcpy(out, file->data + file->pos, static_cast<std::size_t>(n));
    file->pos += n;
    return static_cast<long>(n);
}

long riff_length(RiffFile file) { return file != nullptr ? static_cast<long>(file->size) : -1; }

void riff_close(RiffFile file) { delete file; }

}  // namespace platform
