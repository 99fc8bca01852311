// The art table of every family: colours by gauge name, and the pictures whose role their kind does not
// tell. A new gauge needs nothing here; it gets its family's colours by its name, or the default.
#include "assets/art/families.h"

#include <cstring>
#include <string_view>

#include "assets/art/layout.h"

namespace art {
namespace {

constexpr Style kFlight{0x3C3E42, 0x141414, 0xF0F0F0, 0xFFFFFF};
constexpr Style kEngine{0x3C3E42, 0x181818, 0xE8E8E8, 0xFFFFFF};
constexpr Style kRadio{0x26282B, 0x101010, 0xC8C8C8, 0xFFFFFF};
constexpr Style kControl{0x55585D, 0x2A2A2A, 0xE0E0E0, 0xF0F0F0};

struct Family {
    const char* prefix;
    const Style* style;
};

constexpr Family kFamilies[] = {
    {"KING_", &kRadio},    {"COLLINS_", &kRadio},  {"BENDIX_", &kRadio},   {"CESSNA_", &kRadio},
    {"AP", &kRadio},       {"NAVOMATIC", &kRadio}, {"RADIOMSTR", &kRadio}, {"NAVGPS", &kRadio},
    {"TACH", &kEngine},    {"VC_TACH", &kEngine},  {"DIGITACH", &kEngine}, {"MAP", &kEngine},
    {"VC_MAP", &kEngine},  {"EGT", &kEngine},      {"OIL", &kEngine},      {"VC_OIL", &kEngine},
    {"CHT", &kEngine},     {"VC_CHT", &kEngine},   {"FPRESS", &kEngine},   {"TIT", &kEngine},
    {"AMPS", &kEngine},    {"VC_AMPS", &kEngine},  {"VACUUM", &kEngine},   {"FUEL", &kEngine},
    {"LFUEL", &kEngine},   {"RFUEL", &kEngine},    {"VC_LFUEL", &kEngine}, {"VC_RFUEL", &kEngine},
    {"HOBBS", &kEngine},   {"OAT", &kEngine},      {"Alt", &kFlight},      {"VC_", &kFlight},
    {"ASI", &kFlight},     {"VSI", &kFlight},      {"TURN", &kFlight},     {"ADI", &kFlight},
    {"DG", &kFlight},      {"VOR", &kFlight},      {"ADF_IND", &kFlight},  {"CLOCK", &kFlight},
    {"COMPASS", &kFlight},
};

// Pictures whose kind does not say what they show.
struct RoleOverride {
    uint32_t id;
    Role role;
};

constexpr RoleOverride kRoles[] = {
    {0x5360, Role::kHorizon},  // attitude sphere
    {0x1970, Role::kCard},     // course cards of the two course indicators
};

}  // namespace

const Style& style_of(const char* name) {
    const std::string_view n = name != nullptr ? name : "";
    for (const Family& f : kFamilies)
        if (n.starts_with(f.prefix)) return *f.style;
    return kControl;
}

double label_divisor(const char*, double largest) { return largest >= 500.0 ? 100.0 : 1.0; }

bool role_override(uint32_t id, Role& role) {
    for (const RoleOverride& r : kRoles)
        if (r.id == id) {
            role = r.role;
            return true;
        }
    return false;
}

}  // namespace art
