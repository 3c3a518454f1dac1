#pragma once

namespace korvane {

// Fills the candidate table with the indirect-fired models for the job and applies the elimination rules.
void SelectIDUnits();
// Enters every TMA model whose candidate window holds the job's CFM into rows 1, 2, ... as "GOOD".
void FillIDCandidates();
// The smallest standard motor whose bracket holds the row's brake HP, into the motor HP and the base motor
// HP; none above 100 HP.
void PickMotorHP(int row);

} // namespace korvane
