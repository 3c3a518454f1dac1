#pragma once

namespace korvane {

// The submittal of the chosen indirect-fired model (CreateIDSubmittal, in id_documents.h): the shared cover
// and notes page around a data sheet of the unit and the options the rep chose, without prices. Drawn in
// these steps on the document being built.

// The title the data sheet and its further pages carry under the rule.
inline constexpr const char* IDSheetTitle = "Indirect-Fired Make-Up Air";

// The data sheet's four tables on the left: description, performance, motor and heating. Writes "0" into
// an empty altitude box of the engineering screen, and sets BtuhOutput and BtuhInput from the heating
// output the engineering screen shows.
void DrawIDDataSheetTables();

// The data sheet's right column: the standard construction features and the list "Selected Options and
// Accessories" with the supplemental items, which goes on to a further page when it reaches the bottom of
// the page.
void DrawIDSubmittalOptions();

} // namespace korvane
