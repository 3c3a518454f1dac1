#pragma once
#include "platform/variant.h"

#include <string>
#include <vector>

namespace korvane {

// How a candidate's cell of an option row of the choice grid reads its price field. The sentinel tests
// compare with exactly 0 and the database marker -9 ("contact factory"); an empty field counts as 0.
enum class DFCellRule {
    Price,          // the price; the marker shows "C/F", never as an amount
    NoCharge,       // "N/C" for 0, else Price
    Arrangement,    // "N/C" for 0 or the marker, else Price
    Motor,          // "N/C" for 0, "C/F" for the marker, else Price
    ContactFactory, // "C/F" for 0, else Price
    Standard,       // "Std" for the marker, else Price
    NotApplicable,  // "N/A" for 0, else Price
    ByOthers,       // "By Others" in every column; no field is read
};

// The text of one candidate's cell by its rule.
std::string DFOptionCell(const Variant& field, DFCellRule rule);

// One option row the choice grid shows: its title and the candidate-table field its cells read.
struct DFOptionRow {
    std::string title;
    int field;
    DFCellRule rule;
};

// The option rows of the direct-fired job in their order, decided by the option screens' controls alone
// (never by the prices), so every row shown has a cell in every candidate column.
std::vector<DFOptionRow> ShownDFOptionRows();

} // namespace korvane
