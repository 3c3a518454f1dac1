#pragma once

namespace korvane {

// Fills the main window's larger-motor list for the model in choice row k (only read).
void ListATLargerMotors(int& k);

} // namespace korvane
