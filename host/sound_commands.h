// Scenario lines and host options for the cockpit sound device and message boxes.
#pragma once

#include <string>
#include <vector>

namespace host {

class Runner;

void add_sound_commands(Runner& runner);

// Takes a command-line option of the sound device at args[i] (and its value, advancing i); false when the
// option is not a sound option. Sets `error` for a sound option used wrongly.
bool take_sound_option(const std::vector<std::string>& args, std::size_t& i, std::string& error);

}  // namespace host
