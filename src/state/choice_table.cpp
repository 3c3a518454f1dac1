#include "state/choice_table.h"

#include "platform/errors.h"

#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

void CandidateTable::outOfRange(int row, int field) {
    throw RuntimeFailure("Subscript out of range: ChoiceTable(" + std::to_string(row) + ", " +
                         std::to_string(field) + ")");
}

void CandidateTable::erase() {
    for (int row = 0; row < Rows; ++row)
        for (int word = 0; word < Words; ++word)
            for (std::uint64_t bits = std::exchange(written_[row][word], 0); bits != 0; bits &= bits - 1)
                cells_[row * Fields + word * 64 + std::countr_zero(bits)].clear();
}

double FieldNumber(const Variant& field) { return field.isEmpty() || field.isNull() ? 0 : field.toDouble(); }

double CellNumber(int row, int field) { return FieldNumber(std::as_const(ChoiceTable)(row, field)); }

std::string CellText(int row, int field) {
    const Variant& v = std::as_const(ChoiceTable)(row, field);
    return v.isNull() ? std::string() : v.toText();
}

void CompactChoices() {
    constexpr int CarriedFields = ChoiceField::ListTotal + 1;
    // The carried fields of the rows still good, in their order: moved out, the table erased, moved back
    // into rows 1, 2, ... (a row 0 that is good moves down to row 1, so they cannot move in place).
    std::array<int, CandidateTable::Rows> goodRows{};
    std::size_t count = 0;
    for (int r = 0; r < CandidateTable::Rows; ++r) {
        if (!ChoiceTable.isGood(r)) continue;
        // Row 0 never holds a model, so at most 20 rows can pass; a 21st has no row to go to, and the
        // table stays as it was.
        if (count + 1 >= CandidateTable::Rows)
            throw RuntimeFailure("Subscript out of range: compacting the choices");
        goodRows[count++] = r;
    }
    std::vector<std::array<Variant, CarriedFields>> good(count);
    for (std::size_t k = 0; k < count; ++k)
        for (int f = 0; f < CarriedFields; ++f)
            good[k][f] = std::move(ChoiceTable(goodRows[k], f));
    ChoiceTable.erase();
    for (std::size_t k = 0; k < good.size(); ++k)
        for (int f = 0; f < CarriedFields; ++f)
            ChoiceTable(static_cast<int>(k) + 1, f) = std::move(good[k][f]);
}

} // namespace korvane
