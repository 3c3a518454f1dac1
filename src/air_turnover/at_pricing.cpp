#include "air_turnover/at_pricing.h"

namespace korvane {

void PriceATUnits() {}

void TotalATPrices() {}

void FillATChoiceGrid() {}

} // namespace korvane
