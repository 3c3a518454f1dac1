#pragma once
#include <cstdint>
#include <string>

namespace korvane {

// The chosen model, as the documents of every line read it from the choice page.

// The index (1 to 10) of the set choice button of the main window, which is also the candidate table row
// of the chosen model; 0 when none is set (row 0 holds no model). With two set, the higher index wins.
std::int16_t GetSelectedRow();

// A field of the chosen model's candidate-table row as the documents print it: its plain text with the
// blanks around it trimmed, or its number (an empty field is 0). A field without a value (Null) prints
// nothing and counts as 0.
std::string ChosenFieldText(int field);
double ChosenFieldNumber(int field);

} // namespace korvane
