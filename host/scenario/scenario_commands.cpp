// The scenario commands every host has: placing gauges, windows, tokens, frames, the mouse, killing and
// reloading, reading elements out, and the expectations on all of these.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "host/format.h"
#include "host/scenario/scenario.h"

namespace host {
namespace {

constexpr std::size_t kAny = SIZE_MAX;

std::string describe(const MouseResult& r) {
    if (r.record < 0) return "no area";
    std::string s = "area " + std::to_string(r.record);
    if (!r.accepted) return s + " does not take this event";
    if (!r.by_callback && r.key_event != 0) s += " sends " + format_hex(r.key_event);
    return s;
}

std::string element_line(std::size_t index, const ElementReadout& r) {
    std::string line = std::to_string(index) + " " + element_kind_name(r.type) + " " + (r.hidden ? "hidden" : "shown");
    line += " value=";
    if (r.axis_count > 1) {
        for (int a = 0; a < r.axis_count; ++a) line += (a ? "," : "") + format_number(r.axes[a]);
    } else {
        line += format_number(r.value);
    }
    if (r.angle) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", *r.angle);
        line += std::string(" angle=") + buf;
    }
    line += " image=" + (r.type == panel::kString ? std::string("-") : format_hex(r.image));
    line += " text=" + quote(r.text);
    return line;
}

const ElementReadout& element_of(Command& c, Placement& p, std::size_t i) {
    const auto index = static_cast<std::size_t>(c.integer(i, 0, INT32_MAX));
    if (index >= p.readout.size())
        c.fail("gauge \"" + p.label + "\" has no element " + std::to_string(index) + " (it has " +
               std::to_string(p.readout.size()) + ")");
    return p.readout[index];
}

// Equal within a millionth; NaN matches NaN and each infinity itself, so scenarios can state them.
bool near(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1e-6;
}

// `frame N` and `second N`: how many, within the run's limit.
int64_t step_count(Command& c) {
    const int64_t n = c.size() > 0 ? c.integer(0, 0, kMaxSteps) : 1;
    if (!c.runner().take_frames(static_cast<uint64_t>(n))) c.fail("more frames than this run allows");
    return n;
}

// One clock field for the transcript: two digits when it is one the clock shows, else the number as it is.
std::string clock_field(double v) {
    if (v >= 0 && v <= 99 && v == std::trunc(v)) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v));
        return buf;
    }
    return format_number(v);
}

}  // namespace

