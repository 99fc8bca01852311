// The records of the older gauge-header version 610, as a module built against it lays them out: the
// 88-byte header, and the static-image and icon elements whose type-specific parts differ from those of
// version 700. Gauges of this version install and register their own mouse list (with the loaded face
// image's size) in their standard routines instead of naming it in the header.
#pragma once

#include "framework/records.h"

namespace panel {

inline constexpr uint32_t kLegacyHeaderVersion = 610;

// The host's record of a loaded bitmap; a version-610 static image receives a pointer to it during
// element_list_install.
struct HostImage {
    uint32_t host;
    ImageSize size;
};

// The icon's callback is given its token record, not the element.
using LegacyIconCallback = double(PANEL_CALL*)(ModuleVar*);

#if PANEL_RECORDS_32
#pragma pack(push, 4)
#endif

struct LegacyGaugeHeader;

// The element header in its version-610 spelling: the same fields in the same places, with
// the header and chain pointers typed for the older records (the host reads it as an ElementHeader).
struct LegacyElementHeader {
    uint32_t type;
    uint32_t resource_id;
    Point position;
    Point host_position;
    Point pivot;
    LegacyGaugeHeader* gauge;
    LegacyElementHeader* previous;
    LegacyElementHeader** next_list;
    const FailureEntry* failures;
    uint32_t image_flags;
    uint32_t reserved[2];
};

// The fields of the version-700 header up to offset 87, in the same places.
struct LegacyGaugeHeader {
    uint32_t version;
    const char* name;
    LegacyElementHeader** element_list;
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
};

struct LegacyStaticElement {
    LegacyElementHeader header;
    HostImage* image;  // 0 in the image; the host's loaded picture after element_list_install
    uint32_t host[4];
};

struct LegacyIconElement {
    LegacyElementHeader header;
    ModuleVar source;
    LegacyIconCallback callback;
    uint32_t mode;
    uint32_t host_a[4];
    uint32_t image_count;
    uint32_t host_b[5];
};

// The companion's exported linkage record: the same fixed part, with a table of version-610 headers.
template <std::size_t N>
struct LegacyLinkageRecord {
    LinkageHead head;
    LegacyGaugeHeader* gauges[N + 1];
};

#if PANEL_RECORDS_32
#pragma pack(pop)

#define PANEL_CHECK(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "." #field)
PANEL_CHECK(HostImage, size, 4);
PANEL_CHECK(LegacyGaugeHeader, name, 4);
PANEL_CHECK(LegacyGaugeHeader, element_list, 8);
PANEL_CHECK(LegacyGaugeHeader, query, 12);
PANEL_CHECK(LegacyGaugeHeader, kill, 36);
PANEL_CHECK(LegacyGaugeHeader, reserved, 40);
PANEL_CHECK(LegacyGaugeHeader, size_mm, 44);
PANEL_CHECK(LegacyGaugeHeader, host_a, 48);
PANEL_CHECK(LegacyGaugeHeader, mouse_areas, 80);
PANEL_CHECK(LegacyGaugeHeader, callback, 84);
static_assert(sizeof(LegacyGaugeHeader) == 88);
PANEL_CHECK(LegacyStaticElement, image, 60);
static_assert(sizeof(LegacyStaticElement) == 80);
PANEL_CHECK(LegacyIconElement, source, 60);
PANEL_CHECK(LegacyIconElement, callback, 88);
PANEL_CHECK(LegacyIconElement, mode, 92);
PANEL_CHECK(LegacyIconElement, image_count, 112);
static_assert(sizeof(LegacyIconElement) == 136);
PANEL_CHECK(LegacyLinkageRecord<1>, gauges, 24);
#undef PANEL_CHECK
#endif

// The host reads a version-610 header and its elements through the version-700 records' leading fields.
static_assert(sizeof(LegacyElementHeader) == sizeof(ElementHeader));
static_assert(offsetof(LegacyElementHeader, gauge) == offsetof(ElementHeader, gauge));
static_assert(offsetof(LegacyElementHeader, next_list) == offsetof(ElementHeader, next_list));
static_assert(offsetof(LegacyElementHeader, image_flags) == offsetof(ElementHeader, image_flags));
static_assert(offsetof(LegacyGaugeHeader, callback) == offsetof(GaugeHeader, callback));
static_assert(offsetof(LegacyGaugeHeader, mouse_areas) == offsetof(GaugeHeader, mouse_areas));
static_assert(offsetof(LegacyGaugeHeader, size_mm) == offsetof(GaugeHeader, size_mm));

}  // namespace panel
