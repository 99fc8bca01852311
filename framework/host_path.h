// Paths in the host's own folder (the folder of the process's executable, not of this module).
#pragma once

#include <array>

namespace panel {

inline constexpr std::size_t kMaxPath = 260;
using PathBuffer = std::array<char, kMaxPath>;

// Drive and folder of `executable` followed by `relative` (which begins with a backslash), so the
// joint holds two backslashes: "D:\Games\Sim\sim.exe" + "\Gauges\SL240.ini" gives
// "D:\Games\Sim\\Gauges\SL240.ini". A result longer than the buffer is cut (and so names no file).
PathBuffer join_host_path(const char* executable, const char* relative);

// The same for the running host's executable.
PathBuffer host_folder_path(const char* relative);

}  // namespace panel
