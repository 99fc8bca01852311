// Building blocks for gauge definitions. A gauge file reads like its element and mouse tables: one builder
// line per element, one per mouse record. The builders fill the records; `Elements` links them into the
// single chain the host walks (root first, each next-list holding one element) and points each record at
// itself and at its gauge header.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "framework/linkage.h"
#include "framework/records.h"

namespace panel {

template <std::size_t N>
using NeedleTable = std::array<NonlinearityEntry, N>;

// One nonlinearity point: the needle shows `value` when its tip points at background pixel (x, y).
constexpr NonlinearityEntry point(double value, int32_t x, int32_t y) { return {x, y, value, {0, 0}}; }

inline constexpr FailureEntry kRadioFailure[] = {{21, 3}, {0, 0}};
inline constexpr FailureEntry kElectricFailure[] = {{20, 2}, {0, 0}};
inline constexpr FailureEntry kGyroFailure[] = {{4, 1}, {0, 0}};
inline constexpr FailureEntry kCompassFailure[] = {{12, 1}, {0, 0}};

struct TextStyle {
    uint32_t text_color;
    uint32_t background_color;
    uint32_t highlight_color;
    const char* font;
    uint32_t weight;
    uint32_t format;
};

// The formatter of this toolchain mangles requires-clauses.
// clang-format off
template <class Record>
struct El {
    Record rec{};

    constexpr El at(int32_t x, int32_t y) const {
        El e = *this;
        e.rec.header.position = {x, y};
        return e;
    }
    constexpr El pivot(int32_t x, int32_t y) const {
        El e = *this;
        e.rec.header.pivot = {x, y};
        return e;
    }
    constexpr El flags(uint32_t f) const {
        El e = *this;
        e.rec.header.image_flags = f;
        return e;
    }
    constexpr El fails(const FailureEntry* list) const {
        El e = *this;
        e.rec.header.failures = list;
        return e;
    }

    // Single-source elements (needle, icon).
    constexpr El token(uint32_t id) const
        requires requires(Record r) { r.source; }
    {
        El e = *this;
        e.rec.source.id = id;
        return e;
    }
    template <class Callback>
        requires requires(Record r, Callback c) { r.callback = c; }
    constexpr El callback(Callback c) const {
        El e = *this;
        e.rec.callback = c;
        return e;
    }

    // Needles.
    template <std::size_t N>
        requires std::is_same_v<Record, NeedleElement>
    constexpr El table(const NeedleTable<N>& t) const {
        El e = *this;
        e.rec.table = t.data();
        e.rec.table_count = N;
        return e;
    }
    constexpr El rate(int32_t limit) const
        requires std::is_same_v<Record, NeedleElement>
    {
        El e = *this;
        e.rec.rate_limit = limit;
        return e;
    }

    // Strings.
    constexpr El tokens(uint32_t a, uint32_t b = 0, uint32_t c = 0) const
        requires std::is_same_v<Record, StringElement>
    {
        El e = *this;
        e.rec.tokens[0].id = a;
        e.rec.tokens[1].id = b;
        e.rec.tokens[2].id = c;
        return e;
    }
    constexpr El box(int32_t width, int32_t height, uint32_t max_chars) const
        requires std::is_same_v<Record, StringElement>
    {
        El e = *this;
        e.rec.box = {width, height};
        e.rec.max_chars = max_chars;
        return e;
    }
    constexpr El style(const TextStyle& s) const
        requires std::is_same_v<Record, StringElement>
    {
        El e = *this;
        e.rec.text_color = s.text_color;
        e.rec.background_color = s.background_color;
        e.rec.highlight_color = s.highlight_color;
        for (std::size_t i = 0; i < sizeof e.rec.font; ++i) e.rec.font[i] = 0;
        for (std::size_t i = 0; s.font[i] != 0 && i + 1 < sizeof e.rec.font; ++i) e.rec.font[i] = s.font[i];
        e.rec.weight = s.weight;
        e.rec.charset = 1;
        e.rec.format = s.format;
        return e;
    }

    // Sliders: axis token, scale and callback.
    constexpr El x_axis(uint32_t id, double scale, SliderCallback cb = nullptr) const
        requires std::is_same_v<Record, SliderElement>
    {
        El e = *this;
        e.rec.x.id = id;
        e.rec.x_scale = scale;
        e.rec.x_callback = cb;
        return e;
    }
    constexpr El y_axis(uint32_t id, double scale, SliderCallback cb = nullptr) const
        requires std::is_same_v<Record, SliderElement>
    {
        El e = *this;
        e.rec.y.id = id;
        e.rec.y_scale = scale;
        e.rec.y_callback = cb;
        return e;
    }

