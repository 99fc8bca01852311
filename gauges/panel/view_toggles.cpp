// Click areas that open, close or toggle the host's panel windows, and the fixed pictures beside them.
//
// Reads:  nothing.
// Writes: no module state.
// Sends:  key event 0x1001C (show or hide the host's ATC window) from CLICK_ATC.
// Mouse:  each click area is one 100x100 hand area; a left or right click makes exactly one host call
//         (window toggle, or the ATC key event). On service code 16 (its own window has opened),
//         CLICK_RIGHTVIEW, CLICK_LEFTVIEW and CLICK_LDG_LEFTVIEW close the windows of the other views,
//         which keeps the seat and landing views exclusive whatever opened them.
#include "framework/catalogue.h"
#include "framework/gauge.h"

namespace panel {
namespace {

// Window ids of the aircraft's panel configuration.
enum Window : uint32_t {
    kLeftSeat = 30,
    kRightSeat = 31,
    kLandingView = 32,
    kRadioStack = 33,
    kTachometer = 34,
    kPedestal = 36,
    kAdf = 39,
    kLeftYoke = 41,
    kRightYoke = 42,
    kViewMate = 43,
    kHostGps = 225,
};

constexpr uint32_t kAtcWindowEvent = 0x1001C;
constexpr uint32_t kClickAreaBitmap = 0x1680;

template <uint32_t WindowId>
int32_t PANEL_CALL toggle_window(Point*, uint32_t) {
    services().panel_window_toggle(WindowId);
    return 0;
}

int32_t PANEL_CALL toggle_atc(Point*, uint32_t) {
    services().trigger_key_event(kAtcWindowEvent, 0);
    return 0;
}

template <uint32_t... WindowIds>
void PANEL_CALL close_on_open(GaugeHeader*, int32_t service, uint32_t) {
    if (service == kWindowOpened) (services().panel_window_close(WindowIds), ...);
}

template <std::size_t N>
struct ClickParts {
    Elements<StaticElement> elements;
    MouseRecords<N> mouse;
};
// Spelled out for compilers without deduction from aggregate initialisers (clang before 17).
template <std::size_t N>
ClickParts(Elements<StaticElement>, MouseRecords<N>) -> ClickParts<N>;

// `label` is the tooltip text, or a host help id for the two areas that carry one.
template <class Label>
constexpr auto click_area(GaugeHeader* gauge, Label label, MouseCallback on_click) {
    return ClickParts{
        Elements{gauge, static_image(kClickAreaBitmap).flags(0x1)},
        mouse_list(whole_gauge(label),
                   click({0, 0, 100, 100}, cursor::kHand, mouse_flags::kClicks, on_click),
                   end_area()),
    };
}

using namespace gauges;

constinit auto right_view = click_area(&CLICK_RIGHTVIEW, "Switch to Rightseat View", toggle_window<kRightSeat>);
constinit auto left_view = click_area(&CLICK_LEFTVIEW, "Switch to Leftseat View", toggle_window<kLeftSeat>);
constinit auto ldg_right_view = click_area(&CLICK_LDG_RIGHTVIEW, "Switch to Rightseat View", toggle_window<kRightSeat>);
constinit auto ldg_left_view = click_area(&CLICK_LDG_LEFTVIEW, "Switch to Leftseat View", toggle_window<kLeftSeat>);
constinit auto left_yoke = click_area(&CLICK_L_YOKE, "Hide / Display Left Yoke", toggle_window<kLeftYoke>);
constinit auto right_yoke = click_area(&CLICK_R_YOKE, "Hide / Display Right Yoke", toggle_window<kRightYoke>);
constinit auto tach_switch = click_area(&TACHSWITCH, "Hide / Display Tachometer", toggle_window<kTachometer>);
constinit auto view_mate = click_area(&CLICK_VWMATE, "Hide / Display ViewMate", toggle_window<kViewMate>);
constinit auto pedestal = click_area(&CLICK_PEDESTAL, "Hide / Display Pedestal", toggle_window<kPedestal>);
constinit auto adf = click_area(&CLICK_ADF, "Hide / Display ADF", toggle_window<kAdf>);
constinit auto landing_view = click_area(&CLICK_LDGVIEW, "Hide / Display Landingview", toggle_window<kLandingView>);
constinit auto atc = click_area(&CLICK_ATC, "Hide / Display ATC Window", toggle_atc);
constinit auto radios = click_area(&CLICK_RADIOS, 0xAB86u, toggle_window<kRadioStack>);
constinit auto gps_panel = click_area(&GPSPANEL, 0xAB87u, toggle_window<kHostGps>);

constinit PictureParts adf_cover = fixed_picture(&ADFIND_KO, 0x4230);
constinit PictureParts clock_cover = fixed_picture(&CLOCK_KO, 0x4240);
constinit PictureParts tach_cover = fixed_picture(&TACH_KO, 0x4250);
constinit PictureParts vor1_cover = fixed_picture(&VOR1_KO, 0x4260);
constinit PictureParts vor2_cover = fixed_picture(&VOR2_KO, 0x4270);

template <class Parts>
constexpr GaugeHeader header(const char* name, uint32_t size_mm, Parts& parts, GaugeCallback callback) {
    return gauge_header(name, size_mm, parts.elements, parts.mouse, callback);
}

}  // namespace

namespace gauges {

constinit GaugeHeader CLICK_RIGHTVIEW =
    header("CLICK_RIGHTVIEW", 100, right_view, close_on_open<kRightSeat, kLandingView, kRightYoke>);
constinit GaugeHeader CLICK_LEFTVIEW =
    header("CLICK_LEFTVIEW", 100, left_view, close_on_open<kLeftSeat, kLandingView, kLeftYoke>);
constinit GaugeHeader CLICK_LDG_RIGHTVIEW = header("CLICK_LDG_RIGHTVIEW", 100, ldg_right_view, ignore_service);
constinit GaugeHeader CLICK_LDG_LEFTVIEW = header("CLICK_LDG_LEFTVIEW", 100, ldg_left_view,
                                                  close_on_open<kLeftSeat, kRightSeat, kLeftYoke, kRightYoke>);
constinit GaugeHeader CLICK_L_YOKE = header("CLICK_L_YOKE", 100, left_yoke, ignore_service);
constinit GaugeHeader CLICK_R_YOKE = header("CLICK_R_YOKE", 100, right_yoke, ignore_service);
constinit GaugeHeader TACHSWITCH = header("TACHSWITCH", 100, tach_switch, ignore_service);
constinit GaugeHeader CLICK_VWMATE = header("CLICK_VWMATE", 100, view_mate, ignore_service);
constinit GaugeHeader CLICK_PEDESTAL = header("CLICK_PEDESTAL", 100, pedestal, ignore_service);
constinit GaugeHeader CLICK_ADF = header("CLICK_ADF", 100, adf, ignore_service);
constinit GaugeHeader CLICK_LDGVIEW = header("CLICK_LDGVIEW", 100, landing_view, ignore_service);
constinit GaugeHeader CLICK_ATC = header("CLICK_ATC", 100, atc, ignore_service);
constinit GaugeHeader CLICK_RADIOS = header("CLICK_RADIOS", 100, radios, nullptr);
constinit GaugeHeader GPSPANEL = header("GPSPANEL", 100, gps_panel, nullptr);

constinit GaugeHeader ADFIND_KO = header("ADFIND_KO", 130, adf_cover, ignore_service);
constinit GaugeHeader CLOCK_KO = header("CLOCK_KO", 93, clock_cover, ignore_service);
constinit GaugeHeader TACH_KO = header("TACH_KO", 131, tach_cover, ignore_service);
constinit GaugeHeader VOR1_KO = header("VOR1_KO", 131, vor1_cover, ignore_service);
constinit GaugeHeader VOR2_KO = header("VOR2_KO", 126, vor2_cover, ignore_service);

}  // namespace gauges
}  // namespace panel
