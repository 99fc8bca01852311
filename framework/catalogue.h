// The gauges of the module, by the names panel configurations use. The order of the host's gauge
// table is the order of `Linkage` in catalogue.cpp.
#pragma once

#include "framework/records.h"

namespace panel {

inline constexpr std::size_t kGaugeCount = 115;

namespace gauges {
extern GaugeHeader KEY;
extern GaugeHeader PARKBRAKE;
extern GaugeHeader PRIMR;
extern GaugeHeader MSTR;
extern GaugeHeader PNLTS;
extern GaugeHeader LIGHTS;
extern GaugeHeader LIGHTS2;
extern GaugeHeader VACUUM;
extern GaugeHeader VSI;
extern GaugeHeader KING_KMA24_ASP;
extern GaugeHeader KING_KX155_NAVCOM_1;
extern GaugeHeader KING_KX155_NAVCOM_2;
extern GaugeHeader KING_KR87_ADF;
extern GaugeHeader KING_KN62A_DME;
extern GaugeHeader KING_KT76A_XPNDR;
extern GaugeHeader AP;
extern GaugeHeader RADIOMSTR;
extern GaugeHeader CARBHT;
extern GaugeHeader FLAPS;
extern GaugeHeader FLAP2;
extern GaugeHeader FUEL;
extern GaugeHeader OIL;
extern GaugeHeader THROT;
extern GaugeHeader TRIM;
extern GaugeHeader CLICK_RIGHTVIEW;
extern GaugeHeader CLICK_LEFTVIEW;
extern GaugeHeader Alt;
extern GaugeHeader VC_ALT;
extern GaugeHeader Alt2;
extern GaugeHeader ASI;
extern GaugeHeader VC_ASI;
extern GaugeHeader DG;
extern GaugeHeader VC_DG;
extern GaugeHeader TURN;
extern GaugeHeader VOR1;
extern GaugeHeader VOR2;
extern GaugeHeader VC_VOR1;
extern GaugeHeader VC_VOR2;
extern GaugeHeader BOX;
extern GaugeHeader HEAT;
extern GaugeHeader KEYBOARD;
extern GaugeHeader CLICK_L_YOKE;
extern GaugeHeader CLICK_R_YOKE;
extern GaugeHeader TACHSWITCH;
extern GaugeHeader CLICK_RADIOS;
extern GaugeHeader GPSPANEL;
extern GaugeHeader CLOCK;
extern GaugeHeader ADF_IND;
extern GaugeHeader VC_ADF_IND;
extern GaugeHeader AMPS;
extern GaugeHeader VC_AMPS;
extern GaugeHeader DIGITACH;
extern GaugeHeader ADFIND_KO;
extern GaugeHeader CLOCK_KO;
extern GaugeHeader TACH_KO;
extern GaugeHeader VOR1_KO;
extern GaugeHeader VOR2_KO;
extern GaugeHeader TACH;
extern GaugeHeader VC_TACH;
extern GaugeHeader COMPASS;
extern GaugeHeader HOBBS;
extern GaugeHeader COLLINS_VHF250_1;
extern GaugeHeader COLLINS_VHF250_2;
extern GaugeHeader COLLINS_TDR950L_XPNDR;
extern GaugeHeader KING_KX175B_NAVCOM_1;
extern GaugeHeader KING_KX175B_NAVCOM_2;
extern GaugeHeader ADI;
extern GaugeHeader BENDIX_T12D_ADF;
extern GaugeHeader CESSNA_300_ADF;
extern GaugeHeader CESSNA_300_XPNDR;
extern GaugeHeader EGT;
extern GaugeHeader FPRESS;
extern GaugeHeader MAP;
extern GaugeHeader VC_MAP;
extern GaugeHeader FPUMP;
extern GaugeHeader LFUEL;
extern GaugeHeader VC_LFUEL;
extern GaugeHeader RFUEL;
extern GaugeHeader VC_RFUEL;
extern GaugeHeader OILTEMP;
extern GaugeHeader VC_OILTEMP;
extern GaugeHeader OILPRESS;
extern GaugeHeader VC_OILPRESS;
extern GaugeHeader CHT;
extern GaugeHeader VC_CHT;
extern GaugeHeader NAVGPS;
extern GaugeHeader OAT;
extern GaugeHeader NAVOMATIC_300_AP;
extern GaugeHeader ASHTRAY;
extern GaugeHeader COWLFLAP;
extern GaugeHeader FUELOFF;
extern GaugeHeader FUELSELECT;
extern GaugeHeader RUD_TRIM;
extern GaugeHeader DOOR;
extern GaugeHeader ALTSTATIC;
extern GaugeHeader STBYVACUUM;
extern GaugeHeader VIEWMATE;
extern GaugeHeader CLICK_VWMATE;
extern GaugeHeader CLICK_PEDESTAL;
extern GaugeHeader CLICK_ADF;
extern GaugeHeader CLICK_LDGVIEW;
extern GaugeHeader CLICK_ATC;
extern GaugeHeader CLICK_LDG_LEFTVIEW;
extern GaugeHeader CLICK_LDG_RIGHTVIEW;
extern GaugeHeader GEARLAMP;
extern GaugeHeader GEARLEVER;
extern GaugeHeader TIT;
extern GaugeHeader TIT2;
extern GaugeHeader FUELSELECTRG;
extern GaugeHeader TACHRG;
extern GaugeHeader TACHRGVC;
extern GaugeHeader MAPRG;
extern GaugeHeader MAPRGVC;
extern GaugeHeader PRIMC;
extern GaugeHeader TRIMVC;
}  // namespace gauges

// An empty gauge callback, for gauges whose callback ignores every service code.
void PANEL_CALL ignore_service(GaugeHeader* gauge, int32_t service, uint32_t extra);

}  // namespace panel

extern "C" PANEL_EXPORT panel::LinkageRecord<panel::kGaugeCount> Linkage;
