#pragma once

namespace korvane {

// Prices every "GOOD" air-turnover row of the candidate table.
void PriceATUnits();
// Sets the weight and list-price totals of rows 1 to 10.
void TotalATPrices();
// Fills the job summary, the choice grid and the choice buttons of the choice page.
void FillATChoiceGrid();

} // namespace korvane
