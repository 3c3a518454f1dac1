/*
 * Clears, prices and reports one line's candidates in a single pass over one shared book.
 */
#include "state/pricing_run.h"

#include "state/choice_table.h"
#include "state/price_lookup.h"

namespace korvane {

void PriceCandidates(OwnedFields owned, const std::function<void(const PricingRow&)>& priceRow,
                     std::vector<int> creditFields) {
    PriceBook book;
    // Set before the rows, since a price below 0 is judged as it is stored.
    book.setCreditFields(std::move(creditFields));
    for (int row = 1; row <= 10; ++row)
        for (int field = owned.first; field <= owned.last; ++field)
            ChoiceTable(row, field) = 0;

    for (int row = 1; row <= 10; ++row) {
        if (!ChoiceTable.isGood(row)) continue;
        // The row refers to the local book, so it must not outlive this call.
        priceRow({.book = book,
                  .row = row,
                  .model = CellText(row, ChoiceField::Model),
                  .motorHP = ChoiceTable(row, ChoiceField::MotorHP)});
    }
    book.reportMissing();
}

} // namespace korvane
