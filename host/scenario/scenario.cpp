#include "host/scenario/scenario.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "host/format.h"
#include "host/render/render.h"
#include "host/scenario/flight_script.h"
#include "host/scenario/instrument_commands.h"
#include "host/scenario/sound_commands.h"
#if !defined(_WIN32)
#include <sys/stat.h>

#include "platform/sim/control.h"
#endif

namespace host {

namespace {

bool is_hex_digit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) { return is_digit(c) ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10); }

// The grammar of a decimal number, checked before strtod sees it (which would also take "inf", "0x",
// leading blanks and the like).
bool decimal_form(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < t.size() && is_digit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::vector<Arg> split_line(const std::string& line) {
    std::vector<Arg> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Arg a{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    const char e = line[i++];
                    if (e == 'x') {
                        if (i + 2 > line.size() || !is_hex_digit(line[i]) || !is_hex_digit(line[i + 1]))
                            throw ScriptError("bad \\x escape (two hexadecimal digits)");
                        a.text += static_cast<char>(hex_value(line[i]) * 16 + hex_value(line[i + 1]));
                        i += 2;
                    } else if (e == '"' || e == '\\') {
                        a.text += e;
                    } else {
                        throw ScriptError("unknown escape " + printable(std::string("\\") + e));
                    }
                } else {
                    a.text += d;
                }
            }
            if (!closed) throw ScriptError("unterminated text");
            out.push_back(std::move(a));
        } else {
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
            out.push_back({line.substr(i, j - i), false});
            i = j;
        }
    }
    return out;
}

std::optional<double> parse_number(const std::string& text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        if (text.size() > 18) return std::nullopt;
        uint64_t u = 0;
        for (std::size_t i = 2; i < text.size(); ++i) {
            if (!is_hex_digit(text[i])) return std::nullopt;
            u = u * 16 + static_cast<uint64_t>(hex_value(text[i]));
        }
        return static_cast<double>(u);
    }
    if (!decimal_form(text)) return std::nullopt;
    // strtod reports ERANGE for subnormal results too, which read as well as any other: only an
    // overflow, or a non-zero text that comes out as zero, is refused.
    const double v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    const std::size_t exponent = text.find_first_of("eE");
    const bool zero_text = text.substr(0, exponent).find_first_of("123456789") == std::string::npos;
    if (v == 0 && !zero_text) return std::nullopt;
    return v;
}

std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// ---- Command ----

Host& Command::host() { return runner_.host(); }

const std::string& Command::arg(std::size_t i) const {
    if (i >= args_.size()) fail("missing argument");
    return args_[i].text;
}

const Arg& Command::raw(std::size_t i) const {
    if (i >= args_.size()) fail("missing argument");
    return args_[i];
}

double Command::number(std::size_t i) const {
    const std::optional<double> v = parse_number(arg(i));
    if (!v) fail("bad number " + quote(arg(i)));
    return *v;
}

double Command::number(std::size_t i, double lo, double hi) const {
    const double v = number(i);
    if (v < lo || v > hi)
        fail("number " + quote(arg(i)) + " out of range " + format_number(lo) + " to " + format_number(hi));
    return v;
}

