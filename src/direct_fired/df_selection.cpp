#include "direct_fired/df_selection.h"

namespace korvane {

int CheckDFInputs() { return 0; }

void SelectDFUnits() {}

} // namespace korvane
