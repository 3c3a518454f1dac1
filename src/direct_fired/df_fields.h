#pragma once
#include "state/choice_table.h"

namespace korvane {

// The fields of a priced direct-fired row of the candidate table (rows 1 to 10), above the selection's
// fields 0 to 7 (ChoiceField). Pricing first sets fields 8 to 400 to 0, then writes what applies; the
// totals, the choice grid, the documents and the job file read them by these names. Prices are whole
// numbers of the rep's currency, weights pounds as stored. The last column says how the list-price total
// counts a field: "if positive" adds it only above 0, "always" adds it whatever its value.
namespace DFField {
// The fields pricing owns and resets, up to the table's last.
inline constexpr int FirstCleared = 8;
inline constexpr int LastCleared = CandidateTable::Fields - 1;

// clang-format off
                                                     // holds                                         list price
inline constexpr int BaseUnit = 10;                  // base unit (HPrice or VPrice)                  if positive
inline constexpr int ArrangementCharge = 11;         // 'TDHC' (arrangements HTL and VTR)             if positive
inline constexpr int Motor = 12;                     // motor                                         if positive
inline constexpr int GreaseLines = 15;               // extended grease lines 'EGL'                   if positive
inline constexpr int DoubleWall = 16;                // double-wall cabinet 'DW'                      if positive
inline constexpr int DurokinRemote = 33;             // remote package of the DUROKIN tab             if positive
inline constexpr int GasManifold = 42;               // gas manifold                                  if positive
inline constexpr int GasRegulator = 43;              // high-pressure gas regulator                   if positive
inline constexpr int RoofCurb = 44;                  // roof curb 'CURB'                              if positive
inline constexpr int ServicePlatform = 46;           // service platform 'VSP'                        if positive
inline constexpr int Insulation = 47;                // housing insulation 'HI'                       if positive
inline constexpr int Paint = 51;                     // 'PAINTWHITE' or 'NOPAINT'                     always
inline constexpr int Stand = 52;                     // mounting stand or legs                        if positive
inline constexpr int InletDamper = 54;               // motorized inlet damper                        if positive
inline constexpr int DischargeDamper = 55;           // motorized discharge damper 'DD'               if positive
inline constexpr int InletHood = 56;                 // inlet hood                                    if positive
inline constexpr int FilterSection = 57;             // outside-air filter section                    if positive
inline constexpr int OppositeHandControls = 71;      // opposite-hand controls 'OHC'                  if positive
inline constexpr int BaseWeight = 150;               // weight of the base unit                       no
inline constexpr int FilterSectionWeight = 154;      // weight of the filter section                  no
inline constexpr int InletHoodWeight = 155;          // weight of the inlet hood                      no
inline constexpr int InletDamperWeight = 157;        // weight of the inlet damper                    no
inline constexpr int DischargeDamperWeight = 158;    // weight of the discharge damper                no
inline constexpr int DischargeAccessory = 175;       // discharge head or splash plate                if positive
inline constexpr int SuspensionFrame = 176;          // suspension frame 'SFRAME'                     if positive
inline constexpr int AuxiliaryRelays = 177;          // auxiliary relays ('AR' times the count)       if positive
inline constexpr int ExhaustInterlock = 178;         // fail-safe unit/exhaust interlock 'EI'         if positive
inline constexpr int LowLimitStat = 179;             // low-limit stat 'LL'                           if positive
inline constexpr int OutsideAirStat = 180;           // outside air stat 'OAS'                        if positive
inline constexpr int LowFireStart = 181;             // positive low-fire start 'PLFS'                if positive
inline constexpr int PropaneSwitchKit = 182;         // propane switch kit 'PSK'                      if positive
inline constexpr int Remote = 183;                   // remote package of the remotes tab             if positive
// 198 the gas manifold's pipe size, 199 the weight total, 200 the list-price total: ChoiceField's
// GasTrainSize, WeightTotal and ListTotal, which every line writes.
inline constexpr int StandWeight = 277;              // weight of the stand or legs                   no
inline constexpr int DischargeAccessoryWeight = 278; // weight of the discharge accessory             no
inline constexpr int SuspensionFrameWeight = 279;    // weight of the suspension frame                no
inline constexpr int VavDrive = 280;                 // VAV drive of T-4000 and T-5000                always
inline constexpr int EnclosureHeater = 285;          // control enclosure heater 'CEH'                always
inline constexpr int CanadianDestination = 286;      // Canadian destination 'UD'                     always
inline constexpr int ExhaustVfd = 296;               // exhaust-fan VFD                               always
inline constexpr int UnitVfd = 297;                  // unit VFD                                      always
inline constexpr int BurnerLockoutLight = 298;       // burner lockout light 'BLL'                    always
inline constexpr int CloggedFilterLight = 299;       // clogged filter light 'CFL'                    always
inline constexpr int RemoteResetKit = 300;           // remote reset kit 'RRK'                        always
inline constexpr int CO2Detector = 338;              // carbon dioxide detector 'CDD'                 always
inline constexpr int CODetector = 339;               // carbon monoxide detector 'CMD'                always
inline constexpr int GfiReceptacle = 340;            // GFI receptacle                                always
inline constexpr int SignalConditioner = 341;        // signal conditioner 'SCOND'                    always
inline constexpr int SmokeDetector = 342;            // smoke detector 'SMD'                          always
inline constexpr int LightingBox = 343;              // contractor lighting box assembly 'LBA'        always
inline constexpr int SingleAuxStarter = 344;         // single auxiliary motor starter                always
inline constexpr int DualAuxStarters = 345;          // dual auxiliary motor starters                 always
inline constexpr int RoomOverrideStat = 346;         // room override stat 'ROS'                      always
inline constexpr int ManualPotentiometer = 347;      // manual potentiometer                          always
inline constexpr int CO2Interlock = 348;             // carbon dioxide interlock                      always
inline constexpr int ExhaustVfdKit = 349;            // VFD kit for the exhaust control on the unit   always
inline constexpr int COInterlock = 350;              // carbon monoxide interlock                     always
// clang-format on
} // namespace DFField

} // namespace korvane