    // Moving images: axis token, range and callback.
    constexpr El x_range(uint32_t id, double start, double end, MovingCallback cb = nullptr) const
        requires std::is_same_v<Record, MovingElement>
    {
        El e = *this;
        e.rec.x.id = id;
        e.rec.x_start = start;
        e.rec.x_end = end;
        e.rec.x_callback = cb;
        return e;
    }
    constexpr El y_range(uint32_t id, double start, double end, MovingCallback cb = nullptr) const
        requires std::is_same_v<Record, MovingElement>
    {
        El e = *this;
        e.rec.y.id = id;
        e.rec.y_start = start;
        e.rec.y_end = end;
        e.rec.y_callback = cb;
        return e;
    }

    // Sprites: shift and rotation tokens with their scales.
    constexpr El x_shift(uint32_t id, double scale) const
        requires std::is_same_v<Record, SpriteElement>
    {
        El e = *this;
        e.rec.x.id = id;
        e.rec.x_scale = scale;
        return e;
    }
    constexpr El y_shift(uint32_t id, double scale, SpriteCallback cb = nullptr) const
        requires std::is_same_v<Record, SpriteElement>
    {
        El e = *this;
        e.rec.y.id = id;
        e.rec.y_scale = scale;
        e.rec.y_callback = cb;
        return e;
    }
    constexpr El rotation(uint32_t id, double scale) const
        requires std::is_same_v<Record, SpriteElement>
    {
        El e = *this;
        e.rec.rotation.id = id;
        e.rec.rotation_scale = scale;
        return e;
    }
};

// clang-format on

template <class Record>
constexpr El<Record> element(ElementType type, uint32_t bitmap) {
    El<Record> e;
    e.rec.header.type = type;
    e.rec.header.resource_id = bitmap;
    return e;
}

constexpr El<StaticElement> static_image(uint32_t bitmap) { return element<StaticElement>(kStaticImage, bitmap); }
constexpr El<NeedleElement> needle(uint32_t bitmap) { return element<NeedleElement>(kNeedle, bitmap); }
constexpr El<StringElement> text() { return element<StringElement>(kString, kNoImage); }
constexpr El<SliderElement> slider(uint32_t bitmap) { return element<SliderElement>(kSlider, bitmap); }
constexpr El<IconElement> icon(uint32_t bitmap, uint32_t count = 1) {
    El<IconElement> e = element<IconElement>(kIcon, bitmap);
    e.rec.image_count = count;
    return e;
}
constexpr El<MovingElement> moving(uint32_t bitmap) { return element<MovingElement>(kMovingImage, bitmap); }
constexpr El<SpriteElement> sprite(uint32_t bitmap) {
    El<SpriteElement> e = element<SpriteElement>(kSprite, bitmap);
    e.rec.texture_scale_x = 1.0f;
    e.rec.texture_scale_y = 1.0f;
    return e;
}

// The longest chain a gauge may have. Every chain keeps this many next-element lists, the unused ones
// empty, so that element n of any gauge sits at slot 2n of its header's element list: the hide and show
// operations reach it in one step instead of walking the chain.
inline constexpr std::size_t kMaxChainLength = 32;

// A gauge's element chain. Must be a static object (constinit): the records point into it.
template <class... Records>
struct Elements {
    static constexpr std::size_t kCount = sizeof...(Records);
    static_assert(kCount >= 1 && kCount <= kMaxChainLength, "a chain holds 1 to kMaxChainLength elements");
    std::tuple<Records...> records;
    // One flat table of two-slot lists: slots 0-1 are the header's element list, slots 2n-2n+1 element
    // n-1's next list; each list is its element and a null end.
    ElementHeader* lists[2 * kMaxChainLength];

    constexpr explicit Elements(GaugeHeader* gauge, El<Records>... els) : records{els.rec...}, lists{} {
        link(gauge, std::make_index_sequence<kCount>{});
    }

    constexpr ElementHeader** root_list() { return lists; }

