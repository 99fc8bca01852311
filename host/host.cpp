#include "host/host.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <utility>

#include "host/call.h"
#include "host/render/needle.h"
#include "host/scenario/sound_commands.h"

namespace host {

bool g_in_module = false;
bool g_timing = false;
CallTimes g_call_times;

namespace {

using namespace panel;

// The services carry no context: they act on the host that loaded the module. Each one marks the time it
// runs as the host's, so the module's own allocations can be counted apart.
Host* g_current = nullptr;

uint32_t PANEL_CALL svc_query(ElementHeader* e) {
    InHost in_host;
    g_current->on_element_service("element_list_query", e, 0);
    return 0;
}
uint32_t PANEL_CALL svc_install(ElementHeader* e, uint32_t arg) {
    InHost in_host;
    g_current->on_element_service("element_list_install", e, arg);
    return 0;
}
uint32_t PANEL_CALL svc_initialize(ElementHeader* e) {
    InHost in_host;
    g_current->on_element_service("element_list_initialize", e, 0);
    return 0;
}
uint32_t PANEL_CALL svc_update(ElementHeader* e) {
    InHost in_host;
    g_current->on_element_service("element_list_update", e, 0);
    return 0;
}
uint32_t PANEL_CALL svc_generate(ElementHeader* e, uint32_t arg) {
    InHost in_host;
    g_current->on_element_service("element_list_generate", e, arg);
    return 0;
}
uint32_t PANEL_CALL svc_plot(ElementHeader* e) {
    InHost in_host;
    g_current->on_element_service("element_list_plot", e, 0);
    return 0;
}
uint32_t PANEL_CALL svc_kill(ElementHeader* e) {
    InHost in_host;
    g_current->on_element_service("element_list_kill", e, 0);
    return 0;
}

// Version-610 gauges install and register their own mouse lists.
uint32_t PANEL_CALL svc_mouse_install(MouseRect* list, void* gauge, const ImageSize* size) {
    InHost in_host;
    g_current->on_mouse_service("mouse_list_install", list, gauge, size);
    return 0;
}
uint32_t PANEL_CALL svc_mouse_register(MouseRect* list, void* gauge) {
    InHost in_host;
    g_current->on_mouse_service("mouse_list_register", list, gauge, nullptr);
    return 0;
}
uint32_t PANEL_CALL svc_mouse_unregister(MouseRect* list, void* gauge) {
    InHost in_host;
    g_current->on_mouse_service("mouse_list_unregister", list, gauge, nullptr);
    return 0;
}
int32_t PANEL_CALL svc_toggle(uint32_t w) {
    InHost in_host;
    g_current->on_window_request(WindowAction::kToggle, w);
    return 1;
}
int32_t PANEL_CALL svc_close(uint32_t w) {
    InHost in_host;
    g_current->on_window_request(WindowAction::kClose, w);
    return 1;
}
int32_t PANEL_CALL svc_open(uint32_t w) {
    InHost in_host;
    g_current->on_window_request(WindowAction::kOpen, w);
    return 1;
}
int32_t PANEL_CALL svc_key_event(uint32_t event, uint32_t value) {
    InHost in_host;
    g_current->on_key_event(event, value);
    return 1;
}
void PANEL_CALL svc_lookup(ModuleVar* var) {
    InHost in_host;
    g_current->on_lookup(var);
}

// The windows of the aircraft's panel configuration.
constexpr uint32_t kKnownWindows[] = {0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 225};

ElementHeader* next_of(ElementHeader* e) { return e->next_list != nullptr ? e->next_list[0] : nullptr; }

// A mouse record with its box in gauge pixels.
struct PlacedArea {
    std::size_t index;
    int depth;
    bool whole;  // a parent with an empty box stands for the whole gauge
    int32_t x, y, w, h;
};

std::vector<PlacedArea> place_areas(const MouseRect* list) {
    std::vector<PlacedArea> out;
    struct Origin {
        int32_t x, y;
    };
    std::vector<Origin> stack{{0, 0}};
    for (std::size_t i = 0; list != nullptr && list[i].type != kMouseEnd; ++i) {
        const MouseRect& r = list[i];
        const Origin o = stack.back();
        if (r.type == kMouseParent) {
            const bool whole = r.width == 0 && r.height == 0;
            out.push_back({i, static_cast<int>(stack.size()), whole, o.x + r.x, o.y + r.y, r.width, r.height});
            stack.push_back({o.x + r.x, o.y + r.y});
        } else if (r.type == kMouseChild) {
            out.push_back({i, static_cast<int>(stack.size()), false, o.x + r.x, o.y + r.y, r.width, r.height});
        } else if (r.type == kMouseParentEnd && stack.size() > 1) {
            stack.pop_back();
        }
    }
    return out;
}

bool holds(const PlacedArea& a, int32_t x, int32_t y) {
    if (a.whole) return true;
    if (a.w <= 0 || a.h <= 0) return false;  // an empty box is never hit
    return x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
}

bool accepts(const MouseRect& r, uint32_t flags) { return flags != 0 && (flags & ~r.event_flags) == 0; }

}  // namespace

const char* window_action_name(WindowAction a) {
    switch (a) {
        case WindowAction::kOpen:
            return "open";
        case WindowAction::kClose:
            return "close";
        case WindowAction::kToggle:
            return "toggle";
    }
    return "?";
}

const char* element_kind_name(uint32_t type) {
    static constexpr const char* kNames[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};
    return type < std::size(kNames) ? kNames[type] : "unknown";
}

Host::Host() {
    services_.element_list_query = svc_query;
    services_.element_list_install = svc_install;
    services_.element_list_initialize = svc_initialize;
    services_.element_list_update = svc_update;
    services_.element_list_generate = svc_generate;
    services_.element_list_plot = svc_plot;
    services_.element_list_kill = svc_kill;
    services_.mouse_list_install = svc_mouse_install;
    services_.mouse_list_register = svc_mouse_register;
    services_.mouse_list_unregister = svc_mouse_unregister;
    services_.panel_window_toggle = svc_toggle;
    services_.trigger_key_event = svc_key_event;
    services_.lookup_var = svc_lookup;
    services_.panel_window_close = svc_close;
    services_.panel_window_open = svc_open;
    for (uint32_t w : kKnownWindows) windows_.push_back({w, w == 0});
    aircraft_.tokens.set(kClockHour, 12);
    g_current = this;
}

Host::~Host() {
    unload();
    if (g_current == this) g_current = nullptr;
}

bool Host::load(const std::string& module_path, std::string& error) {
    unload();
    return add_module(module_path, error) != nullptr;
}

Module* Host::add_module(const std::string& module_path, std::string& error) {
    for (const std::unique_ptr<Module>& m : modules_)
        if (m->path() == module_path) return m.get();
    g_current = this;
    std::unique_ptr<Module> m = Module::load(module_path, &services_, error);
    if (!m) return nullptr;
    return modules_.emplace_back(std::move(m)).get();
}

void Host::unload() {
    if (modules_.empty()) return;
    kill_all();
    // The companions go first, the main module last, the reverse of loading.
    while (!modules_.empty()) modules_.pop_back();
    images_.clear();  // keyed by the records of the modules just unloaded
}

bool Host::reload(std::string& error) {
    struct Again {
        uint32_t window;
        std::size_t module;
        std::string gauge;
    };
    std::vector<Again> again;
    for (const Placement& p : placements_) {
        std::size_t index = 0;
        while (index < modules_.size() && modules_[index].get() != p.module) ++index;
        again.push_back({p.window, index, p.gauge->name});
    }
    std::vector<std::string> paths;
    for (const std::unique_ptr<Module>& m : modules_) paths.push_back(m->path());
    unload();
    for (const std::string& path : paths)
        if (add_module(path, error) == nullptr) return false;
    for (const Again& a : again)
        if (a.module < modules_.size())
            if (panel::GaugeHeader* g = modules_[a.module]->find(a.gauge)) place(a.window, g);
    return true;
}

Module* Host::module_named(const std::string& name) const {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const std::unique_ptr<Module>& m : modules_)
        if (lower(m->name()) == lower(name)) return m.get();
    return nullptr;
}

