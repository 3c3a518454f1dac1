#include "indirect_fired/id_pricing.h"

namespace korvane {

void PriceIDUnits() {}

void TotalIDPrices() {}

void FillIDChoiceGrid() {}

} // namespace korvane
