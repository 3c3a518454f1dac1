#pragma once

namespace korvane {

// Prices every "GOOD" indirect-fired row of the candidate table.
void PriceIDUnits();
// Sets the weight and list-price totals of rows 1 to 10.
void TotalIDPrices();
// Fills the job summary, the choice grid and the choice buttons of the choice page.
void FillIDChoiceGrid();

} // namespace korvane
