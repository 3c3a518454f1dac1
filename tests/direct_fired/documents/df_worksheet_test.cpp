/*
 * Runs the direct-fired worksheet end to end: a test fills the global screens and ChoiceTable
 * column 2, calls CreateDFWorksheet, then checks the pages, messages and opened files that result.
 * DFWorksheetTest supplies the filled-in job and the page lookups. DFWorksheetCasesTest starts
 * from a reset job and changes a few inputs per case, and DFWorksheetFileTest writes a real PDF
 * and reads it back. The screens, ChoiceTable, AltitudeRatio, AccessoryISP and RepCanMult are
 * shared state, so a job must be reset before its own inputs are set, and the inputs must be in
 * place before the worksheet is made.
 */
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/document_state.h"
#include "documents/document_test_fixture.h"
#include "documents/important_notes.h"
#include "documents/page_frame.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/services.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"
#include "support/system_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::columnHeads;
using testing::listText;
using testing::Placed;
using testing::placedTexts;
using testing::RecordedPage;

constexpr PdfFont Helvetica = PdfFont::Helvetica;
constexpr PdfFont Bold = PdfFont::HelveticaBold;

// Compared word for word with the message box text, both for simulated draw errors and for a real
// output path that cannot be replaced.
const std::string AlreadyOpen = "A program PDF file is already open. Please close the current PDF named "
                                "\"KorvaneOutput.pdf\" before attempting to create a new PDF.";

// Base of the other fixtures here. Its helpers write into global screens and tables, so nothing
// they set is local to the fixture object.
class DFWorksheetTest : public testing::DocumentTest {
protected:
    // The chosen model in candidate column 2: a T-350 with its selection results and the prices the
    // pricing stores for the options of the fixed job.
    static void chosenModel(const std::map<int, Variant>& fields) {
        // Fields not named in the map keep what the column already holds. A caller that needs a
        // clean column must erase ChoiceTable first, as freshJob does.
        for (const auto& [field, value] : fields)
            ChoiceTable(2, field) = value;
        // The column is chosen after its fields are written, so the choice is made on a complete
        // set of values.
        chooseColumn(2);
    }

    // A whole direct-fired job, entered in the order the screens' own rules allow.
    static void fixedJob() {
        auto& s = form<frmShipping>();
        s.txtProject.setText("Harbor Street Kitchen");
        s.txtTag.setText("MAU-1");
        // The line break is a carriage return and line feed, and the notes box on page 2 is
        // expected to carry it through unchanged.
        s.txtNotes.setText("Roof unit over the kitchen line.\r\nCrane on site May 4.");

        auto& e = form<frmDFEngineering>();
        e.txtCFM.setText("5000");
        e.txtTempRise.setText("90");
        // Left empty on purpose: making the worksheet must write "0" back into the box, and the
        // page must print that 0.
        e.txtAltitude.setText("");
        // Printed as ".56", not ".5": the worksheet shows the pressure divided by AltitudeRatio,
        // and 0.5 / 0.9 = 0.556.
        e.txtESP.setText("0.5");
        e.optVol2083.setValue(true);
        e.txtInletDFGas.setText("7");
        e.optGasTrainIRI.setValue(true);
        e.optLocateOut.setValue(true);
        e.optVAV.setValue(true);
        e.optWhitePaint.setValue(true);

        form<frmConfiguration>().OptUnitHTL.setValue(true);

        auto& a = form<frmAirflow>();
        a.optInlet.setValue(true);
        a.optFiltPerm.setValue(true);
        a.optHoodWashable.setValue(true);
        // This box gives the exhaust drive's second line as "Powered by Unit (3 HP)", with the
        // horsepower from the combo below. The sibling chkVFDExhaust, used in a later test, gives
        // "Powered by Others".
        a.chkVFDExUnit.setValue(1);
        a.cboVFDExHP.setText("3");
        a.chkSAuxMotorStart.setValue(1);
        a.cboSAuxMotorHP.setText("2");

        auto& h = form<frmHousing>();
        h.optCurb.setValue(true);
        h.optInsulation.setValue(true);
        h.optLegs24.setValue(true);

        auto& k = form<frmControls>();
        k.optBMSReady.setValue(true);
        // The voltage and signal choices do not get priced rows. They join into one line under the
        // control package, "  - 24V AC; 4-20mA Signal".
        k.optBMS24VAC.setValue(true);
        k.optBMSSigCond420ma.setValue(true);
        // The count goes into the description, "Auxiliary Relay (Qty 2)", while the price comes
        // from field 177 as it stands: $130, not 2 x $130.
        k.txtAuxiliaryRelay.setText("2");
        k.chkFailSafe.setValue(1);
        k.chkGFIWired.setValue(1);
        k.chkROS.setValue(1);

        auto& sp = form<frmSpecials>();
        sp.txtAdd01.setText("Roof curb adapter");
        sp.txtAddWt01.setText("85");
        // Typed with a thousands comma, which the price must survive: it prints as "$1,250".
        sp.txtAddPr01.setText("1,250");
        // Row 2 has a price but no description. The expected list goes from the curb adapter
        // straight to the filter set, so an item without a description is left out, its price
        // included.
        sp.txtAddPr02.setText("300");
        sp.txtAdd03.setText("Spare filter set");
        sp.txtAddPr03.setText("180");

        // Added to the internal pressure of field 3 before the altitude correction: (0.35 + 0.2) /
        // 0.9 = 0.611, printed as ".61". The total in field 4 prints as stored, "1.1".
        AccessoryISP = 0.2;
        AltitudeRatio = 0.9;
        // The numbers differ from one another so that a price or weight read from the wrong field
        // shows up in the page comparison. Fields 12 and 42 hold the marker -9, which prints as
        // "C/F" for the motor and "N/C" for the gas train. The zeros test wording too: field 51
        // gives "N/C" for white paint, while 183 and 296 give "C/F" for the control package and
        // the exhaust drive.
        chosenModel({{1, "T-350"}, {3, 0.35},  {4, 1.1},    {7, 3},      {10, 9850},  {11, 640},
                     {12, -9},     {42, -9},   {44, 720},   {47, 455},   {51, 0},     {52, 280},
                     {54, 410},    {56, 520},  {57, 380},   {150, 1450}, {154, 60},   {155, 75},
                     {157, 40},    {177, 130}, {178, 140},  {183, 0},    {198, 0.75}, {199, 2380},
                     {200, 17890}, {277, 90},  {280, 1875}, {296, 0},    {340, 85},   {344, 310},
                     {346, 215},   {349, 95}});

        auto& m = form<frmMain>();
        // With the list price 17,890 in field 200, these values show where rounding happens.
        // 17,890 x 0.55 = 9,839.50 prints as $9,840, but the total for two is $19,679, taken from
        // the unrounded cost and not from 2 x 9,840. Freight of 1,200 is then added once, giving
        // $20,879.
        m.txtMultiplier.setText("0.55");
        m.txtQty.setText("2");
        m.txtFreight.setText("1,200");
    }

