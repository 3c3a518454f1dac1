#pragma once

namespace korvane {

// Prices every "GOOD" indirect-fired row of the candidate table.
void PriceIDUnits();
// Adjustable drives come with every motor of 10 HP or less: standard equipment, never charged, shown "Std"
// by the choice grid and the documents.
inline bool IDDrivesStandard(double motorHP) { return motorHP <= 10; }
// Sets the weight and list-price totals of rows 1 to 10.
void TotalIDPrices();
// Fills the job summary, the choice grid and the choice buttons of the choice page.
void FillIDChoiceGrid();

} // namespace korvane
