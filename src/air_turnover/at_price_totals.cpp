// The list-price and weight totals of the air-turnover candidates.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_pricing.h"
#include "order/frm_specials.h"
#include "state/candidate_totals.h"

namespace korvane {

namespace {

using namespace ATField;

// Only amounts count: 0, the marker -9 and an empty field add nothing. The supplemental items come between
// the option prices and the burner's.
const CandidateTotals& atTotals() {
    static const CandidateTotals totals = {
        .pricesBeforeItems = {{FieldsFromTo(FirstSummedPrice, LastSummedPrice), PriceCount::IfAmount}},
        .pricesAfterItems = {{{BurnerPrice, OilTrainPrice}, PriceCount::IfAmount}},
        .weights = {BaseWeight, OptionWeight}};
    return totals;
}

} // namespace

void TotalATPrices() { TotalCandidates(atTotals(), SupplementalItemAmounts()); }

} // namespace korvane
