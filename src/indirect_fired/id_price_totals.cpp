// The list-price and weight totals of the indirect-fired candidates.
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_pricing.h"
#include "order/frm_specials.h"
#include "state/candidate_totals.h"

namespace korvane {

namespace {

using namespace IDField;

// Only amounts count: an item left out holds 0, and the marker -9 of an item that comes with the unit is no
// amount. The supplemental items come between the option prices and the burner's; every weight field counts.
const CandidateTotals& idTotals() {
    static const CandidateTotals totals = {
        .pricesBeforeItems = {{FieldsFromTo(FirstPriceField, LastPriceField), PriceCount::IfAmount}},
        .pricesAfterItems = {{{BurnerPrice, OilTrainPrice}, PriceCount::IfAmount}},
        .weights = FieldsFromTo(FirstWeightField, LastWeightField)};
    return totals;
}

} // namespace

void TotalIDPrices() { TotalCandidates(idTotals(), SupplementalItemAmounts()); }

} // namespace korvane
