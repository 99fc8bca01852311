// The soak: a seeded random run over every gauge of the catalogue (a new gauge joins it by being there),
// on open and closed windows. Each step is one of: place a gauge, kill one, click at a
// random point or deliver to a mouse record by index (empty boxes too) with left, right, both or other
// flags, set a token the module reads to a value across its range and beyond (negative, huge, NaN,
// infinite, not whole), frames, seconds, clock jumps and stalls, windows opened and closed, keys, the
// sound device lost and back, kill all, module reloads. After each step it checks that every string
// stayed within its element's maximum, every icon shows one of its images, the values and timer texts the
// invariant tables below name stay in range, and that no radio is left parked once every gauge has closed;
// at the end, that the module holds one set-up's sound objects.
// Sanitizer reports, crashes and hangs end the process (the test runs it under the sanitizers with a time
// limit); `--trace` prints every step as a scenario line so a failing seed can be replayed.
#include "host/soak.h"

#if !defined(_WIN32)

#include <chrono>
#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <vector>

#include "host/format.h"
#include "host/host.h"
#include "host/scenario/sound_commands.h"
#include "platform/sim/control.h"

namespace host {
namespace {

// What a gauge's module state must keep, seen through one of its elements: the value the element shows (or
// its axis `axis`, for kinds with several) stays within [lo, hi] (and is whole when `whole`): selectors in
// range, knob pictures within their strips, covers and pulled knobs 0 or 1.
struct Invariant {
    const char* gauge;
    std::size_t element;
    double lo, hi;
    bool whole;
    int axis = 0;
};

// clang-format off
constexpr Invariant kInvariants[] = {
    {"KEY", 1, 0, 5, true},                     // key picture: the five positions and the key out
    {"AP", 1, 0, 2, true},                      // master rocker: on, off, at rest
    {"NAVOMATIC_300_AP", 6, 0, 1, true},        // nav intercept armed
    {"KING_KX155_NAVCOM_1", 8, 0, 2, true},     // power knob
    {"KING_KX155_NAVCOM_2", 8, 0, 2, true},
    {"KING_KR87_ADF", 2, 0, 1, true},           // power switch
    {"KING_KN62A_DME", 5, 0, 2, true},          // function switch
    {"KING_KT76A_XPNDR", 1, 0, 4, true},        // selector, test included
    {"COLLINS_TDR950L_XPNDR", 1, 0, 4, true},
    {"CESSNA_300_XPNDR", 1, 0, 4, true},
    {"BENDIX_T12D_ADF", 9, 0, 3, true},         // mode knob
    {"BENDIX_T12D_ADF", 10, 0, 2, true},        // band knob: three bands on a strip of four
    {"CESSNA_300_ADF", 9, 0, 3, true},          // mode knob
    {"COLLINS_VHF250_1", 25, 0, 1, true},       // ident and test knobs pulled
    {"COLLINS_VHF250_1", 26, 0, 1, true},
    {"COLLINS_VHF250_2", 25, 0, 1, true},
    {"COLLINS_VHF250_2", 26, 0, 1, true},
    {"KING_KX175B_NAVCOM_1", 21, 0, 1, true},
    {"KING_KX175B_NAVCOM_1", 22, 0, 1, true},
    {"KING_KX175B_NAVCOM_2", 21, 0, 1, true},
    {"KING_KX175B_NAVCOM_2", 22, 0, 1, true},
    {"DG", 4, 0, 7, true},                      // heading bug and gyro knob pictures
    {"DG", 5, 0, 7, true},
    {"VC_DG", 4, 0, 7, true},
    {"VC_DG", 5, 0, 7, true},
    {"VOR1", 8, 0, 7, true},                    // course knob pictures
    {"VOR2", 8, 0, 7, true},
    {"VC_VOR1", 8, 0, 7, true},
    {"VC_VOR2", 8, 0, 7, true},
    {"ADF_IND", 3, 0, 7, true},                 // card knob picture
    {"VC_ADF_IND", 3, 0, 7, true},
    {"ADI", 3, 0, 27, false, 1},                // miniature aircraft height
    {"TRIM", 2, 0, 3, true},                    // trim wheel pictures
    {"RUD_TRIM", 2, 0, 3, true},
};
// clang-format on

// What a readout driven by module timers must show: the ADF's flight and elapsed timers count minutes and
// seconds within their wraps, so a timer text (" mm:ss", " m ss": a blank, a number, a colon or blank, two
// digits) ends in a number below 60. The window's other texts (blank, frequencies) are not timers.
struct TextInvariant {
    const char* gauge;
    std::size_t element;
};
constexpr TextInvariant kTimerTexts[] = {{"KING_KR87_ADF", 6}};

bool timer_text_ok(const std::string& t) {
    const std::size_t n = t.size();
    if (n < 4 || t[0] != ' ' || (t[n - 3] != ':' && t[n - 3] != ' ')) return true;
    const char a = t[n - 2], b = t[n - 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    return (a - '0') * 10 + (b - '0') < 60;
}

// The nav/coms park the host's radios on dead frequencies while switched off (the park event carries a
// leading 1 that no restore has) and put back what they saved when their gauges close.
struct ParkedRadio {
    const char* name;
    uint32_t set_event;
    uint32_t dead;
};
constexpr ParkedRadio kParkedRadios[] = {
    {"com 1", 0x100AB, 0x12345}, {"nav 1", 0x100AC, 0x11632}, {"com 2", 0x1038A, 0x12345}, {"nav 2", 0x100AD, 0x11632}};

// Token values across their range and beyond.
double random_value(std::mt19937_64& rng) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    static constexpr double kSpecial[] = {0,
                                          1,
                                          -1,
                                          2,
                                          3,
                                          4,
                                          5,
                                          0.5,
                                          59,
                                          60,
                                          100,
                                          -100,
                                          1e9,
                                          -1e9,
                                          1e300,
                                          -1e300,
                                          2147483648.0,
                                          -2147483649.0,
                                          4294967296.0,
                                          kInf,
                                          -kInf,
                                          1e-300,
                                          0.9999999};
    switch (rng() % 4) {
        case 0:
            return kSpecial[rng() % std::size(kSpecial)];
        case 1:
            return std::numeric_limits<double>::quiet_NaN();
        case 2:
            return static_cast<double>(static_cast<int64_t>(rng() % 2001) - 1000);
        default:
            return std::uniform_real_distribution<double>(-50000, 50000)(rng);
    }
}

uint32_t random_flags(std::mt19937_64& rng, const panel::MouseRect* record) {
    switch (rng() % 6) {
        case 0:
            return panel::kLeftClick;
        case 1:
            return panel::kRightClick;
        case 2:
            return panel::kLeftClick | panel::kRightClick;
        case 3:
            return record != nullptr ? record->event_flags : panel::kLeftClick;
        case 4:
            return 1u << (rng() % 32);
        default:
            return static_cast<uint32_t>(rng());
    }
}

constexpr uint32_t kWindows[] = {0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 225};
constexpr std::size_t kMaxPlaced = 48;

class Soak {
  public:
    Soak(const SoakOptions& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err), rng_(o.seed) {}

