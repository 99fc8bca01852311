// Runs the panelhost command line as a process, for the tests of its options and exit codes.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace test {

struct Outcome {
    int code;            // exit code, -1 when it did not exit normally
    std::string output;  // standard output and standard error together
};

inline Outcome run_panelhost(const std::string& args) {
    const std::string command = std::string(PANELHOST_PATH) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (pipe != nullptr && std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace test