    // The key-parameter value under a label of page 1: the text drawn at the label's x, 13 points lower.
    std::optional<std::string> valueUnder(const std::string& label) const {
        // Indexing with at makes a worksheet without pages throw here instead of reading past the
        // end of the list.
        const RecordedPage& page = document().pages.at(0);
        const auto head = page.findText(label);
        if (!head) return std::nullopt;
        // Coordinates are compared exactly, which works because labels and values are placed at
        // whole points. "CFM" at (130, 380) finds "5,000" at (130, 393). The widths of label and
        // value may differ and are not looked at.
        for (const auto& a : page.textAreas())
            if (a.x == head->x && a.y == head->y + 13) return a.text;
        // A missing label and a label with nothing beneath it give the same empty result, so a
        // caller cannot tell the two apart.
        return std::nullopt;
    }

    // The option-list texts of page 2, after the list page's top.
    std::vector<std::string> listTexts(std::size_t page = 1) const {
        // The page is a zero-based index, so the default 1 means the sheet marked "Page 2".
        const std::vector<std::string> all = document().pages.at(page).texts();
        // Seven texts are skipped: the version, address, page number and project block, then the
        // three heads of the first column. The page must hold at least seven, since the range
        // starts there without a check.
        return {all.begin() + 7, all.end()};
    }
};

