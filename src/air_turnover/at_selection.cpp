#include "air_turnover/at_selection.h"

namespace korvane {

int CheckATInputs() { return 0; }

void SelectATUnits() {}

void ListATLargerMotors(int& k) { (void)k; }

} // namespace korvane
