#pragma once
#include "air_turnover/at_input_checks.h"

namespace korvane {

// Fills the candidate table with the air-turnover models for the job and applies the elimination rules.
void SelectATUnits();
// Enters every model variant whose airflow window holds the job's CFM into rows 1, 2, ... as "GOOD".
void FillATCandidates();
// The job's airflow as the selection reads it: the CFM text with every comma removed, decimals kept, so
// "12,000" is 12000 here (while the engineering page's output reads it as 12).
double ATSelectionCFM();

} // namespace korvane
