#pragma once
#include "platform/geometry.h"

#include <optional>
#include <span>
#include <string>

namespace korvane {

// One row of the job summary beside the choice grid: its label and its value. A row without a label or
// without a value leaves that cell with the text it had (a group of option buttons none of which is set
// says nothing).
struct JobSummaryRow {
    const char* label;
    std::optional<std::string> value;
};

// Writes a line's job summary into the summary grid of the choice page, rows from row 0 down: the label
// column 1200 twips wide and the value column 1000, the first `sizedRows` rows `rowHeight` twips high (the
// others keep the grid's own height), every label first, then the values.
void WriteJobSummary(std::span<const JobSummaryRow> rows, int sizedRows, Twips rowHeight = 270);

} // namespace korvane