void add_core_commands(Runner& r) {
    r.add_command("place", {2, kAny, [](Command& c) {
                                const uint32_t w = c.window(0);
                                std::string placed;
                                for (std::size_t i = 1; i < c.size(); ++i) {
                                    panel::GaugeHeader* g = c.host().find_gauge(c.arg(i));
                                    if (g == nullptr) c.fail("unknown gauge " + quote(c.arg(i)));
                                    placed += (i > 1 ? " " : "") + c.host().place(w, g).label;
                                }
                                c.result(placed + " on window " + std::to_string(w));
                            }});
    auto window_command = [](WindowAction action) {
        return CommandDef{1, 1, [action](Command& c) {
                              const uint32_t w = c.window(0);
                              c.host().set_window(action, w);
                              c.result("window " + std::to_string(w) + (c.host().window_open(w) ? " open" : " closed"));
                          }};
    };
    r.add_command("open", window_command(WindowAction::kOpen));
    r.add_command("close", window_command(WindowAction::kClose));
    r.add_command("toggle", window_command(WindowAction::kToggle));
    r.add_command("token", {2, 2, [](Command& c) {
                                const auto id = static_cast<uint32_t>(c.integer(0, 0, UINT32_MAX));
                                const double v = c.value(1);
                                c.host().aircraft().tokens.set(id, v);
                                c.result("token " + c.arg(0) + " = " + format_number(v));
                            }});
    r.add_command("night", {1, 1, [](Command& c) {
                                const std::string& v = c.arg(0);
                                if (v != "on" && v != "off") c.fail("night on|off");
                                c.host().night = v == "on";
                                c.result("night " + v);
                            }});
    r.add_command("frame", {0, 1, [](Command& c) {
                                const int64_t n = step_count(c);
                                for (int64_t i = 0; i < n; ++i) c.host().frame();
                                c.result(std::to_string(n) + (n == 1 ? " frame" : " frames"));
                            }});
    r.add_command("second", {0, 1, [](Command& c) {
                                 const int64_t n = step_count(c);
                                 for (int64_t i = 0; i < n; ++i) c.host().advance_second();
                                 const Tokens& t = c.host().aircraft().tokens;
                                 c.result("clock " + clock_field(t.get(kClockHour)) + ":" +
                                          clock_field(t.get(kClockMinute)) + ":" + clock_field(t.get(kClockSecond)));
                             }});
    r.add_command("click", {4, 4, [](Command& c) {
                                Placement& p = c.gauge(0);
                                const uint32_t flags = c.button(3);
                                const auto x = static_cast<int32_t>(c.integer(1, INT32_MIN, INT32_MAX));
                                const auto y = static_cast<int32_t>(c.integer(2, INT32_MIN, INT32_MAX));
                                c.result(describe(c.host().click(p, x, y, flags)));
                            }});
    r.add_command("area", {3, 3, [](Command& c) {
                               Placement& p = c.gauge(0);
                               const uint32_t flags = c.button(2);
                               const auto index = static_cast<std::size_t>(c.integer(1, 0, INT32_MAX));
                               const std::optional<MouseResult> res = c.host().deliver(p, index, flags);
                               if (!res)
                                   c.fail("mouse record " + c.arg(1) + " of " + quote(p.label) + " takes no events");
                               c.result(describe(*res));
                           }});
    r.add_command("kill", {1, 1, [](Command& c) {
                               if (c.arg(0) == "all") {
                                   c.host().kill_all();
                                   c.result("all killed");
                                   return;
                               }
                               const std::string label = c.gauge(0).label;
                               c.host().kill(label);
                               c.result(label + " killed");
                           }});
    r.add_command("reload",
                  {0, 0, [](Command& c) {
                       std::string error;
                       if (!c.host().reload(error)) c.fail(error);
                       c.result("module reloaded, " + std::to_string(c.host().placements().size()) + " gauges placed");
                   }});
    // Another module of the same folder, loaded as the simulator loads each module a panel names.
    r.add_command(
        "module",
        {1, 1, [](Command& c) {
             const std::string& current = c.host().module()->path();
             const std::size_t slash = current.find_last_of("/\\");
             const std::size_t dot = current.find_last_of('.');
             const std::string folder = slash == std::string::npos ? "" : current.substr(0, slash + 1);
             const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
             const std::string ext = has_ext ? current.substr(dot) : "";
             std::string error;
             if (!c.host().load(folder + c.arg(0) + ext, error)) c.fail(error);
             const std::size_t n = c.host().module()->gauges().size();
             c.result("module " + c.arg(0) + " loaded, " + std::to_string(n) + (n == 1 ? " gauge" : " gauges"));
         }});
    r.add_command("print", {1, 1, [](Command& c) {
                                Placement& p = c.gauge(0);
                                c.result(std::to_string(p.readout.size()) + " elements");
                                for (std::size_t i = 0; i < p.readout.size(); ++i)
                                    c.more_lines(element_line(i, p.readout[i]));
                            }});

    auto shown_check = [](bool want_hidden) {
        return CommandDef{2, 2, [want_hidden](Command& c) {
                              const ElementReadout& e = element_of(c, c.gauge(0), 1);
                              c.check(e.hidden == want_hidden, want_hidden ? "hidden" : "shown",
                                      e.hidden ? "hidden" : "shown");
                          }};
    };
    r.add_expect("shown", shown_check(false));
    r.add_expect("hidden", shown_check(true));
    r.add_expect("text", {3, 3, [](Command& c) {
                              const ElementReadout& e = element_of(c, c.gauge(0), 1);
                              if (!c.raw(2).quoted) c.fail("the expected text must be quoted");
                              c.check(e.text == c.arg(2), quote(c.arg(2)), quote(e.text));
                          }});
    r.add_expect("value", {3, 3, [](Command& c) {
                               const ElementReadout& e = element_of(c, c.gauge(0), 1);
                               c.check(near(e.value, c.number(2)), format_number(c.number(2)), format_number(e.value));
                           }});
    r.add_expect("image", {3, 3, [](Command& c) {
                               const ElementReadout& e = element_of(c, c.gauge(0), 1);
                               const auto want = static_cast<uint32_t>(c.integer(2, 0, UINT32_MAX));
                               c.check(e.image == want, format_hex(want), format_hex(e.image));
                           }});
    r.add_expect("token", {2, 2, [](Command& c) {
                               const double v =
                                   c.host().aircraft().tokens.get(static_cast<uint32_t>(c.integer(0, 0, UINT32_MAX)));
                               const double want = c.value(1);
                               c.check(near(v, want), format_number(want), format_number(v));
                           }});
    r.add_expect("events", {0, kAny, [](Command& c) {
                                std::string want, seen;
                                for (std::size_t i = 0; i < c.size(); ++i) {
                                    const std::string& a = c.arg(i);
                                    const std::size_t eq = a.find('=');
                                    // An event and its value are 32-bit words: 0 to 0xFFFFFFFF.
                                    auto word_of = [](const std::string& t) -> std::optional<uint32_t> {
                                        const std::optional<double> v = parse_number(t);
                                        if (!v || *v < 0 || *v > 4294967295.0 || *v != std::trunc(*v))
                                            return std::nullopt;
                                        return static_cast<uint32_t>(*v);
                                    };
                                    const std::optional<uint32_t> id = word_of(a.substr(0, eq));
                                    if (!id) c.fail("bad event " + quote(a));
                                    want += (i ? " " : "") + format_hex(*id);
                                    if (eq != std::string::npos) {
                                        const std::optional<uint32_t> v = word_of(a.substr(eq + 1));
                                        if (!v) c.fail("bad event value " + quote(a));
                                        want += "=" + std::to_string(*v);
                                    }
                                }
                                // Compare each seen event with the form it was expected in (value given or not).
                                std::vector<EventRecord> events = c.host().take_events();
                                std::string seen_full;
                                for (std::size_t i = 0; i < events.size(); ++i) {
                                    const std::string id = format_hex(events[i].event);
                                    const std::string with_value = id + "=" + std::to_string(events[i].value);
                                    seen_full += (i ? " " : "") + with_value;
                                    bool want_value = false;
                                    if (i < c.size()) want_value = c.arg(i).find('=') != std::string::npos;
                                    seen += (i ? " " : "") + (want_value ? with_value : id);
                                }
                                c.check(want == seen, want.empty() ? "no events" : want,
                                        seen_full.empty() ? "no events" : seen_full);
                            }});
    // The element-list and mouse-list services the module called since the last look, in order.
    r.add_expect("services", {0, kAny, [](Command& c) {
                                  std::string want, seen;
                                  for (std::size_t i = 0; i < c.size(); ++i) want += (i ? " " : "") + c.arg(i);
                                  const std::vector<ServiceCall> calls = c.host().take_service_calls();
                                  for (std::size_t i = 0; i < calls.size(); ++i)
                                      seen += (i ? " " : "") + calls[i].service;
                                  c.check(want == seen, want.empty() ? "no calls" : want,
                                          seen.empty() ? "no calls" : seen);
                              }});
    r.add_expect("windows", {0, kAny, [](Command& c) {
                                 if (c.size() % 2 != 0) c.fail("expect windows takes pairs: open|close|toggle WINDOW");
                                 std::string want, seen;
                                 for (std::size_t i = 0; i < c.size(); i += 2) {
                                     const std::string& a = c.arg(i);
                                     if (a != "open" && a != "close" && a != "toggle")
                                         c.fail("bad window action " + quote(a));
                                     want += (i ? " " : "") + a + " " + std::to_string(c.integer(i + 1, 0, UINT32_MAX));
                                 }
                                 const std::vector<WindowRequest> reqs = c.host().take_window_requests();
                                 for (std::size_t i = 0; i < reqs.size(); ++i)
                                     seen += (i ? " " : "") + std::string(window_action_name(reqs[i].action)) + " " +
                                             std::to_string(reqs[i].window);
                                 c.check(want == seen, want.empty() ? "no requests" : want,
                                         seen.empty() ? "no requests" : seen);
                             }});
    r.add_expect("window", {2, 2, [](Command& c) {
                                const uint32_t w = c.window(0);
                                const std::string& want = c.arg(1);
                                if (want != "open" && want != "closed") c.fail("expect window W open|closed");
                                const std::string seen = c.host().window_open(w) ? "open" : "closed";
                                c.check(want == seen, want, seen);
                            }});
    r.add_expect("tooltip", {4, 4, [](Command& c) {
                                 Placement& p = c.gauge(0);
                                 if (!c.raw(3).quoted) c.fail("the expected text must be quoted");
                                 const std::optional<std::string> tip =
                                     c.host().tooltip(p, static_cast<int32_t>(c.integer(1, INT32_MIN, INT32_MAX)),
                                                      static_cast<int32_t>(c.integer(2, INT32_MIN, INT32_MAX)));
                                 c.check(tip && *tip == c.arg(3), quote(c.arg(3)), tip ? quote(*tip) : "no tooltip");
                             }});
}

}  // namespace host
