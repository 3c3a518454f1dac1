// The list-price and weight totals of the indirect-fired candidates.
#include "indirect_fired/id_choice_fields.h"
#include "indirect_fired/id_pricing.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"

namespace korvane {

namespace {

// A field of the candidate table as a number: one that holds nothing (never written, or an empty database
// cell) counts 0.
double numberIn(const Variant& value) { return value.isNumber() ? value.toDouble() : 0; }

} // namespace

void TotalIDPrices() {
    using namespace IDField;
    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ListTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;
        double total = 0;
        // Only amounts count: an item left out holds 0, and the marker -9 of an item that comes with the
        // unit is no amount.
        for (int field = FirstPriceField; field <= LastPriceField; ++field)
            if (const double price = numberIn(ChoiceTable(row, field)); price > 0) total += price;
        // The supplemental items count as the rep typed them, a credit too.
        for (int n = 1; n <= 20; ++n)
            total += SupplementalItemPrice(n);
        for (int field : {BurnerPrice, OilTrainPrice})
            if (const double price = numberIn(ChoiceTable(row, field)); price > 0) total += price;
        ChoiceTable(row, ListTotal) = total;
    }

    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, WeightTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;
        double weight = 0;
        for (int field = FirstWeightField; field <= LastWeightField; ++field)
            weight += numberIn(ChoiceTable(row, field));
        for (int n = 1; n <= 20; ++n)
            weight += SupplementalItemWeight(n);
        ChoiceTable(row, WeightTotal) = weight;
    }
}

} // namespace korvane
