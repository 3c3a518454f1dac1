#pragma once
#include <string>

namespace korvane {

// The submittal of the chosen direct-fired model (CreateDFSubmittal, in df_documents.h): the shared cover
// and notes page around a data sheet with the options the rep chose, without prices. Drawn in these steps
// on the document being built.

// The data sheet's four tables on the left: description, performance, motor and heating. Writes "0" into
// an empty altitude box of the engineering screen, and sets BtuhOutput and BtuhInput from the heating
// output the engineering screen shows.
void DrawDFDataSheetTables();

// The data sheet's right column: the standard construction features and the list "Selected Options and
// Accessories", which goes on to a further page, headed with the data sheet's title, when it reaches the
// bottom of the page.
void DrawDFSubmittalOptions(const std::string& title);

} // namespace korvane