GaugeHeader* Host::find_gauge(const std::string& name) const {
    for (const std::unique_ptr<Module>& m : modules_)
        if (GaugeHeader* g = m->find(name)) return g;
    return nullptr;
}

Module* Host::module_of(const GaugeHeader* gauge) const {
    for (const std::unique_ptr<Module>& m : modules_)
        if (m->holds(gauge)) return m.get();
    return nullptr;
}

bool Host::window_known(uint32_t window) const {
    for (const auto& [id, open] : windows_)
        if (id == window) return true;
    return false;
}

void Host::add_window(uint32_t window, bool open) {
    for (auto& [id, is_open] : windows_)
        if (id == window) {
            is_open = open;
            return;
        }
    windows_.push_back({window, open});
}

bool Host::window_open(uint32_t window) const {
    for (const auto& [id, open] : windows_)
        if (id == window) return open;
    return false;
}

void Host::apply_window(WindowAction action, uint32_t window) {
    for (auto& [id, open] : windows_) {
        if (id != window) continue;
        const bool was = open;
        open = action == WindowAction::kOpen ? true : action == WindowAction::kClose ? false : !was;
        if (!was && open) opened_.push_back(window);
    }
}

void Host::set_window(WindowAction action, uint32_t window) {
    apply_window(action, window);
    drain_opened();
}

