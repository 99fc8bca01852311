// The sample panel configuration of the install folder, read back as the simulator reads it: window titles
// in order without gaps, a section for each, gauge lines that parse, every gauge of both modules placed, and
// a window for every window id that the gauges' clicks open, close or toggle.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

struct Placed {
    std::string section, module, gauge;
    std::vector<int> numbers;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

struct PanelConfig {
    std::vector<std::string> order;  // section names as they appear, lower case
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> keys;

    explicit PanelConfig(const std::string& path) {
        std::ifstream in(path);
        std::string line, section;
        while (std::getline(in, line)) {
            line = trim(line);
            if (line.empty() || line.starts_with("//") || line[0] == ';') continue;
            if (line[0] == '[') {
                section = lower(line.substr(1, line.find(']') - 1));
                order.push_back(section);
                continue;
            }
            const auto eq = line.find('=');
            if (eq != std::string::npos)
                keys[section].emplace_back(lower(trim(line.substr(0, eq))), trim(line.substr(eq + 1)));
        }
    }
    std::string value(const std::string& section, const std::string& key) const {
        auto it = keys.find(section);
        if (it == keys.end()) return "";
        for (const auto& [k, v] : it->second)
            if (k == key) return v;
        return "";
    }
};

// "module!gauge, x, y[, w[, h]]"
bool parse_gauge(const std::string& section, const std::string& text, Placed& out) {
    std::stringstream s(text);
    std::string part;
    std::vector<std::string> parts;
    while (std::getline(s, part, ',')) parts.push_back(trim(part));
    if (parts.size() < 3 || parts.size() > 5) return false;
    const auto bang = parts[0].find('!');
    if (bang == std::string::npos) return false;
    out = {section, parts[0].substr(0, bang), parts[0].substr(bang + 1), {}};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty() || parts[i].find_first_not_of("-0123456789") != std::string::npos) return false;
        out.numbers.push_back(std::stoi(parts[i]));
    }
    return true;
}

class SamplePanel : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [section, entries] : cfg.keys) {
            if (!section.starts_with("window") && section != "vcockpit01") continue;
            int expected = 0;
            for (const auto& [key, value] : entries) {
                if (!key.starts_with("gauge")) continue;
                EXPECT_EQ(key, "gauge" + std::string(expected < 10 ? "0" : "") + std::to_string(expected))
                    << "[" << section << "] gauge lines are numbered in order without gaps";
                ++expected;
                Placed p;
                EXPECT_TRUE(parse_gauge(section, value, p)) << "[" << section << "] " << key << "=" << value;
                placed.push_back(p);
            }
        }
    }
    PanelConfig cfg{PANEL_SAMPLE_CONFIG};
    std::vector<Placed> placed;
};

TEST_F(SamplePanel, WindowTitlesNameEveryWindowInOrderWithoutGaps) {
    const auto& titles = cfg.keys.at("window titles");
    ASSERT_FALSE(titles.empty());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string key = std::string(i < 10 ? "window0" : "window") + std::to_string(i);
        const std::string& section = key;
        EXPECT_EQ(titles[i].first, key);
        EXPECT_TRUE(cfg.keys.count(section)) << section << " has a title but no section";
        EXPECT_FALSE(cfg.value(section, "ident").empty()) << section;
    }
    EXPECT_FALSE(cfg.value("vcockpit01", "texture").empty());
    EXPECT_FALSE(cfg.value("vcockpit01", "pixel_size").empty());
}

TEST_F(SamplePanel, PlacesEveryGaugeOfBothModulesAndNothingTheyLack) {
    const std::map<std::string, const char*> modules{{"sl240pnl", PANEL_MODULE_PATH}, {"qn28vx", PANEL_COMPANION_PATH}};
    for (const auto& [name, path] : modules) {
        host::Host h;
        std::string error;
        ASSERT_TRUE(h.load(path, error)) << error;
        std::set<std::string> names;
        for (const Placed& p : placed)
            if (p.module == name) names.insert(p.gauge);
        for (const panel::GaugeHeader* g : h.module()->gauges())
            EXPECT_TRUE(names.count(g->name)) << name << "!" << g->name << " is not placed";
        // A module still without gauges cannot vouch for the names placed from it.
        if (!h.module()->gauges().empty()) {
            for (const std::string& n : names) EXPECT_NE(h.module()->find(n), nullptr) << name << "!" << n;
        }
    }
    for (const Placed& p : placed) EXPECT_TRUE(modules.count(p.module)) << p.module << "!" << p.gauge;
}

// The door sound and the custom keys work only while their window is updated, and show nothing a pilot
// should see: on the main panel, which is always shown, at one pixel.
TEST_F(SamplePanel, GaugesWithoutAPictureOfTheirOwnSitOnTheMainPanelOutOfSight) {
    for (const char* gauge : {"DOOR", "KEYBOARD"}) {
        std::size_t found = 0;
        for (const Placed& p : placed) {
            if (p.module != "sl240pnl" || p.gauge != gauge) continue;
            ++found;
            EXPECT_EQ(p.section, "window00") << gauge;
            ASSERT_EQ(p.numbers.size(), 4u) << gauge;
            EXPECT_EQ(p.numbers[2], 1) << gauge;
            EXPECT_EQ(p.numbers[3], 1) << gauge;
        }
        EXPECT_EQ(found, 1u) << gauge;
    }
    EXPECT_EQ(cfg.value("window00", "visible"), "1");
}

TEST_F(SamplePanel, HasAWindowForEveryWindowIdTheGaugesSwitch) {
    std::set<uint32_t> idents;
    for (const std::string& section : cfg.order)
        if (section.starts_with("window") && section != "window titles") {
            const std::string ident = cfg.value(section, "ident");
            if (!ident.empty() && std::isdigit(static_cast<unsigned char>(ident[0])))
                idents.insert(static_cast<uint32_t>(std::stoul(ident)));
        }
    // Every click of every mouse area of every gauge, with both buttons.
    host::Host h;
    std::string error;
    ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
    std::set<uint32_t> used;
    for (panel::GaugeHeader* g : h.module()->gauges()) {
        host::Placement& p = h.place(0, g);
        for (std::size_t i = 0; g->mouse_areas != nullptr && g->mouse_areas[i].type != panel::kMouseEnd; ++i)
            for (uint32_t button : {panel::kLeftClick, panel::kRightClick}) h.deliver(p, i, button);
        for (const host::WindowRequest& r : h.take_window_requests()) used.insert(r.window);
    }
    EXPECT_FALSE(used.empty());
    used.erase(225);  // the simulator's own GPS window
    for (uint32_t id : used) EXPECT_TRUE(idents.count(id)) << "no panel window with ident=" << id;
}

}  // namespace
