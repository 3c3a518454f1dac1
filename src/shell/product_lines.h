#pragma once
#include "navigation/product_line.h"

namespace korvane {

// The program's product lines, one descriptor row each (navigation/product_line.h says what a row holds):
// installed as the table the dispatcher, the bar, the menu, the main window and the job-file dialog read,
// with the forms of every line's screens registered with the runtime and the wiring between lines the
// lines cannot do themselves (they never use one another).
void InstallKorvaneProductLines();

} // namespace korvane
