#pragma once
#include <filesystem>
#include <string>

namespace korvane {

// The important notes that end the worksheets, the submittals and the quotation letters.

// The important-notes file, "KORVANE-QX-OP.FIL" in the data folder.
std::filesystem::path ImportantNotesFile();

// The text of an important-notes file. The file is Windows-1252 text of at most 100 lines that matter:
// - a line that is exactly "END OF TEXT" ends the reading and is not part of the text;
// - an empty line is a paragraph break (CR LF CR LF);
// - any other line is appended as it stands, directly after the text before it, so a paragraph is one line
//   of the file or several lines joined by their own blanks;
// - the reading ends after the 100th line, and at the end of the file.
// A file that cannot be opened is a RuntimeFailure naming it.
std::string ReadImportantNotes(const std::filesystem::path& file);

// The currency of the rep's prices: U.S. dollars when the rep's currency divisor is exactly 1, Canadian
// dollars for any other.
std::string CurrencyLine();

// The text of a notes page: "Important Notes:", the currency line and the important-notes file, a blank
// line between them.
std::string ImportantNotesPageText();

} // namespace korvane
