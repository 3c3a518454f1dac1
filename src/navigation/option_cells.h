#pragma once
#include "platform/variant.h"

#include <string>

namespace korvane {

// How a candidate's cell of an option row of a choice grid reads its price field. The sentinel tests
// compare with exactly 0 and the database's marker -9 (a price that is no amount); an empty field counts
// as 0.
enum class CellRule {
    Price,          // the price; the marker shows "C/F", never as an amount
    NoCharge,       // "N/C" for 0, else Price
    Arrangement,    // "N/C" for 0 or the marker, else Price
    Motor,          // "N/C" for 0, "C/F" for the marker, else Price
    ContactFactory, // "C/F" for 0, else Price
    Standard,       // "Std" for the marker, else Price
    NotApplicable,  // "N/A" for 0, else Price
    ByOthers,       // "By Others" in every column; no field is read
    MarkerNoCharge, // "N/C" for the marker (an item that comes with the unit), else Price
    EmptyForZero,   // an empty cell for 0, else Price
};

// The text of one candidate's cell by its rule.
std::string OptionCell(const Variant& field, CellRule rule);

} // namespace korvane
