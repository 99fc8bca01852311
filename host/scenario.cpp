#include "host/scenario.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "host/format.h"
#include "host/render.h"
#include "host/sound_commands.h"
#if !defined(_WIN32)
#include "platform/sim/control.h"
#endif

namespace host {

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
                    if (e == 'x' && i + 1 < line.size() + 1) {
                        const std::string hex = line.substr(i, 2);
                        char* end = nullptr;
                        const long v = std::strtol(hex.c_str(), &end, 16);
                        if (hex.size() != 2 || end != hex.c_str() + 2) throw ScriptError("bad \\x escape");
                        a.text += static_cast<char>(v);
                        i += 2;
                    } else if (e == '"' || e == '\\') {
                        a.text += e;
                    } else {
                        throw ScriptError(std::string("unknown escape \\") + e);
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
    if (text.empty()) return std::nullopt;
    const char* s = text.c_str();
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    double v;
    if (hex) {
        const unsigned long long u = std::strtoull(s + 2, &end, 16);
        if (end == s + 2) return std::nullopt;
        v = static_cast<double>(u);
    } else {
        v = std::strtod(s, &end);
        if (std::isnan(v) || std::isinf(v)) return std::nullopt;
    }
    if (end == s || *end != '\0') return std::nullopt;
    return v;
}

// ---- Command ----

Host& Command::host() { return runner_.host(); }

const std::string& Command::arg(std::size_t i) const {
    if (i >= args_.size()) fail("missing argument");
    return args_[i].text;
}

double Command::number(std::size_t i) const {
    const std::optional<double> v = parse_number(arg(i));
    if (!v) fail("bad number \"" + arg(i) + "\"");
    return *v;
}

uint32_t Command::word(std::size_t i) const {
    const double v = number(i);
    if (v != std::trunc(v) || v < -2147483648.0 || v > 4294967295.0) fail("bad number \"" + arg(i) + "\"");
    return v < 0 ? static_cast<uint32_t>(static_cast<int32_t>(v)) : static_cast<uint32_t>(v);
}

Placement& Command::gauge(std::size_t i) const {
    const std::string& label = arg(i);
    Placement* p = runner_.host().find(label);
    if (p != nullptr) return *p;
    const std::string name = label.substr(0, label.find('#'));
    if (runner_.host().module()->find(name) == nullptr) fail("unknown gauge \"" + name + "\"");
    fail("gauge \"" + label + "\" is not placed");
}

uint32_t Command::window(std::size_t i) const {
    const uint32_t w = word(i);
    if (!Host::window_known(w)) fail("unknown window " + arg(i));
    return w;
}

uint32_t Command::button(std::size_t i) const {
    if (arg(i) == "left") return panel::kLeftClick;
    if (arg(i) == "right") return panel::kRightClick;
    return word(i);
}

void Command::check(bool ok, const std::string& expected, const std::string& seen) {
    verdict_ = ok;
    expected_ = expected;
    seen_ = seen;
}

// ---- Runner ----

Runner::Runner(RunOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    add_core_commands(*this);
    add_platform_commands(*this);
}

namespace {

std::string base_name(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<Runner::Line> Runner::parse(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": file not found");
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
            throw ScriptError(base_name(path) + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return lines;
}

const CommandDef& Runner::definition_of(const Line& line, std::size_t& first_arg) {
    const std::string& name = line.args[0].text;
    if (name == "expect") {
        if (line.args.size() < 2) throw ScriptError("expect what?");
        auto it = expects_.find(line.args[1].text);
        if (it == expects_.end()) throw ScriptError("unknown expectation \"" + line.args[1].text + "\"");
        first_arg = 2;
        return it->second;
    }
    auto it = commands_.find(name);
    if (it == commands_.end() || line.args[0].quoted) throw ScriptError("unknown command \"" + name + "\"");
    first_arg = 1;
    return it->second;
}

void Runner::validate(const Line& line) {
    std::size_t first = 0;
    const CommandDef& def = definition_of(line, first);
    const std::size_t n = line.args.size() - first;
    if (n < def.min_args || n > def.max_args)
        throw ScriptError("wrong number of arguments for \"" + line.args[0].text + "\"");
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
    try {
        def.run(cmd);
    } catch (const ScriptError& e) {
        throw ScriptError(line.file + ":" + std::to_string(line.number) + ": " + e.what());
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
    out_ << line.number << ": " << line.text.substr(0, line.text.find_last_not_of(" \t") + 1) << " => " << result
         << "\n";
    for (const std::string& l : cmd.lines_) out_ << "    " << l << "\n";
    if (!line.args.empty() && line.args[0].text == "frame") render_frame(line);
}

void Runner::render_frame(const Line& line) {
    if (options_.render_dir.empty() || !renderer_available()) return;
    ++frames_rendered_;
    const std::string stem = base_name(line.file).substr(0, base_name(line.file).find('.'));
    for (uint32_t window = 0; window < 256; ++window) {
        if (!Host::window_known(window) || !host_->window_open(window)) continue;
        bool any = false;
        for (const Placement& p : host_->placements()) any |= p.window == window;
        if (!any) continue;
        char name[64];
        std::snprintf(name, sizeof name, "-%04d-window%02u.png", frames_rendered_, window);
        std::string error;
        if (!render_window(*host_, window, options_.render_dir + "/" + stem + name, error))
            throw ScriptError(line.file + ":" + std::to_string(line.number) + ": " + error);
    }
}

int Runner::run(const std::vector<std::string>& files) {
    try {
        // Every file is read and checked before anything runs.
        std::vector<std::vector<Line>> scripts;
        for (const std::string& f : files) scripts.push_back(parse(f));
        for (std::size_t i = 0; i < files.size(); ++i) {
#if !defined(_WIN32)
            if (!options_.host_dir.empty()) platform::sim::set_host_folder(options_.host_dir);
#endif
            begin_sound_run();
            host_ = std::make_unique<Host>();
            std::string error;
            if (!host_->load(options_.module_path, error)) throw ScriptError(error);
            out_ << "== " << base_name(files[i]) << "\n";
            for (const Line& line : scripts[i]) execute(line);
            host_->unload();
        }
    } catch (const ScriptError& e) {
        out_.flush();
        err_ << "panelhost: " << e.what() << "\n";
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
