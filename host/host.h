// The headless host: plays the simulator's part for the loaded modules (a main one, and the others a panel
// names loaded beside it, each talking only to the host). It implements the panel services, keeps the token
// store and aircraft model, the panel windows and the gauges placed on them, runs frames, delivers mouse
// events and reads out what every element shows.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/legacy_records.h"
#include "framework/records.h"
#include "host/aircraft.h"
#include "host/module.h"

namespace host {

struct ElementReadout {
    uint32_t type = 0;
    bool hidden = false;
    double value = 0;            // the number the element shows (its primary axis for two-axis kinds)
    double axes[3] = {0, 0, 0};  // x, y, rotation where the kind has several
    int axis_count = 1;
    uint32_t image = 0;           // bitmap resource drawn (icon: base + index)
    std::string text;             // strings only
    std::optional<double> angle;  // needles: where the needle points, degrees clockwise from up
    bool overran = false;         // strings: the module wrote past the element's maximum length
    double token = 0;             // icons: the element's own token as this update read it
};

struct Placement {
    std::string label;  // gauge name, or NAME#k for its k-th placement
    panel::GaugeHeader* gauge = nullptr;
    Module* module = nullptr;  // the module the gauge is of
    uint32_t window = 0;
    std::vector<panel::ElementHeader*> chain;
    std::vector<std::vector<char>> text_buffers;  // host text buffer of each string element
    std::vector<ElementReadout> readout;
    // A version-610 gauge: the host calls its own standard routines, which install and register its mouse
    // list, and reads its elements in the older layout.
    bool legacy = false;
    // The mouse list the host hit-tests: the header's, or the one a version-610 gauge has registered.
    panel::MouseRect* mouse = nullptr;
};

enum class WindowAction { kOpen, kClose, kToggle };

struct WindowRequest {
    WindowAction action;
    uint32_t window;
};

struct EventRecord {
    uint32_t event;
    uint32_t value;
    bool known;
};

// What one mouse event did.
struct MouseResult {
    int record = -1;        // index of the mouse record that took it, -1 for none
    bool accepted = false;  // the record's event flags take this event
    bool by_callback = false;
    uint32_t key_event = 0;
    panel::Point where{0, 0};  // the point inside the area, as its callback received it
};

// A call the module made to one of the element-list or mouse-list services, with what it named.
struct ServiceCall {
    std::string service;
    panel::ElementHeader* element;
    uint32_t arg;
    panel::MouseRect* mouse = nullptr;
    void* gauge = nullptr;
    const panel::ImageSize* image_size = nullptr;
};

// Guard bytes after each string element's buffer: a write past the maximum lands there and is seen.
inline constexpr std::size_t kTextGuard = 16;
inline constexpr char kTextGuardByte = '\x5A';

const char* window_action_name(WindowAction a);
const char* element_kind_name(uint32_t type);

class Host {
  public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Loads the main module (and unloads every loaded one, killing all gauges first).
    bool load(const std::string& module_path, std::string& error);
    // Loads another module beside those loaded, as the simulator loads every module a panel names; the one
    // already loaded from that path when there is one. Null with `error` when it does not load.
    Module* add_module(const std::string& module_path, std::string& error);
    void unload();
    // Kills all, unloads, loads the same modules again and places the same gauges on the same windows.
    bool reload(std::string& error);
    // The main module.
    Module* module() { return modules_.empty() ? nullptr : modules_.front().get(); }
    // Every loaded module, the main one first.
    const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }
    // The loaded module of that name (ignoring case), or null.
    Module* module_named(const std::string& name) const;
    // A gauge by its exact name: the main module's, else the first other module's that has it.
    panel::GaugeHeader* find_gauge(const std::string& name) const;

    // Panel windows. Window 0 is the main panel, open from the start.
    bool window_known(uint32_t window) const;
    // A window of the aircraft's panel configuration beyond the ones every panel has (not logged).
    void add_window(uint32_t window, bool open);
    bool window_open(uint32_t window) const;
    // As the simulator itself does it (not logged as a module request).
    void set_window(WindowAction action, uint32_t window);

    // Places a gauge of any loaded module.
    Placement& place(uint32_t window, panel::GaugeHeader* gauge);
    Placement* find(const std::string& label);
    const std::deque<Placement>& placements() const { return placements_; }
    void kill(const std::string& label);
    void kill_all();

    void frame();
    void advance_second();

    MouseResult click(Placement& p, int32_t x, int32_t y, uint32_t flags);
    // Delivers to mouse record `index` whatever its box; nullopt when that record takes no events.
    // `where` is the pointer position inside the area, as the callback receives it.
    std::optional<MouseResult> deliver(Placement& p, std::size_t index, uint32_t flags, panel::Point where = {0, 0});
    std::optional<std::string> tooltip(const Placement& p, int32_t x, int32_t y) const;
    // The cursor the area a click at x, y would reach names (-1 for none), and that area's record.
    std::pair<int32_t, int> cursor(const Placement& p, int32_t x, int32_t y) const;

    Aircraft& aircraft() { return aircraft_; }
    // The simulator's time of day as the renderer lights the panel: at night only pictures drawn bright
    // keep their colours; the rest lie dark, or in the panel lights' glow while token 10 is on.
    bool night = false;
    // Sends a key event as the host (a key-event mouse area); logged like the module's.
    void send_event(uint32_t event, uint32_t value);

    // Activity since the last take.
    std::vector<EventRecord> take_events();
    std::vector<WindowRequest> take_window_requests();
    // Activity of the current command, for the transcript.
    std::vector<EventRecord> command_events;
    std::vector<WindowRequest> command_windows;
    std::vector<ServiceCall> service_calls;
    // Every token id refreshed or looked up, while `collect_tokens` is set (the soak draws on them).
    bool collect_tokens = false;
    std::set<uint32_t> tokens_seen;
    std::vector<ServiceCall> take_service_calls();
    // Whether frames move the sounds' clock (a frame is 1/18 s, a second the rest of it). A driver that keeps
    // time itself (the server) sets it false.
    bool drives_sound_clock = true;
    // Drops the activity logs above. A long-running driver that reads none of them (the soak, the server)
    // calls this so they do not grow for as long as it runs.
    void forget_activity();

    // Entry points of the panel-services table (the module calls these).
    void on_window_request(WindowAction action, uint32_t window);
    void on_key_event(uint32_t event, uint32_t value);
    void on_lookup(panel::ModuleVar* var);
    void on_element_service(const char* service, panel::ElementHeader* element, uint32_t arg);
    void on_mouse_service(const char* service, panel::MouseRect* list, void* gauge, const panel::ImageSize* size);

  private:
    void install(Placement& p);
    void update_elements(Placement& p);
    void call_gauge(Placement& p, int32_t service, uint32_t extra);
    Placement* placement_of(void* gauge);
    Module* module_of(const panel::GaugeHeader* gauge) const;
    void apply_window(WindowAction action, uint32_t window);
    void drain_opened();
    std::string next_label(panel::GaugeHeader* gauge) const;

    panel::PanelServices services_{};
    std::vector<std::unique_ptr<Module>> modules_;
    Aircraft aircraft_;
    std::vector<std::pair<uint32_t, bool>> windows_;
    std::deque<uint32_t> opened_;
    std::deque<Placement> placements_;
    std::vector<EventRecord> events_;
    std::vector<WindowRequest> window_requests_;
    bool draining_ = false;
    // The picture loaded for each version-610 static image, one per element however often it is installed.
    std::map<const panel::ElementHeader*, panel::HostImage> images_;
    Placement* installing_ = nullptr;  // the placement whose routines run now
};

}  // namespace host
