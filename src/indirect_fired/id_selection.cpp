#include "indirect_fired/id_selection.h"

namespace korvane {

int CheckIDInputs() { return 0; }

void SelectIDUnits() {}

void ListIDLargerMotors(int& k) { (void)k; }

} // namespace korvane