int64_t Command::integer(std::size_t i, int64_t lo, int64_t hi) const {
    const double v = number(i);
    if (v != std::trunc(v)) fail("bad number " + quote(arg(i)) + " (a whole number)");
    // Compared as doubles first, so nothing out of the 64-bit range is converted.
    if (v < static_cast<double>(lo) || v > static_cast<double>(hi) || static_cast<int64_t>(v) < lo ||
        static_cast<int64_t>(v) > hi)
        fail("number " + quote(arg(i)) + " out of range " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int64_t>(v);
}

uint32_t Command::word(std::size_t i) const {
    const int64_t v = integer(i, INT32_MIN, UINT32_MAX);
    return static_cast<uint32_t>(v < 0 ? v + 4294967296LL : v);
}

double Command::value(std::size_t i) const {
    const std::string& a = arg(i);
    if (a == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (a == "inf") return std::numeric_limits<double>::infinity();
    if (a == "-inf") return -std::numeric_limits<double>::infinity();
    return number(i);
}

Placement& Command::gauge(std::size_t i) const {
    const std::string& label = arg(i);
    Placement* p = runner_.host().find(label);
    if (p != nullptr) return *p;
    const std::string name = label.substr(0, label.find('#'));
    if (runner_.host().find_gauge(name) == nullptr) fail("unknown gauge " + quote(name));
    fail("gauge " + quote(label) + " is not placed");
}

uint32_t Command::window(std::size_t i) const {
    const auto w = static_cast<uint32_t>(integer(i, 0, UINT32_MAX));
    if (!runner_.host().window_known(w)) fail("unknown window " + arg(i));
    return w;
}

uint32_t Command::button(std::size_t i) const {
    if (arg(i) == "left") return panel::kLeftClick;
    if (arg(i) == "right") return panel::kRightClick;
    return static_cast<uint32_t>(integer(i, 0, UINT32_MAX));
}

void Command::check(bool ok, const std::string& expected, const std::string& seen) {
    verdict_ = ok;
    expected_ = expected;
    seen_ = seen;
}

// ---- Runner ----

bool Runner::take_frames(uint64_t n) {
    if (options_.frame_limit != 0 && n > options_.frame_limit - std::min(frames_taken_, options_.frame_limit))
        return false;
    frames_taken_ += n;
    return true;
}

Runner::Runner(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    add_core_commands(*this);
    add_platform_commands(*this);
    add_instrument_commands(*this);
    add_flight_commands(*this);
    add_panel_commands(*this);
}

namespace {

std::string base_name(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

#if !defined(_WIN32)
bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Where the simulator would be for this module: the folder above an installed module's Gauges folder,
// else the host folder the build lays out beside the module, else the module's own folder.
std::string host_folder_of(const std::string& module_path) {
    const std::size_t slash = module_path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : module_path.substr(0, slash);
    std::string name = base_name(folder);
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::size_t up = folder.find_last_of('/');
    if (name == "GAUGES" && up != std::string::npos) return up == 0 ? "/" : folder.substr(0, up);
    if (is_folder(folder + "/hostdir")) return folder + "/hostdir";
    return folder;
}
#endif

// The folder the module sees as the simulator's: the host's own on Windows.
std::string used_host_folder() {
#if defined(_WIN32)
    const std::string ini = ini_file_path();
    return ini.substr(0, ini.size() - std::string("\\Gauges\\SL240.ini").size());
#else
    return platform::sim::host_folder();
#endif
}

}  // namespace

std::vector<Runner::Line> Runner::parse(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw ScriptError(printable(path) + ": file not found");
    if (!std::filesystem::is_regular_file(status)) throw ScriptError(printable(path) + ": not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(printable(path) + ": cannot be read");
    std::vector<Line> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        try {
            Line line{base_name(path), number, text, split_line(text)};
            if (line.args.empty()) continue;
            validate(line);
            lines.push_back(std::move(line));
        } catch (const ScriptError& e) {
            throw ScriptError(printable(base_name(path)) + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return lines;
}

const CommandDef& Runner::definition_of(const Line& line, std::size_t& first_arg) {
    // Command and expectation names are plain words: a quoted "expect" is a text, not the command.
    const std::string& name = line.args[0].text;
    if (name == "expect" && !line.args[0].quoted) {
        if (line.args.size() < 2) throw ScriptError("expect what?");
        auto it = expects_.find(line.args[1].text);
        if (it == expects_.end() || line.args[1].quoted)
            throw ScriptError("unknown expectation " + quote(line.args[1].text));
        first_arg = 2;
        return it->second;
    }
    auto it = commands_.find(name);
    if (it == commands_.end() || line.args[0].quoted) throw ScriptError("unknown command " + quote(name));
    first_arg = 1;
    return it->second;
}

void Runner::validate(const Line& line) {
    std::size_t first = 0;
    const CommandDef& def = definition_of(line, first);
    const std::size_t n = line.args.size() - first;
    if (n < def.min_args || n > def.max_args)
        throw ScriptError("wrong number of arguments for " + quote(line.args[first - 1].text));
}

std::string Runner::activity() {
    std::string out;
    Host& h = *host_;
    if (!h.command_events.empty()) {
        out += " [events";
        for (const EventRecord& e : h.command_events) {
            out += " " + format_hex(e.event) + "=" + std::to_string(e.value);
            if (!e.known) out += "(unknown)";
        }
        out += "]";
    }
    if (!h.command_windows.empty()) {
        out += " [windows";
        for (const WindowRequest& w : h.command_windows)
            out += std::string(" ") + window_action_name(w.action) + " " + std::to_string(w.window);
        out += "]";
    }
    h.command_events.clear();
    h.command_windows.clear();
    return out;
}

void Runner::execute(const Line& line) {
    std::size_t first = 0;
    const CommandDef& def = definition_of(line, first);
    const std::vector<Arg> args(line.args.begin() + static_cast<std::ptrdiff_t>(first), line.args.end());
    Command cmd(*this, args);
    current_ = &line;
    try {
        def.run(cmd);
    } catch (const ScriptError& e) {
        throw ScriptError(printable(line.file) + ":" + std::to_string(line.number) + ": " + e.what());
    }
    std::string result = cmd.result_;
    if (cmd.skipped_) {
        result = "skipped";
        if (first == 2) ++skipped_;
    } else if (cmd.verdict_) {
        if (*cmd.verdict_) {
            ++passed_;
            result = "ok";
        } else {
            ++failed_;
            result = "FAILED at " + line.file + ":" + std::to_string(line.number) + ": expected " + cmd.expected_ +
                     ", seen " + cmd.seen_;
        }
    }
    result += activity();
    out_ << line.number << ": " << printable(line.text.substr(0, line.text.find_last_not_of(" \t") + 1)) << " => "
         << printable(result) << "\n";
    // Results and listed lines may carry a script's own texts (a section, a file name): never raw control bytes.
    for (const std::string& l : cmd.lines_) out_ << "    " << printable(l) << "\n";
    if (!line.args.empty() && line.args[0].text == "frame") {
        try {
            render_step();
        } catch (const ScriptError& e) {
            throw ScriptError(printable(line.file) + ":" + std::to_string(line.number) + ": " + e.what());
        }
    }
}

void Runner::render_step() {
    if (options_.render_dir.empty() || !renderer_available() || current_ == nullptr) return;
    const Line& line = *current_;
    ++frames_rendered_;
    const std::string stem = base_name(line.file).substr(0, base_name(line.file).find('.'));
    if (panel_) {
        for (const PanelWindow& w : panel_->windows()) {
            if (!host_->window_open(w.id) || w.gauges.empty()) continue;
            char name[64];
            std::snprintf(name, sizeof name, "-%04d-window%02u.png", frames_rendered_, w.id);
            std::string error;
            if (!render_panel_window(*host_, w, options_.render_dir + "/" + stem + name, error))
                throw ScriptError(error);
        }
        return;
    }
    for (uint32_t window = 0; window < 256; ++window) {
        if (!host_->window_known(window) || !host_->window_open(window)) continue;
        bool any = false;
        for (const Placement& p : host_->placements()) any |= p.window == window;
        if (!any) continue;
        char name[64];
        std::snprintf(name, sizeof name, "-%04d-window%02u.png", frames_rendered_, window);
        std::string error;
        if (!render_window(*host_, window, options_.render_dir + "/" + stem + name, error)) throw ScriptError(error);
    }
}

int Runner::run(const std::vector<std::string>& files) {
    try {
        // Every file is read and checked before anything runs.
        std::vector<std::vector<Line>> scripts;
        std::vector<std::string> folders;
        for (const std::string& f : files) {
            scripts.push_back(parse(f));
            std::error_code ec;
            folders.push_back(std::filesystem::absolute(f, ec).parent_path().string());
        }
        std::string found_how;
#if !defined(_WIN32)
        if (options_.host_dir.empty()) {
            const std::string found = host_folder_of(options_.module_path);
            options_.host_dir = std::filesystem::path(found).lexically_normal().string();
            // Say so before anything runs: the meters write their hours into this folder's settings file.
            found_how =
                found.ends_with("/hostdir")
                    ? " (the build's own folder: this run writes its Gauges/SL240.ini; --host-dir names another)"
                    : " (found from the module's place: this run writes its Gauges/SL240.ini)";
        }
#endif
        for (std::size_t i = 0; i < files.size(); ++i) {
            script_folder_ = folders[i];
#if !defined(_WIN32)
            platform::sim::set_host_folder(options_.host_dir);
#endif
            if (i == 0) out_ << "host folder: " << used_host_folder() << found_how << "\n";
            begin_sound_run();
            std::string error;
            if (!mixdown_ok(error)) throw ScriptError(error);
            host_ = std::make_unique<Host>();
            if (!host_->load(options_.module_path, error)) throw ScriptError(error);
            panel_.reset();
            if (!options_.panel_path.empty()) {
                panel_ = PanelLayout::load(*host_, options_.panel_path, error);
                if (!panel_) throw ScriptError(error);
            }
            out_ << "== " << base_name(files[i]) << "\n";
            for (const Line& line : scripts[i]) {
                execute(line);
                if (!mixdown_ok(error))
                    throw ScriptError(printable(line.file) + ":" + std::to_string(line.number) + ": " + error);
            }
            host_->unload();
        }
    } catch (const ScriptError& e) {
        out_.flush();
        err_ << "panelhost: " << printable(e.what()) << "\n";
        return 2;
    }
    if (std::string error; !finish_sound_run(error)) {
        err_ << "panelhost: " << error << "\n";
        return 2;
    }
    out_ << passed_ << " passed, " << failed_ << " failed";
    if (skipped_ > 0) out_ << ", " << skipped_ << " skipped";
    out_ << "\n";
    return failed_ > 0 ? 1 : 0;
}

}  // namespace host
