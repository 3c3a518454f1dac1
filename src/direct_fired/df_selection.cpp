#include "direct_fired/df_selection.h"

#include "direct_fired/choice_table.h"
#include "platform/errors.h"

#include <array>
#include <vector>

namespace korvane {

int CheckDFInputs() { return 0; }

void SelectDFUnits() {}

void CompactChoices() {
    constexpr int CarriedFields = 201;
    std::vector<std::array<Variant, CarriedFields>> work(CandidateTable::Rows);
    int k = 0;
    for (int r = 0; r < CandidateTable::Rows; ++r) {
        if (!ChoiceTable(r, 2).isText("GOOD")) continue;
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
