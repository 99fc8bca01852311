// The module as the host sees it: the catalogue, the standard routines, gauge callbacks, reloading; and the
// host's own pieces (token kinds, number formatting).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/call.h"
#include "host/format.h"
#include "host/host.h"

namespace {

using namespace panel;

struct Entry {
    const char* name;
    uint32_t size_mm;
};

// The gauge table in order, as panel configurations name the gauges.
constexpr Entry kCatalogue[] = {
    {"KEY", 68}, {"PARKBRAKE", 117}, {"PRIMR", 75}, {"MSTR", 34}, {"PNLTS", 43}, {"LIGHTS", 263},
    {"LIGHTS2", 170}, {"VACUUM", 33}, {"VSI", 155}, {"KING_KMA24_ASP", 313}, {"KING_KX155_NAVCOM_1", 313},
    {"KING_KX155_NAVCOM_2", 313}, {"KING_KR87_ADF", 313}, {"KING_KN62A_DME", 313}, {"KING_KT76A_XPNDR", 313},
    {"AP", 313}, {"RADIOMSTR", 35}, {"CARBHT", 45}, {"FLAPS", 85}, {"FLAP2", 46}, {"FUEL", 114}, {"OIL", 114},
    {"THROT", 180}, {"TRIM", 37}, {"CLICK_RIGHTVIEW", 100}, {"CLICK_LEFTVIEW", 100}, {"Alt", 125},
    {"VC_ALT", 125}, {"Alt2", 125}, {"ASI", 103}, {"VC_ASI", 103}, {"DG", 186}, {"VC_DG", 186}, {"TURN", 101},
    {"VOR1", 180}, {"VOR2", 180}, {"VC_VOR1", 180}, {"VC_VOR2", 180}, {"BOX", 266}, {"HEAT", 132},
    {"KEYBOARD", 100}, {"CLICK_L_YOKE", 100}, {"CLICK_R_YOKE", 100}, {"TACHSWITCH", 100}, {"CLICK_RADIOS", 100},
    {"GPSPANEL", 100}, {"CLOCK", 150}, {"ADF_IND", 200}, {"VC_ADF_IND", 200}, {"AMPS", 49}, {"VC_AMPS", 49},
    {"DIGITACH", 106}, {"ADFIND_KO", 130}, {"CLOCK_KO", 93}, {"TACH_KO", 131}, {"VOR1_KO", 131},
    {"VOR2_KO", 126}, {"TACH", 103}, {"VC_TACH", 103}, {"COMPASS", 76}, {"HOBBS", 90}, {"COLLINS_VHF250_1", 233},
    {"COLLINS_VHF250_2", 233}, {"COLLINS_TDR950L_XPNDR", 234}, {"KING_KX175B_NAVCOM_1", 236},
    {"KING_KX175B_NAVCOM_2", 236}, {"ADI", 131}, {"BENDIX_T12D_ADF", 233}, {"CESSNA_300_ADF", 234},
    {"CESSNA_300_XPNDR", 215}, {"EGT", 61}, {"FPRESS", 47}, {"MAP", 110}, {"VC_MAP", 110}, {"FPUMP", 25},
    {"LFUEL", 56}, {"VC_LFUEL", 56}, {"RFUEL", 47}, {"VC_RFUEL", 47}, {"OILTEMP", 49}, {"VC_OILTEMP", 49},
    {"OILPRESS", 56}, {"VC_OILPRESS", 56}, {"CHT", 50}, {"VC_CHT", 50}, {"NAVGPS", 77}, {"OAT", 93},
    {"NAVOMATIC_300_AP", 433}, {"ASHTRAY", 201}, {"COWLFLAP", 40}, {"FUELOFF", 39}, {"FUELSELECT", 90},
    {"RUD_TRIM", 169}, {"DOOR", 169}, {"ALTSTATIC", 41}, {"STBYVACUUM", 45}, {"VIEWMATE", 123},
    {"CLICK_VWMATE", 100}, {"CLICK_PEDESTAL", 100}, {"CLICK_ADF", 100}, {"CLICK_LDGVIEW", 100},
    {"CLICK_ATC", 100}, {"CLICK_LDG_LEFTVIEW", 100}, {"CLICK_LDG_RIGHTVIEW", 100}, {"GEARLAMP", 37},
    {"GEARLEVER", 55}, {"TIT", 134}, {"TIT2", 134}, {"FUELSELECTRG", 152}, {"TACHRG", 103}, {"TACHRGVC", 103},
    {"MAPRG", 152}, {"MAPRGVC", 152}, {"PRIMC", 48}, {"TRIMVC", 37},
};

class LoadedModule : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(host.load(PANEL_MODULE_PATH, error)) << error;
    }
    GaugeHeader* gauge(const char* name) { return host.module()->find(name); }
    host::Host host;
};

