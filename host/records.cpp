#include "host/records.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "framework/legacy_records.h"

namespace host {
namespace {

constexpr std::size_t kMaxChain = 64;
constexpr std::size_t kMaxMouse = 1024;

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

std::string hex_list(std::span<const uint32_t> values) {
    std::string out;
    for (uint32_t v : values) out += (out.empty() ? "" : ", ") + hex(v);
    return out;
}

// The drawing options the host is given for each element kind (the hide bit aside).
struct KindFlags {
    const char* name;
    std::size_t count;
    uint32_t values[5];
    std::span<const uint32_t> in_use() const { return {values, count}; }
};
constexpr KindFlags kImageFlags[] = {
    {"static image", 3, {0x1, 0x4001, 0x4002}},
    {"needle", 1, {0x4083}},
    {"string", 2, {0x7, 0x4002}},
    {"slider", 2, {0x3, 0x4003}},
    {"icon", 5, {0x2, 0x3, 0x4003, 0x6, 0x7}},
    {"moving image", 2, {0x3, 0x4003}},
    {"sprite", 1, {0x4083}},
};

constexpr uint32_t kPanelMouseFlags[] = {0xA0000000, 0xA0210000, 0xA0200000, 0xA2810000, 0xA0010000};
// The companion module's button takes the left single click only.
constexpr uint32_t kLegacyMouseFlags[] = {panel::kLeftClick};

// The altimeters' barometric knobs keep their companion in front of them.
constexpr const char* kBarometricKnob = "Altimeter Barometric Calibration Knob";

// The key's removal area is a cursor-1 button without companion.
bool knob_without_companion(const std::string& gauge, const panel::MouseRect& r) {
    return gauge == "KEY" && r.event_flags == 0xA0000000;
}

bool is_companion(const panel::MouseRect& r) { return r.type == panel::kMouseChild && r.cursor == 2; }
bool is_knob(const panel::MouseRect& r) { return r.type == panel::kMouseChild && r.cursor == 1; }

std::string box_text(const panel::MouseRect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + ")";
}

class GaugeCheck {
  public:
    GaugeCheck(const panel::GaugeHeader* g, RecordReport& report)
        : g_(g), name_(g->name != nullptr ? g->name : "?"), report_(report) {}

    void elements() {
        const panel::ElementHeader* e = g_->element_list != nullptr ? g_->element_list[0] : nullptr;
        if (e == nullptr) fault("no element chain");
        std::size_t i = 0;
        for (; e != nullptr && i < kMaxChain; ++i, e = e->next_list != nullptr ? e->next_list[0] : nullptr) {
            ++report_.elements;
            const std::string at = "element " + std::to_string(i) + ": ";
            if (e->image_flags & panel::kHideBit) fault(at + "hidden in the image (flags " + hex(e->image_flags) + ")");
            if (e->type >= std::size(kImageFlags)) {
                fault(at + "unknown element type " + std::to_string(e->type));
                continue;
            }
            const KindFlags& kind = kImageFlags[e->type];
            const uint32_t flags = e->image_flags & ~panel::kHideBit;
            if (std::ranges::find(kind.in_use(), flags) == kind.in_use().end())
                fault(at + "image flags " + hex(flags) + ", not one of a " + kind.name + "'s (" +
                      hex_list(kind.in_use()) + ")");
        }
        if (e != nullptr) fault("the element chain does not end within " + std::to_string(kMaxChain) + " elements");
    }

