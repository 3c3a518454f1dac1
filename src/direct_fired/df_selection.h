#pragma once
#include "direct_fired/df_input_checks.h"

#include <string_view>

namespace korvane {

// The direct-fired selection: erases the candidate table, enters the models whose airflow window holds
// the job's CFM, eliminates by capacity, computes the static pressures, eliminates by pressure, looks up
// each remaining model's motor HP in table DFSelection and runs the option eliminations. The eliminated-
// models text holds exactly this selection's reasons afterwards.
void SelectDFUnits();
// Enters every model whose airflow window holds the job's CFM into rows 1, 2, ... as "GOOD".
void FillDFCandidates();
// Sets AltitudeRatio for an altitude text in feet.
void CalcAltitudeRatio(std::string_view altitudeText);
// The air-density ratio of an altitude text in feet: 1 at sea level, 0.687 at 10,000 feet, on a straight
// line without limit (0 near 31,949 feet and negative above).
double AltitudeRatioAt(std::string_view altitudeText);

} // namespace korvane