    int run() {
        begin_sound_run();
        if (!o_.host_dir.empty()) platform::sim::set_host_folder(o_.host_dir);
        std::string error;
        if (!host_.load(o_.module_path, error)) {
            err_ << "panelhost: " << error << "\n";
            return 2;
        }
        host_.collect_tokens = true;
        for (panel::GaugeHeader* g : host_.module()->gauges()) gauges_.push_back(g->name);
        // What one set-up of the sounds holds: the reference for the end.
        host_.place(0, host_.module()->find("KEY"));
        const Objects one_setup = objects();
        host_.kill_all();

        const auto stop = std::chrono::steady_clock::now() + std::chrono::duration<double>(o_.seconds);
        while (std::chrono::steady_clock::now() < stop) {
            for (int i = 0; i < 64; ++i) {
                step();
                host_.forget_activity();
                platform::sim::clear_message_boxes();
                if (!check()) return fail();
            }
        }
        // Back to a machine with a sound device and a fresh module load: one set-up's objects, no more.
        note("sound device present");
        platform::sim::set_sound_device_present(true);
        note("reload");
        if (!host_.reload(error)) {
            err_ << "panelhost: soak: " << error << "\n";
            return fail();
        }
        host_.kill_all();
        host_.place(0, host_.module()->find("KEY"));
        const Objects end = objects();
        host_.unload();
        if (end.devices != one_setup.devices || end.buffers != one_setup.buffers) {
            problem_ = "sound objects: " + std::to_string(end.devices) + " devices and " + std::to_string(end.buffers) +
                       " buffers alive after one set-up at the end, " + std::to_string(one_setup.devices) + " and " +
                       std::to_string(one_setup.buffers) + " at the start";
            return fail();
        }
        out_ << "soak: seed " << o_.seed << ", " << steps_ << " steps over " << gauges_.size() << " gauges, all held\n";
        return 0;
    }

