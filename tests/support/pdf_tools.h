#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// Reading a written PDF back with poppler's tools (poppler-utils), as a reader would see it.

// The standard output of a program run with these arguments (no shell); throws when it cannot be run or
// exits with a failure.
std::string runProgram(const std::vector<std::string>& argv);

// The text of every page, as pdftotext extracts it (UTF-8, pages ended by a form feed).
std::string pdfText(const std::filesystem::path& pdf);

// A text of an XML file (a word pdftotext -bbox writes, a letter's document part) with its five standard
// entities turned back into their characters.
std::string xmlUnescaped(std::string s);

// The text of a written word-processing document (a .docx): the words of word/document.xml with its tags
// taken out, each paragraph ended by a line feed. Throws when the file is no such document.
std::string docxText(const std::filesystem::path& docx);

// One word as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf);

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace korvane::testing
