#include "host/scenario/flight_script.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "host/format.h"
#include "host/scenario/scenario.h"

namespace host {
namespace {

std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) return cells;
        start = comma + 1;
    }
}

FlightScript::Column column_of(const std::string& cell) {
    const std::size_t colon = cell.find(':');
    const std::string id = cell.substr(0, colon);
    const std::string kind = colon == std::string::npos ? "" : cell.substr(colon + 1);
    if (kind != "" && kind != "step") throw ScriptError("bad column " + quote(cell) + " (a token id, or ID:step)");
    const std::optional<double> v = parse_number(id);
    if (!v || *v < 0 || *v > 4294967295.0 || *v != static_cast<double>(static_cast<uint32_t>(*v)))
        throw ScriptError("bad column " + quote(cell) + " (a token id, or ID:step)");
    return {static_cast<uint32_t>(*v), kind == "step", {}};
}

}  // namespace

std::vector<std::pair<uint32_t, double>> FlightScript::at(double second) const {
    std::vector<std::pair<uint32_t, double>> out;
    for (const Column& c : columns) {
        if (second < c.keys.front().second || second > c.keys.back().second) continue;
        // The first cell after `second`; the one before it starts the segment.
        const auto next =
            std::upper_bound(c.keys.begin(), c.keys.end(), second, [](double s, const Key& k) { return s < k.second; });
        const Key& from = *(next - 1);
        if (next == c.keys.end() || c.step) {
            out.emplace_back(c.token, from.value);
            continue;
        }
        const double f = (second - from.second) / (next->second - from.second);
        out.emplace_back(c.token, from.value + (next->value - from.value) * f);
    }
    return out;
}

FlightScript parse_flight(const std::string& text, const std::string& name) {
    FlightScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = false;
    double last_second = -1;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        try {
            const std::vector<std::string> cells = cells_of(t);
            if (!header) {
                if (cells[0] != "second") throw ScriptError("the first line names the columns: second,ID,ID:step...");
                for (std::size_t i = 1; i < cells.size(); ++i) {
                    FlightScript::Column c = column_of(cells[i]);
                    for (const FlightScript::Column& other : script.columns)
                        if (other.token == c.token) throw ScriptError("token " + cells[i] + " has two columns");
                    script.columns.push_back(std::move(c));
                }
                header = true;
                continue;
            }
            if (cells.size() > script.columns.size() + 1)
                throw ScriptError(std::to_string(cells.size()) + " cells for " +
                                  std::to_string(script.columns.size() + 1) + " columns");
            const std::optional<double> second = parse_number(cells[0]);
            if (!second || *second < 0 || *second > static_cast<double>(kMaxSteps))
                throw ScriptError("bad second " + quote(cells[0]));
            if (*second <= last_second) throw ScriptError("second " + cells[0] + " is not after the line before");
            last_second = *second;
            for (std::size_t i = 1; i < cells.size(); ++i) {
                if (cells[i].empty()) continue;
                const std::optional<double> v = parse_number(cells[i]);
                if (!v) throw ScriptError("bad number " + quote(cells[i]));
                script.columns[i - 1].keys.push_back({*second, *v});
            }
        } catch (const ScriptError& e) {
            throw ScriptError(name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    if (!header) throw ScriptError(name + ": no column line");
    // A column without a cell sets nothing; drop it so every column has a first and a last cell.
    std::erase_if(script.columns, [](const FlightScript::Column& c) { return c.keys.empty(); });
    return script;
}

void add_flight_commands(Runner& r) {
    // Flies the flight table from second FROM to TO: the tokens take their values at FROM, then every second
    // the clock moves on as `second` does with the tokens at that second. With --render-dir, a picture of
    // every open window after each STEP seconds and at TO.
    r.add_command(
        "fly", {3, 4, [](Command& c) {
                    std::string path = c.arg(0);
                    if (!std::filesystem::path(path).is_absolute()) path = c.runner().script_folder() + "/" + path;
                    const auto from = c.integer(1, 0, kMaxSteps);
                    const auto to = c.integer(2, from, kMaxSteps);
                    const int64_t step = c.size() > 3 ? c.integer(3, 1, kMaxSteps) : std::max<int64_t>(to - from, 1);
                    std::vector<unsigned char> bytes;
                    if (!read_regular_file(path, bytes)) c.fail("cannot read " + quote(c.arg(0)));
                    const std::string name = std::filesystem::path(path).filename().string();
                    const FlightScript script = parse_flight(std::string(bytes.begin(), bytes.end()), printable(name));
                    if (!c.runner().take_frames(static_cast<uint64_t>(to - from)))
                        c.fail("more frames than this run allows");
                    Tokens& tokens = c.host().aircraft().tokens;
                    auto set_at = [&](int64_t s) {
                        for (const auto& [id, v] : script.at(static_cast<double>(s))) tokens.set(id, v);
                    };
                    set_at(from);
                    for (int64_t s = from + 1; s <= to; ++s) {
                        set_at(s);
                        c.host().advance_second();
                        if ((s - from) % step == 0 || s == to) c.runner().render_step();
                    }
                    char clock[40];
                    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", int32_token(tokens.get(kClockHour)),
                                  int32_token(tokens.get(kClockMinute)), int32_token(tokens.get(kClockSecond)));
                    c.result("flew " + std::to_string(from) + " to " + std::to_string(to) + ", " +
                             std::to_string(script.at(static_cast<double>(to)).size()) + " tokens, clock " + clock);
                }});
}

}  // namespace host
