#pragma once

namespace korvane {

// The option, motor, voltage, fuel, gas-pressure and leg-height eliminations of the direct-fired
// candidates in rows 1 to 10, whatever their status: each rule that fires writes its tag and appends its
// reason paragraph. Sets GasPressureWc from the engineering screen. The last step of the selection.
void EliminateDFByOptions();

} // namespace korvane