TEST_F(DFWorksheetTest, TheWorksheetOfAFixedJob) {
    fixedJob();
    CreateDFWorksheet();

    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list of messages.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& doc = document();
    // An assertion that stops the test, because the code below indexes pages 0 to 2 directly.
    ASSERT_EQ(doc.pages.size(), 3u);
    // The same path is expected twice: once as the file drawn and once as the file handed to the
    // shell for viewing.
    const auto output = ProgramFolder() / "KorvaneOutput.pdf";
    EXPECT_EQ(doc.filesDrawn, std::vector<std::filesystem::path>{output});
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    EXPECT_EQ(FinalPageNumber, "3");
    // The empty altitude box was given its 0.
    EXPECT_EQ(form<frmDFEngineering>().txtAltitude.Text(), "0");

    // Page 1: the job information (50 texts, a line of a block each), then the key parameters under their
    // title and the costing.
    const std::vector<Placed> page1 = placedTexts(doc.pages[0]);
    // The 49 are the section title, 45 key-parameter texts and 3 costing texts. The count must be
    // right before going on, because the slices below are cut by position from both ends.
    ASSERT_EQ(page1.size(), 50u + 49);
    EXPECT_EQ(page1[2].text, "Page 1");
    EXPECT_EQ(page1[50].text, "Make-Up Air System Key Performance Parameters and Selection:");
    // Taken from the engineering screen instead of being written out, so the page is held to
    // whatever heat figure the screen shows.
    const std::string btuh = form<frmDFEngineering>().lblBTUH.Caption();
    // The slice leaves out the title at index 50 and the three costing texts at the end. Labels
    // are bold with their value 13 points lower, and the blocks follow at steps of 26: 380, 406,
    // 432, 458. The model name is split, so "T-350" prints as "T" under Model and "350" under
    // Size. The comparison covers drawing order as well as position and font.
    EXPECT_EQ(std::vector<Placed>(page1.begin() + 51, page1.end() - 3),
              (std::vector<Placed>{
                  {"Performance Specs:", 15, 380, 110, 15, Helvetica, -1},
                  {"CFM", 130, 380, 40, 15, Bold, -1},
                  {"5,000", 130, 393, 40, 15, Helvetica, -1},
                  {"Temp Rise", 180, 380, 70, 15, Bold, -1},
                  {"90", 180, 393, 70, 15, Helvetica, -1},
                  {"Altitude", 255, 380, 60, 15, Bold, -1},
                  {"0", 255, 393, 60, 15, Helvetica, -1},
                  {"ESP", 320, 380, 40, 15, Bold, -1},
                  {".56", 320, 393, 40, 15, Helvetica, -1},
                  {"ISP", 360, 380, 40, 15, Bold, -1},
                  {".61", 360, 393, 40, 15, Helvetica, -1},
                  {"TSP", 400, 380, 40, 15, Bold, -1},
                  {"1.1", 400, 393, 40, 15, Helvetica, -1},
                  {"Operation", 430, 380, 60, 15, Bold, -1},
                  {"Var Disch Air Vol (VAV)", 430, 393, 60, 15, Helvetica, -1},
                  {"Core Unit:", 15, 406, 110, 15, Helvetica, -1},
                  {"Model", 130, 406, 40, 15, Bold, -1},
                  {"T", 130, 419, 40, 15, Helvetica, -1},
                  {"Size", 185, 406, 40, 15, Bold, -1},
                  {"350", 185, 419, 40, 15, Helvetica, -1},
                  {"Orientation", 230, 406, 90, 15, Bold, -1},
                  {"Hor/Top Disch", 230, 419, 90, 15, Helvetica, -1},
                  {"Location", 320, 406, 60, 15, Bold, -1},
                  {"Outdoor", 320, 419, 60, 15, Helvetica, -1},
                  {"BTUH", 400, 406, 40, 15, Bold, -1},
                  {btuh, 400, 419, 60, 15, Helvetica, -1},
                  {"Motor:", 15, 432, 110, 15, Helvetica, -1},
                  {"HP", 130, 432, 40, 15, Bold, -1},
                  {"3", 130, 445, 40, 15, Helvetica, -1},
                  {"Motor Type", 170, 432, 70, 15, Bold, -1},
                  {"ODP-HIGH", 170, 445, 70, 15, Helvetica, -1},
                  {"Speed", 250, 432, 40, 15, Bold, -1},
                  {"Single Speed", 250, 445, 40, 15, Helvetica, -1},
                  {"Voltage", 430, 432, 70, 15, Bold, -1},
                  {"208/3/60", 430, 445, 70, 15, Helvetica, -1},
                  {"Heat Source:", 15, 458, 110, 15, Helvetica, -1},
                  {"Gas Type", 130, 458, 60, 15, Bold, -1},
                  {"Natural", 130, 471, 60, 15, Helvetica, -1},
                  {"Gas Pressure", 200, 458, 80, 15, Bold, -1},
                  {"7 W.C.", 200, 471, 80, 15, Helvetica, -1},
                  {"Insurance", 300, 458, 80, 15, Bold, -1},
                  {"XL Compliant", 300, 471, 90, 15, Helvetica, -1},
                  {"Gas Train Size", 400, 458, 100, 15, Bold, -1},
                  {"0.75 inch", 400, 471, 100, 15, Helvetica, -1},
                  {"Operating Weight: 2380 lbs", 330, 484, 300, 15, Helvetica, -1},
              }));
    // The costing of the model's list price: the job information's three frames, then the key parameters' and
    // the costing's.
    EXPECT_EQ(costing(),
              (std::vector<std::string>{"$17,890", "0.55", "$9,840", "2", "$19,679", "$1,200", "$20,879"}));
    EXPECT_EQ(doc.pages[0].rectangles().size(), 5u);

    // Page 2: the option list, which fills column 1 at the wired GFI receptacle, then the notes.
    const std::vector<std::string> page2Texts = doc.pages[1].texts();
    // Guards the iterator arithmetic below, which takes the first four texts without checking the
    // length.
    ASSERT_GE(page2Texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(page2Texts.begin(), page2Texts.begin() + 4),
              (std::vector<std::string>{"Version 13A", MakerAddressLine(), "Page 2",
                                        "Project: Harbor Street Kitchen\r\nTag: MAU-1\r\nQuantity: 2"}));
    // Collects the expected texts in drawing order. The final comparison is of whole lists, so a
    // row added out of turn fails even if its position is right.
    std::vector<Placed> page2;
    auto add = [&](std::vector<Placed> more) { page2.insert(page2.end(), more.begin(), more.end()); };
    // A list row: description, then its weight when it has one, then its price when it has one.
    auto row = [&](double y, const std::string& description, const std::string& weight,
                   const std::string& price, double x = 10) {
        // Weight and price are left out when empty instead of being expected as empty texts, so
        // this helper suits rows that draw nothing there. The offsets 150 and 195 are from the
        // left edge of the column, which puts a price at x 205 in column 1 and at 460 in column 2.
        add({listText(description, x, y, 140)});
        if (!weight.empty()) add({listText(weight, x + 150, y, 35)});
        if (!price.empty()) add({listText(price, x + 195, y, 40)});
    };
    add(columnHeads(10));
    // Lines are 13 points apart, starting at 164. The weight comes from field 150 and the price
    // from field 10.
    row(164, "Base Unit", "1450", "$9,850");
    row(177, "VFD", "", "$1,875");
    row(190, "3 HP Motor (includes drive loss)", "", "C/F");
    row(203, "Top Disch on Horizontal Config", "", "$640");
    row(216, "Cabinet Finish: White Paint", "", "N/C");
    row(229, "Motorized Inlet Damper", "40", "$410");
    row(242, "Filt Sect w/2\" Perm Filters", "60", "$380");
    row(255, "Inlet Hood with 1\" Perm Filters", "75", "$520");
    row(268, "VFD for Exhaust", "", "C/F");
    // A continuation line takes a row of its own but carries no price. The indent is part of the
    // text and must match.
    row(281, "  Powered by Unit (3 HP)", "", "");
    row(294, "VFD Kit for Exh Ctrl", "", "$95");
    row(307, "Sgl Aux Motor Starter (2 HP)", "", "$310");
    row(320, "19 inch Curb", "", "$720");
    row(333, "Housing Insulation", "", "$455");
    row(346, "24\" Legs, Set of 4", "90", "$280");
    // The step from 346 to 372 is two lines, which leaves one blank line between the housing
    // options and the gas train. The same gap comes before the "Controls:" title.
    row(372, "XL Compliant Gas Train", "", "N/C");
    add({{"Controls:", 10, 398, 140, 15, Bold, -1}});
    row(411, "BMS-Ready Control Package", "", "C/F");
    row(424, "  - 24V AC; 4-20mA Signal", "", "");
    row(437, "Auxiliary Relay (Qty 2)", "", "$130");
    row(450, "Fail-Safe Unit/Exhaust Interlock", "", "$140");
    row(463, "GFI Receptacle-Wired, mtd", "", "$85");
    // The second line of the receptacle entry stays in column 1 with its first. The next entry
    // starts again at 164 in column 2, under heads of its own.
    row(476, "internally (Powered by others)", "", "");
    add(columnHeads(265));
    row(164, "Room Override Stat", "", "$215", 265);
    row(177, "(for use with 1014 Amplifier)", "", "", 265);
    // One blank line precedes this title in column 2 as well: 177 + 26 = 203.
    add({{"Other:", 265, 203, 140, 15, Bold, -1}});
    row(216, "Roof curb adapter", "85", "$1,250", 265);
    row(229, "Spare filter set", "", "$180", 265);
    const std::vector<Placed> page2Placed = placedTexts(doc.pages[1]);
    // The four header texts at the front and the notes text at the end are cut off, since they are
    // checked separately.
    EXPECT_EQ(std::vector<Placed>(page2Placed.begin() + 4, page2Placed.end() - 1), page2);
    EXPECT_EQ(page2Texts.back(), "Notes: Roof unit over the kitchen line.\r\nCrane on site May 4.");
    // The list's frame and the notes box's.
    EXPECT_EQ(doc.pages[1].rectangles().size(), 2u);

    // The last page: the important notes under the currency line.
    EXPECT_EQ(doc.pages[2].texts(),
              (std::vector<std::string>{
                  "Version 13A", MakerAddressLine(), "Page 3",
                  "Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n" +
                      ReadImportantNotes(ImportantNotesFile())}));
    for (const RecordedPage& page : doc.pages)
        EXPECT_EQ(page.images().size(), 1u);
}

// For tests that vary a few inputs. Each case calls freshJob first, then changes the screens, then
// makes the worksheet, because freshJob would wipe out changes made before it.
class DFWorksheetCasesTest : public DFWorksheetTest {
protected:
    // The job back to the screens' design, a T-350 chosen with its base price, at sea level.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // RepCanMult is not put back here explicitly, so the tests that change it set it to 1
        // again themselves.
        event(StartNewSelection);
        // Clears the prices of the case before. Without it a field that a case leaves out on
        // purpose, such as 286 for the uncharged Canadian destination, could still hold an earlier
        // amount.
        ChoiceTable.erase();
        AltitudeRatio = 1;
        AccessoryISP = 0;
        // The caller's fields are laid over these defaults and win where both name a field: {7,
        // 7.5} turns the 2 HP motor into a 7.5 HP one and leaves the base price of 8,000 alone.
        std::map<int, Variant> all{{1, "T-350"}, {7, 2}, {10, 8000}, {200, 10000}};
        for (const auto& [field, value] : fields)
            all[field] = value;
        chosenModel(all);
    }

    // The price drawn beside a list description; "" when the row has none; no value when the description
    // is not in the list.
    std::optional<std::string> priceBeside(const std::string& description) const {
        // The search starts at the second page and goes on through the rest, so a row is found
        // even if the list has moved it to a continuation page.
        const auto& pages = document().pages;
        for (std::size_t p = 1; p < pages.size(); ++p) {
            const auto row = pages[p].findText(description);
            if (!row) continue;
            // The price shares the row's y and stands 195 points to the right of the description,
            // the same offset the row helper of the fixed job uses.
            for (const auto& a : pages[p].textAreas())
                if (a.x == row->x + 195 && a.y == row->y) return a.text;
            // An empty string means the row is there without a price text. That differs from "$",
            // which is what several rows print for a price of zero or one that is not set.
            return "";
        }
        return std::nullopt;
    }
    std::optional<double> yOf(const std::string& description) const {
        // Looks at page 2 alone, unlike priceBeside, and at gives an exception if that page was
        // not made.
        if (auto a = document().pages.at(1).findText(description)) return a->y;
        return std::nullopt;
    }
};

