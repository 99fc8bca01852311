// Panel-manager popup VIEWMATE: fourteen buttons on a five-by-three grid that switch the cockpit views
// and show or hide the secondary panel windows. It lives in window 43 and its last button closes it.
//
// Reads:  nothing.
// Writes: no module state.
// Sends:  no key events.
// Mouse:  each button is a 16x20 hand area; a left or right click makes exactly one host call. The three
//         view buttons only open their window (a second click leaves the view open; the views close each
//         other through the seat-view click areas placed on them); every other button toggles. The grid
//         cell at (74,55) holds no button.
#include "framework/catalogue.h"
#include "framework/gauge.h"

namespace panel {
namespace {

template <uint32_t WindowId>
int32_t PANEL_CALL open_window(Point*, uint32_t) {
    services().panel_window_open(WindowId);
    return 0;
}

template <uint32_t WindowId>
int32_t PANEL_CALL toggle_window(Point*, uint32_t) {
    services().panel_window_toggle(WindowId);
    return 0;
}

// One button: its parent and tooltip, the hand area, the end of the parent.
constexpr MouseRecords<4> button(int32_t x, int32_t y, const char* tooltip, MouseCallback on_click) {
    const MouseRecords<2> parent = area({x, y, 16, 20}, tooltip);
    return {parent[0], parent[1], click({0, 0, 16, 20}, cursor::kHand, mouse_flags::kClicks, on_click)[0],
            end_area()[0]};
}

constinit Elements view_mate_elements{&gauges::VIEWMATE, static_image(0x5820).flags(0x1)};

// clang-format off
constinit auto view_mate_mouse = mouse_list(whole_gauge("ViewMate"),
    button(14, 11, "Toggle Leftview",    open_window<30>),
    button(34, 11, "Toggle Rightview",   open_window<31>),
    button(54, 11, "Toggle Landingview", open_window<32>),
    button(74, 11, "Toggle Radiostack",  toggle_window<33>),
    button(94, 11, "Toggle GPS",         toggle_window<34>),
    button(14, 33, "Toggle DME",         toggle_window<35>),
    button(34, 33, "Toggle Pedestal",    toggle_window<36>),
    button(54, 33, "Toggle 3rd Party",   toggle_window<37>),
    button(74, 33, "Toggle OAT/Compass", toggle_window<38>),
    button(94, 33, "Toggle ADF",         toggle_window<39>),
    button(14, 55, "Toggle Flaps",       toggle_window<40>),
    button(34, 55, "Toggle Left Yoke",   toggle_window<41>),
    button(54, 55, "Toggle Right Yoke",  toggle_window<42>),
    button(94, 55, "Toggle ViewMate",    toggle_window<43>),
    end_area());
// clang-format on

}  // namespace

constinit GaugeHeader gauges::VIEWMATE =
    gauge_header("VIEWMATE", 123, view_mate_elements, view_mate_mouse, ignore_service);

}  // namespace panel
