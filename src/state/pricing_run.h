#pragma once
#include "state/pricing_row.h"

#include <functional>
#include <vector>

namespace korvane {

// The fields of the candidate table a line's pricing owns, first to last: a run sets them to 0 on rows 1 to
// 10 before it prices, so nothing of an earlier run survives on a row the new run leaves unpriced.
struct OwnedFields {
    int first;
    int last;
};

// One pricing run of a line, with one price book for the run: the owned fields cleared, then every "GOOD"
// row of rows 1 to 10, in order, handed to the line's steps with its model (field 1 as a text, "" when it
// holds none) and its motor HP (field 7); at the end one message names the prices the product database
// lacks. A missing product database fails before the table is touched.
// `creditFields` are the fields whose totals count a credit (see PriceBook::setCreditFields).
void PriceCandidates(OwnedFields owned, const std::function<void(const PricingRow&)>& priceRow,
                     std::vector<int> creditFields = {});

} // namespace korvane
