#include "state/choice_table.h"

#include "platform/errors.h"

#include <string>
#include <vector>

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
    for (auto& row : cells_)
        row.fill(Variant());
}

void CompactChoices() {
    constexpr int CarriedFields = ChoiceField::ListTotal + 1;
    std::vector<std::array<Variant, CarriedFields>> work(CandidateTable::Rows);
    int k = 0;
    for (int r = 0; r < CandidateTable::Rows; ++r) {
        if (!ChoiceTable.isGood(r)) continue;
        ++k;
        // Row 0 never holds a model, so at most 20 rows can pass; a 21st has no row to go to.
        if (k >= CandidateTable::Rows) throw RuntimeFailure("Subscript out of range: compacting the choices");
        for (int f = 0; f < CarriedFields; ++f)
            work[k][f] = ChoiceTable(r, f);
    }
    ChoiceTable.erase();
    for (int r = 0; r < CandidateTable::Rows; ++r)
        for (int f = 0; f < CarriedFields; ++f)
            ChoiceTable(r, f) = work[r][f];
}

} // namespace korvane