  private:
    template <std::size_t I>
    constexpr void link_one(GaugeHeader* gauge) {
        auto& rec = std::get<I>(records);
        rec.header.gauge = gauge;
        if constexpr (requires { rec.self; }) rec.self = &rec;
        if constexpr (requires { rec.mode; }) rec.mode = (rec.image_count > 1 || rec.callback) ? 3 : 0;
        lists[2 * I] = &rec.header;
        if constexpr (I > 0) std::get<I - 1>(records).header.next_list = &lists[2 * I];
    }
    template <std::size_t... I>
    constexpr void link(GaugeHeader* gauge, std::index_sequence<I...>) {
        (link_one<I>(gauge), ...);
    }
};

template <class... Records>
Elements(GaugeHeader*, El<Records>...) -> Elements<Records...>;

// ---- mouse areas ----

struct Box {
    int32_t x, y, width, height;
};

namespace cursor {
inline constexpr int32_t kNone = -1;
inline constexpr int32_t kKnob = 1;
inline constexpr int32_t kCompanion = 2;
inline constexpr int32_t kHand = 5;
}  // namespace cursor

namespace mouse_flags {
inline constexpr uint32_t kClicks = 0xA0000000;
inline constexpr uint32_t kKnob = 0xA0210000;
inline constexpr uint32_t kWheel = 0xA0200000;
inline constexpr uint32_t kLever = 0xA2810000;
inline constexpr uint32_t kDragLever = 0xA0010000;
}  // namespace mouse_flags

template <std::size_t N>
using MouseRecords = std::array<MouseRect, N>;

constexpr MouseRect mouse_record(uint32_t type, Box b = {}, int32_t cur = cursor::kNone, uint32_t help = 0) {
    MouseRect r{};
    r.type = type;
    r.x = b.x;
    r.y = b.y;
    r.width = b.width;
    r.height = b.height;
    r.cursor = cur;
    r.help_id = help;
    r.callback = nullptr;
    return r;
}

// A parent area labelled by a host help id (or by nothing).
constexpr MouseRecords<1> area(Box b, uint32_t help_id = 0) {
    return {mouse_record(kMouseParent, b, cursor::kNone, help_id)};
}

// A parent area followed by its tooltip record.
constexpr MouseRecords<2> area(Box b, const char* tooltip) {
    MouseRect tip = mouse_record(kMouseTooltip);
    tip.tooltip = tooltip;
    return {mouse_record(kMouseParent, b), tip};
}

// The parent that stands for the whole gauge.
constexpr MouseRecords<1> whole_gauge(uint32_t help_id = 0) { return area({0, 0, 0, 0}, help_id); }
constexpr MouseRecords<2> whole_gauge(const char* tooltip) { return area({0, 0, 0, 0}, tooltip); }

constexpr MouseRecords<1> click(Box b, int32_t cur, uint32_t flags, MouseCallback cb) {
    MouseRect r = mouse_record(kMouseChild, b, cur);
    r.event_flags = flags;
    r.callback = cb;
    return {r};
}

// A child that makes the host send `event` when clicked.
constexpr MouseRecords<1> click_event(Box b, int32_t cur, uint32_t flags, uint32_t event) {
    MouseRect r = mouse_record(kMouseChild, b, cur);
    r.event_flags = flags;
    r.key_event = event;
    return {r};
}

// The empty-box companion of a knob, lever or wheel area.
constexpr MouseRecords<1> companion(uint32_t flags, MouseCallback cb) {
    return click({0, 0, 0, 0}, cursor::kCompanion, flags, cb);
}

constexpr MouseRecords<1> end_area() { return {mouse_record(kMouseParentEnd)}; }

// Concatenates the groups and appends the end record.
template <std::size_t... N>
constexpr auto mouse_list(const MouseRecords<N>&... parts) {
    MouseRecords<(N + ... + 0) + 1> out{};
    std::size_t i = 0;
    ((
         [&] {
             for (const MouseRect& r : parts) out[i++] = r;
         }()),
     ...);
    out[i] = mouse_record(kMouseEnd);
    return out;
}

// One area with its children (and its end record) as a group for mouse_list, which closes the whole list.
template <std::size_t... N>
constexpr auto group(const MouseRecords<N>&... parts) {
    MouseRecords<(N + ... + 0)> out{};
    std::size_t i = 0;
    ((
         [&] {
             for (const MouseRect& r : parts) out[i++] = r;
         }()),
     ...);
    return out;
}

// The list of a gauge that reacts to nothing: an empty whole-gauge parent.
constexpr MouseRecords<3> no_mouse() { return mouse_list(whole_gauge(), end_area()); }

// A gauge that shows one fixed picture and reacts to nothing.
struct PictureParts {
    Elements<StaticElement> elements;
    MouseRecords<3> mouse;
};

constexpr PictureParts fixed_picture(GaugeHeader* gauge, uint32_t bitmap, uint32_t flags = 0x1) {
    return PictureParts{Elements{gauge, static_image(bitmap).flags(flags)}, no_mouse()};
}

// ---- the header ----

template <class Chain, std::size_t M>
constexpr GaugeHeader gauge_header(const char* name, uint32_t size_mm, Chain& chain, MouseRecords<M>& mouse,
                                   GaugeCallback callback) {
    GaugeHeader h{};
    h.version = kHeaderVersion;
    h.name = name;
    h.element_list = chain.root_list();
    h.query = standard_query;
    h.install = standard_install;
    h.initialize = standard_initialize;
    h.update = standard_update;
    h.generate = standard_generate;
    h.draw = standard_draw;
    h.kill = standard_kill;
    h.size_mm = size_mm;
    h.mouse_areas = mouse.data();
    h.callback = callback;
    return h;
}

}  // namespace panel
