// Ini profile strings with the Windows rules: section and key names match ignoring case and surrounding
// blanks, values lose surrounding blanks and one pair of matching quotes, a missing file, section or key
// gives the default, results are cut to the buffer, and a write creates what is missing. A value is
// written exactly as given (blanks too); reading strips them. Only the first copy of a section counts,
// a line without '=' names no key, and a UTF-8 byte-order mark is no blank: a section header behind it
// is not one. The file is outside input: any bytes at all read without harm (a value ends at a NUL byte),
// and a write leaves every other line as it was.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/control.h"
#include "platform/sim/machine.h"

namespace platform {
namespace {

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool same(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<std::string> read_lines(const std::string& path, bool& exists) {
    ++sim::machine().file_calls;
    std::vector<unsigned char> bytes;
    exists = sim::read_linux_file(path, bytes);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') {
            line += static_cast<char>(bytes[i]);
            if (i + 1 < bytes.size()) continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    }
    return lines;
}

// "[name]" gives name; anything else gives false.
bool section_name(const std::string& line, std::string& name) {
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const std::size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

bool key_line(const std::string& line, std::string& key, std::string& value) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = trim(line.substr(0, eq));
    value = trim(line.substr(eq + 1));
    return true;
}

uint32_t copy_result(const std::string& text, char* out, uint32_t size) {
    if (out == nullptr || size == 0) return 0;
    const std::size_t length = std::strlen(text.c_str());  // a NUL byte from a binary file ends the value
    const std::size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<uint32_t>(n);
}

// The read-only attribute of Windows: no write permission at all. (The owner's permission alone would not
// do: the tests may run as root, whom permissions do not stop.)
bool read_only(const std::string& file) {
    std::error_code error;
    const std::filesystem::perms p = std::filesystem::status(file, error).permissions();
    if (error) return false;
    using std::filesystem::perms;
    return (p & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

// The new text goes to a file beside the old one, which it replaces only once it is complete: a failed
// write (a full disk) leaves the old file as it was.
bool replace_file(const std::string& file, const std::vector<std::string>& lines) {
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const std::string& line : lines) out << line << "\r\n";
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

uint32_t read_profile_string(const char* section, const char* key, const char* fallback, char* out, uint32_t size,
                             const char* path) {
    std::string result = fallback != nullptr ? fallback : "";
    while (!result.empty() && result.back() == ' ') result.pop_back();
    if (section != nullptr && key != nullptr && path != nullptr) {
        bool exists = false;
        const std::vector<std::string> lines = read_lines(sim::to_linux_path(path), exists);
        bool in_section = false;
        for (const std::string& line : lines) {
            std::string name, k, v;
            if (section_name(line, name)) {
                if (in_section) break;  // a second copy of the section is never read
                in_section = same(name, section);
            } else if (in_section && trim(line).rfind(';', 0) != 0 && key_line(line, k, v) && same(k, key)) {
                if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                    v = v.substr(1, v.size() - 2);
                result = v;
                break;
            }
        }
    }
    return copy_result(result, out, size);
}

bool write_profile_string(const char* section, const char* key, const char* value, const char* path) {
    if (section == nullptr || key == nullptr || path == nullptr) return false;
    const std::string file = sim::to_linux_path(path);
    bool exists = false;
    std::vector<std::string> lines = read_lines(file, exists);
    if (exists && read_only(file)) return false;
    const std::string entry = std::string(key) + "=" + (value != nullptr ? value : "");

    bool have_section = false, found_key = false;
    std::size_t insert_at = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string name, k, v;
        if (section_name(lines[i], name)) {
            if (have_section) break;
            if (same(name, section)) {
                have_section = true;
                insert_at = i + 1;
            }
        } else if (have_section) {
            if (key_line(lines[i], k, v) && same(k, key)) {
                found_key = true;
                if (value != nullptr) {
                    lines[i] = k + "=" + value;  // the key keeps the spelling it has in the file
                } else {
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                }
                break;
            }
            if (!trim(lines[i]).empty()) insert_at = i + 1;
        }
    }
    if (!found_key && value != nullptr) {
        if (!have_section) {
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
        }
    }
    return replace_file(file, lines);
}

}  // namespace platform
