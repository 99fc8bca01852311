// `panelhost soak`: a seeded random run of every complete gauge of the catalogue, checking after every step
// what must always hold. See soak.cpp.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace host {

struct SoakOptions {
    std::string module_path;
    std::string host_dir;  // empty: the platform's host folder as it is
    uint64_t seed = 1;
    double seconds = 10;  // wall-clock time to run for
    bool trace = false;   // print every step as a scenario line
};

// 0 when everything held, 1 when an invariant broke (said on `err`, with the seed and the last steps), 2
// when the module cannot be loaded.
int soak(const SoakOptions& options, std::ostream& out, std::ostream& err);

}  // namespace host