TEST_F(DFWorksheetCasesTest, WithTheScreensAsDesignedTheListIsAtItsShortest) {
    freshJob({{183, 450}});
    CreateDFWorksheet();
    // The empty text after "Base Unit" is its weight, drawn even though field 150 is not set.
    // "Other:" and "Notes: " appear with nothing to list, so neither title depends on having
    // content.
    EXPECT_EQ(listTexts(),
              (std::vector<std::string>{"Base Unit", "", "$8,000", "2 HP Motor (includes drive loss)", "N/C",
                                        "Cabinet Finish: Unpainted Galv", "N/C", "Standard Gas Train", "N/C",
                                        "Controls:", "Basic Remote", "$450", "Other:", "Notes: "}));
    // A step of 13 is the next line and a step of 26 leaves one blank line, so the gas train,
    // "Controls:" and "Other:" each start a new group.
    const std::pair<const char*, double> rows[] = {
        {"Base Unit", 164},
        {"2 HP Motor (includes drive loss)", 177},
        {"Cabinet Finish: Unpainted Galv", 190},
        {"Standard Gas Train", 216},
        {"Controls:", 242},
        {"Basic Remote", 255},
        {"Other:", 281},
    };
    // A text that is missing gives an empty optional, which never equals a number, so absence
    // fails the check as a wrong position does.
    for (const auto& [text, y] : rows)
        EXPECT_EQ(yOf(text), y) << text;
}