    void mouse(const panel::MouseRect* list) {
        if (list == nullptr) {
            fault("no mouse list");
            return;
        }
        const bool legacy = g_->version == panel::kLegacyHeaderVersion;
        const std::span<const uint32_t> in_use =
            legacy ? std::span<const uint32_t>(kLegacyMouseFlags) : std::span<const uint32_t>(kPanelMouseFlags);
        std::size_t n = 0;
        while (n < kMaxMouse && list[n].type != panel::kMouseEnd) ++n;
        if (n == kMaxMouse) {
            fault("no end record within " + std::to_string(kMaxMouse) + " mouse records");
            return;
        }
        report_.areas += n;
        const std::span<const panel::MouseRect> r(list, n);
        if (n == 0 || r[0].type != panel::kMouseParent) {
            fault(area(0) + "the list does not open with the whole-gauge parent");
        } else if (r[0].x != 0 || r[0].y != 0 || r[0].width != 0 || r[0].height != 0) {
            fault(area(0) + "the whole-gauge parent has box " + box_text(r[0]) + ", not (0,0,0,0)");
        }
        int depth = 0;
        std::vector<bool> paired(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            const panel::MouseRect& m = r[i];
            if (depth == 0 && i > 0) {
                fault(area(i) + "a record after the whole-gauge parent's end");
                break;
            }
            switch (m.type) {
                case panel::kMouseParent:
                    ++depth;
                    if (m.help_id != 0) ++report_.help_ids;
                    break;
                case panel::kMouseParentEnd:
                    --depth;
                    break;
                case panel::kMouseTooltip:
                    if (i == 0 || r[i - 1].type != panel::kMouseParent) {
                        fault(area(i) + "a tooltip that does not follow its parent");
                    } else if (r[i - 1].help_id != 0) {
                        fault(area(i - 1) + "a parent with both help id " + hex(r[i - 1].help_id) + " and a tooltip");
                    }
                    break;
                case panel::kMouseChild:
                    if (std::find(in_use.begin(), in_use.end(), m.event_flags) == in_use.end())
                        fault(area(i) + "mouse flags " + hex(m.event_flags) + " are not among those in use");
                    if (m.key_event != 0 && m.callback == nullptr) ++report_.key_event_areas;
                    if (is_knob(m)) pair_knob(r, i, paired);
                    break;
                default:
                    fault(area(i) + "unknown record type " + std::to_string(m.type));
                    break;
            }
        }
        if (depth > 0)
            fault(area(n) + "the end record comes with " + std::to_string(depth) +
                  (depth == 1 ? " parent" : " parents") + " open");
        for (std::size_t i = 0; i < n; ++i)
            if (is_companion(r[i]) && !paired[i]) fault(area(i) + "a companion (cursor 2) beside no knob area");
    }

  private:
    // A knob, lever or wheel area (cursor 1) has its companion right after it (before it on the
    // barometric knobs): a child of empty box, cursor 2, with the knob's flags (the flap levers' take
    // the drag flags).
    void pair_knob(std::span<const panel::MouseRect> r, std::size_t i, std::vector<bool>& paired) {
        const bool first = companion_goes_first(r, i);
        const std::size_t c = first ? i - 1 : i + 1;
        if (c < r.size() && is_companion(r[c]) && !paired[c]) {
            paired[c] = true;
            const panel::MouseRect& k = r[i];
            const panel::MouseRect& m = r[c];
            if (m.width != 0 || m.height != 0)
                fault(area(c) + "a companion with box " + box_text(m) + ", not an empty one");
            if (m.event_flags != k.event_flags && !(k.event_flags == 0xA0000000 && m.event_flags == 0xA0010000))
                fault(area(c) + "a companion with flags " + hex(m.event_flags) + ", its knob's are " +
                      hex(k.event_flags));
        } else if (!knob_without_companion(name_, r[i])) {
            fault(area(i) + "a knob area (cursor 1) without its companion " + (first ? "before" : "after") + " it");
        }
    }

    // The tooltip of the control whose area `i` is.
    static bool companion_goes_first(std::span<const panel::MouseRect> r, std::size_t i) {
        std::size_t j = i;
        while (j > 0 && r[j].type != panel::kMouseParent) --j;
        return j + 1 < r.size() && r[j + 1].type == panel::kMouseTooltip && r[j + 1].tooltip != nullptr &&
               std::string_view(r[j + 1].tooltip) == kBarometricKnob;
    }

    static std::string area(std::size_t i) { return "area " + std::to_string(i) + ": "; }
    void fault(const std::string& text) { report_.faults.push_back(name_ + ": " + text); }

    const panel::GaugeHeader* g_;
    std::string name_;
    RecordReport& report_;
};

}  // namespace

RecordReport check_records(const std::vector<panel::GaugeHeader*>& gauges, const MouseListLookup& mouse_of,
                           const RecordCounts& expected) {
    RecordReport report;
    for (const panel::GaugeHeader* g : gauges) {
        ++report.gauges;
        GaugeCheck check(g, report);
        check.elements();
        check.mouse(mouse_of(g));
    }
    auto count = [&report](const char* what, std::size_t have, const std::optional<std::size_t>& want) {
        if (want && have != *want)
            report.faults.push_back("all gauges: " + std::string(what) + ": " + std::to_string(have) + ", not " +
                                    std::to_string(*want));
    };
    count("key-event areas", report.key_event_areas, expected.key_event_areas);
    count("parents with a help id", report.help_ids, expected.help_ids);
    return report;
}

}  // namespace host
