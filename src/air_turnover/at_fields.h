#pragma once
#include "state/choice_table.h"

namespace korvane {

// The candidate-table fields of an air-turnover row, by name; fields 3, 5 and 6 stay empty. The selection
// writes fields 0 to 8; pricing adds its own fields here.
namespace ATField {
// A copy of the motor HP the candidate table gives the variant; field 7 may later hold a larger motor.
inline constexpr int BaseMotorHP = ChoiceField::ExternalSP;
// "TAR-136" ... "TAR-272".
inline constexpr int Model = ChoiceField::Model;
// "GOOD", "BAD HP", "BAD FILTER" or "BAD BTUH".
inline constexpr int Status = ChoiceField::Status;
// The supplemental items' added internal static pressure, the same on every row.
inline constexpr int AccessoryISP = ChoiceField::TotalSP;
// The motor HP the row is priced with.
inline constexpr int MotorHP = ChoiceField::MotorHP;
// The burner size and the motor HP with one decimal, joined by "-": "45-1.0", "250-10.0".
inline constexpr int HeatType = ChoiceField::HeatType;

// The pricing fields: each item's price (whole dollars of the rep's currency) and its part number. The
// pricing clears fields 9 to 200 of rows 1 to 10 before it prices; the totals add the prices of fields 10
// to 80 that are amounts, then the burner and a combination burner's oil train.
inline constexpr int FirstCleared = 9;
inline constexpr int LastCleared = ChoiceField::ListTotal;
inline constexpr int FirstSummedPrice = 10;
inline constexpr int LastSummedPrice = 80;
inline constexpr int BaseUnitPrice = 10;
inline constexpr int MotorPrice = 12; // the blower motors
inline constexpr int DisconnectPrice = 13;
inline constexpr int RemotePanelPrice = 20;
inline constexpr int SetbackPrice = 21;
inline constexpr int ExhaustInterlockPrice = 24; // 0 for interlock 1A, a standard item
inline constexpr int RoomThermostatPrice = 26;
inline constexpr int ToggleSwitchPrice = 27;
inline constexpr int PostPurgePrice = 29;
inline constexpr int PrePurgePrice = 30;
inline constexpr int AlarmPrice = 32;
inline constexpr int ULPanelPrice = 34;
inline constexpr int TrainPrice = 42; // the gas train, the oil train on oil; -9 for a train with the unit
inline constexpr int RegulatorPrice = 43;
inline constexpr int PadsPrice = 48;
inline constexpr int FilterPrice = 57;
inline constexpr int ReceptacleByOthersPrice = 64;
inline constexpr int ReceptacleWithUnitPrice = 65;
inline constexpr int SmokeDetectorPrice = 66;
inline constexpr int CODetectorPrice = 67;
inline constexpr int CO2DetectorPrice = 68;
inline constexpr int SSSecondaryPrice = 76;
inline constexpr int ExtensionsPrice = 77;                     // all the field-assembled extensions
inline constexpr int BaseWeight = 150;                         // pounds, as stored
inline constexpr int OptionWeight = 151;                       // never written on this line: 0
inline constexpr int GasTrainSize = ChoiceField::GasTrainSize; // GTSIZE of the gas train, as stored
inline constexpr int BaseUnitPart = 201;
inline constexpr int MotorPart = 202;
inline constexpr int DisconnectPart = 203;
inline constexpr int RemotePanelPart = 210;
inline constexpr int SetbackPart = 211;
inline constexpr int RoomThermostatPart = 216;
inline constexpr int ToggleSwitchPart = 217;
inline constexpr int PostPurgePart = 219;
inline constexpr int PrePurgePart = 220;
inline constexpr int AlarmPart = 222;
inline constexpr int ULPanelPart = 223;
inline constexpr int TrainPart = 231;
inline constexpr int RegulatorPart = 232;
inline constexpr int PadsPart = 237;
inline constexpr int FilterPart = 246;
inline constexpr int ReceptacleByOthersPart = 253;
inline constexpr int ReceptacleWithUnitPart = 254;
inline constexpr int SmokeDetectorPart = 255;
inline constexpr int CODetectorPart = 256;
inline constexpr int CO2DetectorPart = 257;
inline constexpr int SSSecondaryPart = 264;
inline constexpr int ExtensionsPart = 265;
inline constexpr int ExhaustInterlockPart = 271;
inline constexpr int BurnerPrice = 353;
inline constexpr int BurnerPart = 354;
inline constexpr int OilTrainPrice = 355; // a combination burner's oil train; -9 with the unit
inline constexpr int OilTrainPart = 356;
inline constexpr int WeightTotal = ChoiceField::WeightTotal;
inline constexpr int ListTotal = ChoiceField::ListTotal;
} // namespace ATField

} // namespace korvane
