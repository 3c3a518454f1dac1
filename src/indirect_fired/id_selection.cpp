#include "indirect_fired/id_selection.h"

namespace korvane {

void SelectIDUnits() {}

void ListIDLargerMotors(int& k) { (void)k; }

} // namespace korvane
