#pragma once

namespace korvane {

// The option, motor, voltage, fuel, gas-pressure and leg-height eliminations of the direct-fired
// candidates still "GOOD"; the last step of the direct-fired selection.
void EliminateDFByOptions();

} // namespace korvane
