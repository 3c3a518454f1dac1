#pragma once

namespace korvane {

// The fields of a ChoiceTable row on the air-turnover line, by name; fields 3, 5 and 6 stay empty.
namespace ATField {
inline constexpr int BaseMotorHP = 0;  // a copy of the motor HP the candidate table gives the model
inline constexpr int Model = 1;        // model designation, "TAR-136"
inline constexpr int Status = 2;       // "GOOD", "BAD HP", "BAD FILTER" or "BAD BTUH"
inline constexpr int AccessoryISP = 4; // the supplemental items' added internal static pressure
inline constexpr int MotorHP = 7;      // the motor HP the row is priced with
inline constexpr int HeatType = 8;     // burner size and motor HP joined by "-": "45-1.0", "250-10.0"
} // namespace ATField

} // namespace korvane
