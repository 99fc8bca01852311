// The structure every gauge's records must have before the host touches them: element image flags among
// the values the host is given for each element kind, none hidden; mouse lists that open with a
// whole-gauge parent (0,0,0,0) and close with its end and the end record; tooltips right after their
// parent and never beside a help id; child flags among the values in use; every knob, lever and wheel
// area beside its empty-box companion; and, over the whole module, the number of key-event areas and of
// parents with a help id.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/records.h"

namespace host {

// The mouse list of a gauge: the header's, or the one a version-610 gauge registers when installed.
using MouseListLookup = std::function<const panel::MouseRect*(const panel::GaugeHeader*)>;

// Counts over all the gauges of a module; nullopt checks nothing.
struct RecordCounts {
    std::optional<std::size_t> key_event_areas;
    std::optional<std::size_t> help_ids;
};

// The counts of the main panel module: 19 areas send their key event themselves (the light switches, fuel
// pump, alternate static, standby vacuum, gear lever and one autopilot button); 46 parents carry a help id,
// as each gauge's own mouse table gives it.
inline constexpr RecordCounts kPanelRecordCounts{19, 46};

struct RecordReport {
    std::size_t gauges = 0;
    std::size_t elements = 0;
    std::size_t areas = 0;  // mouse records before each end record
    std::size_t key_event_areas = 0;
    std::size_t help_ids = 0;
    std::vector<std::string> faults;  // "GAUGE: element N: ...", "GAUGE: area N: ..."
};

RecordReport check_records(const std::vector<panel::GaugeHeader*>& gauges, const MouseListLookup& mouse_of,
                           const RecordCounts& expected);

}  // namespace host
