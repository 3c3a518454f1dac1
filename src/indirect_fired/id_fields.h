#pragma once
#include "state/choice_table.h"

namespace korvane {

// The candidate-table fields of an indirect-fired row, by name. The selection writes fields 0 to 7;
// pricing adds its own fields here.
namespace IDField {
// The motor HP the selection picked; field 7 (MotorHP) may later hold a larger motor the rep chose.
inline constexpr int BaseMotorHP = ChoiceField::ExternalSP;
inline constexpr int Model = ChoiceField::Model;
inline constexpr int Status = ChoiceField::Status;
inline constexpr int InternalSP = ChoiceField::InternalSP;
// Altitude-corrected.
inline constexpr int TotalSP = ChoiceField::TotalSP;
// A whole number held as a double.
inline constexpr int FanRPM = ChoiceField::FanRPM;
// With the factor 1.08 and the altitude ratio.
inline constexpr int BrakeHP = ChoiceField::BrakeHP;
inline constexpr int MotorHP = ChoiceField::MotorHP;

// --- Pricing: each priced item's price (whole dollars in the rep's currency, -9 where the database says
// the item is standard or has no list price) and its part number (text as stored). The pricing clears
// fields 8 to 200 of rows 1 to 10 before it prices; part numbers above 200 keep what they held for an
// item that is not priced.
inline constexpr int FirstCleared = 8;
inline constexpr int LastCleared = ChoiceField::ListTotal;

// The base unit: one part number for the heat exchanger and the blower.
inline constexpr int HeatExchangerPrice = 72;
inline constexpr int BlowerPrice = 73;
inline constexpr int BaseUnitPart = 261;
// The supply-fan motor, its disconnect and its adjustable drives.
inline constexpr int MotorPrice = 12;
inline constexpr int MotorPart = 202;
inline constexpr int DisconnectPrice = 13;
inline constexpr int DisconnectPart = 203;
inline constexpr int DrivesPrice = 14;
inline constexpr int DrivesPart = 204;

// Control options.
inline constexpr int RemotePanelPrice = 20;
inline constexpr int RemotePanelPart = 210;
inline constexpr int SetbackPrice = 21;
inline constexpr int SetbackPart = 211;
// Both exhaust-fan interlocks store their part number here; only "unit starts exhaust" has a price.
inline constexpr int ExhaustInterlockPrice = 24;
inline constexpr int ExhaustInterlockPart = 271;
inline constexpr int BurnerThermostatPrice = 25;
inline constexpr int BurnerThermostatPart = 215;
inline constexpr int RoomThermostatPrice = 26;
inline constexpr int RoomThermostatPart = 216;
inline constexpr int ToggleSwitchPrice = 27;
inline constexpr int ToggleSwitchPart = 217;
inline constexpr int LowLimitPrice = 28;
inline constexpr int LowLimitPart = 218;
inline constexpr int PostPurgePrice = 29;
inline constexpr int PostPurgePart = 219;
inline constexpr int PrePurgePrice = 30;
inline constexpr int PrePurgePart = 220;
inline constexpr int CloggedFilterSwitchPrice = 31;
inline constexpr int CloggedFilterSwitchPart = 221;
inline constexpr int AlarmPrice = 32;
inline constexpr int AlarmPart = 222;
inline constexpr int ULLabelPrice = 34;
inline constexpr int ULLabelPart = 223;
inline constexpr int MagnahelicLoosePrice = 62;
inline constexpr int MagnahelicLoosePart = 251;
inline constexpr int MagnahelicInstalledPrice = 63;
inline constexpr int MagnahelicInstalledPart = 252;
inline constexpr int ReceptacleByOthersPrice = 64;
inline constexpr int ReceptacleByOthersPart = 253;
inline constexpr int ReceptacleWithUnitPrice = 65;
inline constexpr int ReceptacleWithUnitPart = 254;
inline constexpr int SmokeDetectorPrice = 66;
inline constexpr int SmokeDetectorPart = 255;
inline constexpr int CODetectorPrice = 67;
inline constexpr int CODetectorPart = 256;
inline constexpr int CO2DetectorPrice = 68;
inline constexpr int CO2DetectorPart = 257;
inline constexpr int EconomizerPrice = 75;
inline constexpr int EconomizerPart = 263;
inline constexpr int PhotohelicLoosePrice = 78;
inline constexpr int PhotohelicLoosePart = 266;
inline constexpr int PhotohelicMountedPrice = 79;
inline constexpr int PhotohelicMountedPart = 267;

// The burner, the gas train (an oil burner's oil train), its size and the high-pressure regulator, and
// a combination burner's oil train.
inline constexpr int BurnerPrice = 353;
inline constexpr int BurnerPart = 354;
inline constexpr int TrainPrice = 42;
inline constexpr int TrainPart = 231;
// The gas-train size as the train table stores it; 0 on an oil burner.
inline constexpr int GasTrainSize = ChoiceField::GasTrainSize;
inline constexpr int RegulatorPrice = 43;
inline constexpr int RegulatorPart = 232;
inline constexpr int OilTrainPrice = 355;
inline constexpr int OilTrainPart = 356;

// Housing options. The curb, platform, insulation and vibration isolation prices include their per-section
// extras, whose part numbers have fields of their own.
inline constexpr int CurbPrice = 44;
inline constexpr int CurbPart = 233;
inline constexpr int CurbExtraPart = 281;
inline constexpr int CurbShipAheadPrice = 45;
inline constexpr int CurbShipAheadPart = 234;
inline constexpr int PlatformPrice = 46;
inline constexpr int PlatformPart = 235;
inline constexpr int PlatformSectionPart = 284;
inline constexpr int InsulationPrice = 47;
inline constexpr int InsulationPart = 236;
inline constexpr int InsulationExtraPart = 283;
inline constexpr int IsolationPrice = 48;
inline constexpr int IsolationPart = 237;
inline constexpr int IsolationExtraPart = 282;
inline constexpr int LubeLinesPrice = 15;
inline constexpr int LubeLinesPart = 205;
inline constexpr int PitchedRoofPrice = 50;
inline constexpr int PitchedRoofPart = 239;
inline constexpr int MountingStandPrice = 52;
inline constexpr int MountingStandPart = 241;
inline constexpr int WeatherizingPrice = 53;
inline constexpr int WeatherizingPart = 242;

// Airflow and filter options. With a high-efficiency filter section the inlet damper and hood are its
// oversize ones.
inline constexpr int InletDamperPrice = 54;
inline constexpr int InletDamperPart = 243;
inline constexpr int DischargeDamperPrice = 55;
inline constexpr int DischargeDamperPart = 244;
inline constexpr int InletHoodPrice = 56;
inline constexpr int InletHoodPart = 245;
inline constexpr int FilterSectionPrice = 57;
inline constexpr int FilterSectionPart = 246;
inline constexpr int LouverPrice = 58;
inline constexpr int LouverPart = 247;
inline constexpr int MixingBoxPrice = 74;
inline constexpr int MixingBoxPart = 262;
inline constexpr int StainlessSecondaryPrice = 76;
inline constexpr int StainlessSecondaryPart = 264;
inline constexpr int ExtraFiltersPrice = 17;
inline constexpr int ExtraFiltersPart = 207;

// Weights in pounds, as stored. The totals add fields 151 to 174.
inline constexpr int MotorWeight = 151;
inline constexpr int BlowerWeight = 152;
inline constexpr int CoilSectionWeight = 153;
inline constexpr int FilterSectionWeight = 154;
inline constexpr int InletHoodWeight = 155;
inline constexpr int WeatherizingWeight = 156;
inline constexpr int InletDamperWeight = 157;
inline constexpr int DischargeDamperWeight = 158;
inline constexpr int CurbWeight = 159;
inline constexpr int PlatformWeight = 160;
inline constexpr int LouverWeight = 161;
inline constexpr int MountingStandWeight = 162;
inline constexpr int HeatExchangerWeight = 170;
inline constexpr int MixingBoxWeight = 171;
inline constexpr int BurnerWeight = 172;

inline constexpr int WeightTotal = ChoiceField::WeightTotal;
inline constexpr int ListTotal = ChoiceField::ListTotal;

// --- The totals: every price the pricing stores lies in fields 11 to 80 or is the burner or a combination
// burner's oil train; every weight lies in fields 151 to 174.
inline constexpr int FirstPriceField = 11;
inline constexpr int LastPriceField = 80;
inline constexpr int FirstWeightField = 151;
inline constexpr int LastWeightField = 174;
} // namespace IDField

} // namespace korvane
