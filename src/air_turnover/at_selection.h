#pragma once

namespace korvane {

// Runs every air-turnover input check with one message per failed check: 0 when all passed, else 1.
int CheckATInputs();
// Fills the candidate table with the air-turnover models for the job and applies the elimination rules.
void SelectATUnits();
// Fills the main window's larger-motor list for the model in choice row k (only read).
void ListATLargerMotors(int& k);

} // namespace korvane