// Each case pins one row's wording and price. The descriptions matter as much as the amounts,
// since some change with the model: the hood has 2" filters on T-4000 and T-5000 but 1" on T-3000.
TEST_F(DFWorksheetCasesTest, EachRowShowsItsPriceByItsRule) {
    struct Case {
        const char* name;
        // Runs after the job is reset and before the worksheet is made. An empty function means
        // the case depends on the table fields alone.
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::string description;
        std::optional<std::string> price; // no value: the row is not drawn
    };
    // Zero and -9 have no single meaning; the row decides. A motor prints "C/F" for -9 and "N/C"
    // for 0, the FM gas train prints "N/C" for -9 and "$" for 0, and the dual starters print "C/F"
    // for 0. The marker must also be recognised whatever the currency factor: -9 x 1.35 = -12.15
    // would no longer match it. The VFD row, the relay and the Canadian destination vanish when
    // there is nothing to charge or count.
    const Case cases[] = {
        {"motor marked -9", [] {}, {{12, -9}}, "2 HP Motor (includes drive loss)", "C/F"},
        {"motor priced", [] {}, {{12, 845}}, "2 HP Motor (includes drive loss)", "$845"},
        {"motor of 7.5 HP", [] {}, {{7, 7.5}, {12, 0}}, "7.5 HP Motor (includes drive loss)", "N/C"},
        {"the -9 marker in any currency",
         [] { RepCanMult = 1.35; },
         {{12, -9}},
         "2 HP Motor (includes drive loss)",
         "C/F"},
        {"no drive price, no VFD row", [] {}, {{280, 0}}, "VFD", std::nullopt},
        {"white paint at no charge",
         [] { form<frmDFEngineering>().optWhitePaint.setValue(true); },
         {{51, 0}},
         "Cabinet Finish: White Paint",
         "N/C"},
        {"a zero price in a plain row",
         [] { form<frmHousing>().optCurb.setValue(true); },
         {{44, 0}},
         "19 inch Curb",
         "$"},
        {"top discharge",
         [] { form<frmConfiguration>().OptUnitHTL.setValue(true); },
         {{11, 640}},
         "Top Disch on Horizontal Config",
         "$640"},
        {"side discharge",
         [] { form<frmConfiguration>().optUnitVTR.setValue(true); },
         {{11, 640}},
         "Side Disch on Upright Config",
         "$640"},
        {"no discharge extra on another arrangement",
         [] { form<frmConfiguration>().optUnitVTL.setValue(true); },
         {{11, 640}},
         "Side Disch on Upright Config",
         std::nullopt},
        {"permanent filters on T-350",
         [] { form<frmAirflow>().optFiltPerm.setValue(true); },
         {{57, 380}},
         "Filt Sect w/2\" Perm Filters",
         "$380"},
        {"permanent filters on T-2000",
         [] { form<frmAirflow>().optFiltPerm.setValue(true); },
         {{1, "T-2000"}, {57, 380}},
         "Filt Sect w/1\" Perm Filters",
         "$380"},
        {"disposable filters",
         [] { form<frmAirflow>().optFiltDisposable.setValue(true); },
         {{57, 300}},
         "Filt Sect w/1\" Disposable Filters",
         "$300"},
        {"hood with filters on T-4000",
         [] { form<frmAirflow>().optHoodWashable.setValue(true); },
         {{1, "T-4000"}, {56, 900}},
         "Inlet Hood with 2\" Perm Filters",
         "$900"},
        {"hood with filters on T-5000",
         [] { form<frmAirflow>().optHoodWashable.setValue(true); },
         {{1, "T-5000"}, {56, 900}},
         "Inlet Hood with 2\" Perm Filters",
         "$900"},
        {"hood with filters on T-3000",
         [] { form<frmAirflow>().optHoodWashable.setValue(true); },
         {{1, "T-3000"}, {56, 900}},
         "Inlet Hood with 1\" Perm Filters",
         "$900"},
        {"hood with moisture limiter",
         [] { form<frmAirflow>().optHoodMoistureLimiter.setValue(true); },
         {},
         "Inlet Hood with Moisture Limiter",
         "$"},
        {"splash plate",
         [] { form<frmAirflow>().optHeadSplashPlate.setValue(true); },
         {{175, 150}},
         "Discharge Head, Splash Plate",
         "$150"},
        {"dual starters at no price",
         [] {
             // The horsepower chosen here ends up in the description, so the row is looked up as
             // "Dual Aux Motor Starters (5 HP)".
             form<frmAirflow>().chkDAuxMotorStart.setValue(1);
             form<frmAirflow>().cboDAuxMotorHP.setText("5");
         },
         {{345, 0}},
         "Dual Aux Motor Starters (5 HP)",
         "C/F"},
        {"standard gas train priced by size",
         [] {},
         {{1, "T-5000"}, {42, 2150}},
         "Standard Gas Train",
         "$2,150"},
        {"FM gas train marked -9",
         [] { form<frmDFEngineering>().optGasTrainFM.setValue(true); },
         {{42, -9}},
         "FM Gas Train",
         "N/C"},
        {"FM gas train at 0",
         [] { form<frmDFEngineering>().optGasTrainFM.setValue(true); },
         {{42, 0}},
         "FM Gas Train",
         "$"},
        {"regulator by others",
         [] { form<frmDFEngineering>().optInletHighRegOther.setValue(true); },
         {{43, 300}},
         "High Gas Pressure Regulator",
         "B/Others"},
        {"regulator with the unit",
         [] { form<frmDFEngineering>().optInletHighReg.setValue(true); },
         {{43, 0}},
         "High Gas Pressure Regulator",
         "$"},
        {"no regulator", [] {}, {{43, 300}}, "High Gas Pressure Regulator", std::nullopt},
        {"BMS-Ready on a large model",
         [] { form<frmControls>().optBMSReady.setValue(true); },
         {{1, "T-4000"}, {183, 0}},
         "BMS-Ready Control Package",
         "C/F"},
        {"a spray remote",
         [] { form<frmControls>().optSprayRemote.setValue(true); },
         {{33, 610}},
         "Basic II (Spray) Remote",
         "$610"},
        {"two relays",
         [] { form<frmControls>().txtAuxiliaryRelay.setText("2"); },
         {{177, 130}},
         "Auxiliary Relay (Qty 2)",
         "$130"},
        // A count prints as its whole number, however it was typed.
        {"relays typed as 05",
         [] { form<frmControls>().txtAuxiliaryRelay.setText("05"); },
         {{177, 325}},
         "Auxiliary Relay (Qty 5)",
         "$325"},
        {"no relay for 0",
         [] { form<frmControls>().txtAuxiliaryRelay.setText("0"); },
         {{177, 0}},
         "Auxiliary Relay (Qty 0)",
         std::nullopt},
        {"no relay for a text",
         [] { form<frmControls>().txtAuxiliaryRelay.setText("x"); },
         {},
         "Auxiliary Relay (Qty x)",
         std::nullopt},
        {"burner light with a digital remote",
         [] {
             // Sets the remote together with the light, but the case checks the light's row alone.
             form<frmControls>().optDig60Remote.setValue(true);
             form<frmControls>().chkBurnerLLT.setValue(1);
         },
         {{298, 75}},
         "Burner Lockout Light",
         "$75"},
        {"potentiometer in the enclosure",
         [] { form<frmControls>().chkPotentCE.setValue(1); },
         {{347, 120}},
         "Manual Potentiometer",
         "$120"},
        {"signal conditioner 4-20mA",
         [] { form<frmControls>().chkSigCond420ma.setValue(1); },
         {{341, 95}},
         "Signal Conditioner 4-20mA",
         "$95"},
        {"Canada with a charge",
         [] { form<frmDFEngineering>().optCanada.setValue(true); },
         {{286, 640}},
         "Unit Destination: Canada",
         "$640"},
        {"Canada with no charge",
         [] { form<frmDFEngineering>().optCanada.setValue(true); },
         {{286, 0}},
         "Unit Destination: Canada",
         std::nullopt},
        {"Canada with the charge left empty",
         [] { form<frmDFEngineering>().optCanada.setValue(true); },
         {},
         "Unit Destination: Canada",
         std::nullopt},
        {"the United States never", [] {}, {{286, 640}}, "Unit Destination: Canada", std::nullopt},
    };
    // The cases share one test body, so everything a case changes has to be undone by the next
    // freshJob or by the last line of the loop.
    for (const Case& c : cases) {
        // Adds the case name to any failure inside the loop, which otherwise would point to the
        // same line for the whole table.
        SCOPED_TRACE(c.name);
        freshJob(c.fields);
        c.setup();
        CreateDFWorksheet();
        // Both sides are optional, so an expected absence matches only a row that is really not
        // drawn, not one with an empty price.
        EXPECT_EQ(priceBeside(c.description), c.price);
        EXPECT_TRUE(services.messages.shown.empty());
        // Undoes the currency case. The checks above are of the kind that carries on after a
        // failure, so this line is still reached; a stopping assertion there could leave 1.35 in
        // force for later tests.
        RepCanMult = 1;
    }
}

TEST_F(DFWorksheetCasesTest, EntriesOfSeveralLinesKeepTheirLinesTogether) {
    // Field 296 is zero, for which the exhaust drive prints "C/F".
    freshJob({{296, 0}});
    auto& a = form<frmAirflow>();
    // The drive powered by others takes its horsepower from cboVFDhp, not from the combo used for
    // the unit-powered drive in the fixed job.
    a.chkVFDExhaust.setValue(1);
    a.cboVFDhp.setText("10");
    auto& k = form<frmControls>();
    // This choice keeps the heading "BMS-Ready Control Package" and adds the line "  with
    // BMS-Controlled Dampers" before the voltage and signal line.
    k.optBMSAMVAV.setValue(true);
    k.optBMSD24VDC.setValue(true);
    k.optBMSDSigCond10V.setValue(true);
    // The unwired receptacle reads "externally" on its second line where the wired one reads
    // "internally". Its price field is not set, hence the bare "$".
    k.chkGFI.setValue(1);
    CreateDFWorksheet();
    EXPECT_EQ(listTexts(), (std::vector<std::string>{"Base Unit",
                                                     "",
                                                     "$8,000",
                                                     "2 HP Motor (includes drive loss)",
                                                     "N/C",
                                                     "Cabinet Finish: Unpainted Galv",
                                                     "N/C",
                                                     "VFD for Exhaust",
                                                     "C/F",
                                                     "  Powered by Others (10 HP)",
                                                     "Standard Gas Train",
                                                     "N/C",
                                                     "Controls:",
                                                     "BMS-Ready Control Package",
                                                     "C/F",
                                                     "  with BMS-Controlled Dampers",
                                                     "  - 24V DC; 0-10V Signal",
                                                     "GFI Receptacle-Unwired, mtd",
                                                     "$",
                                                     "externally (Powered by others)",
                                                     "Other:",
                                                     "Notes: "}));
    // The exhaust pair counts two rows; the BMS package three, on consecutive lines.
    EXPECT_EQ(yOf("VFD for Exhaust"), 203);
    EXPECT_EQ(yOf("  Powered by Others (10 HP)"), 216);
    // The pair ends at 216, and one blank line puts the gas train at 242. A pair counted as one
    // row would put it at 229, close under the second line.
    EXPECT_EQ(yOf("Standard Gas Train"), 242);
    EXPECT_EQ(yOf("BMS-Ready Control Package"), 281);
    // The package's three lines are at 281, 294 and 307, so the receptacle that follows starts at
    // 320.
    EXPECT_EQ(yOf("  - 24V DC; 0-10V Signal"), 307);
    EXPECT_EQ(yOf("GFI Receptacle-Unwired, mtd"), 320);
    // The receptacle takes 320 and 333, then a blank line at 346 comes before this title.
    EXPECT_EQ(yOf("Other:"), 359);
}

