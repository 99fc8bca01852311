// Any bytes as a scenario file: the runner either refuses it (exit 2, a message) or runs it against the
// loaded module (exit 0 or 1). It never crashes, hangs or reads out of bounds. A run may take only a few
// thousand frames, so that `frame 99999999` costs the fuzzer nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/fuzz_scenario_" + std::to_string(::getpid()) + ".scn";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    host::RunOptions options;
    options.module_path = PANEL_MODULE_PATH;
    options.host_dir = PANEL_HOST_DIR;
    options.frame_limit = 2000;
    std::ostringstream out, err;
    const int code = host::Runner(options, out, err).run({path});
    if (code < 0 || code > 2) std::abort();
    return 0;
}
