// A flight kept as data: a table of the token values the panel reads, by second of the flight, that the
// `fly FILE FROM TO [STEP]` scenario line replays while the pilot's clicks come from the scenario.
//
// The file is comma-separated text. Blank lines and lines starting with `#` are skipped. The first line
// names the columns: `second`, then token ids, each optionally followed by `:step`. Every later line is a
// second of the flight (increasing) and a cell per column; an empty cell leaves that token to its
// neighbouring cells. Between two cells a token moves in a straight line, a `:step` token keeps the earlier
// value until the next cell. Outside its first and last cells a token is left as it is, so a switch the
// pilot works is never fought over. Numbers are decimal or 0x hexadecimal (packed frequencies).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host {

class Runner;

struct FlightScript {
    struct Key {
        double second;
        double value;
    };
    struct Column {
        uint32_t token;
        bool step;
        std::vector<Key> keys;  // in order of second, at least one
    };
    std::vector<Column> columns;

    // The tokens the flight sets at `second`, with their values, in column order.
    std::vector<std::pair<uint32_t, double>> at(double second) const;
};

// Reads a flight table; a fault throws ScriptError naming `name` and the line ("flight.csv:12: ...").
FlightScript parse_flight(const std::string& text, const std::string& name);

// `fly FILE FROM TO [STEP]`.
void add_flight_commands(Runner& runner);

}  // namespace host