TEST_F(LoadedModule, CatalogueHoldsTheGaugesInTableOrderWithTheirSizes) {
    const auto& gauges = host.module()->gauges();
    ASSERT_EQ(gauges.size(), std::size(kCatalogue));
    std::set<std::string> names;
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        SCOPED_TRACE(kCatalogue[i].name);
        EXPECT_STREQ(gauges[i]->name, kCatalogue[i].name);
        EXPECT_EQ(gauges[i]->size_mm, kCatalogue[i].size_mm);
        EXPECT_EQ(gauges[i]->version, 700u);
        EXPECT_NE(gauges[i]->mouse_areas, nullptr);
        ASSERT_NE(gauges[i]->element_list, nullptr);
        EXPECT_EQ(gauges[i]->element_list[1], nullptr);
        EXPECT_EQ(gauges[i]->element_list[0]->type, static_cast<uint32_t>(kStaticImage));
        names.insert(gauges[i]->name);
    }
    EXPECT_EQ(names.size(), gauges.size());
    EXPECT_EQ(host.module()->linkage().module_id, 0x13u);
    // Names match with their case.
    EXPECT_NE(gauge("Alt"), nullptr);
    EXPECT_EQ(gauge("ALT"), nullptr);
    EXPECT_EQ(gauge("alt2"), nullptr);
    // Only the two radio and GPS click areas have no callback.
    for (GaugeHeader* g : gauges) {
        const bool none = std::string(g->name) == "CLICK_RADIOS" || std::string(g->name) == "GPSPANEL";
        EXPECT_EQ(g->callback == nullptr, none) << g->name;
    }
}

TEST_F(LoadedModule, StandardRoutinesForwardTheFirstGaugesRootWhicheverGaugeIsCalled) {
    ElementHeader* key_root = host.module()->gauges()[0]->element_list[0];
    for (const char* name : {"KEY", "CLICK_ATC", "Alt2", "TRIMVC"}) {
        SCOPED_TRACE(name);
        GaugeHeader* g = gauge(name);
        host.service_calls.clear();
        host::call_module(g->query);
        host::call_module(g->install, 0x1234u);
        host::call_module(g->initialize);
        host::call_module(g->update);
        host::call_module(g->generate, 7u);
        host::call_module(g->draw);
        host::call_module(g->kill);
        const char* expected[] = {"element_list_query",  "element_list_install", "element_list_initialize",
                                  "element_list_update", "element_list_generate", "element_list_plot",
                                  "element_list_kill"};
        ASSERT_EQ(host.service_calls.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(host.service_calls[i].service, expected[i]);
            EXPECT_EQ(host.service_calls[i].element, key_root);
        }
        EXPECT_EQ(host.service_calls[1].arg, 0x1234u);
        EXPECT_EQ(host.service_calls[4].arg, 7u);
    }
}

TEST_F(LoadedModule, ViewCallbacksActOnTheWindowOpenedCodeOnly) {
    for (const char* name : {"CLICK_RIGHTVIEW", "CLICK_LEFTVIEW", "CLICK_LDG_LEFTVIEW"}) {
        GaugeHeader* g = gauge(name);
        for (int32_t code = -1; code <= 40; ++code) {
            if (code == kWindowOpened) continue;
            host::call_module(g->callback, g, code, 0u);
        }
        EXPECT_TRUE(host.take_window_requests().empty()) << name;
        host::call_module(g->callback, g, static_cast<int32_t>(kWindowOpened), 0u);
        EXPECT_FALSE(host.take_window_requests().empty()) << name;
    }
}

TEST_F(LoadedModule, ReloadStartsFromTheModuleImageAgain) {
    GaugeHeader* g = gauge("CLICK_ATC");
    g->element_list[0]->image_flags |= kHideBit;
    std::string error;
    ASSERT_TRUE(host.reload(error)) << error;
    EXPECT_EQ(gauge("CLICK_ATC")->element_list[0]->image_flags, 0x1u);
}

TEST(Tokens, LookupWritesEachTokenInItsStorageKind) {
    host::Tokens tokens;
    tokens.set(132, 3);  // magneto position: a 32-bit integer
    tokens.set(74, 2500.5);
    ModuleVar magneto{132, nullptr, 0, 99.0, 0};
    tokens.lookup(magneto);
    EXPECT_EQ(token_int(magneto), 3);
    uint32_t halves[2];
    std::memcpy(halves, &magneto.value, sizeof halves);
    EXPECT_EQ(halves[1], 0u);
    ModuleVar altitude{74, nullptr, 0, 0, 0};
    tokens.lookup(altitude);
    EXPECT_EQ(altitude.value, 2500.5);
    ModuleVar unset{9999, nullptr, 0, 5.0, 0};
    tokens.lookup(unset);
    EXPECT_EQ(unset.value, 0.0);
    tokens.set(363, 1.0);
    ModuleVar master{363, nullptr, 0, 0, 0};
    tokens.lookup(master);
    EXPECT_TRUE(token_is_one(master));
}

TEST(Format, NumbersPrintTheSameOnEveryBuild) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {-0.0, "0"},          {1013, "1013"},     {1013.25, "1013.25"}, {29.92, "29.92"},
        {-0.5, "-0.5"},     {0.1 + 0.2, "0.3"},   {1e-7, "0"},        {2.5e9, "2500000000"}, {-7.0000004, "-7"},
        {0.0000015, "0.000002"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(host::format_number(v), text) << v;
    EXPECT_EQ(host::format_hex(0x1001C), "0x1001C");
    EXPECT_EQ(host::quote("a\"b\\c\xB0"), "\"a\\\"b\\\\c\\xB0\"");
}

}  // namespace
