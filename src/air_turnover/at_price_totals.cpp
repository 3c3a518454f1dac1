// The list-price and weight totals of the air-turnover candidates.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_pricing.h"
#include "navigation/choice_grid.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"

namespace korvane {

void TotalATPrices() {
    using namespace ATField;
    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ChoiceField::ListTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;
        // Only amounts count: 0, the marker -9 and an empty field add nothing. The supplemental items are
        // added as typed, credits included.
        double total = 0;
        for (int f = FirstSummedPrice; f <= LastSummedPrice; ++f)
            if (const double price = CellNumber(row, f); price > 0) total += price;
        for (int n = 1; n <= 20; ++n)
            total += SupplementalItemPrice(n);
        for (int f : {BurnerPrice, OilTrainPrice})
            if (const double price = CellNumber(row, f); price > 0) total += price;
        ChoiceTable(row, ChoiceField::ListTotal) = total;
    }

    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ChoiceField::WeightTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;
        double weight = CellNumber(row, BaseWeight) + CellNumber(row, OptionWeight);
        for (int n = 1; n <= 20; ++n)
            weight += SupplementalItemWeight(n);
        ChoiceTable(row, ChoiceField::WeightTotal) = weight;
    }
}

} // namespace korvane