// Each window that opened tells the gauges on it (code 16); what they do may open further windows.
void Host::drain_opened() {
    if (draining_) return;
    draining_ = true;
    while (!opened_.empty()) {
        const uint32_t w = opened_.front();
        opened_.pop_front();
        if (!window_open(w)) continue;
        for (Placement& p : placements_)
            if (p.window == w) call_gauge(p, kWindowOpened, 0);
    }
    draining_ = false;
}

// The first free name of NAME, NAME#2, NAME#3 ...
std::string Host::next_label(GaugeHeader* gauge) const {
    for (int n = 1;; ++n) {
        const std::string label =
            n == 1 ? std::string(gauge->name) : std::string(gauge->name) + "#" + std::to_string(n);
        bool used = false;
        for (const Placement& p : placements_) used = used || p.label == label;
        if (!used) return label;
    }
}

Placement& Host::place(uint32_t window, GaugeHeader* gauge) {
    Placement& p = placements_.emplace_back();
    p.label = next_label(gauge);
    p.gauge = gauge;
    // A gauge a test made up outside every module stands for one of the main module's.
    Module* of = module_of(gauge);
    p.module = of != nullptr ? of : module();
    p.window = window;
    p.legacy = gauge->version == kLegacyHeaderVersion;
    p.mouse = p.legacy ? nullptr : gauge->mouse_areas;
    call_gauge(p, kPreInstall, p.module->instance());
    if (p.legacy) {
        installing_ = &p;
        call_module(gauge->install, p.module->instance());
        call_module(gauge->initialize);
        installing_ = nullptr;
    }
    install(p);
    drain_opened();
    return p;
}

Placement* Host::find(const std::string& label) {
    for (Placement& p : placements_)
        if (p.label == label) return &p;
    return nullptr;
}

void Host::install(Placement& p) {
    ElementHeader* prev = nullptr;
    for (ElementHeader* e = p.gauge->element_list[0]; e != nullptr; e = next_of(e)) {
        e->previous = prev;
        prev = e;
        p.chain.push_back(e);
        std::vector<char> buffer;
        if (e->type == kString)
            buffer.assign(std::size_t{reinterpret_cast<StringElement*>(e)->max_chars} + 1 + kTextGuard, '\0');
        p.text_buffers.push_back(std::move(buffer));
        ElementReadout r;
        r.type = e->type;
        r.image = e->resource_id;
        p.readout.push_back(r);
    }
}

