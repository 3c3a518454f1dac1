#pragma once

namespace korvane {

// Runs every direct-fired input check with one message per failed check: 0 when all passed, else 1.
int CheckDFInputs();
// Fills the candidate table with the direct-fired models for the job and applies the elimination rules.
void SelectDFUnits();

} // namespace korvane
