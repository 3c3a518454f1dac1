#pragma once

namespace korvane {

// The documents of the chosen air-turnover model. Each finds the chosen row itself, writes and shows its
// document and reports its own failures.
void CreateATWorksheet();
void CreateATSubmittal();
void CreateATQuoteLetter();

} // namespace korvane
