// The direct-fired documents written with the real PDF kit and read back as a reader sees them, with the
// longest texts the entry boxes allow: no text is lost, none stands beside another label than its own.
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/document_test_fixture.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Texts as long as their boxes allow, written as reps write them.
const std::string Email40 = "estimating.department@northline-mech.com";
// The number at the end of each name is the length of its text, 40 here, and a replacement has to
// keep it: a shorter one would no longer try the width the documents must find room for.
const std::string Project40 = "Harbor Street Kitchen Exhaust Makeup Air";
const std::string Name40 = "NORTHLINE MECHANICAL CONTRACTORS OF OHIO";
const std::string Po30 = "PO-88213-HARBOR-STREET-KITCHEN";
const std::string Supplemental35 = "FACTORY STARTUP AND TRAINING 4 HRS.";

// Runs of blanks and line ends read as one blank, as a text wrapped or placed on several lines reads.
std::string collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\r';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

enum class Document { Worksheet, Submittal };

// Keeps two program folders apart: a new selection is started from the installed one, and printing
// runs from a temporary one that SetUp() gives just two data files. The written documents land
// there, and print() hands back their paths.
class TextFitTest : public testing::DocumentTest {
protected:
    testing::TemporaryFolder folder;

    void SetUp() override {
        DocumentTest::SetUp();
        // Read before freshJob() points the program at the temporary folder; afterwards
        // ProgramFolder() would name that one and the way back would be lost.
        installed_ = ProgramFolder();
        const auto installed = installed_ / "data";
        std::filesystem::create_directory(folder / "data");
        // copy_file() throws when a file is missing from the installed data, so a broken setup
        // ends the test here and not later as a puzzling print.
        for (const char* name : {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"})
            std::filesystem::copy_file(installed / name, folder / "data" / name);
        // The tests read files back from disk, so the documents have to go through the real PDF
        // kit and no substitute.
        setPdfKit(nullptr);
        freshJob();
    }

    // A new selection with one priced model chosen, printed from the test's own folder.
    void freshJob() {
        // A later case finds the program still pointed at the temporary folder, which holds two
        // data files only, so the installed folder must be back before the new selection starts.
        Runtime::instance().setProgramFolder(installed_);
        event(StartNewSelection);
        // The table is emptied so that row 1 is the only model, and the row has to be filled
        // before chooseColumn(1) chooses it. The two globals below are set as well, so no value
        // left by an earlier case carries over.
        ChoiceTable.erase();
        AltitudeRatio = 1;
        AccessoryISP = 0;
        for (const auto& [field, value] : std::vector<std::pair<int, Variant>>{
                 {1, "T-350"}, {3, 0.3}, {4, 0.8}, {7, 2}, {10, 9850}, {199, 1900}, {200, 12000}})
            ChoiceTable(1, field) = value;
        chooseColumn(1);
        auto& e = form<frmDFEngineering>();
        e.txtCFM.setText("5000");
        e.txtTempRise.setText("50");
        // 270,000 is 5000 x 50 x 1.08, the output that belongs to the air volume and rise entered
        // above.
        e.lblBTUH.setCaption("270,000");
        Runtime::instance().setProgramFolder(folder.path());
    }

    // The file name is fixed for each document, so a caller has to read the result before printing
    // the same document again. The path is put together here and does not itself show that a file
    // was written.
    std::filesystem::path print(Document which) {
        if (which == Document::Worksheet) {
            CreateDFWorksheet();
            return folder / "KorvaneOutput.pdf";
        }
        CreateDFSubmittal();
        return folder / "KorvaneSubmittal.pdf";
    }

private:
    std::filesystem::path installed_;
};

// Every box of the order screen that the documents print, at its longest.
void longestOrder() {
    // The notes box is left alone, as it has a case of its own. Name40 goes into five boxes and
    // the same city into two; the placement test tells the copies apart by their order down the
    // page, so a changed entry here can shift the counts there.
    auto& s = form<frmShipping>();
    s.txtRepEmail.setText(Email40);
    s.txtRepContact.setText(Name40);
    s.txtSimilarTo.setText(Project40);
    // Prints as the "Released" that the placement test looks for on the project line.
    s.optRelease.setValue(true);
    s.txtProject.setText(Project40);
    s.txtShipDate.setText("WEEK OF JUNE 15 PENDING CURB DELIVERY OK");
    s.cboShipTo.setText(Name40);
    s.txtShipToAddress1.setText("12000 NORTHWEST INDUSTRIAL PARKWAY BLDG");
    s.txtShipToCity.setText("SOUTH WILLIAMSPORT HEIGHTS");
    s.txtShipToState.setText("PA");
    s.txtShipToZipCode.setText("17702-4410");
    // Brings the call-ahead line onto the worksheet: "Call 48 hrs ahead - " followed by the phone
    // text entered next.
    s.opt48Hours.setValue(true);
    s.txtCallAheadPhone.setText("(555) 014-2200 EXT 4410 ASK FOR SHIPPING");
    s.txtCallAheadContact.setText(Name40);
    s.Opt3RDParty.setValue(true);
    s.cboCustName.setText(Name40);
    s.txtCustAddress1.setText("12000 NORTHWEST INDUSTRIAL PARKWAY BLDG");
    s.txtCustCity.setText("SOUTH WILLIAMSPORT HEIGHTS");
    s.txtCustState.setText("PA");
    s.txtCustZip.setText("17702-4410");
    s.txtCustPhone.setText("(555) 014-2200 EXT 4410 ACCOUNTS PAYABLE");
    s.txtCustFax.setText("(555) 014-2201 EXT 4411 ACCOUNTS PAYABLE");
    s.txtCustEmail.setText(Email40);
    s.txtCustContact.setText(Name40);
    s.txtPONumber.setText(Po30);
    s.txtTag.setText("RTU-14 KITCHEN LINE MAKEUP AIR NORTH END");
}

TEST_F(TextFitTest, EveryTextReadsBackWholeFromTheWrittenDocument) {
    struct Case {
        const char* name;
        Document document;
        std::function<void()> enter;
        std::vector<std::string> expected;
    };
    // Each line end collapses to one blank, so the ten lines are expected back as a single running
    // text. A line dropped anywhere, the last one included, breaks the match.
    const std::string notes =
        "Line 1 of the notes\r\nLine 2\r\nLine 3\r\nLine 4\r\nLine 5\r\nLine 6\r\nLine 7\r\n"
        "Line 8\r\nLine 9 of the notes\r\nLine 10, the last one";
    // A label joined to its value, such as "Purchase Order: " + Po30, is found only if the value
    // directly follows the label in drawing order. Where the two are listed apart, this test asks
    // only that both are present.
    const std::vector<std::string> orderTexts = {
        "E-mail: " + Email40,
        "Contact:",
        Name40,
        "Quotation Date:",
        "Similar to: " + Project40,
        Project40,
        "E-mail: " + Email40,
        "Purchase Order: " + Po30,
        "Fax: (555) 014-2201 EXT 4411 ACCOUNTS PAYABLE",
        "Call 48 hrs ahead - (555) 014-2200 EXT 4410 ASK FOR SHIPPING",
        "Ship Via: 3rd Party Bill to",
        "SOUTH WILLIAMSPORT HEIGHTS, PA 17702-4410",
    };
    // The form is looked up when the case runs, after freshJob(), and not when the table is built.
    // The cast is unchecked, so the name must be that of an option button.
    auto airflow = [](const char* button) {
        return
            [button] { static_cast<OptionButton&>(form<frmDFEngineering>().control(button)).setValue(true); };
    };
    const Case cases[] = {
        {"job information at its longest on the worksheet", Document::Worksheet, longestOrder, orderTexts},
        {"job information at its longest on the submittal",
         Document::Submittal,
         longestOrder,
         {"Job Title: " + Project40, Name40, "Unit Tag: RTU-14 KITCHEN LINE MAKEUP AIR NORTH END"}},
        {"make-up air", Document::Worksheet, airflow("optMUA"), {"100% OA (MUA)", "Single Speed"}},
        {"fixed return air", Document::Worksheet, airflow("optFR"), {"Fixed 80%/20% (FR)"}},
        {"variable return air", Document::Worksheet, airflow("optAM"), {"Var OA 100% to 20% (AM)"}},
        {"variable air volume", Document::Worksheet, airflow("optVAV"), {"Var Disch Air Vol (VAV)"}},
        {"spray booth", Document::Worksheet, airflow("optSprayBooth"), {"SC"}},
        {"two-position spray booth", Document::Worksheet, airflow("optSprayBooth2Pos"), {"SC2"}},
        {"control options and a supplemental item on the worksheet",
         Document::Worksheet,
         [] {
             auto& k = form<frmControls>();
             k.chkCEHeater.setValue(1);
             k.chkFreezestat.setValue(1);
             auto& sp = form<frmSpecials>();
             sp.txtAdd01.setText(Supplemental35);
             // Entered as plain digits, the price must print as $1,250.
             sp.txtAddPr01.setText("1250");
         },
         {"Control Enclosure Heater (Installed)", "Low-Limit Stat (Freezestat) w/Bypass Timer",
          Supplemental35, "$1,250"}},
        {"the curb, control options and a supplemental item on the submittal",
         Document::Submittal,
         [] {
             form<frmHousing>().optCurb.setValue(true);
             auto& k = form<frmControls>();
             k.chkCEHeater.setValue(1);
             k.chkFreezestat.setValue(1);
             form<frmSpecials>().txtAdd01.setText(Supplemental35);
         },
         {"19\" Roof Curb, Full Perimeter (Burner/Blower Section)", "Control Enclosure Heater (Installed)",
          "Low-Limit Stat (Freezestat) w/Bypass Timer", Supplemental35}},
        {"ten lines of notes",
         Document::Worksheet,
         [&] { form<frmShipping>().txtNotes.setText(notes); },
         {"Notes: Line 1 of the notes Line 2 Line 3 Line 4 Line 5 Line 6 Line 7 Line 8 Line 9 of the notes "
          "Line 10, the last one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob();
        c.enter();
        const std::filesystem::path output = print(c.document);
        // A message shown up to this point ends the whole test before the file is read. The
        // streamed part runs only on failure, when the list has at least one entry, so front() is
        // valid.
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        // In the order the texts were drawn, so that a value drawn over two lines reads as one text.
        const std::string text =
            collapsed(testing::runProgram({"pdftotext", "-raw", "-enc", "UTF-8", output.string(), "-"}));
        for (const std::string& expected : c.expected)
            EXPECT_NE(text.find(collapsed(expected)), std::string::npos) << expected << "\n" << text;
        // Three dots would mark a text cut to fit. The search covers the whole document, so no
        // entered text may contain them; the single full stop that ends Supplemental35 does not
        // match.
        EXPECT_EQ(text.find("..."), std::string::npos) << text;
    }
}

// The lines (bottom edges) of a word on page 1 wherever it starts a column at x, from the top down.
std::vector<double> linesOf(const std::vector<testing::PdfWord>& words, const std::string& word, double x) {
    // x is measured from the page margin, and a word starting within 1.5 points of it counts as
    // standing in that column. The word must match whole.
    std::vector<double> lines;
    for (const auto& w : words)
        if (w.page == 1 && w.text == word && std::abs(w.xMin - (PdfMargin + x)) < 1.5)
            lines.push_back(w.yMax);
    // Callers pick a word by its place from the top, and yMax grows down the page, so ascending
    // order is what they need.
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(TextFitTest, ALongValueStaysBesideItsLabelAndMovesNothingBelowIt) {
    longestOrder();
    const auto words = testing::pdfWords(print(Document::Worksheet));
    // nth counts from zero: {"Contact:", 15, 2} is the third "Contact:" in the label column, the
    // one level with the purchase order.
    struct Word {
        const char* text;
        double x;
        std::size_t nth; // among the same words in that column, from the top
    };
    // Words that begin the same line of a block in its label, value and right columns.
    const std::vector<std::vector<Word>> lines = {
        {{"Contact:", 15, 0}, {"NORTHLINE", 90, 0}, {"Quotation", 280, 0}},
        {{"Proj", 15, 0}, {"Released", 90, 0}, {"Similar", 280, 0}},
        {{"Ship", 15, 0}, {"NORTHLINE", 75, 0}, {"Shipping", 280, 0}},
        {{"Contact:", 15, 1}, {"Ship", 280, 1}},
        {{"SOUTH", 75, 1}, {"E-mail:", 280, 1}},
        {{"Contact:", 15, 2}, {"NORTHLINE", 75, 2}, {"Purchase", 280, 0}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.front().text + std::string(" ") + std::to_string(line.front().nth));
        std::vector<double> at;
        for (const Word& w : line) {
            const std::vector<double> found = linesOf(words, w.text, w.x);
            // Fatal, because found[w.nth] would read past the end when the word is missing or has
            // left its column.
            ASSERT_GT(found.size(), w.nth) << w.text;
            at.push_back(found[w.nth]);
        }
        // Lines are 14.4 points apart: a text a line off would show plainly; a smaller size moves the
        // bottom edge of its words a little.
        for (double y : at)
            EXPECT_LT(std::abs(y - at.front()), 3);
    }
}

} // namespace
} // namespace korvane
