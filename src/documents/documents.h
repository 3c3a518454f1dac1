#pragma once

namespace korvane {

// The documents of the chosen model, one procedure per line and kind. Each finds the chosen row itself,
// writes and shows its document and reports its own failures.
void CreateDFWorksheet();
void CreateDFSubmittal();
void CreateDFQuoteLetter();
void CreateIDWorksheet();
void CreateIDSubmittal();
void CreateIDQuoteLetter();
void CreateATWorksheet();
void CreateATSubmittal();
void CreateATQuoteLetter();

} // namespace korvane
