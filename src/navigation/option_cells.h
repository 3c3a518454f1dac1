#pragma once
#include "navigation/choice_grid.h"
#include "platform/variant.h"
#include "state/choice_table.h"

#include <span>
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

// The cell of candidate column k of an option row: its price field read by a cell rule.
template <int Field, CellRule Rule = CellRule::Price> std::string PricedCell(int k) {
    return OptionCell(ChoiceTable(k, Field), Rule);
}
// Texts every candidate column shows alike.
std::string StandardCell(int k); // "Std"
std::string ByOthersCell(int k); // "By Others"

// One detail row of a choice grid: its title, whether the option screens call for it, and its cell in each
// candidate column.
struct DetailRow {
    const char* title;
    bool (*shown)();
    std::string (*cell)(int k);
};

// The detail rows the screens call for, in order, below the last row written; a row whose condition fails
// takes no row of the grid.
void AppendDetailRows(ChoiceGridWriter& rows, std::span<const DetailRow> details);

} // namespace korvane
