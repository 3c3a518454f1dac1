#pragma once

namespace korvane {

// The documents of the chosen direct-fired model. Each finds the chosen row itself, writes and shows its
// document and reports its own failures.
void CreateDFWorksheet();
void CreateDFSubmittal();
void CreateDFQuoteLetter();

} // namespace korvane
