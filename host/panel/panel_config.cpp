#include "host/panel/panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace panelcfg {
namespace {

// Panel positions and sizes beyond this are a typing mistake, not a panel.
constexpr long kMaxPixels = 100000;

// The window names the simulator knows in place of a number.
struct NamedIdent {
    const char* name;
    int id;
};
constexpr NamedIdent kNamedIdents[] = {
    {"MAIN_PANEL", 0},           {"THROTTLE_PANEL", 10},       {"RADIO_STACK_PANEL", 50},
    {"COMPASS_PANEL", 75},       {"MINI_CONTROLS_PANEL", 100}, {"ANNUNCIATOR_PANEL", 125},
    {"ANNUNCIATOR2_PANEL", 150}, {"IFR_MAIN_PANEL", 175},      {"COLLECTIVE_PANEL", 200},
    {"GPS_PANEL", 225},          {"OVERHEAD_PANEL", 250},
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(trim(s.substr(start, at - start)));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// "window07" with prefix "window": 7. Digits only after the prefix, at most three of them.
std::optional<int> numbered(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 3 || !name.starts_with(prefix))
        return std::nullopt;
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

std::optional<long> whole(const std::string& text, long lo, long hi) {
    const std::string t = trim(text);
    const char* first = t.data();
    if (!t.empty() && t[0] == '+') ++first;
    long v = 0;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> fraction(const std::string& text) {
    const std::string t = trim(text);
    if (t.empty() || t.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || v < -10 || v > 10) return std::nullopt;
    return v;
}

class Reader {
  public:
    Reader(const std::string& path, std::string& error) : path_(path), error_(error) {}

    std::optional<Config> read(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++line_;
            if (!take(raw)) return std::nullopt;
        }
        if (!finish()) return std::nullopt;
        Config c;
        c.path = path_;
        for (auto& [key, w] : windows_) c.windows.push_back(std::move(w));
        return c;
    }

  private:
    enum class Section { kNone, kTitles, kWindow, kOther };

    bool fail(int line, const std::string& message) {
        error_ = path_ + ":" + std::to_string(line) + ": " + message;
        return false;
    }
    bool fail(const std::string& message) { return fail(line_, message); }

    bool take(const std::string& raw) {
        std::string text = raw;
        if (const std::size_t c = text.find("//"); c != std::string::npos) text.erase(c);
        text = trim(text);
        if (text.empty() || text[0] == ';') return true;
        if (text[0] == '[') return section(text);
        if (section_ == Section::kNone || section_ == Section::kOther) return true;
        const std::size_t eq = text.find('=');
        if (eq == std::string::npos) return fail("expected KEY=VALUE, got \"" + text + "\"");
        const std::string key = lower(trim(text.substr(0, eq)));
        const std::string value = trim(text.substr(eq + 1));
        return section_ == Section::kTitles ? title(key, value) : window_key(key, value);
    }

    bool section(const std::string& text) {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) return fail("section name without ']'");
        const std::string name = lower(trim(text.substr(1, close - 1)));
        if (name == "window titles") {
            section_ = Section::kTitles;
            return true;
        }
        for (const bool vc : {false, true}) {
            const std::optional<int> n = numbered(name, vc ? "vcockpit" : "window");
            if (!n) continue;
            const std::pair<bool, int> key{vc, *n};
            if (const auto it = windows_.find(key); it != windows_.end())
                return fail("duplicate section [" + text.substr(1, close - 1) + "] (first at line " +
                            std::to_string(it->second.line) + ")");
            Window& w = windows_[key];
            w.number = *n;
            w.vcockpit = vc;
            w.line = line_;
            current_ = &w;
            section_ = Section::kWindow;
            return true;
        }
        section_ = Section::kOther;
        return true;
    }

    bool title(const std::string& key, const std::string& value) {
        const std::optional<int> n = numbered(key, "window");
        if (!n) return fail("expected windowNN=TITLE, got \"" + key + "\"");
        if (titles_.count(*n))
            return fail("duplicate title of window " + std::to_string(*n) + " (first at line " +
                        std::to_string(titles_[*n].second) + ")");
        titles_[*n] = {value, line_};
        return true;
    }

    bool window_key(const std::string& key, const std::string& value) {
        Window& w = *current_;
        if (const std::optional<int> n = numbered(key, "gauge")) return gauge(w, *n, value);
        if (key == "file") {
            w.file = value;
        } else if (key == "texture") {
            w.texture = value;
        } else if (key == "size_mm" || key == "pixel_size") {
            const std::vector<std::string> parts = split(value, ',');
            const bool pixel = key == "pixel_size";
            std::optional<long> a = whole(parts[0], 1, kMaxPixels), b;
            if (parts.size() == 2) b = whole(parts[1], 1, kMaxPixels);
            if (!a || parts.size() > 2 || (parts.size() == 2 && !b) || (pixel && !b))
                return fail(key + ": expected " + (pixel ? "W,H" : "W[,H]") + " in whole pixels, got \"" + value +
                            "\"");
            (pixel ? w.pixel_w : w.size_w) = static_cast<int>(*a);
            (pixel ? w.pixel_h : w.size_h) = b ? static_cast<int>(*b) : 0;
        } else if (key == "position") {
            const std::optional<long> p = whole(value, 0, 8);
            if (!p) return fail("position: expected 0 to 8, got \"" + value + "\"");
            w.position = static_cast<int>(*p);
        } else if (key == "visible") {
            const std::optional<long> v = whole(value, 0, 1);
            if (!v) return fail("visible: expected 0 or 1, got \"" + value + "\"");
            w.visible = *v == 1;
        } else if (key == "ident") {
            std::optional<int> id = ident_of_name(value);
            if (!id)
                if (const std::optional<long> n = whole(value, 0, 0x7FFFFFFF)) id = static_cast<int>(*n);
            if (!id) return fail("ident: expected a number or a known window name, got \"" + value + "\"");
            w.ident = *id;
        } else if (key == "window_size" || key == "window_pos") {
            const std::vector<std::string> parts = split(value, ',');
            std::array<double, 2> xy{0, 0};
            bool ok = parts.size() <= 2;
            for (std::size_t i = 0; ok && i < parts.size(); ++i) {
                const std::optional<double> f = fraction(parts[i]);
                ok = f.has_value();
                if (ok) xy[i] = *f;
            }
            if (!ok) return fail(key + ": expected X[,Y] as fractions of the screen, got \"" + value + "\"");
            (key == "window_size" ? w.window_size : w.window_pos) = xy;
        }
        // Other keys (window_size_ratio, background_color, zorder ...) do not change the layout.
        return true;
    }

    bool gauge(Window& w, int number, const std::string& value) {
        for (const GaugeLine& g : w.gauges)
            if (g.number == number)
                return fail("duplicate gauge" + std::string(number < 10 ? "0" : "") + std::to_string(number) +
                            " (first at line " + std::to_string(g.line) + ")");
        const std::vector<std::string> parts = split(value, ',');
        if (parts.size() < 3) return fail("expected module!GAUGE, X, Y[, W[, H]], got \"" + value + "\"");
        if (parts.size() > 5) return fail("too many fields in \"" + value + "\" (module!GAUGE, X, Y[, W[, H]])");
        GaugeLine g;
        g.number = number;
        g.line = line_;
        const std::size_t bang = parts[0].find('!');
        g.module = trim(parts[0].substr(0, bang));
        if (bang != std::string::npos) g.gauge = trim(parts[0].substr(bang + 1));
        if (g.module.empty() || (bang != std::string::npos && g.gauge.empty()))
            return fail("expected module!GAUGE, got \"" + parts[0] + "\"");
        static constexpr const char* kNames[] = {"x", "y", "width", "height"};
        int* fields[] = {&g.x, &g.y, &g.w, &g.h};
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const bool size = i >= 3;
            const std::optional<long> v = whole(parts[i], size ? 1 : 0, kMaxPixels);
            if (!v)
                return fail(std::string(kNames[i - 1]) + " of " + parts[0] + ": expected " +
                            (size ? "a whole number above 0" : "a whole number from 0") + ", got \"" + parts[i] + "\"");
            *fields[i - 1] = static_cast<int>(*v);
        }
        if (w.size_w > 0 && g.w > 0 && g.x + g.w > w.size_w)
            return fail(parts[0] + " reaches x=" + std::to_string(g.x + g.w) + ", outside its window (" +
                        std::to_string(w.size_w) + " wide)");
        if (w.size_h > 0 && g.h > 0 && g.y + g.h > w.size_h)
            return fail(parts[0] + " reaches y=" + std::to_string(g.y + g.h) + ", outside its window (" +
                        std::to_string(w.size_h) + " high)");
        w.gauges.push_back(std::move(g));
        return true;
    }

