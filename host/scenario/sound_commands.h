// Scenario lines and host options for the cockpit sound device and message boxes, and the points where
// the runner and host hand simulated time and module loads to the platform underneath.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class Runner;

void add_sound_commands(Runner& runner);

// Takes a command-line option of the sound device at args[i] (and its value, advancing i); false when the
// option is not a sound option. Sets `error` for a sound option used wrongly.
bool take_sound_option(const std::vector<std::string>& args, std::size_t& i, std::string& error);

// Before each scenario file (a fresh machine: no boxes, the host's main window, the sound options applied)
// and once after the last (writes the --wav mix-down).
void begin_sound_run();
bool finish_sound_run(std::string& error);
// False, with the reason, once the --wav mix-down cannot go on: its file could not be made, or it reached
// the format's size limit.
bool mixdown_ok(std::string& error);

// Simulated time passing for the sound device: a frame is 1/18 of a second.
inline constexpr double kFrameSeconds = 1.0 / 18.0;
void advance_sound_time(double seconds);

// A module has just been loaded (on Windows its imports of the observed calls are redirected).
void on_module_loaded(void* handle);
// A module is about to be unloaded.
void on_module_unloaded(void* handle);

}  // namespace host
