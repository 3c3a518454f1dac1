#pragma once
#include "navigation/option_cells.h"

#include <string>
#include <vector>

namespace korvane {

// One option row the choice grid shows: its title and the candidate-table field its cells read.
struct DFOptionRow {
    std::string title;
    int field;
    CellRule rule;
};

// The option rows of the direct-fired job in their order, decided by the option screens' controls alone
// (never by the prices), so every row shown has a cell in every candidate column.
std::vector<DFOptionRow> ShownDFOptionRows();

} // namespace korvane
