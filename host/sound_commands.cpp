#include "host/sound_commands.h"

#include "host/scenario.h"

namespace host {

void add_sound_commands(Runner&) {}

bool take_sound_option(const std::vector<std::string>&, std::size_t&, std::string&) { return false; }

}  // namespace host
