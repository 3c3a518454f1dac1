/*
 * Joins a heading, a currency sentence picked from the job state and the notes file into the text
 * of one page. The file's bytes are converted from Windows-1252 to UTF-8 before the lines are
 * split. Each call reads the file afresh, and a failed read leaves as an exception, so the page
 * never gets a partial text.
 */
#include "documents/important_notes.h"

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/file_contents.h"
#include "platform/services.h"
#include "state/job_state.h"

namespace korvane {

std::filesystem::path ImportantNotesFile() { return DataFolder() / "KORVANE-QX-OP.FIL"; }

std::string ReadImportantNotes(const std::filesystem::path& file) {
    const FileContents read = ReadRegularFile(file);
    if (read.failure == FileContents::Failure::CannotRead)
        throw RuntimeFailure("The important-notes file \"" + file.string() + "\" cannot be read.");
    if (!read.ok())
        throw RuntimeFailure("The important-notes file \"" + file.string() + "\" cannot be opened.");
    const std::string content = Windows1252ToUtf8(read.bytes);
    std::string text;
    std::size_t at = 0;
    for (int lineCount = 0; lineCount < 100 && at < content.size(); ++lineCount) {
        const std::size_t end = content.find_first_of("\r\n", at);
        const std::string line = content.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // CR LF is stepped over as one line end, a lone CR or LF likewise: "A", CR LF, CR LF, "B"
        // reads as "A", an empty line and "B".
        at = end == std::string::npos ? content.size() : end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (line == "END OF TEXT") break;
        text += line.empty() ? "\r\n\r\n" : line;
    }
    return text;
}

std::string CurrencyLine() {
    return RepCanMult == 1 ? "Prices are in U.S. dollars, F.O.B. Korvane Plant."
                           : "Prices are in Canadian dollars, F.O.B. Korvane Plant.";
}

std::string ImportantNotesPageText() {
    return "Important Notes:\r\n\r\n" + CurrencyLine() + "\r\n\r\n" +
           ReadImportantNotes(ImportantNotesFile());
}

} // namespace korvane
