#pragma once
#include "documents/document_test_fixture.h"
#include "documents/quote_letter.h"
#include "platform/runtime.h"
#include "support/pdf_tools.h"
#include "support/recording_word_kit.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace korvane::testing {

// The program started with a recording word processor in place of the .docx one, in a program folder of
// its own holding the installed data files but an important-notes file the test writes.
class QuoteLetterTest : public DocumentTest {
protected:
    WordKitFixture letters;
    RecordingWordKit& word = letters.word;
    TemporaryFolder folder;

    // Four lines that matter and one after the end: two run on into one paragraph, an empty line parts it
    // from the third; the line after "END OF TEXT" is never read.
    static inline const std::vector<std::string> NotesLines = {"Prices are valid for 30 days. ",
                                                               "Taxes are extra.",
                                                               "",
                                                               "Lead time: 6 weeks.",
                                                               "END OF TEXT",
                                                               "Never typed."};

    void SetUp() override {
        DocumentTest::SetUp();
        std::filesystem::copy(ProgramFolder() / "data", folder / "data",
                              std::filesystem::copy_options::recursive);
        writeNotesFile(NotesLines);
        Runtime::instance().setProgramFolder(folder.path());
    }

    void TearDown() override {
        // The letter's objects belong to this test's word processor.
        WordSelection.reset();
        WordDoc.reset();
        WordApp.reset();
    }

    void writeNotesFile(const std::vector<std::string>& lines) {
        std::ofstream out(folder / "data" / "KORVANE-QX-OP.FIL", std::ios::binary | std::ios::trunc);
        for (const auto& line : lines)
            out << line << "\r\n";
    }

    // A typed text and a paragraph break as the recording kit keeps them.
    static WordCall typed(const std::string& text, double size = 10) { return {"TypeText", text, size}; }
    static WordCall paragraph(double size = 10) { return {"TypeParagraph", "", size}; }
};

// Collects the typing a letter is expected to do, at 10 point unless said.
struct ExpectedTyping {
    std::vector<WordCall> calls;
    // The text (when not empty), then breaks paragraph breaks.
    ExpectedTyping& line(const std::string& text, int breaks = 1, double size = 10) {
        if (!text.empty()) calls.push_back({"TypeText", text, size});
        for (int i = 0; i < breaks; ++i)
            calls.push_back({"TypeParagraph", "", size});
        return *this;
    }
};

// Compares typing call by call, so that a difference names its place.
inline void expectTyping(const std::vector<WordCall>& actual, const std::vector<WordCall>& expected) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "typing call " << i;
    EXPECT_EQ(actual.size(), expected.size());
}

} // namespace korvane::testing
