#pragma once
#include <array>
#include <vector>

namespace korvane {

// How a price field counts toward a candidate's list-price total.
enum class PriceCount {
    IfAmount,     // only above 0: a 0, a credit and the marker -9 of an item with the unit add nothing
    UnlessMarker, // whatever its sign, so a credit lowers the total; only the marker -9 adds nothing
};

// Price fields that count alike, in the order they are added.
struct PriceFields {
    std::vector<int> fields;
    PriceCount count;
};

// The fields first to last, in order.
std::vector<int> FieldsFromTo(int first, int last);

// What a line's totals add, each in the order given: the price fields added before the supplemental items
// and those added after them, and the weight fields, each added as it holds.
struct CandidateTotals {
    std::vector<PriceFields> pricesBeforeItems;
    std::vector<PriceFields> pricesAfterItems;
    std::vector<int> weights;
};

// The price fields the totals count whatever their sign, so that a credit lowers the total.
std::vector<int> CreditFields(const CandidateTotals& line);

// The list prices and weights of the twenty supplemental items as the totals count them, item 1 first,
// read from the screen once for a run of the totals.
struct SupplementalAmounts {
    std::array<double, 20> prices{};
    std::array<double, 20> weights{};
};

// Sets the list-price and weight totals of rows 1 to 10 of the candidate table: 0 on a row that is not
// "GOOD"; on a "GOOD" row its fields as the line counts them and every supplemental item as typed, a credit
// too. Rows outside 1 to 10 keep what they hold. The models whose list price comes out below 0 are named
// in one message (ReportPricingLines), as the prices missing from the product database are.
void TotalCandidates(const CandidateTotals& line, const SupplementalAmounts& items);

} // namespace korvane
