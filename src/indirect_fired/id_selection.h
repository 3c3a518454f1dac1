#pragma once

namespace korvane {

// Fills the candidate table with the indirect-fired models for the job and applies the elimination rules.
void SelectIDUnits();
// Fills the main window's larger-motor list for the model in choice row k (only read).
void ListIDLargerMotors(int& k);

} // namespace korvane
