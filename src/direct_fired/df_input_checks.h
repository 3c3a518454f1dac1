#pragma once

namespace korvane {

// Runs every direct-fired input check, in order, with one message per check that fires: 0 when no error
// was found, else 1 (warnings only inform). Sets BtuhOutput, InputMbh and GasPressureWc on the way.
int CheckDFInputs();

} // namespace korvane
