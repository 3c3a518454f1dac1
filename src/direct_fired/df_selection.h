#pragma once

namespace korvane {

// Runs every direct-fired input check with one message per failed check: 0 when all passed, else 1.
int CheckDFInputs();
// Fills the candidate table with the direct-fired models for the job and applies the elimination rules.
void SelectDFUnits();
// Moves the candidates still "GOOD" to rows 1, 2, ... in their order, carrying fields 0 to 200, and
// empties the rest of the table. Runs before pricing, which owns the fields above 200.
void CompactChoices();

} // namespace korvane
