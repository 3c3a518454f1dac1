#pragma once
#include "documents/document_state.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"
#include "support/pdf_tools.h"
#include "support/recording_pdf_kit.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane::testing {

// The program started and its conditions accepted (the rep profile read, the version set), with a
// recording PDF kit in place of libharu.
class DocumentTest : public KorvaneTest {
protected:
    PdfKitFixture kit;

    void SetUp() override { startAndAccept(); }

    // A new selection of the line `unitType` names, its candidate table empty and the rep's multiplier 1.
    void newSelection(const std::string& unitType) {
        event(StartNewSelection);
        ChoiceTable.erase();
        UnitType = unitType;
        RepCanMult = 1;
    }

    // The choice button of a candidate column set, as the rep sets it on the choice page.
    static void chooseColumn(int index) { form<frmMain>().optSelect(index).setValue(true); }

    // A candidate column filled with the fields of `row`, each of `changes` written over them, and chosen.
    static void chooseRow(int column, std::map<int, Variant> row, const std::map<int, Variant>& changes) {
        for (const auto& [field, value] : changes)
            row[field] = value;
        for (const auto& [field, value] : row)
            ChoiceTable(column, field) = value;
        chooseColumn(column);
    }

    // The last document the program started.
    const RecordedDocument& document() const {
        if (kit.pdf.documents.empty()) throw std::logic_error("no document was started");
        return kit.pdf.documents.back();
    }

    // The lines of the value column of a worksheet's costing block.
    std::vector<std::string> costing() const {
        for (const auto& a : document().pages.at(0).textAreas())
            if (a.x == 160 && a.y == 540) {
                std::vector<std::string> lines;
                std::size_t at = 0;
                for (std::size_t end; (end = a.text.find("\r\n", at)) != std::string::npos; at = end + 2)
                    lines.push_back(a.text.substr(at, end - at));
                lines.push_back(a.text.substr(at));
                return lines;
            }
        return {};
    }

    // A program folder of the test's own for documents written through libharu: the installed header
    // picture and notes file copied into its data folder. The test moves the program into it
    // (Runtime::setProgramFolder) once the job is entered.
    static void copyDocumentData(const TemporaryFolder& folder) {
        const auto installed = ProgramFolder() / "data";
        std::filesystem::create_directory(folder / "data");
        for (const char* name : {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"})
            std::filesystem::copy_file(installed / name, folder / "data" / name);
    }
};

// A text area as the tests write it: its text and place, and its font and size.
struct Placed {
    std::string text;
    double x, y, width, height;
    PdfFont font;
    double fontSize;
    bool operator==(const Placed&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << '"' << p.text << "\" at (" << p.x << ", " << p.y << ") " << p.width << " x " << p.height
               << " font " << static_cast<int>(p.font) << " size " << p.fontSize;
}

// A page's text areas in drawing order, every one left-aligned in the default colour.
inline std::vector<Placed> placedTexts(const RecordedPage& page) {
    std::vector<Placed> out;
    for (const auto& a : page.textAreas()) {
        EXPECT_EQ(a.alignment, TextAlign::Left) << a.text;
        EXPECT_FALSE(a.colour.has_value()) << a.text;
        out.push_back({a.text, a.x, a.y, a.width, a.height, a.font, a.fontSize});
    }
    return out;
}

// An option-list text: Helvetica 9, 15 points high.
inline Placed listText(const std::string& text, double x, double y, double width) {
    return {text, x, y, width, 15, PdfFont::Helvetica, 9};
}

// The three column heads of a list column at its x.
inline std::vector<Placed> columnHeads(double descX) {
    return {{"Description ", descX, 145, 140, 15, PdfFont::HelveticaBold, -1},
            {"Weight", descX + 150, 145, 40, 15, PdfFont::HelveticaBold, -1},
            {"Price", descX + 195, 145, 35, 15, PdfFont::HelveticaBold, -1}};
}

} // namespace korvane::testing
