// Any bytes as the settings file: reading keys must give a terminated text of the length it reports, cut
// to the buffer; a write must read back as written and leave a key of another section as it was; the
// meters' number reader must accept whatever was read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/host_values.h"
#include "platform/platform.h"
#include "platform/sim/control.h"

namespace {

std::string folder() {
    static const std::string path = [] {
        char templ[] = "/tmp/fuzz_profile_XXXXXX";
        const char* made = ::mkdtemp(templ);
        if (made == nullptr) std::abort();
        return std::string(made);
    }();
    return path;
}

std::string read(const char* section, const char* key, uint32_t size, const std::string& path) {
    char buf[300];
    std::memset(buf, 'X', sizeof buf);
    const uint32_t n = platform::read_profile_string(section, key, "", buf, size, path.c_str());
    if (size == 0) {
        if (n != 0) std::abort();
        return "";
    }
    if (n >= size || std::strlen(buf) != n) std::abort();
    (void)panel::ini_number(buf);
    return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string file = folder() + "/SL240.ini";
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    const std::string path = platform::sim::to_windows_path(file);
    const uint32_t small = size > 0 ? data[0] % 8 : 3;

    read("Enginemeter", "hobbs1", 256, path);
    read("enginemeter", "HOBBSDEC", small, path);
    const std::string other = read("Hobbsmeter", "thobbs1", 256, path);

    if (!platform::write_profile_string("Enginemeter", "hobbs1", "  42", path.c_str())) std::abort();
    if (read("Enginemeter", "hobbs1", 256, path) != "42") std::abort();
    if (read("Hobbsmeter", "thobbs1", 256, path) != other) std::abort();
    std::remove(file.c_str());
    return 0;
}
