// ini remove                     the host folder's Gauges\SL240.ini is deleted, as on a fresh install
// ini set SECTION KEY "TEXT"     a value written through the platform's profile call, as a user's edit
// ini write "BYTES"              the whole file replaced by exactly these bytes, as a hand edit would leave it
// expect ini SECTION KEY "TEXT"  the value as stored in the file: the text after '=' on the key's line
//                                (under Wine, which drops a written value's leading blanks, both sides
//                                are compared without them)
// expect profile SECTION KEY "TEXT"|default [wine "TEXT"|default]
//                                the value read back through the platform's profile call (`default`: the
//                                key is not found); under Wine, the answer Wine is known to give instead
//                                prints as skipped
// expect angle GAUGE INDEX DEG   the needle points within half a degree of DEG (modulo 360)
// expect position GAUGE INDEX X Y  a moving image or slider stands at X across and Y down its range
#include "host/scenario/instrument_commands.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <optional>

#include "host/format.h"
#include "host/scenario/scenario.h"
#if defined(_WIN32)
#include <windows.h>
#else
#include "platform/platform.h"
#include "platform/sim/control.h"
#endif

namespace host {
namespace {

std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class Lookup { kNoFile, kNoKey, kFound };

// Reads the file as stored, without the profile call's trimming, so a test sees exactly what was written.
Lookup stored_value(const std::string& section, const std::string& key, std::string& value) {
    std::ifstream in(ini_file_path(), std::ios::binary);
    if (!in) return Lookup::kNoFile;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = trimmed(line);
        if (!t.empty() && t.front() == '[') {
            const std::size_t close = t.find(']');
            in_section = close != std::string::npos && same_name(trimmed(t.substr(1, close - 1)), section);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (in_section && eq != std::string::npos && same_name(trimmed(line.substr(0, eq)), key)) {
            value = line.substr(eq + 1);
            return Lookup::kFound;
        }
    }
    return Lookup::kNoKey;
}

// Wine's profile calls differ from Windows' in a few documented ways; the host only relaxes those.
bool under_wine() {
#if defined(_WIN32)
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

std::string without_leading_blanks(const std::string& s) {
    std::size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

// What the profile call gives back when the key is not found: a text no value in a test file holds.
constexpr const char* kNotFound =
    "\x01"
    "default";

std::string read_value(const std::string& section, const std::string& key) {
    char buf[256] = {};
#if defined(_WIN32)
    GetPrivateProfileStringA(section.c_str(), key.c_str(), kNotFound, buf, sizeof buf, ini_file_path().c_str());
#else
    const std::string path = platform::sim::to_windows_path(ini_file_path());
    platform::read_profile_string(section.c_str(), key.c_str(), kNotFound, buf, sizeof buf, path.c_str());
#endif
    return buf;
}

// A quoted text, or the word `default` for a key that is not found.
std::string profile_answer(Command& c, std::size_t i) {
    if (c.raw(i).quoted) return c.arg(i);
    if (c.arg(i) == "default") return kNotFound;
    c.fail("expected a quoted text or default, not " + quote(c.arg(i)));
}

std::string shown_answer(const std::string& answer) { return answer == kNotFound ? "default" : quote(answer); }

bool write_value(const std::string& section, const std::string& key, const std::string& text) {
#if defined(_WIN32)
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(), ini_file_path().c_str()) != 0;
#else
    const std::string path = platform::sim::to_windows_path(ini_file_path());
    return platform::write_profile_string(section.c_str(), key.c_str(), text.c_str(), path.c_str());
#endif
}

// What one line of the file cannot hold would write another line, or another section, than the one named.
void check_ini_names(Command& c) {
    const auto breaks_line = [](const std::string& s) {
        return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
    };
    const std::string& section = c.arg(1);
    const std::string& key = c.arg(2);
    if (trimmed(section).empty() || breaks_line(section) || section.find(']') != std::string::npos)
        c.fail("bad section " + quote(section) + " (a name without ']' or line breaks)");
    if (trimmed(key).empty() || breaks_line(key) || key.find('=') != std::string::npos || trimmed(key).front() == '[' ||
        trimmed(key).front() == ';')
        c.fail("bad key " + quote(key) + " (a name without '=' or line breaks, not starting with '[' or ';')");
    if (breaks_line(c.arg(3))) c.fail("bad value " + quote(c.arg(3)) + " (one line)");
}

// Argument 0 names the gauge, argument 1 the element, which must be of one of `kinds`.
const ElementReadout& element_of_kind(Command& c, const char* what, std::initializer_list<uint32_t> kinds) {
    Placement& p = c.gauge(0);
    const uint32_t index = c.word(1);
    if (index >= p.readout.size()) c.fail("gauge \"" + p.label + "\" has no element " + std::to_string(index));
    const ElementReadout& e = p.readout[index];
    for (uint32_t kind : kinds)
        if (e.type == kind) return e;
    c.fail("element " + std::to_string(index) + " of \"" + p.label + "\" is not " + what);
}

std::string degrees(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
}

}  // namespace

std::string ini_file_path() {
#if defined(_WIN32)
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    const std::string s = exe;
    return s.substr(0, s.find_last_of("\\/")) + "\\Gauges\\SL240.ini";
#else
    return platform::sim::host_folder() + "/Gauges/SL240.ini";
#endif
}

void add_instrument_commands(Runner& r) {
    r.add_command("ini", {1, 4, [](Command& c) {
                              if (c.arg(0) == "remove" && c.size() == 1) {
                                  std::remove(ini_file_path().c_str());
                                  c.result("ini file removed");
                              } else if (c.arg(0) == "set" && c.size() == 4) {
                                  if (!c.raw(3).quoted) c.fail("the value must be quoted");
                                  check_ini_names(c);
                                  if (!write_value(c.arg(1), c.arg(2), c.arg(3)))
                                      c.fail("cannot write " + ini_file_path());
                                  c.result(c.arg(1) + " " + c.arg(2) + " = " + quote(c.arg(3)));
                              } else if (c.arg(0) == "write" && c.size() == 2) {
                                  if (!c.raw(1).quoted) c.fail("the file's text must be quoted");
                                  std::ofstream out(ini_file_path(), std::ios::binary | std::ios::trunc);
                                  out << c.arg(1);
                                  out.close();
                                  if (!out) c.fail("cannot write " + ini_file_path());
                                  c.result("ini file written, " + std::to_string(c.arg(1).size()) + " bytes");
                              } else {
                                  c.fail("ini remove | ini set SECTION KEY \"TEXT\" | ini write \"BYTES\"");
                              }
                          }});
    r.add_expect("ini", {3, 3, [](Command& c) {
                             if (!c.raw(2).quoted) c.fail("the expected text must be quoted");
                             std::string value;
                             const Lookup found = stored_value(c.arg(0), c.arg(1), value);
                             const std::string seen = found == Lookup::kFound   ? quote(value)
                                                      : found == Lookup::kNoKey ? "no such key"
                                                                                : "no ini file";
                             const bool same = under_wine()
                                                   ? without_leading_blanks(value) == without_leading_blanks(c.arg(2))
                                                   : value == c.arg(2);
                             c.check(found == Lookup::kFound && same, quote(c.arg(2)), seen);
                         }});
    r.add_expect("profile", {3, 5, [](Command& c) {
                                 const std::string want = profile_answer(c, 2);
                                 if (c.size() == 4 || (c.size() == 5 && c.arg(3) != "wine"))
                                     c.fail("expect profile SECTION KEY \"TEXT\"|default [wine \"TEXT\"|default]");
                                 const std::string wine = c.size() == 5 ? profile_answer(c, 4) : want;
                                 const std::string seen = read_value(c.arg(0), c.arg(1));
                                 if (under_wine() && seen != want && seen == wine) return c.skip();
                                 c.check(seen == want, shown_answer(want), shown_answer(seen));
                             }});
    r.add_expect("angle", {3, 3, [](Command& c) {
                               const ElementReadout& e = element_of_kind(c, "a needle", {panel::kNeedle});
                               const double want = c.number(2);
                               if (!e.angle) return c.check(false, degrees(want), "not drawn yet");
                               double off = std::fmod(std::fabs(*e.angle - want), 360.0);
                               off = std::fmin(off, 360.0 - off);
                               c.check(off <= 0.5, degrees(want), std::isnan(*e.angle) ? "nan" : degrees(*e.angle));
                           }});
    r.add_expect("position", {4, 4, [](Command& c) {
                                  const ElementReadout& e = element_of_kind(c, "a moving image or slider",
                                                                            {panel::kMovingImage, panel::kSlider});
                                  const double x = c.number(2), y = c.number(3);
                                  const bool ok = std::fabs(e.axes[0] - x) <= 1e-6 && std::fabs(e.axes[1] - y) <= 1e-6;
                                  c.check(ok, format_number(x) + "," + format_number(y),
                                          format_number(e.axes[0]) + "," + format_number(e.axes[1]));
                              }});
}

}  // namespace host
