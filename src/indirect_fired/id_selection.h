#pragma once

namespace korvane {

// Runs every indirect-fired input check with one message per failed check: 0 when all passed, else 1.
int CheckIDInputs();
// Fills the candidate table with the indirect-fired models for the job and applies the elimination rules.
void SelectIDUnits();
// Fills the main window's larger-motor list for the model in choice row k (only read).
void ListIDLargerMotors(int& k);

} // namespace korvane
