#pragma once
#include <vector>

namespace korvane {

// Prices every "GOOD" direct-fired row of the candidate table with the chosen options.
void PriceDFUnits();
// Sets the weight and list-price totals of rows 1 to 10.
void TotalDFPrices();
// The price fields whose totals count a credit (the paint's unpainted credit among them).
std::vector<int> DFCreditFields();
// Fills the job summary, the choice grid and the choice buttons of the choice page.
void FillDFChoiceGrid();

} // namespace korvane