void Host::kill(const std::string& label) {
    for (auto it = placements_.begin(); it != placements_.end(); ++it) {
        if (it->label != label) continue;
        call_gauge(*it, kPreKill, 0);
        if (it->legacy) {
            installing_ = &*it;
            call_module(it->gauge->kill);
            installing_ = nullptr;
        }
        placements_.erase(it);
        drain_opened();
        return;
    }
}

void Host::kill_all() {
    while (!placements_.empty()) kill(placements_.front().label);
}

void Host::call_gauge(Placement& p, int32_t service, uint32_t extra) {
    if (p.gauge->callback != nullptr) call_module(p.gauge->callback, p.gauge, service, extra);
}

void Host::frame() {
    for (Placement& p : placements_) {
        if (!window_open(p.window)) continue;
        call_gauge(p, kPreUpdate, 0);
        if (p.legacy) call_module(p.gauge->update);
        update_elements(p);
        if (p.legacy) call_module(p.gauge->draw);
    }
    drain_opened();
    if (drives_sound_clock) advance_sound_time(kFrameSeconds);
}

void Host::advance_second() {
    Tokens& t = aircraft_.tokens;
    double s = t.get(kClockSecond) + 1;
    if (s > 59) {
        s = 0;
        double m = t.get(kClockMinute) + 1;
        if (m > 59) {
            m = 0;
            double h = t.get(kClockHour) + 1;
            t.set(kClockHour, h > 23 ? 0 : h);
        }
        t.set(kClockMinute, m);
    }
    t.set(kClockSecond, s);
    if (drives_sound_clock)
        advance_sound_time(1.0 - kFrameSeconds);  // the rest of the second; its frame takes the last 1/18
    frame();
}

