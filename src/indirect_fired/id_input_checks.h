#pragma once

namespace korvane {

// Runs every indirect-fired input check, in order, with one message per check that fails (of the capacity
// and firing-rate rules only the first that holds): 0 when all passed, else 1. Sets BtuhOutput, BtuhInput,
// OilGph, InputMbh, GasPressureWc and ExtraSectionCount on the way, whatever the checks find, and puts a
// vertical unit with the vertical service platform on the vertical mounting stand.
int CheckIDInputs();

} // namespace korvane