// Page 1 is checked from two sides: single values looked up under their labels, and the seven
// costing texts in order. A case may leave either part empty to skip it.
TEST_F(DFWorksheetCasesTest, KeyParametersAndCostingReadTheScreensAsTyped) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::map<std::string, std::string> under; // key parameters by label
        // In order: list price, multiplier, cost of one unit, quantity, cost of the whole
        // quantity, freight and invoice total.
        std::vector<std::string> costing;
    };
    // Pressures lose the zero before the point, but a whole number keeps the point: 0.5 prints as
    // ".5", 1 as "1." and an untouched 0 as "0". "(none)" is not a printed text; it is what the
    // check below puts in place of a value that was not found.
    const Case cases[] = {
        {"design values",
         [] {},
         {{"Temp Rise", "N/A"},
          {"Altitude", "0"},
          {"ESP", "0"},
          {"TSP", ".8"},
          {"ISP", ".3"},
          {"Operation", "100% OA (MUA)"}},
         // No freight: "$", and the invoice is the total rep cost.
         {"$10,000", "0.55", "$5,500", "1", "$5,500", "$", "$5,500"}},
        {"an ESP of 0.5 and of 1",
         [] {
             form<frmDFEngineering>().txtESP.setText("0.5");
             form<frmDFEngineering>().txtTempRise.setText("70");
         },
         {{"ESP", ".5"}, {"Temp Rise", "70"}},
         {}},
        {"an ESP of 1", [] { form<frmDFEngineering>().txtESP.setText("1"); }, {{"ESP", "1."}}, {}},
        {"a quantity with a comma counts whole",
         [] {
             // The comma must not cut the number short. 5,000 x 1,000 gives $5,000,000, where a
             // quantity read only up to the comma would give $5,000.
             form<frmMain>().txtMultiplier.setText("0.5");
             form<frmMain>().txtQty.setText("1,000");
         },
         {},
         {"$10,000", "0.5", "$5,000", "1,000", "$5,000,000", "$", "$5,000,000"}},
        // Amounts that rest on a multiplier its box refuses are left blank, never printed as nothing.
        {"a multiplier with a comma prices nothing",
         [] {
             // The multiplier still prints as it stands in the box, and the list price, quantity
             // and freight print too. The two costs and the invoice total, which depend on the
             // multiplier, are the blanks.
             form<frmMain>().txtMultiplier.setText("0,5");
             form<frmMain>().txtFreight.setText("350");
         },
         {},
         {"$10,000", "0,5", "", "1", "", "$350", ""}},
        {"freight once per order",
         [] {
             // 3 x 5,500 = 16,500 and 16,500 + 12,500 = 29,000. Freight multiplied by the quantity
             // would give 54,000 instead.
             form<frmMain>().txtMultiplier.setText("0.55");
             form<frmMain>().txtQty.setText("3");
             form<frmMain>().txtFreight.setText("12,500");
         },
         {},
         {"$10,000", "0.55", "$5,500", "3", "$16,500", "$12,500", "$29,000"}},
        {"no arrangement, airflow style, fuel or gas train set",
         [] {
             // Switches off the chosen button in several groups, a state in which no choice is
             // left to name. The labels must then stand with no text beneath them.
             auto& e = form<frmDFEngineering>();
             e.optMUA.setValue(false);
             e.optFuelNat.setValue(false);
             e.optGasTrainStd.setValue(false);
             // The gas pressure box is empty in this job, so the unit prints alone with its
             // leading space, " PSI".
             e.optInletPSI.setValue(true);
             form<frmConfiguration>().optUnitHHL.setValue(false);
         },
         {{"Operation", "(none)"},
          {"Orientation", "(none)"},
          {"Gas Type", "(none)"},
          {"Insurance", "(none)"},
          {"Gas Pressure", " PSI"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At an altitude ratio of 1 and with no accessory pressure, fields 3 and 4 print as they
        // are stored: ".3" and ".8".
        freshJob({{3, 0.3}, {4, 0.8}});
        // Emptied before every case, so each worksheet has to fill the altitude in again. The
        // check after the loop sees the result of the last one.
        form<frmDFEngineering>().txtAltitude.setText("");
        c.setup();
        CreateDFWorksheet();
        for (const auto& [label, value] : c.under)
            EXPECT_EQ(valueUnder(label).value_or("(none)"), value) << label;
        // An empty list means the case makes no claim about costing, not that the costing should
        // be blank.
        if (!c.costing.empty()) {
            EXPECT_EQ(costing(), c.costing);
        }
    }
    EXPECT_EQ(form<frmDFEngineering>().txtAltitude.Text(), "0");
}

TEST_F(DFWorksheetCasesTest, ACanadianRepsNotesStartWithTheCanadianLine) {
    freshJob();
    // The factor alone selects the Canadian wording here. The screens stay as designed, with no
    // Canadian destination set.
    RepCanMult = 0.98;
    CreateDFWorksheet();
    // On this three-page worksheet the important notes are the last text of the last page.
    const std::string notes = document().pages.at(2).texts().back();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the line. The rest of the notes comes from a data file and is not compared
    // here.
    EXPECT_EQ(notes.rfind(
                  "Important Notes:\r\n\r\nPrices are in Canadian dollars, F.O.B. Korvane Plant.\r\n\r\n", 0),
              0u)
        << notes;
    // Put back by hand because the factor is global and would carry over into the next test.
    RepCanMult = 1;
}

// Fills the screens until the list no longer fits the two columns of page 2, and checks that the
// notes box follows the end of the list while the important notes keep a page to themselves.
TEST_F(DFWorksheetCasesTest, AListThatOverflowsPageTwoPutsTheNotesOnTheContinuationPage) {
    freshJob();
    auto& sp = form<frmSpecials>();
    // Items get a description without weight or price, which is enough to make them take a row.
    // "Item 20" marks the end of the list for the check below.
    for (int n = 1; n <= 20; ++n)
        sp.itemRow(n).description.setText("Item " + std::to_string(n));
    auto& a = form<frmAirflow>();
    for (OptionButton* button :
         {&a.optInlet, &a.optDisDampMtr, &a.optFiltPerm, &a.optHoodNoFilters, &a.optHead1Way})
        button->setValue(true);
    auto& h = form<frmHousing>();
    for (OptionButton* button :
         {&h.optCurb, &h.optInsulation, &h.optSFrame, &h.optServPlat, &h.optLubeLines, &h.opt53Stand})
        button->setValue(true);
    form<frmDFEngineering>().optInletHighReg.setValue(true);
    auto& k = form<frmControls>();
    k.optNEBLORemote.setValue(true);
    k.txtAuxiliaryRelay.setText("1");
    for (CheckBox* box :
         {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkRemoteRK, &k.chkCDDetector, &k.chkCDInterlock,
          &k.chkCMDetector, &k.chkCMInterlock, &k.chkLightingBox, &k.chkCEHeater, &k.chkFailSafe,
          &k.chkFreezestat, &k.chkOutsideAirStat, &k.chkLowFireStart, &k.chkPropaneSwitchKit, &k.chkSmokeDet,
          &k.chkROS, &k.chkPotentJB})
        box->setValue(1);
    CreateDFWorksheet();
    const auto& pages = document().pages;
    // The pages are the job information, the list, its continuation and the important notes. The
    // count is asserted first because index 3 is used below.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(pages[2].findText("Page 3"));
    EXPECT_TRUE(pages[2].findText("Item 20"));
    EXPECT_TRUE(pages[2].findText("Notes: "));
    // The notes box must move, not be repeated: it belongs on the page where the list ends.
    EXPECT_FALSE(pages[1].findText("Notes: "));
    EXPECT_TRUE(pages[3].findText("Page 4"));
    // The final page number has to count the continuation page too; with a list that fits page 2
    // it is "3".
    EXPECT_EQ(FinalPageNumber, "4");
}

// A file held by another program, as a viewer holds the earlier worksheet, gives the message that asks the
// rep to close it; a disk that refuses the file gives its cause, which no closing would mend.
TEST_F(DFWorksheetCasesTest, AFileThatCannotBeWrittenShowsTheAlreadyOpenMessageOrTheDisksCause) {
    // Builds the message for failures that closing a viewer cannot cure. It names the file and
    // ends with the system's own text for the error.
    const auto named = [](const std::string& cause) {
        return std::string("The PDF file \"KorvaneOutput.pdf\" could not be written: ") + cause;
    };
    struct Case {
        // No value stands for a draw failure that brings no system error code. It is expected to
        // give the already-open message.
        std::optional<int> error;
        std::string message;
    };
    // EACCES and EBUSY count as a file in use. A full disk, an exhausted quota, a read-only file
    // system and an input/output error are reported by cause. The expected texts come from
    // SystemErrorText, so the test does not depend on how a platform words them.
    for (const Case& c : std::vector<Case>{{std::nullopt, AlreadyOpen},
                                           {EACCES, AlreadyOpen},
                                           {EBUSY, AlreadyOpen},
                                           {ENOSPC, named(SystemErrorText(ENOSPC))},
                                           {EDQUOT, named(SystemErrorText(EDQUOT))},
                                           {EROFS, named(SystemErrorText(EROFS))},
                                           {EIO, named(SystemErrorText(EIO))}}) {
        SCOPED_TRACE(c.message);
        freshJob();
        // Messages collect in one list, and the check below requires exactly one for this case.
        services.messages.shown.clear();
        // This text never reaches the rep: the message is chosen from the error code, as the
        // comparison below shows.
        kit.pdf.drawFailure = "The PDF file could not be written";
        kit.pdf.drawError = c.error;
        CreateDFWorksheet();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, c.message);
        EXPECT_EQ(services.messages.shown[0].style, vbCritical);
        EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
        // After a failed write nothing may be opened, since a viewer could otherwise show an older
        // worksheet under the same name.
        EXPECT_TRUE(services.shell.opened.empty());
    }
}

TEST_F(DFWorksheetCasesTest, AMissingNotesFileIsReportedAndNothingIsWritten) {
    testing::TemporaryFolder folder;
    // The data folder exists but is empty, so the failure is a missing file and not a missing
    // folder.
    std::filesystem::create_directory(folder / "data");
    freshJob();
    Runtime::instance().setProgramFolder(folder.path());
    // Called through event, as a screen action would be, so the error is handled there instead of
    // ending the test. The program must stay running and show one message.
    event(CreateDFWorksheet);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const MessageBoxRequest& message = services.messages.shown[0];
    EXPECT_EQ(message.style, vbCritical);
    EXPECT_EQ(message.title, "Korvane Message");
    // Looks for the file name alone, which leaves the rest of the wording free to change while
    // still telling the rep which file is missing.
    EXPECT_NE(message.text.find("KORVANE-QX-OP.FIL"), std::string::npos) << message.text;
    // Reading the notes must fail before the document is written; otherwise a PDF without its last
    // page could be left behind.
    EXPECT_TRUE(document().filesDrawn.empty());
    EXPECT_TRUE(services.shell.opened.empty());
}

TEST_F(DFWorksheetCasesTest, PrintWorksheetOnTheMenuMakesTheWorksheetOfTheChosenModel) {
    freshJob();
    // Set before the click, since the menu entry works from the kind of unit being selected.
    UnitType = "DF";
    event([] { form<frmDFEngineering>().lblMenuPrwksht.userClick(); });
    EXPECT_TRUE(services.messages.shown.empty());
    // One click must make one document. A handler run twice would still leave the right pages in
    // the last one.
    ASSERT_EQ(kit.pdf.documents.size(), 1u);
    EXPECT_EQ(document().pages.size(), 3u);
    EXPECT_EQ(services.shell.opened,
              std::vector<std::string>{(ProgramFolder() / "KorvaneOutput.pdf").string()});
}

// The program menu takes no focus, so the multiplier box may still hold what the rep is typing or has
// pasted: the worksheet prints it only once it has passed the box's rule.
TEST_F(DFWorksheetCasesTest, PrintingPutsTheMultiplierInItsBoundsFirst) {
    const struct {
        const char* typed;
        const char* printed;
        const char* repCost;
    } cases[] = {{"55", "0.5", "$5,000"},
                 {"1e400", "0.5", "$5,000"},
                 {"0", "0.5", "$5,000"},
                 {"0.45", "0.45", "$4,500"}};
    // Values outside the bounds end up as 0.5 whether they are too large, beyond what a double can
    // hold ("1e400") or zero, while 0.45 is kept. With the list price of 10,000 the unit costs are
    // $5,000 and $4,500.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        freshJob();
        UnitType = "DF";
        event([&] {
            // Focus goes to the box and stays there, so no leaving of the box can correct the
            // value before the menu is clicked.
            Runtime::instance().focus(&form<frmMain>().txtMultiplier);
            form<frmMain>().txtMultiplier.userSetText(c.typed);
            form<frmDFEngineering>().lblMenuPrwksht.userClick();
        });
        // The correction must reach the screen as well as the page, so that the two agree after
        // printing.
        EXPECT_EQ(form<frmMain>().txtMultiplier.Text(), c.printed);
        const std::vector<std::string> costed = costing();
        // Guards the two lookups below: index 1 is the multiplier and index 2 the cost of one
        // unit.
        ASSERT_GE(costed.size(), 3u);
        EXPECT_EQ(costed[1], c.printed);
        EXPECT_EQ(costed[2], c.repCost);
    }
}

