#pragma once
#include "direct_fired/df_input_checks.h"
#include "state/altitude_ratio.h"

namespace korvane {

// The direct-fired selection: erases the candidate table, enters the models whose airflow window holds
// the job's CFM, eliminates by capacity, computes the static pressures, eliminates by pressure, looks up
// each remaining model's motor HP in table DFSelection and runs the option eliminations. The eliminated-
// models text holds exactly this selection's reasons afterwards.
void SelectDFUnits();
// Enters every model whose airflow window holds the job's CFM into rows 1, 2, ... as "GOOD".
void FillDFCandidates();

} // namespace korvane