  private:
    struct Objects {
        std::size_t devices, buffers;
    };
    Objects objects() const { return {platform::sim::live_sound_devices(), platform::sim::sound_buffers().size()}; }

    void note(const std::string& line) {
        ++steps_;
        if (o_.trace) out_ << line << "\n";
        recent_.push_back(line);
        if (recent_.size() > 40) recent_.pop_front();
    }

    Placement* random_placement() {
        if (host_.placements().empty()) return nullptr;
        const auto& all = host_.placements();
        return host_.find(all[rng_() % all.size()].label);
    }

    void step() {
        const uint64_t pick = rng_() % 100;
        if (pick < 10) {
            if (host_.placements().size() >= kMaxPlaced) return;
            const std::string& name = gauges_[rng_() % gauges_.size()];
            const uint32_t w = rng_() % 3 == 0 ? kWindows[rng_() % std::size(kWindows)] : 0;
            note("place " + std::to_string(w) + " " + name);
            host_.place(w, host_.module()->find(name));
        } else if (pick < 14) {
            if (Placement* p = random_placement()) {
                const std::string label = p->label;
                note("kill " + label);
                host_.kill(label);
            }
        } else if (pick < 30) {
            Placement* p = random_placement();
            if (p == nullptr) return;
            const auto range = static_cast<int32_t>(p->gauge->size_mm) * 4 + 20;
            const int32_t x = static_cast<int32_t>(rng_() % static_cast<uint64_t>(range)) - 10;
            const int32_t y = static_cast<int32_t>(rng_() % static_cast<uint64_t>(range)) - 10;
            const uint32_t flags = random_flags(rng_, nullptr);
            note("click " + p->label + " " + std::to_string(x) + " " + std::to_string(y) + " " + format_hex(flags));
            host_.click(*p, x, y, flags);
        } else if (pick < 46) {
            Placement* p = random_placement();
            if (p == nullptr) return;
            std::size_t count = 0;
            const panel::MouseRect* list = p->gauge->mouse_areas;
            while (list != nullptr && list[count].type != panel::kMouseEnd) ++count;
            const std::size_t index = rng_() % (count + 2);
            const uint32_t flags = random_flags(rng_, index < count ? &list[index] : nullptr);
            note("area " + p->label + " " + std::to_string(index) + " " + format_hex(flags));
            host_.deliver(*p, index, flags);
        } else if (pick < 62) {
            std::vector<uint32_t> ids(host_.tokens_seen.begin(), host_.tokens_seen.end());
            const uint32_t id =
                ids.empty() || rng_() % 8 == 0 ? static_cast<uint32_t>(rng_() % 400) : ids[rng_() % ids.size()];
            const double v = random_value(rng_);
            note("token " + std::to_string(id) + " " + format_number(v));
            host_.aircraft().tokens.set(id, v);
        } else if (pick < 78) {
            const uint64_t n = 1 + rng_() % 4;
            note("frame " + std::to_string(n));
            for (uint64_t i = 0; i < n; ++i) host_.frame();
        } else if (pick < 86) {
            note("second");
            host_.advance_second();
        } else if (pick < 90) {
            // The clock jumps (or stalls: the same second again).
            const double s = rng_() % 4 == 0 ? random_value(rng_) : static_cast<double>(rng_() % 60);
            note("token 5 " + format_number(s));
            host_.aircraft().tokens.set(kClockSecond, s);
            note("frame");
            host_.frame();
        } else if (pick < 94) {
            static constexpr WindowAction kActions[] = {WindowAction::kOpen, WindowAction::kClose,
                                                        WindowAction::kToggle};
            const WindowAction a = kActions[rng_() % 3];
            const uint32_t w = kWindows[rng_() % std::size(kWindows)];
            note(std::string(window_action_name(a)) + " " + std::to_string(w));
            host_.set_window(a, w);
        } else if (pick < 97) {
            const int vk = static_cast<int>(rng_() % 256);
            const bool down = rng_() % 2 == 0;
            note("key " + std::to_string(vk) + (down ? " down" : " up"));
            platform::sim::set_key_down(vk, down);
        } else if (pick < 98) {
            const bool present = rng_() % 3 != 0;
            note(std::string("sound device ") + (present ? "present" : "none"));
            platform::sim::set_sound_device_present(present);
        } else if (pick < 99) {
            note("kill all");
            host_.kill_all();
        } else {
            note("reload");
            std::string error;
            if (!host_.reload(error)) problem_ = "reload failed: " + error;
        }
    }

