#pragma once
#include "platform/word_kit.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace korvane {

// Our own word processor for the letters: each document is kept as typed and, when the letter calls Show,
// written as a WordprocessingML package (.docx) into the letters' folder and handed to the desktop's
// default word processor.
//
// - The application states the version "15.0" and its documents declare Word 2013 compatibility. A new
//   document starts as a blank Word 2013 document does: Calibri 11 pt, 8 pt of space after each paragraph.
// - Both forms of Documents.Add give the same blank document; a document type is kept as given but changes
//   nothing.
// - The insertion point is always at the end of the document, so overtype has nothing to overwrite.
// - Activate only makes a document the one the selection types into; the desktop brings an opened
//   document to the front by itself.
// - Each Show writes "KorvaneQuote-<yyyyMMdd>-<HHmmss>.docx" (local time), or the same name with "-2",
//   "-3" ... when that name is taken, never replacing a file. The package is written to a hidden
//   temporary file in the folder first and only then given its name, so no half-written letter is ever
//   left; any failure throws RuntimeFailure naming the file and the reason. The file is then opened
//   through the open callback when the application and the document are visible; a refused open throws
//   too, naming the written file.
class DocxWordKit : public WordKit {
public:
    static constexpr const char* VersionText = "15.0";

    // Asks the desktop to open a file; true when it took the request.
    using OpenDocument = std::function<bool(const std::string& path)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The letters are written into folder. Without an open callback, the program's shell service opens
    // them (ShellOpen); without a clock, the system clock names them.
    explicit DocxWordKit(std::filesystem::path folder, OpenDocument open = {}, Clock clock = {});

    std::shared_ptr<word::Application> CreateApplication() override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    OpenDocument open_;
    Clock clock_;
};

} // namespace korvane
