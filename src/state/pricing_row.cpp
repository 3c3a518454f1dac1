/*
 * Lets a price step reach its own row: cells are written in place and prices land through the
 * run's shared book.
 */
#include "state/pricing_row.h"

#include "state/choice_table.h"

namespace korvane {

Variant& PricingRow::field(int f) const { return ChoiceTable(row, f); }

std::optional<double> PricingRow::motorHPNumber() const {
    if (motorHP.isNumber()) return motorHP.toDouble();
    // Text "7.5" gives 7.5; "7.5 HP" gives nothing.
    if (motorHP.isText()) return PlainDecimalNumber(motorHP.toText());
    return std::nullopt;
}

void PricingRow::price(const PriceLookup& lookup, std::string_view valueField, int targetField,
                       double quantity) const {
    LookupPrice(book, lookup, valueField, row, targetField, quantity);
}

} // namespace korvane
