#pragma once
#include <cstdint>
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

} // namespace korvane
