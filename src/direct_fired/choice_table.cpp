/*
 * Guards each cell access with a bounds check: rows 0 to 20 and fields 0 to 400 pass, while row 21
 * or field -1 throws RuntimeFailure naming both subscripts.
 */
#include "direct_fired/choice_table.h"

#include "platform/errors.h"

#include <string>

namespace korvane {

namespace {
void check(int row, int field) {
    if (row < 0 || row >= CandidateTable::Rows || field < 0 || field >= CandidateTable::Fields)
        throw RuntimeFailure("Subscript out of range: ChoiceTable(" + std::to_string(row) + ", " +
                             std::to_string(field) + ")");
}
} // namespace

Variant& CandidateTable::operator()(int row, int field) {
    check(row, field);
    return cells_[row][field];
}

const Variant& CandidateTable::operator()(int row, int field) const {
    check(row, field);
    return cells_[row][field];
}

void CandidateTable::erase() {
    // Row 0 is cleared along with the candidate rows.
    for (auto& row : cells_)
        row.fill(Variant());
}

} // namespace korvane
