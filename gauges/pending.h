// The gauges still waiting for their full definition. Each carries its name, design width and
// background picture, an empty mouse list and a callback that ignores every code. A gauge leaves this
// list when its own definition lands; `panelhost catalogue` reports the gauges listed here as incomplete.
#pragma once

// X(name, design width in mm, background bitmap, background image flags)
#define PANEL_PENDING_GAUGES(X) \
    X(AP, 313, 0x3310, 0x4001) \
    X(KEYBOARD, 100, 0x1680, 0x1) \
    X(COLLINS_VHF250_1, 233, 0x4440, 0x1) \
    X(COLLINS_VHF250_2, 233, 0x4450, 0x1) \
    X(COLLINS_TDR950L_XPNDR, 234, 0x4690, 0x1) \
    X(KING_KX175B_NAVCOM_1, 236, 0x5880, 0x1) \
    X(KING_KX175B_NAVCOM_2, 236, 0x5890, 0x1) \
    X(BENDIX_T12D_ADF, 233, 0x4740, 0x1) \
    X(CESSNA_300_ADF, 234, 0x4830, 0x1) \
    X(CESSNA_300_XPNDR, 215, 0x4860, 0x1) \
    X(NAVOMATIC_300_AP, 433, 0x5560, 0x1) \
    X(VIEWMATE, 123, 0x5820, 0x1)
