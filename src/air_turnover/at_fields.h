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
} // namespace ATField

} // namespace korvane