void Host::update_elements(Placement& p) {
    for (std::size_t i = 0; i < p.chain.size(); ++i) {
        ElementHeader* e = p.chain[i];
        ElementReadout& r = p.readout[i];
        r.hidden = (e->image_flags & kHideBit) != 0;
        r.image = e->resource_id;
        auto refresh = [&](ModuleVar& var) {
            if (var.id == 0) return;
            aircraft_.tokens.lookup(var);
            if (collect_tokens) tokens_seen.insert(var.id);
        };
        // Two-axis kinds show their first axis that has a source.
        auto axes = [&](int count, const bool* sourced) {
            r.axis_count = count;
            r.value = r.axes[0];
            for (int a = 0; a < count; ++a)
                if (sourced[a]) {
                    r.value = r.axes[a];
                    break;
                }
        };
        switch (e->type) {
            case kNeedle: {
                auto* n = reinterpret_cast<NeedleElement*>(e);
                refresh(n->source);
                r.value = n->callback != nullptr ? call_module(n->callback, n) : n->source.value;
                r.angle = needle_angle(*n, r.value);
                break;
            }
            case kString: {
                auto* s = reinterpret_cast<StringElement*>(e);
                for (ModuleVar& v : s->tokens) refresh(v);
                std::vector<char>& buffer = p.text_buffers[i];
                const std::size_t room = buffer.size() - kTextGuard;  // the maximum and its terminator
                std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(room), '\0');
                std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(room), buffer.end(), kTextGuardByte);
                s->text = buffer.data();
                r.value = s->callback != nullptr ? call_module(s->callback, s) : s->tokens[0].value;
                // The terminator's place after the maximum, and the guard behind it, must be untouched.
                bool overran = buffer[room - 1] != '\0';
                for (std::size_t k = room; k < buffer.size(); ++k) overran = overran || buffer[k] != kTextGuardByte;
                r.overran = overran;
                r.text.assign(buffer.data(), strnlen(buffer.data(), room));
                break;
            }
            case kSlider: {
                auto* s = reinterpret_cast<SliderElement*>(e);
                refresh(s->x);
                refresh(s->y);
                r.axes[0] = s->x_callback != nullptr ? call_module(s->x_callback, s) : s->x.value;
                r.axes[1] = s->y_callback != nullptr ? call_module(s->y_callback, s) : s->y.value;
                const bool sourced[] = {s->x.id != 0 || s->x_callback, s->y.id != 0 || s->y_callback};
                axes(2, sourced);
                break;
            }
            case kIcon: {
                if (p.legacy) {  // the older icon: its callback sits behind the token and is given the token
                    auto* c = reinterpret_cast<LegacyIconElement*>(e);
                    refresh(c->source);
                    r.value = c->callback != nullptr ? call_module(c->callback, &c->source) : c->source.value;
                    r.image = e->resource_id + static_cast<uint32_t>(int32_token(r.value));
                    break;
                }
                auto* c = reinterpret_cast<IconElement*>(e);
                refresh(c->source);
                r.token = c->source.value;
                r.value = c->callback != nullptr ? call_module(c->callback, c) : c->source.value;
                r.image = e->resource_id + static_cast<uint32_t>(int32_token(r.value));
                break;
            }
            case kMovingImage: {
                auto* m = reinterpret_cast<MovingElement*>(e);
                refresh(m->x);
                refresh(m->y);
                r.axes[0] = m->x_callback != nullptr ? call_module(m->x_callback, m) : m->x.value;
                r.axes[1] = m->y_callback != nullptr ? call_module(m->y_callback, m) : m->y.value;
                const bool sourced[] = {m->x.id != 0 || m->x_callback, m->y.id != 0 || m->y_callback};
                axes(2, sourced);
                break;
            }
            case kSprite: {
                auto* s = reinterpret_cast<SpriteElement*>(e);
                refresh(s->x);
                refresh(s->y);
                refresh(s->rotation);
                r.axes[0] = s->x.value;
                r.axes[1] = s->y_callback != nullptr ? call_module(s->y_callback, s) : s->y.value;
                r.axes[2] = s->rotation.value;
                const bool sourced[] = {s->x.id != 0, s->y.id != 0 || s->y_callback, s->rotation.id != 0};
                axes(3, sourced);
                break;
            }
            default:
                break;
        }
    }
}

MouseResult Host::click(Placement& p, int32_t x, int32_t y, uint32_t flags) {
    const MouseRect* list = p.mouse;
    const PlacedArea* best = nullptr;
    const std::vector<PlacedArea> areas = place_areas(list);
    for (const PlacedArea& a : areas) {
        const MouseRect& r = list[a.index];
        if (r.type != kMouseChild || !holds(a, x, y) || !accepts(r, flags)) continue;
        if (r.callback == nullptr && r.key_event == 0) continue;
        if (best == nullptr || a.depth > best->depth) best = &a;
    }
    if (best == nullptr) return {};
    return *deliver(p, best->index, flags, {x - best->x, y - best->y});
}

std::optional<MouseResult> Host::deliver(Placement& p, std::size_t index, uint32_t flags, Point where) {
    MouseRect* list = p.mouse;
    std::size_t count = 0;
    while (list != nullptr && list[count].type != kMouseEnd) ++count;
    if (index >= count) return std::nullopt;
    MouseRect& r = list[index];
    if (r.type != kMouseChild || (r.callback == nullptr && r.key_event == 0)) return std::nullopt;
    MouseResult result;
    result.record = static_cast<int>(index);
    result.where = where;
    result.accepted = accepts(r, flags);
    if (!result.accepted) return result;
    if (r.callback != nullptr) {
        result.by_callback = true;
        call_module(r.callback, &where, flags);
    } else {
        result.key_event = r.key_event;
        send_event(r.key_event, 0);
    }
    drain_opened();
    return result;
}

