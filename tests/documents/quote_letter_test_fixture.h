#pragma once
#include "documents/document_test_fixture.h"
#include "documents/quote_letter.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "support/package_parts.h"
#include "support/pdf_tools.h"
#include "support/recording_word_kit.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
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

    // The paragraphs from the unit paragraph's first line (the first that opens with "(") to the closing's
    // empty paragraph, looked for past the first `unitParagraphs` of them (the unit paragraph's own empty
    // ones among them).
    std::vector<std::string> unitLinesPast(std::ptrdiff_t unitParagraphs) const {
        const auto p = word.paragraphs();
        const auto first =
            std::find_if(p.begin(), p.end(), [](const std::string& s) { return s.starts_with("("); });
        if (first == p.end()) return {};
        const auto closing = std::find(first + unitParagraphs, p.end(), std::string());
        return {first, closing};
    }

    // The option lines among unit lines: after the unit paragraph and the standard lines.
    static std::vector<std::string> optionLinesOf(const std::vector<std::string>& unitLines) {
        if (unitLines.size() < 11) return {};
        return {unitLines.begin() + 11, unitLines.end()};
    }

    void writeNotesFile(const std::vector<std::string>& lines) {
        std::ofstream out(folder / "data" / "KORVANE-QX-OP.FIL", std::ios::binary | std::ios::trunc);
        for (const auto& line : lines)
            out << line << "\r\n";
    }

    // The typing of a line's own part of its letter: after the opening every letter shares (to its sentence
    // "We are pleased to offer ..." and the two breaks after it), up to the shared closing's price block.
    // Both ends are their own tests' business; empty when the letter has no opening.
    std::vector<WordCall> ownTyping() const {
        const std::vector<WordCall> t = word.typing();
        const WordCall opened{
            "TypeText", "We are pleased to offer the following quotation on the project as requested:", 10};
        auto first = std::find(t.begin(), t.end(), opened);
        if (std::distance(first, t.end()) < 3) return {};
        first += 3;
        const auto prices = std::find_if(first, t.end(), [](const WordCall& c) {
            return c.member == "TypeText" && c.argument.starts_with("Total Net Price FOB Factory");
        });
        return {first, prices};
    }

    // The four lines of the closing's price block, found by their labels.
    std::vector<std::string> priceBlock() const {
        const auto p = word.paragraphs();
        for (std::size_t i = 0; i + 3 < p.size(); ++i)
            if (p[i].starts_with("Total Net Price FOB Factory")) return {p.begin() + i, p.begin() + i + 4};
        return {};
    }

    // The customer of a kitchen job, the project and the rep who signs.
    static void kitchenCustomer() {
        auto& s = form<frmShipping>();
        s.txtCustContact.setText("Dana Whitfield");
        s.cboCustName.setText("Harbor Street Kitchen Co.");
        s.txtCustAddress1.setText("1200 Harbor Street");
        s.txtCustAddress2.setText("Suite 4");
        s.txtCustCity.setText("  Portland ");
        s.txtCustState.setText("OR");
        s.txtCustZip.setText("97209");
        s.txtProject.setText("Harbor Street Kitchen");
        s.txtRepContact.setText("Sam Ortega");
        s.txtRepName.setText("Brannock & Pell Equipment Co.");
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

    // The closing from its price block on: the prices as given, the thanks, the signature of Sam Ortega of
    // Brannock & Pell Equipment Co., and the important notes of the test's notes file in U.S. dollars.
    ExpectedTyping& pricesToNotes(const std::string& net, const std::string& quantity,
                                  const std::string& freight, const std::string& total) {
        line("Total Net Price FOB Factory     \t" + net)
            .line("Quantity of Units                           \t" + quantity)
            .line("Freight Allowance                         \t" + freight)
            .line("Total Quotation                          \t" + total, 2);
        line("Thank you for this opportunity to be of service.  If you have any questions please do not "
             "hesitate to contact me.",
             2)
            .line("Sincerely, ", 4)
            .line("Sam Ortega")
            .line("Brannock & Pell Equipment Co.")
            .line("", 2);
        return line("Important Notes:", 2)
            .line("Prices are in U.S. dollars, F.O.B. Korvane Plant.", 2)
            .line("Prices are valid for 30 days. Taxes are extra.", 2)
            .line("Lead time: 6 weeks.", 0);
    }
};

// Compares typing call by call, so that a difference names its place.
inline void expectTyping(const std::vector<WordCall>& actual, const std::vector<WordCall>& expected) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "typing call " << i;
    EXPECT_EQ(actual.size(), expected.size());
}

// The body's paragraphs as the file holds their text (escaped), a tab element as a tab character.
inline std::vector<std::string> documentParagraphs(const std::string& documentXml) {
    std::vector<std::string> paragraphs;
    const std::regex paragraph("<w:p>.*?</w:p>");
    const std::regex piece("<w:t xml:space=\"preserve\">([^<]*)</w:t>|<w:tab/>");
    for (auto p = std::sregex_iterator(documentXml.begin(), documentXml.end(), paragraph);
         p != std::sregex_iterator(); ++p) {
        const std::string xml = p->str();
        std::string text;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), piece); it != std::sregex_iterator();
             ++it)
            text += (*it)[0] == "<w:tab/>" ? std::string("\t") : (*it)[1].str();
        paragraphs.push_back(text);
    }
    return paragraphs;
}

} // namespace korvane::testing
