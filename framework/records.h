// The records a module shares with the host. The host reads them in place, so their 32-bit layout is the
// interface: every listed field is checked below whenever pointers are 4 bytes wide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "framework/abi.h"

namespace panel {

struct GaugeHeader;
struct ElementHeader;
struct NeedleElement;
struct StringElement;
struct SliderElement;
struct IconElement;
struct MovingElement;
struct SpriteElement;
struct MouseRect;

struct Point {
    int32_t x;
    int32_t y;
};

struct ImageSize {
    int32_t width;
    int32_t height;
};

// Service codes the host passes to a gauge callback.
enum ServiceCode : int32_t {
    kPreInstall = 2,
    kPreUpdate = 6,
    kPreKill = 12,
    kWindowOpened = 16,
};

enum ElementType : uint32_t {
    kStaticImage = 0,
    kNeedle = 1,
    kString = 2,
    kSlider = 3,
    kIcon = 4,
    kMovingImage = 5,
    kSprite = 6,
};

inline constexpr uint32_t kHideBit = 0x40000000;
inline constexpr uint32_t kNoImage = 0xFFFFFFFF;

// Mouse event flags a callback compares with exactly.
inline constexpr uint32_t kLeftClick = 0x20000000;
inline constexpr uint32_t kRightClick = 0x80000000;

using GaugeCallback = void(PANEL_CALL*)(GaugeHeader* gauge, int32_t service, uint32_t extra);
using MouseCallback = int32_t(PANEL_CALL*)(Point* where, uint32_t flags);
using StandardRoutine = uint32_t(PANEL_CALL*)();
using StandardRoutineArg = uint32_t(PANEL_CALL*)(uint32_t);
using ModuleRoutine = void(PANEL_CALL*)();

using NeedleCallback = double(PANEL_CALL*)(NeedleElement*);
using StringCallback = double(PANEL_CALL*)(StringElement*);
using SliderCallback = double(PANEL_CALL*)(SliderElement*);
using IconCallback = double(PANEL_CALL*)(IconElement*);
using MovingCallback = double(PANEL_CALL*)(MovingElement*);
using SpriteCallback = double(PANEL_CALL*)(SpriteElement*);

#if PANEL_RECORDS_32
#pragma pack(push, 4)
#endif

// A token variable: the host writes the token's current value into `value` on each lookup.
struct ModuleVar {
    uint32_t id;
    void* host_pointer;
    uint32_t host_type;
    double value;
    double host_previous;
};

// Tokens that hold a selector position are read as a 32-bit integer in the value's first bytes.
inline int32_t token_int(const ModuleVar& var) {
    int32_t v;
    std::memcpy(&v, &var.value, sizeof v);
    return v;
}

// Switch tokens are compared for exactly 1.0 (both 32-bit halves).
inline bool token_is_one(const ModuleVar& var) {
    uint32_t halves[2];
    std::memcpy(halves, &var.value, sizeof halves);
    return halves[0] == 0 && halves[1] == 0x3FF00000;
}

struct FailureEntry {
    uint32_t key;
    uint32_t action;
};

struct NonlinearityEntry {
    int32_t x;
    int32_t y;
    double value;
    uint32_t reserved[2];
};

struct ElementHeader {
    uint32_t type;
    uint32_t resource_id;
    Point position;
    Point host_position;
    Point pivot;
    GaugeHeader* gauge;
    ElementHeader* previous;
    ElementHeader** next_list;
    const FailureEntry* failures;
    uint32_t image_flags;
    uint32_t reserved[2];
};

struct StaticElement {
    ElementHeader header;
    uint32_t host[9];
};

struct NeedleElement {
    ElementHeader header;
    ModuleVar source;
    uint32_t host_a[6];
    const NonlinearityEntry* table;
    uint32_t table_count;
    int32_t rate_limit;
    uint32_t host_b[25];
    NeedleCallback callback;
    uint32_t host_c[2];
    NeedleElement* self;
    uint32_t host_d[2];
};

struct StringElement {
    ElementHeader header;
    ModuleVar tokens[3];
    uint32_t host_a[10];
    char* text;
    uint32_t host_b;
    Point box;
    uint32_t host_c[2];
    uint32_t text_color;
    uint32_t background_color;
    uint32_t highlight_color;
    uint32_t host_d[7];
    char font[32];
    uint32_t weight;
    uint32_t charset;
    uint32_t format;
    uint32_t max_chars;
    uint32_t host_e[4];
    StringCallback callback;
    StringElement* self;
    uint32_t host_f[2];
};

struct SliderElement {
    ElementHeader header;
    ModuleVar x;
    uint32_t host_a;
    double x_scale;
    uint32_t host_b;
    ModuleVar y;
    uint32_t host_c;
    double y_scale;
    uint32_t host_d[6];
    SliderCallback x_callback;
    SliderCallback y_callback;
    uint32_t host_e[4];
    SliderElement* self;
    uint32_t host_f;
};

struct IconElement {
    ElementHeader header;
    ModuleVar source;
    uint32_t host_a;
    uint32_t mode;
    uint32_t host_b[4];
    uint32_t image_count;
    uint32_t host_c[4];
    IconCallback callback;
    IconElement* self;
    uint32_t host_d;
};

struct MovingElement {
    ElementHeader header;
    ModuleVar x;
    uint32_t host_a;
    double x_start;
    double x_end;
    uint32_t host_b[3];
    ModuleVar y;
    uint32_t host_c;
    double y_start;
    double y_end;
    uint32_t host_d[19];
    MovingCallback x_callback;
    MovingCallback y_callback;
    uint32_t host_e[4];
    MovingElement* self;
    uint32_t host_f[2];
};

struct SpriteElement {
    ElementHeader header;
    ModuleVar x;
    uint32_t host_a;
    double x_scale;
    ModuleVar y;
    uint32_t host_b;
    double y_scale;
    ModuleVar rotation;
    uint32_t host_c;
    double rotation_scale;
    float texture_scale_x;
    float texture_scale_y;
    uint32_t host_d[33];
    SpriteCallback y_callback;
    uint32_t host_e[7];
    SpriteElement* self;
    uint32_t host_f;
};

enum MouseRecordType : uint32_t {
    kMouseEnd = 0,
    kMouseParent = 1,
    kMouseChild = 2,
    kMouseParentEnd = 3,
    kMouseTooltip = 4,
};

struct MouseRect {
    uint32_t type;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t cursor;
    uint32_t help_id;
    uint32_t event_flags;
    uint32_t key_event;
    union {
        MouseCallback callback;
        const char* tooltip;
    };
    uint32_t reserved;
};

struct GaugeHeader {
    uint32_t version;
    const char* name;
    ElementHeader** element_list;
    StandardRoutine query;
    StandardRoutineArg install;
    StandardRoutine initialize;
    StandardRoutine update;
    StandardRoutineArg generate;
    StandardRoutine draw;
    StandardRoutine kill;
    uint32_t reserved;
    uint32_t size_mm;
    uint32_t host_a[8];
    MouseRect* mouse_areas;
    GaugeCallback callback;
    uint32_t host_b[8];
};

// The host's panel-services table; slot i sits at byte 4*i in the 32-bit layout.
struct PanelServices {
    void* unused_0[24];
    uint32_t(PANEL_CALL* element_list_query)(ElementHeader*);
    uint32_t(PANEL_CALL* element_list_install)(ElementHeader*, uint32_t);
    uint32_t(PANEL_CALL* element_list_initialize)(ElementHeader*);
    uint32_t(PANEL_CALL* element_list_update)(ElementHeader*);
    uint32_t(PANEL_CALL* element_list_generate)(ElementHeader*, uint32_t);
    uint32_t(PANEL_CALL* element_list_plot)(ElementHeader*);
    void* unused_30;
    uint32_t(PANEL_CALL* element_list_kill)(ElementHeader*);
    // For gauges that keep their own mouse list (header version 610): `gauge` is the calling gauge's
    // header, `image_size` the width and height of its loaded face image.
    uint32_t(PANEL_CALL* mouse_list_install)(MouseRect*, void* gauge, const ImageSize* image_size);
    uint32_t(PANEL_CALL* mouse_list_register)(MouseRect*, void* gauge);
    uint32_t(PANEL_CALL* mouse_list_unregister)(MouseRect*, void* gauge);
    int32_t(PANEL_CALL* panel_window_toggle)(uint32_t window);
    int32_t(PANEL_CALL* trigger_key_event)(uint32_t event, uint32_t value);
    void* unused_37[3];
    void(PANEL_CALL* lookup_var)(ModuleVar*);
    void* unused_41[4];
    int32_t(PANEL_CALL* panel_window_close)(uint32_t window);
    int32_t(PANEL_CALL* panel_window_open)(uint32_t window);
};

struct ImportEntry {
    uint32_t id;
    PanelServices* services;
};

struct ImportTableRecord {
    ImportEntry panel;
    ImportEntry end;
};

inline constexpr uint32_t kPanelServicesImportId = 0x0F;
inline constexpr uint32_t kModuleId = 0x13;
inline constexpr uint32_t kHeaderVersion = 700;

// The fixed part of the exported linkage record; the null-terminated gauge table follows it.
struct LinkageHead {
    uint32_t module_id;
    ModuleRoutine init;
    ModuleRoutine deinit;
    uint32_t reserved[3];
};

template <std::size_t N>
struct LinkageRecord {
    LinkageHead head;
    GaugeHeader* gauges[N + 1];
};

#if PANEL_RECORDS_32
#pragma pack(pop)

#define PANEL_CHECK(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "." #field)
PANEL_CHECK(ModuleVar, id, 0);
PANEL_CHECK(ModuleVar, host_pointer, 4);
PANEL_CHECK(ModuleVar, host_type, 8);
PANEL_CHECK(ModuleVar, value, 12);
PANEL_CHECK(ModuleVar, host_previous, 20);
static_assert(sizeof(ModuleVar) == 28);
static_assert(sizeof(FailureEntry) == 8);
PANEL_CHECK(NonlinearityEntry, value, 8);
static_assert(sizeof(NonlinearityEntry) == 24);

PANEL_CHECK(ElementHeader, resource_id, 4);
PANEL_CHECK(ElementHeader, position, 8);
PANEL_CHECK(ElementHeader, host_position, 16);
PANEL_CHECK(ElementHeader, pivot, 24);
PANEL_CHECK(ElementHeader, gauge, 32);
PANEL_CHECK(ElementHeader, previous, 36);
PANEL_CHECK(ElementHeader, next_list, 40);
PANEL_CHECK(ElementHeader, failures, 44);
PANEL_CHECK(ElementHeader, image_flags, 48);
static_assert(sizeof(ElementHeader) == 60);
static_assert(sizeof(StaticElement) == 96);

PANEL_CHECK(NeedleElement, source, 60);
PANEL_CHECK(NeedleElement, table, 112);
PANEL_CHECK(NeedleElement, table_count, 116);
PANEL_CHECK(NeedleElement, rate_limit, 120);
PANEL_CHECK(NeedleElement, callback, 224);
PANEL_CHECK(NeedleElement, self, 236);
static_assert(sizeof(NeedleElement) == 248);

PANEL_CHECK(StringElement, tokens, 60);
PANEL_CHECK(StringElement, tokens[1], 88);
PANEL_CHECK(StringElement, tokens[2], 116);
PANEL_CHECK(StringElement, text, 184);
PANEL_CHECK(StringElement, box, 192);
PANEL_CHECK(StringElement, text_color, 208);
PANEL_CHECK(StringElement, background_color, 212);
PANEL_CHECK(StringElement, highlight_color, 216);
PANEL_CHECK(StringElement, font, 248);
PANEL_CHECK(StringElement, weight, 280);
PANEL_CHECK(StringElement, charset, 284);
PANEL_CHECK(StringElement, format, 288);
PANEL_CHECK(StringElement, max_chars, 292);
PANEL_CHECK(StringElement, callback, 312);
PANEL_CHECK(StringElement, self, 316);
static_assert(sizeof(StringElement) == 328);

PANEL_CHECK(SliderElement, x, 60);
PANEL_CHECK(SliderElement, x_scale, 92);
PANEL_CHECK(SliderElement, y, 104);
PANEL_CHECK(SliderElement, y_scale, 136);
PANEL_CHECK(SliderElement, x_callback, 168);
PANEL_CHECK(SliderElement, y_callback, 172);
PANEL_CHECK(SliderElement, self, 192);
static_assert(sizeof(SliderElement) == 200);

PANEL_CHECK(IconElement, source, 60);
PANEL_CHECK(IconElement, mode, 92);
PANEL_CHECK(IconElement, image_count, 112);
PANEL_CHECK(IconElement, callback, 132);
PANEL_CHECK(IconElement, self, 136);
static_assert(sizeof(IconElement) == 144);

PANEL_CHECK(MovingElement, x, 60);
PANEL_CHECK(MovingElement, x_start, 92);
PANEL_CHECK(MovingElement, x_end, 100);
PANEL_CHECK(MovingElement, y, 120);
PANEL_CHECK(MovingElement, y_start, 152);
PANEL_CHECK(MovingElement, y_end, 160);
PANEL_CHECK(MovingElement, x_callback, 244);
PANEL_CHECK(MovingElement, y_callback, 248);
PANEL_CHECK(MovingElement, self, 268);
static_assert(sizeof(MovingElement) == 280);

PANEL_CHECK(SpriteElement, x, 60);
PANEL_CHECK(SpriteElement, x_scale, 92);
PANEL_CHECK(SpriteElement, y, 100);
PANEL_CHECK(SpriteElement, y_scale, 132);
PANEL_CHECK(SpriteElement, rotation, 140);
PANEL_CHECK(SpriteElement, rotation_scale, 172);
PANEL_CHECK(SpriteElement, texture_scale_x, 180);
PANEL_CHECK(SpriteElement, texture_scale_y, 184);
PANEL_CHECK(SpriteElement, y_callback, 320);
PANEL_CHECK(SpriteElement, self, 352);
static_assert(sizeof(SpriteElement) == 360);

PANEL_CHECK(MouseRect, x, 4);
PANEL_CHECK(MouseRect, cursor, 20);
PANEL_CHECK(MouseRect, help_id, 24);
PANEL_CHECK(MouseRect, event_flags, 28);
PANEL_CHECK(MouseRect, key_event, 32);
PANEL_CHECK(MouseRect, callback, 36);
static_assert(sizeof(MouseRect) == 44);

PANEL_CHECK(GaugeHeader, name, 4);
PANEL_CHECK(GaugeHeader, element_list, 8);
PANEL_CHECK(GaugeHeader, query, 12);
PANEL_CHECK(GaugeHeader, install, 16);
PANEL_CHECK(GaugeHeader, initialize, 20);
PANEL_CHECK(GaugeHeader, update, 24);
PANEL_CHECK(GaugeHeader, generate, 28);
PANEL_CHECK(GaugeHeader, draw, 32);
PANEL_CHECK(GaugeHeader, kill, 36);
PANEL_CHECK(GaugeHeader, size_mm, 44);
PANEL_CHECK(GaugeHeader, mouse_areas, 80);
PANEL_CHECK(GaugeHeader, callback, 84);
static_assert(sizeof(GaugeHeader) == 120);

PANEL_CHECK(PanelServices, element_list_query, 96);
PANEL_CHECK(PanelServices, element_list_install, 100);
PANEL_CHECK(PanelServices, element_list_initialize, 104);
PANEL_CHECK(PanelServices, element_list_update, 108);
PANEL_CHECK(PanelServices, element_list_generate, 112);
PANEL_CHECK(PanelServices, element_list_plot, 116);
PANEL_CHECK(PanelServices, element_list_kill, 124);
PANEL_CHECK(PanelServices, mouse_list_install, 128);
PANEL_CHECK(PanelServices, mouse_list_register, 132);
PANEL_CHECK(PanelServices, mouse_list_unregister, 136);
PANEL_CHECK(PanelServices, panel_window_toggle, 140);
PANEL_CHECK(PanelServices, trigger_key_event, 144);
PANEL_CHECK(PanelServices, lookup_var, 160);
PANEL_CHECK(PanelServices, panel_window_close, 180);
PANEL_CHECK(PanelServices, panel_window_open, 184);

static_assert(sizeof(ImportTableRecord) == 16);
PANEL_CHECK(LinkageHead, init, 4);
PANEL_CHECK(LinkageHead, deinit, 8);
static_assert(sizeof(LinkageHead) == 24);
PANEL_CHECK(LinkageRecord<115>, gauges, 24);
#undef PANEL_CHECK
#endif

}  // namespace panel