std::pair<int32_t, int> Host::cursor(const Placement& p, int32_t x, int32_t y) const {
    const MouseRect* list = p.mouse;
    const PlacedArea* best = nullptr;
    const std::vector<PlacedArea> areas = place_areas(list);
    for (const PlacedArea& a : areas) {
        const MouseRect& r = list[a.index];
        if (r.type != kMouseChild || !holds(a, x, y) || (r.callback == nullptr && r.key_event == 0)) continue;
        if (best == nullptr || a.depth > best->depth) best = &a;
    }
    if (best == nullptr) return {-1, -1};
    return {list[best->index].cursor, static_cast<int>(best->index)};
}

std::optional<std::string> Host::tooltip(const Placement& p, int32_t x, int32_t y) const {
    const MouseRect* list = p.mouse;
    const PlacedArea* best = nullptr;
    const std::vector<PlacedArea> areas = place_areas(list);
    for (const PlacedArea& a : areas) {
        if (list[a.index].type != kMouseParent || list[a.index + 1].type != kMouseTooltip) continue;
        if (!holds(a, x, y)) continue;
        if (best == nullptr || a.depth > best->depth) best = &a;
    }
    if (best == nullptr) return std::nullopt;
    return std::string(list[best->index + 1].tooltip);
}

void Host::send_event(uint32_t event, uint32_t value) {
    const bool known = perform_event(aircraft_, event, value);
    events_.push_back({event, value, known});
    command_events.push_back({event, value, known});
}

std::vector<EventRecord> Host::take_events() { return std::exchange(events_, {}); }

std::vector<WindowRequest> Host::take_window_requests() { return std::exchange(window_requests_, {}); }

void Host::on_window_request(WindowAction action, uint32_t window) {
    window_requests_.push_back({action, window});
    command_windows.push_back({action, window});
    apply_window(action, window);
}

void Host::on_key_event(uint32_t event, uint32_t value) { send_event(event, value); }

void Host::on_lookup(ModuleVar* var) {
    aircraft_.tokens.lookup(*var);
    if (collect_tokens) tokens_seen.insert(var->id);
}

void Host::on_element_service(const char* service, ElementHeader* element, uint32_t arg) {
    service_calls.push_back({service, element, arg});
    // Installing a version-610 static image loads its picture; the element receives the host's record,
    // with the bitmap's size where the module image carries the bitmap (0 by 0 otherwise).
    if (std::string_view(service) == "element_list_install" && element != nullptr && element->type == kStaticImage &&
        element->gauge != nullptr && element->gauge->version == kLegacyHeaderVersion) {
        HostImage& image = images_[element];
        const Placement* p = placement_of(element->gauge);
        if (p != nullptr && p->module != nullptr) p->module->bitmap_size(element->resource_id, image.size);
        reinterpret_cast<LegacyStaticElement*>(element)->image = &image;
    }
}

Placement* Host::placement_of(void* gauge) {
    if (installing_ != nullptr && static_cast<void*>(installing_->gauge) == gauge) return installing_;
    for (Placement& p : placements_)
        if (static_cast<void*>(p.gauge) == gauge) return &p;
    return nullptr;
}

void Host::on_mouse_service(const char* service, MouseRect* list, void* gauge, const ImageSize* size) {
    ServiceCall call{service, nullptr, 0};
    call.mouse = list;
    call.gauge = gauge;
    call.image_size = size;
    service_calls.push_back(call);
    Placement* p = placement_of(gauge);
    if (p == nullptr) return;
    const std::string_view name = service;
    if (name == "mouse_list_register") p->mouse = list;
    if (name == "mouse_list_unregister" && p->mouse == list) p->mouse = nullptr;
}

std::vector<ServiceCall> Host::take_service_calls() { return std::exchange(service_calls, {}); }

void Host::forget_activity() {
    events_.clear();
    window_requests_.clear();
    service_calls.clear();
    command_events.clear();
    command_windows.clear();
}

}  // namespace host
