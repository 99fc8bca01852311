// The companion module qn28vx: one gauge, also named qn28vx, a 104x60 parking-brake push button whose
// lamp follows the host's parking-brake state. It is built against the older header version 610, so its
// own standard routines install and register the button's mouse list. It shares no code or state with
// the main module: only the record definitions.
//
// Reads:  token 323 parking brake (lamp: image 0 at exactly 0.0, image 1 above 0.0).
// Writes: nothing; the module has no state.
// Sends:  0x100D8 parking brake, by the host from the button's mouse area (no module function runs).
// Mouse:  the whole button, left single click only; no tooltip.
#include "framework/legacy_records.h"

#if defined(_WIN32)
#include <windows.h>
#endif

extern "C" {
PANEL_EXPORT panel::ImportTableRecord ImportTable = {{panel::kPanelServicesImportId, nullptr}, {0, nullptr}};
}

namespace {

using namespace panel;

constexpr uint32_t kParkingBrakeToken = 323;
constexpr uint32_t kParkingBrakeEvent = 0x100D8;
constexpr uint32_t kFaceBitmap = 0x1000;
constexpr uint32_t kLampBitmap = 0x2000;

PanelServices& host() { return *ImportTable.panel.services; }

extern LegacyGaugeHeader button;
extern LegacyStaticElement face;
extern LegacyIconElement lamp;

LegacyElementHeader* lamp_list[] = {&lamp.header, nullptr};
LegacyElementHeader* face_list[] = {&face.header, nullptr};

// Image 0 dark, image 1 lit. A negative brake value (which the host never reports) shows dark.
double PANEL_CALL lamp_image(ModuleVar* token) { return token->value > 0.0 ? 1.0 : 0.0; }

constexpr MouseRect rect(uint32_t type, int32_t w, int32_t h, int32_t cursor, uint32_t flags, uint32_t event) {
    MouseRect r{};
    r.type = type;
    r.width = w;
    r.height = h;
    r.cursor = cursor;
    r.event_flags = flags;
    r.key_event = event;
    r.callback = nullptr;
    return r;
}

// Reached only through the install routine; the header names no mouse list.
MouseRect button_mouse[] = {
    rect(kMouseParent, 0, 0, -1, 0, 0),
    rect(kMouseParent, 104, 60, -1, 0, 0),
    rect(kMouseChild, 104, 60, 5, kLeftClick, kParkingBrakeEvent),
    rect(kMouseParentEnd, 0, 0, 0, 0, 0),
    rect(kMouseParentEnd, 0, 0, 0, 0, 0),
    rect(kMouseEnd, 0, 0, 0, 0, 0),
};

// The host's element services take the root in the version-700 spelling of the same record.
ElementHeader* root() { return reinterpret_cast<ElementHeader*>(button.element_list[0]); }

uint32_t PANEL_CALL query() { return host().element_list_query(root()); }

// After the host has loaded the face picture, the mouse list is installed with its size and registered.
uint32_t PANEL_CALL install(uint32_t resource_handle) {
    const uint32_t result = host().element_list_install(root(), resource_handle);
    const HostImage* image = reinterpret_cast<LegacyStaticElement*>(root())->image;
    host().mouse_list_install(button_mouse, &button, image != nullptr ? &image->size : nullptr);
    host().mouse_list_register(button_mouse, &button);
    return result;
}

uint32_t PANEL_CALL initialize() { return host().element_list_initialize(root()); }
uint32_t PANEL_CALL update() { return host().element_list_update(root()); }
uint32_t PANEL_CALL generate(uint32_t phase) { return host().element_list_generate(root(), phase); }
uint32_t PANEL_CALL draw() { return host().element_list_plot(root()); }

// The click area goes before the elements do.
uint32_t PANEL_CALL kill() {
    host().mouse_list_unregister(button_mouse, &button);
    return host().element_list_kill(root());
}

void PANEL_CALL module_init() {}
void PANEL_CALL module_deinit() {}

constinit LegacyStaticElement face = [] {
    LegacyStaticElement e{};
    e.header.type = kStaticImage;
    e.header.resource_id = kFaceBitmap;
    e.header.gauge = &button;
    e.header.next_list = lamp_list;
    e.header.image_flags = 0x1;
    return e;
}();

constinit LegacyIconElement lamp = [] {
    LegacyIconElement e{};
    e.header.type = kIcon;
    e.header.resource_id = kLampBitmap;
    e.header.gauge = &button;
    e.header.image_flags = 0x3;
    e.source.id = kParkingBrakeToken;
    e.callback = lamp_image;
    e.mode = 0;
    e.image_count = 2;
    return e;
}();

constinit LegacyGaugeHeader button = [] {
    LegacyGaugeHeader h{};
    h.version = kLegacyHeaderVersion;
    h.name = "qn28vx";
    h.element_list = face_list;
    h.query = query;
    h.install = install;
    h.initialize = initialize;
    h.update = update;
    h.generate = generate;
    h.draw = draw;
    h.kill = kill;
    h.size_mm = 100;
    return h;
}();

}  // namespace

extern "C" {
PANEL_EXPORT constinit LegacyLinkageRecord<1> Linkage = {
    {kModuleId, module_init, module_deinit, {0, 0, 0}},
    {&button, nullptr},
};
}

#if defined(_WIN32)
// The library entry point: success for every reason, nothing else.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
