#pragma once
#include "navigation/product_line.h"

namespace korvane {

// The program's product lines, each described by its own folder (<line>/<prefix>_product_line.h;
// navigation/product_line.h says what a descriptor holds): installed as the table the dispatcher, the bar,
// the menu, the main window and the job-file dialog read, with the forms of every line's screens registered
// with the runtime.
void InstallKorvaneProductLines();

} // namespace korvane
