#include "direct_fired/df_pricing.h"

namespace korvane {

void PriceDFUnits() {}

void TotalDFPrices() {}

void FillDFChoiceGrid() {}

} // namespace korvane
