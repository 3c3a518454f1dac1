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
} // namespace IDField

} // namespace korvane