// The worksheet through libharu, in a program folder of its own holding the installed data files, read back
// as a reader sees it.
class DFWorksheetFileTest : public DFWorksheetTest {
protected:
    // A fixture member, so each test gets a folder of its own and the output of one cannot be
    // taken for that of another.
    testing::TemporaryFolder folder;

    void SetUp() override {
        // The base setup comes first because the lines below replace parts of it: the program
        // folder and the PDF kit.
        DFWorksheetTest::SetUp();
        copyDocumentData(folder);
        Runtime::instance().setProgramFolder(folder.path());
        // Removes the recording kit, so worksheets go to disk. Tests of this fixture therefore
        // read the file and do not look at document().
        setPdfKit(nullptr);
    }
};

TEST_F(DFWorksheetFileTest, TheWrittenWorksheetReadsBackWithItsKeyTexts) {
    fixedJob();
    CreateDFWorksheet();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto output = folder / "KorvaneOutput.pdf";
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    const std::string text = testing::pdfText(output);
    // The extracted text has one form feed per page, so the count gives the number of pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    // A sample from each page, enough to show that fonts, columns and data files came through. The
    // degree sign is given as its two UTF-8 bytes, and the literal is split before the F because F
    // is a hex digit and would be read as part of the escape.
    for (const char* expected :
         {"Page 1", "Page 2", "Page 3", "Version 13A", "Brannock & Pell Equipment Co.",
          "Project Information:", "Make-Up Air System Key Performance Parameters and Selection:",
          "Hor/Top Disch", "Representative Costing Data:", "$20,879", "Filt Sect w/2\" Perm Filters",
          "BMS-Ready Control Package", "Room Override Stat", "Other:", "Roof curb adapter",
          "Crane on site May 4.", "Important Notes:", "Prices are in U.S. dollars, F.O.B. Korvane Plant.",
          "-30 \xC2\xB0"
          "F"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Column 2 of the list stands right of column 1; the header's address line, with the default street and
    // web address, keeps to one line above the rule.
    double baseUnitX = -1, roomOverrideX = -1, streetY = -1, webY = -2;
    // The start values lie outside the page, and those of the street and web address differ, so
    // words that are never found cannot pass as being on one line.
    for (const auto& w : testing::pdfWords(output)) {
        if (w.page == 2 && w.text == "Base") baseUnitX = w.xMin;
        if (w.page == 2 && w.text == "Room") roomOverrideX = w.xMin;
        // Keeps the first word on page 1 that begins the street address; later matches are ignored
        // once a position is set.
        if (w.page == 1 && MakerStreetAddress().starts_with(w.text) && streetY < 0) streetY = w.yMin;
        if (w.page == 1 && w.text == MakerWebAddress()) webY = w.yMin;
    }
    // The list's x positions are counted from a margin of 54 points, so columns at 10 and 265 are
    // found at 64 and 319. One point of tolerance allows for the outline of the first letter.
    EXPECT_NEAR(baseUnitX, 54 + 10, 1);
    EXPECT_NEAR(roomOverrideX, 54 + 265, 1);
    EXPECT_EQ(streetY, webY);
    // Nothing but the worksheet is left in the folder.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path().filename().string());
    // Directory entries come in no set order. Sorted by byte value, the capital K comes before the
    // lower-case d of "data".
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"KorvaneOutput.pdf", "data"}));
}

