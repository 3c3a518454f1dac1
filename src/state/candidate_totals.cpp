#include "state/candidate_totals.h"

#include "platform/values.h"
#include "state/choice_table.h"
#include "state/price_lookup.h"

#include <string>
#include <vector>

namespace korvane {

namespace {

bool counts(double price, PriceCount count) {
    return count == PriceCount::IfAmount ? price > 0 : price != MarkerPrice;
}

// The price fields are added one by one onto the running total, in the line's order, so that a total
// holding cents comes out the same whatever the line.
void addPrices(double& total, int row, const std::vector<PriceFields>& groups) {
    for (const PriceFields& group : groups)
        for (int field : group.fields)
            if (const double price = CellNumber(row, field); counts(price, group.count)) total += price;
}

} // namespace

std::vector<int> FieldsFromTo(int first, int last) {
    std::vector<int> fields;
    for (int field = first; field <= last; ++field)
        fields.push_back(field);
    return fields;
}

std::vector<int> CreditFields(const CandidateTotals& line) {
    std::vector<int> fields;
    for (const auto* groups : {&line.pricesBeforeItems, &line.pricesAfterItems})
        for (const PriceFields& group : *groups)
            if (group.count == PriceCount::UnlessMarker)
                fields.insert(fields.end(), group.fields.begin(), group.fields.end());
    return fields;
}

void TotalCandidates(const CandidateTotals& line, const SupplementalAmounts& items) {
    std::vector<std::string> belowZero;
    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ChoiceField::ListTotal) = 0;
        ChoiceTable(row, ChoiceField::WeightTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;

        double total = 0;
        addPrices(total, row, line.pricesBeforeItems);
        for (double price : items.prices)
            total += price;
        addPrices(total, row, line.pricesAfterItems);
        ChoiceTable(row, ChoiceField::ListTotal) = total;
        if (total < 0)
            belowZero.push_back(CellText(row, ChoiceField::Model) + ": " +
                                FormatNumber(total, "$###,###,###"));

        double weight = 0;
        for (int field : line.weights)
            weight += CellNumber(row, field);
        for (double itemWeight : items.weights)
            weight += itemWeight;
        ChoiceTable(row, ChoiceField::WeightTotal) = weight;
    }
    // Credits beyond the price of the unit would quote a negative price on every document, without a word.
    ReportPricingLines("The list price of these models is below 0, so their documents would quote a negative "
                       "price:",
                       belowZero, "Please check the credits among your Supplemental Items.");
}

} // namespace korvane
