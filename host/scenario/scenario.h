// Scenario files: small scripts that place gauges, drive frames, clicks and keys, and state what must hold.
// The runner prints a transcript, one line per command with its result, and counts the expectations.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/panel/layout.h"

namespace host {

struct Arg {
    std::string text;
    bool quoted = false;
};

// A mistake in a script (unknown command, gauge or window, bad number, missing file): exit code 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RunOptions {
    std::string module_path;
    std::string host_dir;         // empty: leave the platform's host folder as it is
    std::string render_dir;       // a picture of every open window after each frame step; where `render` writes
    uint64_t frame_limit = 0;     // frames a run may take in all (0: no limit); beyond it is a script error
    std::string panel_path = "";  // a panel file laid out before each scenario runs ("": none)
};

// The most frames or seconds one `frame N` or `second N` line may ask for.
inline constexpr int64_t kMaxSteps = 100'000'000;

class Runner;

// What a command handler sees: its arguments, the host, and the ways to report.
class Command {
  public:
    Command(Runner& runner, const std::vector<Arg>& args) : runner_(runner), args_(args) {}
    Host& host();
    Runner& runner() { return runner_; }
    std::size_t size() const { return args_.size(); }
    const std::string& arg(std::size_t i) const;
    const Arg& raw(std::size_t i) const;
    // Numbers are read strictly (see parse_number); each reader fails with the argument named.
    double number(std::size_t i) const;                            // any finite number
    double number(std::size_t i, double lo, double hi) const;      // a finite number in [lo, hi]
    int64_t integer(std::size_t i, int64_t lo, int64_t hi) const;  // a whole number in [lo, hi]
    uint32_t word(
        std::size_t i) const;  // a whole 32-bit value: -2147483648 to 4294967295, negatives as two's complement
    double value(std::size_t i) const;  // a token value: a finite number, or nan, inf, -inf
    Placement& gauge(std::size_t i) const;
    uint32_t window(std::size_t i) const;
    uint32_t button(std::size_t i) const;
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(message); }

    // Results.
    void result(const std::string& text) { result_ = text; }
    void more_lines(const std::string& line) { lines_.push_back(line); }
    void check(bool ok, const std::string& expected, const std::string& seen);
    void skip() { skipped_ = true; }

  private:
    friend class Runner;
    Runner& runner_;
    const std::vector<Arg>& args_;
    std::string result_;
    std::vector<std::string> lines_;
    std::optional<bool> verdict_;
    std::string expected_, seen_;
    bool skipped_ = false;
};

using Handler = std::function<void(Command&)>;

struct CommandDef {
    std::size_t min_args;
    std::size_t max_args;  // SIZE_MAX for any
    Handler run;
};

class Runner {
  public:
    Runner(RunOptions options, std::ostream& out, std::ostream& err);

    // Adds a command (`name`) or an expectation (`expect name`).
    void add_command(const std::string& name, CommandDef def) { commands_[name] = std::move(def); }
    void add_expect(const std::string& name, CommandDef def) { expects_[name] = std::move(def); }
    // The command of that name, to build on (nullptr when there is none).
    const CommandDef* command(const std::string& name) const {
        const auto it = commands_.find(name);
        return it == commands_.end() ? nullptr : &it->second;
    }

    // Runs the files in order, each on a freshly loaded module. Returns the exit code: 0 all held,
    // 1 an expectation failed, 2 a script error.
    int run(const std::vector<std::string>& files);

    Host& host() { return *host_; }
    const RunOptions& options() const { return options_; }
    // The folder of the scenario file running now (absolute), for files a scenario names.
    const std::string& script_folder() const { return script_folder_; }
    // Counts `n` frames against the run's limit; false once it would be passed.
    bool take_frames(uint64_t n);
    // With --render-dir, a picture of every open window that holds gauges, as after a `frame` line.
    void render_step();
    // The panel file laid out on the host, if a scenario or the command line gave one.
    PanelLayout* panel() { return panel_ ? &*panel_ : nullptr; }
    void set_panel(std::optional<PanelLayout> layout) { panel_ = std::move(layout); }

  private:
    struct Line {
        std::string file;
        int number;
        std::string text;
        std::vector<Arg> args;
    };
    std::vector<Line> parse(const std::string& path);
    void validate(const Line& line);
    void execute(const Line& line);
    const CommandDef& definition_of(const Line& line, std::size_t& first_arg);
    std::string activity();

    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, CommandDef> commands_;
    std::map<std::string, CommandDef> expects_;
    std::unique_ptr<Host> host_;
    int passed_ = 0, failed_ = 0, skipped_ = 0;
    uint64_t frames_taken_ = 0;
    std::string script_folder_;
    int frames_rendered_ = 0;
    const Line* current_ = nullptr;  // the line running now
    std::optional<PanelLayout> panel_;
};

// Splits a scenario line into words and quoted texts (with \" \\ and \xHH escapes, HH two hex digits);
// a `#` that begins a word starts a comment (inside a word it is part of it: GAUGE#2).
std::vector<Arg> split_line(const std::string& line);

// Decimal (an optional sign, digits with an optional fraction and exponent) or 0x hexadecimal (1 to 16
// digits, no sign); nullopt for anything else, and for a decimal that is out of the double range either
// way (1e999, 1e-999) rather than read as infinity or 0.
std::optional<double> parse_number(const std::string& text);

// The text with control bytes written as \xHH, for messages and transcripts.
std::string printable(const std::string& text);

// The commands every host has (defined in scenario_commands.cpp).
void add_core_commands(Runner& runner);
// The lines only this platform can observe or drive (sound, message boxes); defined per platform.
void add_platform_commands(Runner& runner);
// `panel FILE`, and window clicks and pictures through the panel it lays out (panel_commands.cpp).
void add_panel_commands(Runner& runner);

}  // namespace host