    bool check() {
        if (!problem_.empty()) return false;
        for (const Placement& p : host_.placements()) {
            for (std::size_t i = 0; i < p.readout.size(); ++i) {
                const ElementReadout& r = p.readout[i];
                const std::string where = p.label + " element " + std::to_string(i);
                if (r.type == panel::kString) {
                    const auto* s = reinterpret_cast<const panel::StringElement*>(p.chain[i]);
                    if (r.overran || r.text.size() > s->max_chars) {
                        problem_ =
                            where + ": text " + quote(r.text) + " past its maximum of " + std::to_string(s->max_chars);
                        return false;
                    }
                } else if (r.type == panel::kIcon &&
                           reinterpret_cast<const panel::IconElement*>(p.chain[i])->callback) {
                    const auto* icon = reinterpret_cast<const panel::IconElement*>(p.chain[i]);
                    // An icon that shows its own token as the index hands on whatever the host reports, as an
                    // icon without a callback does; the soak holds the module to the indexes it computes.
                    const double token = r.token;
                    const bool handed_on = r.value == token || (std::isnan(r.value) && std::isnan(token));
                    if (!handed_on &&
                        !(r.value >= 0 && r.value < icon->image_count && r.value == std::trunc(r.value))) {
                        problem_ = where + ": icon index " + format_number(r.value) + " of " +
                                   std::to_string(icon->image_count) + " images";
                        return false;
                    }
                }
            }
            const std::string name = p.gauge->name;
            for (const Invariant& inv : kInvariants) {
                if (name != inv.gauge || inv.element >= p.readout.size()) continue;
                const ElementReadout& r = p.readout[inv.element];
                const double v = inv.axis == 0 ? r.value : r.axes[inv.axis];
                if (!(v >= inv.lo && v <= inv.hi) || (inv.whole && v != std::trunc(v))) {
                    problem_ = p.label + " element " + std::to_string(inv.element) + ": " + format_number(v) +
                               " outside " + format_number(inv.lo) + " to " + format_number(inv.hi);
                    return false;
                }
            }
            for (const TextInvariant& inv : kTimerTexts) {
                if (name != inv.gauge || inv.element >= p.readout.size()) continue;
                const std::string& t = p.readout[inv.element].text;
                if (!timer_text_ok(t)) {
                    problem_ = p.label + " element " + std::to_string(inv.element) + ": timer text " + quote(t);
                    return false;
                }
            }
        }
        follow_parking();
        return problem_.empty();
    }

    // Notes each radio's last set event; once every gauge has closed, none may be left parked.
    void follow_parking() {
        for (const EventRecord& e : host_.take_events())
            for (std::size_t i = 0; i < std::size(kParkedRadios); ++i)
                if (e.event == kParkedRadios[i].set_event) parked_[i] = e.value == kParkedRadios[i].dead;
        if (!host_.placements().empty()) return;
        for (std::size_t i = 0; i < std::size(kParkedRadios); ++i)
            if (parked_[i]) problem_ = std::string(kParkedRadios[i].name) + " left parked with every gauge closed";
    }

    int fail() {
        err_ << "soak: seed " << o_.seed << ", step " << steps_ << ": " << problem_ << "\nlast steps:\n";
        for (const std::string& line : recent_) err_ << "    " << line << "\n";
        return 1;
    }

    const SoakOptions& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::mt19937_64 rng_;
    Host host_;
    std::vector<std::string> gauges_;
    std::deque<std::string> recent_;
    std::string problem_;
    uint64_t steps_ = 0;
    bool parked_[std::size(kParkedRadios)] = {};
};

}  // namespace

int soak(const SoakOptions& options, std::ostream& out, std::ostream& err) {
    Soak s(options, out, err);
    return s.run();
}

}  // namespace host

#else

namespace host {

int soak(const SoakOptions&, std::ostream&, std::ostream& err) {
    err << "panelhost: soak needs the simulated platform (the Linux build)\n";
    return 2;
}

}  // namespace host

#endif