// A customer's name goes from the box to the printed page as the rep entered it, letters of the code page
// beyond Latin-1 included; one the page cannot print never gets into the box, and the rep is told.
TEST_F(DFWorksheetFileTest, ACustomersNameReadsBackAsEntered) {
    fixedJob();
    // Entered as a user would type it, because the filtering and its message belong to the box and
    // not to the worksheet.
    event([] {
        form<frmShipping>().cboCustName.userSetText(
            "\u0141\u00F3d\u017A \u0152degaard \u2014 \u0160imek & S\u00F8n");
    });
    ASSERT_EQ(services.messages.texts(),
              std::vector<std::string>{
                  "These characters cannot be printed on the documents and were left out: \u0141 \u017A"});
    const std::string entered = "\u00F3d \u0152degaard \u2014 \u0160imek & S\u00F8n";
    EXPECT_EQ(form<frmShipping>().cboCustName.Text(), entered);
    CreateDFWorksheet();
    const std::string text = testing::pdfText(folder / "KorvaneOutput.pdf");
    // Compares with the filtered name, so the page has to match what the box shows and not what
    // was first typed.
    EXPECT_NE(text.find(entered), std::string::npos) << text;
}

TEST_F(DFWorksheetFileTest, AMissingHeaderPictureIsReportedAndNothingIsWritten) {
    // Removed after the setup has copied it, so the other data files are in place and the picture
    // is the one thing missing.
    std::filesystem::remove(folder / "data" / "KORVANE page header.jpg");
    fixedJob();
    event(CreateDFWorksheet);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANE page header.jpg"), std::string::npos)
        << services.messages.shown[0].text;
    // The failure must leave no partial PDF under the final name.
    EXPECT_FALSE(std::filesystem::exists(folder / "KorvaneOutput.pdf"));
}

TEST_F(DFWorksheetFileTest, AnOutputThatCannotBeReplacedShowsTheMessageAndLeavesNoTemporaryFile) {
    // A folder in the way of the file stands for a file the desktop will not let go of.
    std::filesystem::create_directory(folder / "KorvaneOutput.pdf");
    fixedJob();
    event(CreateDFWorksheet);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, AlreadyOpen);
    // The failed replacement must leave what was in the way as it was.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "KorvaneOutput.pdf"));
    EXPECT_TRUE(services.shell.opened.empty());
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    // The two entries are the data folder and the folder standing in the way. A temporary file
    // left from the failed write would make a third.
    EXPECT_EQ(entries, 2);
}

} // namespace
} // namespace korvane
