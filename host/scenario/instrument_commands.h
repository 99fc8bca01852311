// Scenario lines for the instruments' persistent state and needle angles: the settings file in the host
// folder (remove it, set a value, expect a stored value), where a needle points and where a moving image
// stands.
#pragma once

#include <string>

namespace host {

class Runner;

void add_instrument_commands(Runner& runner);

// The settings file the module keeps in the host folder, as a path this process can open.
std::string ini_file_path();

}  // namespace host
