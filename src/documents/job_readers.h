#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

// The chosen model and the job's arrangement and voltage, as the documents read them from the screens.

// The index (1 to 10) of the set choice button of the main window, which is also the candidate table row
// of the chosen model; 0 when none is set (row 0 holds no model). With two set, the higher index wins.
std::int16_t GetSelectedRow();

// The arrangement code of the direct-fired arrangement screen ("HBL", "HHL", "HTL", "VT", "VTL" or
// "VTR"), the first set in that order; empty when none is set.
std::string GetDFArrangement();

// The voltage text of the direct-fired engineering screen ("208/1/60", "208/3/60", "230/1/60",
// "230/3/60", "460/3/60" or "575/3/60"); with two set, the last in that order wins; empty when none is set.
std::string GetDFVoltage();

// The text of the direct-fired arrangement code on the documents ("HHL" is "Hor/Hor Disch", "VTR"
// "Upr/Side Disch"); none for any other code.
std::optional<std::string> DFOrientationText(const std::string& arrangement);

// The motor enclosure code of the engineering screen's motor type ("ODP-STD", "ODP-HIGH", "TEFC-STD" or
// "TEFC-HIGH"), the first set in that order; none when none is set.
std::optional<std::string> GetDFMotorTypeCode();

// A field of the chosen model's candidate-table row as the documents print it: its plain text with the
// blanks around it trimmed, or its number (an empty field is 0). A field without a value (Null) prints
// nothing and counts as 0.
std::string ChosenFieldText(int field);
double ChosenFieldNumber(int field);

} // namespace korvane
