// The simulated platform's control and observation side, used by the headless host and the tests.
#pragma once

#include <string>

namespace platform::sim {

// The host folder that the simulated executable lives in (a Linux path); the module sees the
// executable as "<host folder in Windows form>\panelhost.exe".
void set_host_folder(const std::string& linux_folder);
const std::string& host_folder();

// Linux path <-> the Windows form the module sees ("/tmp/x" <-> "Z:\tmp\x", as Wine maps it).
std::string to_windows_path(const std::string& linux_path);
std::string to_linux_path(const std::string& windows_path);

}  // namespace platform::sim
