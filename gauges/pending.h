// The gauges still waiting for their full definition. Each carries its name, design width and
// background picture, an empty mouse list and a callback that ignores every code. A gauge leaves this
// list when its own definition lands; `panelhost catalogue` reports the gauges listed here as incomplete.
#pragma once

// X(name, design width in mm, background bitmap, background image flags)
#define PANEL_PENDING_GAUGES(X) \
    X(PARKBRAKE, 117, 0x1050, 0x1) \
    X(PRIMR, 75, 0x1070, 0x1) \
    X(VACUUM, 33, 0x1150, 0x4001) \
    X(AP, 313, 0x3310, 0x4001) \
    X(CARBHT, 45, 0x1230, 0x1) \
    X(FLAPS, 85, 0x1250, 0x1) \
    X(FLAP2, 46, 0x1660, 0x1) \
    X(FUEL, 114, 0x1280, 0x4002) \
    X(OIL, 114, 0x1320, 0x4001) \
    X(THROT, 180, 0x1350, 0x1) \
    X(TRIM, 37, 0x1580, 0x1) \
    X(BOX, 266, 0x1990, 0x1) \
    X(HEAT, 132, 0x2050, 0x1) \
    X(AMPS, 49, 0x4200, 0x4001) \
    X(VC_AMPS, 49, 0x4200, 0x4001) \
    X(DIGITACH, 106, 0x4220, 0x4001) \
    X(TACH, 103, 0x5590, 0x1) \
    X(VC_TACH, 103, 0x5590, 0x1) \
    X(HOBBS, 90, 0x4390, 0x1) \
    X(COLLINS_VHF250_1, 233, 0x4440, 0x1) \
    X(COLLINS_VHF250_2, 233, 0x4450, 0x1) \
    X(COLLINS_TDR950L_XPNDR, 234, 0x4690, 0x1) \
    X(KING_KX175B_NAVCOM_1, 236, 0x5880, 0x1) \
    X(KING_KX175B_NAVCOM_2, 236, 0x5890, 0x1) \
    X(BENDIX_T12D_ADF, 233, 0x4740, 0x1) \
    X(CESSNA_300_ADF, 234, 0x4830, 0x1) \
    X(CESSNA_300_XPNDR, 215, 0x4860, 0x1) \
    X(EGT, 61, 0x4940, 0x1) \
    X(FPRESS, 47, 0x4960, 0x4001) \
    X(MAP, 110, 0x4980, 0x4001) \
    X(VC_MAP, 110, 0x4980, 0x4001) \
    X(FPUMP, 25, 0x5060, 0x1) \
    X(LFUEL, 56, 0x5100, 0x4001) \
    X(VC_LFUEL, 56, 0x5100, 0x4001) \
    X(RFUEL, 47, 0x5130, 0x4001) \
    X(VC_RFUEL, 47, 0x5130, 0x4001) \
    X(OILTEMP, 49, 0x5160, 0x4001) \
    X(VC_OILTEMP, 49, 0x5160, 0x4001) \
    X(OILPRESS, 56, 0x5190, 0x4001) \
    X(VC_OILPRESS, 56, 0x5190, 0x4001) \
    X(CHT, 50, 0x5220, 0x4001) \
    X(VC_CHT, 50, 0x5220, 0x4001) \
    X(OAT, 93, 0x5530, 0x1) \
    X(NAVOMATIC_300_AP, 433, 0x5560, 0x1) \
    X(ASHTRAY, 201, 0x5930, 0x1) \
    X(COWLFLAP, 40, 0x5660, 0x1) \
    X(FUELOFF, 39, 0x5680, 0x1) \
    X(FUELSELECT, 90, 0x5700, 0x1) \
    X(RUD_TRIM, 169, 0x5730, 0x1) \
    X(DOOR, 169, 0x5730, 0x1) \
    X(ALTSTATIC, 41, 0x5780, 0x1) \
    X(STBYVACUUM, 45, 0x5790, 0x1) \
    X(GEARLAMP, 37, 0x5950, 0x1) \
    X(GEARLEVER, 55, 0x6100, 0x1) \
    X(TIT, 134, 0x6160, 0x1) \
    X(TIT2, 134, 0x6130, 0x1) \
    X(FUELSELECTRG, 152, 0x6170, 0x1) \
    X(TACHRG, 103, 0x6220, 0x1) \
    X(TACHRGVC, 103, 0x6220, 0x1) \
    X(MAPRG, 152, 0x6230, 0x4001) \
    X(MAPRGVC, 152, 0x6230, 0x4001) \
    X(PRIMC, 48, 0x6260, 0x1) \
    X(TRIMVC, 37, 0x1580, 0x1)
