#pragma once

namespace korvane {

// The documents of the chosen indirect-fired model. Each finds the chosen row itself, writes and shows its
// document and reports its own failures.
void CreateIDWorksheet();
void CreateIDSubmittal();
void CreateIDQuoteLetter();

} // namespace korvane
