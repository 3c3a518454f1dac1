#pragma once
#include <string>

namespace korvane {

// The chosen model's fields (its row is the main window's GetSelectedRow), as the documents of every line
// read them.

// A field of the chosen model's candidate-table row as the documents print it: its plain text with the
// blanks around it trimmed, or its number (an empty field is 0). A field without a value (Null) prints
// nothing and counts as 0.
std::string ChosenFieldText(int field);
double ChosenFieldNumber(int field);

} // namespace korvane