    bool finish() {
        // The simulator makes windows from the titles, window00 upwards until one is missing.
        int expected = 0;
        for (const auto& [n, title] : titles_) {
            if (n != expected)
                return fail(title.second, "window titles skip window" + std::string(expected < 10 ? "0" : "") +
                                              std::to_string(expected) + ": the windows after it are never made");
            ++expected;
            const auto it = windows_.find({false, n});
            if (it == windows_.end())
                return fail(title.second, "window " + std::to_string(n) + " has a title but no [Window" +
                                              (n < 10 ? "0" : "") + std::to_string(n) + "] section");
            it->second.title = title.first;
        }
        std::map<int, const Window*> idents;
        for (const auto& [key, w] : windows_) {
            if (w.vcockpit) continue;
            if (!titles_.count(w.number)) return fail(w.line, "window has no title in [Window Titles]");
            if (w.ident < 0) continue;
            if (const auto it = idents.find(w.ident); it != idents.end())
                return fail(w.line, "duplicate ident " + std::to_string(w.ident) + " (also the window at line " +
                                        std::to_string(it->second->line) + ")");
            idents[w.ident] = &w;
        }
        return true;
    }

    const std::string& path_;
    std::string& error_;
    int line_ = 0;
    Section section_ = Section::kNone;
    Window* current_ = nullptr;
    std::map<std::pair<bool, int>, Window> windows_;  // windows first, then virtual cockpits, by number
    std::map<int, std::pair<std::string, int>> titles_;
};

}  // namespace

std::optional<int> ident_of_name(const std::string& name) {
    for (const NamedIdent& n : kNamedIdents)
        if (lower(name) == lower(n.name)) return n.id;
    return std::nullopt;
}

std::optional<Config> parse_text(const std::string& text, const std::string& path, std::string& error) {
    return Reader(path, error).read(text);
}

std::optional<Config> parse(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_text(text.str(), path, error);
}

}  // namespace panelcfg
