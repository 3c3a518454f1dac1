#pragma once

namespace korvane {

// Tags every candidate row 1 to 10 whose model cannot give the job's heating output ("BAD BTUH"), with
// one reason paragraph each; rows that are already eliminated are judged too.
void EliminateDFByBTUH();
// Tags every "GOOD" candidate whose fan cannot meet the job's external static pressure ("BAD"), with one
// reason paragraph per rule that fired.
void EliminateDFByESP();

} // namespace korvane
