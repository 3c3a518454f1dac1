#pragma once
#include <string>

namespace korvane {

// The job's voltage as the air-turnover documents print it, read from the screen.

// The voltage text of the air-turnover screen: "208/1/60", "208/3/60", "230/1/60", "230/3/60", "460/3/60"
// or "575/3/60"; with two set, the last in that order wins; empty when none is set (the "Other:" voltage
// plays no part).
std::string GetATVoltage();

// The heat type of a candidate row as the rep reads it on the choice grid and the documents: the burner
// size of the variant's heat type (field 8) and, after the hyphen, the HP of the motor the row is priced
// with (field 7) with one decimal, so that it follows a filter section's larger motor or one the rep
// picked ("45-1.0" priced with 2 HP reads "45-2.0"). Field 8 itself stays the variant's key into the
// price, option and weight tables.
std::string ATHeatTypeShown(int row);

} // namespace korvane
