/*
 * Prints air-turnover worksheets from jobs entered on the screens and compares the resulting
 * pages, text by text, with expected positions, widths and wording. A job is built by freshJob,
 * which fills the screen and column 1 of the choice table; a test then changes controls or globals
 * and calls CreateATWorksheet, or the drawing routines below it. Most tests look at the recorded
 * pages through listOn, from and valueUnder, with row, part and joined building the expected side.
 * The last two write a real PDF and read it back. The job must be entered before controls or the
 * program folder are changed.
 */
#include "air_turnover/at_fields.h"
#include "air_turnover/at_passing_job.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/documents/at_worksheet.h"
#include "air_turnover/frm_at.h"
#include "documents/document_state.h"
#include "documents/document_test_fixture.h"
#include "documents/option_list.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/services.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

// Shortens the expected section headings "Controls:" and "Other:", which are spelled out as whole
// Placed values because listText carries no font argument.
constexpr PdfFont Bold = PdfFont::HelveticaBold;

// Adds the air-turnover job and page readers to the shared document fixture. Page indexes count
// from 0: page 0 holds the key parameters and costing, page 1 the option list.
class ATWorksheetTest : public testing::DocumentTest {
protected:
    // A new air-turnover job of 4,500 CFM at a rise of 50 and 7 inches W.C. on the screen as designed
    // (natural gas, an FM train, an On/Off burner, 460/3/60, no filter), a TAR-136 "45-1.0" with a 1 HP motor
    // chosen in column 1 with the prices and part numbers below, changed by `fields`.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // The selection is started before anything is entered, so that the job data and the chosen
        // row belong to it. AccessoryISP is a global rather than a screen value and is put back to
        // 0 by hand, since one test sets it to 0.35.
        newSelection("AT");
        AccessoryISP = 0;
        testing::EnterAirTurnoverJob("4500");
        using namespace ATField;
        // The defaults and the caller's `fields` go in separately: a test names just the fields it
        // changes or adds. {MotorPrice, 0}, for example, leaves the motor's part "M1-ODP" in
        // place. Prices not named in either map, such as those for filters, pads or the remote
        // panel, are missing from the job, and the list then shows a bare "$" for such an item.
        chooseRow(1,
                  {{Model, "TAR-136"},
                   {HeatType, "45-1.0"},
                   {MotorHP, 1},
                   {BaseUnitPrice, 6200},
                   {BaseWeight, 780},
                   {BaseUnitPart, "TAR-136-B"},
                   {BurnerPrice, 1400},
                   {BurnerPart, "BA-45"},
                   {TrainPrice, 900},
                   {TrainPart, "MG-075"},
                   {GasTrainSize, 1},
                   {MotorPrice, 650},
                   {MotorPart, "M1-ODP"},
                   {WeightTotal, 1120},
                   {ListTotal, 10000}},
                  fields);
    }

    // The option-list texts of a page, after the list page's top (its header, project block and heads).
    std::vector<Placed> listOn(std::size_t page = 1) const {
        // Assumes that exactly seven texts precede the first list row. If the top of the list page
        // gains or loses a text, this number has to follow, or each comparison of a whole list is
        // shifted by one.
        const std::vector<Placed> all = placedTexts(document().pages.at(page));
        return {all.begin() + 7, all.end()};
    }

    // The list texts from the first one with this text on: `count` of them, in drawing order.
    std::vector<Placed> from(const std::string& text, std::size_t count, std::size_t page = 1) const {
        // Finds the first exact match, so a text that occurs twice on the page yields the earlier
        // one.
        const std::vector<Placed> all = listOn(page);
        const auto at = std::find_if(all.begin(), all.end(), [&](const Placed& p) { return p.text == text; });
        // A missing text gives an empty list, which fails the caller's comparison with a readable
        // difference instead of stepping past the end.
        if (at == all.end()) return {};
        // The count is cut to what is left on the page. A list that ends too early therefore comes
        // back short and compares unequal.
        return {at, at + static_cast<long>(std::min<std::size_t>(count, all.end() - at))};
    }

    // The key-parameter value under a label of page 1.
    std::string valueUnder(const std::string& label) const {
        // The value is found by place, not by drawing order: it stands exactly 13 below its label
        // and starts within the label's width. A label at x 130 with width 45, say, takes a text
        // whose x is from 130 up to but not including 175. The bracketed results cannot be
        // mistaken for a real value and show which half of the search failed.
        const RecordedPage& page = document().pages.at(0);
        const auto head = page.findText(label);
        if (!head) return "(no label)";
        for (const Placed& p : placedTexts(page))
            if (p.y == head->y + 13 && p.x >= head->x && p.x < head->x + head->width) return p.text;
        return "(no value)";
    }
};

// Expected texts of one list line, in drawing order: description, weight, price. An empty weight
// or price is left out altogether, as the page draws nothing there. `width` applies to the
// description alone, and `x` is the column's left edge, 10 or 265. row(164, "Base Unit", "780",
// "$6,200") gives texts at x 10, 160 and 205.
std::vector<Placed> row(double y, const std::string& description, const std::string& weight = "",
                        const std::string& price = "", double width = 140, double x = 10) {
    std::vector<Placed> out{listText(description, x, y, width)};
    if (!weight.empty()) out.push_back(listText(weight, x + 150, y, 35));
    if (!price.empty()) out.push_back(listText(price, x + 195, y, 40));
    return out;
}

// The part-number line below a description, indented by 10 from the column edge and normally 13
// lower than the line it belongs to.
Placed part(double y, const std::string& line, double x = 10) { return listText(line, x + 10, y, 140); }

// Strings the pieces together in the order given. That order matters, because vectors of Placed
// are compared element by element in drawing order.
std::vector<Placed> joined(std::initializer_list<std::vector<Placed>> pieces) {
    std::vector<Placed> out;
    for (const auto& piece : pieces)
        out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

TEST_F(ATWorksheetTest, TheWorksheetOfADefaultJob) {
    freshJob();
    form<frmShipping>().txtNotes.setText("Roof unit.");
    // These entries feed the costing column checked below; the freight is typed with its thousands
    // comma, which must still be read as 1500.
    auto& m = form<frmMain>();
    m.txtMultiplier.setText("0.5");
    m.txtQty.setText("2");
    m.txtFreight.setText("1,500");
    CreateATWorksheet();

    // The streamed text is evaluated only when the assertion fails, so front() is not reached
    // while the message list is empty. The check comes first because a reported error would
    // explain all later differences.
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& doc = document();
    ASSERT_EQ(doc.pages.size(), 3u);
    // The file is written to the program folder and then handed to the shell once, under the same
    // path.
    const auto output = ProgramFolder() / "KorvaneOutput.pdf";
    EXPECT_EQ(doc.filesDrawn, std::vector<std::filesystem::path>{output});
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});

    // Several cells are derived: "TAR-136" is split into model and size, and BTUH is 4,500 x 50 x
    // 1.08 = 243,000.
    const std::pair<const char*, const char*> cells[] = {
        {"CFM", "4,500"},
        {"Temp Rise", "50"},
        // No pressure added: "0", not the bare point of "##.##".
        {"ISP", "0"},
        {"TSP", "0"},
        {"Operation", "100% RA"},
        {"Model", "TAR"},
        {"Size", "136"},
        {"Heat Type", "45-1.0"},
        {"BTUH", "243,000"},
        {"HP", "1"},
        {"Motor Type", "ODP-HIGH"},
        {"Speed", "Single Speed"},
        {"Voltage", "460/3/60"},
        {"Gas Type", "Natural Gas"},
        {"Insurance", "FM Compliant"},
        {"Gas Train Size", "1 inch"},
    };
    for (const auto& [label, value] : cells)
        EXPECT_EQ(valueUnder(label), value) << label;
    // Samples the layout of the first page: positions and box widths that valueUnder does not
    // compare.
    const RecordedPage& page1 = doc.pages[0];
    EXPECT_EQ(page1.findText("7 W.C.")->x, 250);
    EXPECT_EQ(page1.findText("CFM")->x, 130);
    EXPECT_EQ(page1.findText("4,500")->width, 45);
    EXPECT_EQ(page1.findText("Operating Weight: 1120 lbs")->width, 300);
    // The chain runs list total 10,000 x multiplier 0.5 = 5,000, x quantity 2 = 10,000, + freight
    // 1,500 = 11,500.
    EXPECT_EQ(costing(),
              (std::vector<std::string>{"$10,000", "0.5", "$5,000", "2", "$10,000", "$1,500", "$11,500"}));

    const std::vector<Placed> list = listOn();
    // Guards back() and end() - 1 below, neither of which is valid on an empty list.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().text, "Notes: Roof unit.");
    // List lines are 13 apart from y 164 on. Four items of two lines each fill 164 to 255; a
    // heading leaves one line free, so "Controls:" stands at 255 + 26 = 281 and "Other:" at 281 +
    // 26 = 307. The notes line was checked above and is left out here.
    EXPECT_EQ(std::vector<Placed>(list.begin(), list.end() - 1),
              joined({
                  row(164, "Base Unit", "780", "$6,200"),
                  {part(177, "-(TAR-136-B)")},
                  row(190, "On/Off Burner", "", "$1,400", 180),
                  {part(203, "-(BA-45)")},
                  row(216, "FM Gas Manifold", "", "$900"),
                  {part(229, "-(MG-075)")},
                  row(242, "1 HP Motor (includes drive loss)", "", "$650"),
                  {part(255, "-(M1-ODP)")},
                  {{"Controls:", 10, 281, 140, 15, Bold, -1}},
                  {{"Other:", 10, 307, 140, 15, Bold, -1}},
              }));
    EXPECT_EQ(placedTexts(doc.pages[2]).at(2).text, "Page 3");
}

// The heat type is the catalog row the base unit is priced from; after a filter section's larger motor or
// one the rep picked, only the HP shows the motor.
TEST_F(ATWorksheetTest, TheHeatTypeNamesThePricedRowAndTheHPTheMotor) {
    // The second case shows the split: the heat type stays "45-1.0" although the motor is 2 HP.
    // The numeric 7.5 keeps its decimal, while 10 prints without one.
    const struct {
        Variant heatType, motorHP;
        const char* hp;
    } cases[] = {{"45-1.0", 1, "1"}, {"45-1.0", 2, "2"}, {"100-7.5", 10, "10"}, {"250-10.0", 7.5, "7.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heatType.toText());
        // freshJob sets AccessoryISP to 0, so the pressure has to be assigned after it. Both the
        // global and the choice-table field of column 1 get the same figure, and it prints without
        // a leading zero.
        freshJob({{ATField::HeatType, c.heatType}, {ATField::MotorHP, c.motorHP}});
        AccessoryISP = 0.35;
        ChoiceTable(1, ATField::AccessoryISP) = 0.35;
        CreateATWorksheet();
        EXPECT_EQ(valueUnder("Heat Type"), c.heatType.toText());
        EXPECT_EQ(valueUnder("HP"), c.hp);
        EXPECT_EQ(valueUnder("ISP"), ".35");
        EXPECT_EQ(valueUnder("TSP"), ".35");
    }
}

// Table of list rows that need their own wording, width, price or number of lines. `fields`
// changes the chosen row, `setup` changes the screen afterwards, and `stretch` is the run of texts
// expected from `first` on; the rest of the page is not compared.
TEST_F(ATWorksheetTest, RowsThatDepartFromTheCommonRule) {
    struct Case {
        const char* name;
        std::map<int, Variant> fields;
        std::function<void()> setup;
        std::string first;
        std::vector<Placed> stretch;
    };
    using namespace ATField;
    // The y values follow from the default list. Base unit and burner take 164 to 203, so a
    // manifold starts at 216; a filter follows the motor at 268; a control item follows
    // "Controls:" at 294. A price of -9 prints "N/C", a missing part number prints "-()". In the
    // regulator case the one line gained and the one lost by the unpriced motor cancel out, so
    // "Controls:" stays at 281.
    const Case cases[] = {
        {"oil: the oil manifold with the train's price, no gas train",
         {{TrainPrice, -9}, {GasTrainSize, 0}},
         [] { form<frmAT>().optGasOil.userClick(); },
         "FM Oil Manifold",
         joined({row(216, "FM Oil Manifold", "", "N/C"), {part(229, "-(MG-075)")}})},
        {"a combination burner's two manifolds, the oil one not charged",
         {{OilTrainPrice, -9}, {OilTrainPart, "OT-1"}},
         [] {
             // The second manifold pushes the motor down by two lines. Both manifolds take the
             // "XL" wording from the one train option, while price and part come from separate
             // fields.
             form<frmAT>().optGasNatOil.userClick();
             form<frmAT>().optGasTrainIRI.setValue(true);
         },
         "XL Gas Manifold",
         joined({row(216, "XL Gas Manifold", "", "$900"),
                 {part(229, "-(MG-075)")},
                 row(242, "XL Oil Manifold", "", "N/C"),
                 {part(255, "-(OT-1)")}})},
        {"an unpriced motor takes one line; a regulator by others one line",
         {{MotorPrice, 0}},
         [] { form<frmAT>().optInletHighRegOther.setValue(true); },
         "High Gas Press Reg by Others",
         joined({row(242, "High Gas Press Reg by Others"),
                 row(255, "1 HP Motor (includes drive loss)"),
                 {{"Controls:", 10, 281, 140, 15, Bold, -1}}})},
        {"a filter, extensions and pads",
         {{FilterPrice, 300}, {ExtensionsPrice, 0}, {PadsPrice, 80}},
         [] {
             // The order on the page is filter, pads, extensions, whatever the order of these
             // settings. The extension price of 0 prints as a bare "$", unlike the motor price of
             // 0 above, which drops the price and the part line.
             auto& f = form<frmAT>();
             f.optFilterPoly3.setValue(true);
             f.optPadSpring.setValue(true);
             f.txtFieldQty.setText("2");
         },
         "Filter Poly 3 Sides",
         joined({row(268, "Filter Poly 3 Sides", "", "$300"),
                 {part(281, "-()")},
                 row(294, "Pad Mnt Spring Type", "", "$80"),
                 {part(307, "-()")},
                 row(320, "Qty 2 Field Assembled Ext.", "", "$", 180),
                 {part(333, "-()")}})},
        {"extensions whose quantity reads as 0 are not listed",
         {},
         [] { form<frmAT>().txtFieldQty.setText("00"); },
         "Controls:",
         {{"Controls:", 10, 281, 140, 15, Bold, -1}}},
        {"night setback by switch",
         {{SetbackPrice, 120}, {SetbackPart, "NS-1"}},
         [] { form<frmAT>().optSetbackSwitch.setValue(true); },
         "Night Setback w/Occ/Unocc Switch",
         joined({row(294, "Night Setback w/Occ/Unocc Switch", "", "$120"), {part(307, "-(NS-1)")}})},
        {"mechanical night setback",
         {{SetbackPart, "NS-2"}},
         [] { form<frmAT>().optSetbackSkip.setValue(true); },
         "Night Setback Mechanical w/7-Day Clock",
         joined({row(294, "Night Setback Mechanical w/7-Day Clock", "", "$"), {part(307, "-(NS-2)")}})},
        {"night setback by timeclock",
         {{SetbackPart, "NS-3"}},
         [] { form<frmAT>().optSetback7day.setValue(true); },
         "Night Setback w/7-Day Timeclock",
         joined({row(294, "Night Setback w/7-Day Timeclock", "", "$"), {part(307, "-(NS-3)")}})},
        {"the remote panel of a remotely mounted sensor: five lines",
         {{RemotePanelPrice, 700}},
         [] { form<frmAT>().optRP85mod.setValue(true); },
         "8.5 Remote Panel Room Temp Control",
         joined({row(294, "8.5 Remote Panel Room Temp Control"),
                 row(307, "with Room Sensor (Remote panel mounted"),
                 row(320, "Outside the Heated Space;"),
                 row(333, "Sensor Shipped Loose)", "", "$700"),
                 {part(346, "-()")},
                 {{"Other:", 10, 372, 140, 15, Bold, -1}}})},
        {"interlock 1A is standard whatever field 24 holds",
         {{ExhaustInterlockPrice, 55}},
         [] { form<frmAT>().optYesExhaustFan1A.setValue(true); },
         "Exh Fan Interlock (Exh Starts Unit)",
         joined({row(294, "Exh Fan Interlock (Exh Starts Unit)", "", "Std", 150), {part(307, "-()")}})},
    };
    // freshJob has to run before setup: it begins a new selection and enters the job that setup
    // then alters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob(c.fields);
        c.setup();
        CreateATWorksheet();
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        EXPECT_EQ(from(c.first, c.stretch.size()), c.stretch);
    }
}

// Every equipment row: 23 rows, so "Controls:" would be the 24th; a five-line panel from the 25th would
// cross the list frame's bottom edge, so it moves whole to the second column, its heading with it.
TEST_F(ATWorksheetTest, AFiveLineBlockThatWouldCrossTheFrameMovesWholeToTheNextColumn) {
    // The options below are chosen for their number of lines, not their prices; most have no price
    // field in this job, which does not keep them off the list.
    freshJob();
    auto& f = form<frmAT>();
    f.optGasNatOil.userClick();
    f.optInletHighReg.setValue(true);
    f.optDisconnectMount.setValue(true);
    f.optFilterPleat2.setValue(true);
    f.optHeatSS.setValue(true);
    f.optPadNeo.setValue(true);
    f.txtFieldQty.setText("1");
    f.optRP85mod.setValue(true);
    CreateATWorksheet();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    // Eight texts are compared: the heading, three plain lines, the fourth line with its "$", the
    // part line and "Other:". In the second column the heading takes the top line at 164 and the
    // panel follows at 177, without a gap.
    EXPECT_EQ(from("Controls:", 8),
              joined({{{"Controls:", 265, 164, 140, 15, Bold, -1}},
                      row(177, "8.5 Remote Panel Room Temp Control", "", "", 140, 265),
                      row(190, "with Room Sensor (Remote panel mounted", "", "", 140, 265),
                      row(203, "Outside the Heated Space;", "", "", 140, 265),
                      row(216, "Sensor Shipped Loose)", "", "$", 140, 265),
                      {part(229, "-()", 265)},
                      {{"Other:", 265, 255, 140, 15, Bold, -1}}}));
}

// At 25 rows the air-turnover "Other:" heading goes to the next column; the direct-fired one stays.
TEST_F(ATWorksheetTest, TheOtherHeadingNeverStandsBelowTheTwentyFifthRow) {
    // Both headings are drawn by calling their routines on a prepared page, with no equipment rows
    // needed to reach the limit.
    freshJob();
    const struct {
        const char* name;
        std::function<void()> draw;
        std::vector<Placed> expected;
    } cases[] = {
        {"air turnover", DrawATSupplementalItems,
         joined({columnHeads(265), {{"Other:", 265, 177, 140, 15, Bold, -1}}})},
        {"direct fired", [] { DrawSupplementalItems(); },
         joined({{{"Other:", 10, 502, 140, 15, Bold, -1}}, columnHeads(265)})},
    };
    // Position and row count must agree: 25 rows from y 164 end at 164 + 25 x 13 = 489. The
    // direct-fired routine leaves its free line and draws at 502, then starts the new column; the
    // air-turnover one starts the column first and draws at 164 + 13 = 177.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPdfDocument();
        StartOptionListPage();
        ListY = 489;
        ListRowCount = 25;
        // Counts the texts already on the page, so that the comparison covers just what the
        // routine under test adds.
        const std::size_t before = placedTexts(document().pages.back()).size();
        c.draw();
        const auto all = placedTexts(document().pages.back());
        EXPECT_EQ(std::vector<Placed>(all.begin() + static_cast<long>(before), all.end()), c.expected);
    }
}

// Item 13 is the ordinary case with a weight box of 35; 14 and 19 get 40. The weight "12" serves
// as the search key, so no other text on the list page may read "12".
TEST_F(ATWorksheetTest, SupplementalItemsFourteenAndNineteenHaveWiderWeights) {
    freshJob();
    auto& s = form<frmSpecials>();
    for (int n : {13, 14, 19}) {
        s.itemRow(n).description.setText("Item " + std::to_string(n));
        s.itemRow(n).weight.setText("12");
    }
    CreateATWorksheet();
    std::vector<double> widths;
    for (const auto& a : document().pages.at(1).textAreas())
        if (a.text == "12") widths.push_back(a.width);
    EXPECT_EQ(widths, (std::vector<double>{35, 40, 40}));
}

// Goes through the menu click rather than calling CreateATWorksheet, and the unit type must lead
// to this worksheet. One click makes exactly one document.
TEST_F(ATWorksheetTest, PrintWorksheetOnTheMainMenuMakesTheWorksheetOfTheChosenModel) {
    freshJob();
    event([] { form<frmMain>().lblMenuPrwksht.userClick(); });
    EXPECT_TRUE(services.messages.shown.empty());
    ASSERT_EQ(kit.pdf.documents.size(), 1u);
    EXPECT_TRUE(document().pages.at(1).findText("Base Unit"));
}

// The data folder exists but is empty. The program folder is switched after the job is entered, so
// that the failure falls in the printing. Run as an event, the error must end as one message
// naming the file, with the program still running, no PDF drawn and the entered job untouched.
TEST_F(ATWorksheetTest, AMissingNotesFileIsReportedAndNothingIsWritten) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directory(folder / "data");
    freshJob();
    Runtime::instance().setProgramFolder(folder.path());
    event(CreateATWorksheet);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANE-QX-OP.FIL"), std::string::npos);
    EXPECT_TRUE(document().filesDrawn.empty());
    EXPECT_EQ(form<frmAT>().txtCFM.Text(), "4500");
}

// Taking the recording kit away makes the worksheet a real file on disk. The temporary folder then
// needs the page header picture and the notes file, as the worksheet is read from and written to
// the program folder.
TEST_F(ATWorksheetTest, TheWrittenWorksheetReadsBack) {
    testing::TemporaryFolder folder;
    setPdfKit(nullptr);
    freshJob();
    form<frmAT>().optRP85mod.setValue(true);
    const auto installed = ProgramFolder() / "data";
    std::filesystem::create_directory(folder / "data");
    for (const char* name : {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"})
        std::filesystem::copy_file(installed / name, folder / "data" / name);
    Runtime::instance().setProgramFolder(folder.path());
    CreateATWorksheet();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const std::string text = testing::pdfText(folder / "KorvaneOutput.pdf");
    // Samples from all three pages, each searched for separately; this proves the texts are
    // readable in the file, not where they stand.
    for (const char* expected : {"Page 3", "100% RA", "Single Speed", "Base Unit", "(TAR-136-B)",
                                 "FM Gas Manifold", "1 HP Motor (includes drive loss)",
                                 "Sensor Shipped Loose)", "Controls:", "Other:", "Important Notes:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// A priced job with a filter section, whose fans take the next motor size, read back: the HP names that
// motor, the heat type the catalog row priced, and the pressures of a job without supplemental items read
// "0".
TEST_F(ATWorksheetTest, APricedJobWithAFilterSectionReadsBackItsMotor) {
    // No field is put into the choice table by hand here: entry, filter click, pricing and column
    // choice all go through the screens.
    testing::TemporaryFolder folder;
    setPdfKit(nullptr);
    event(StartNewSelection);
    ChoiceTable.erase();
    UnitType = "AT";
    AccessoryISP = 0;
    event([] {
        testing::EnterAirTurnoverJob("5000");
        form<frmAT>().optFilterPleat2.userClick();
        form<frmAT>().cmdM(9).userClick();
        form<frmMain>().optSelect(1).userClick();
    });
    // Settles the pricing result before anything is printed. The priced row is "45-2.0" while the
    // motor is 3 HP, so the two values differ and a mix-up on the page would show.
    ASSERT_EQ(CurrentScreen, 54);
    ASSERT_EQ(ChoiceTable(1, ATField::HeatType), Variant("45-2.0"));
    ASSERT_EQ(ChoiceTable(1, ATField::MotorHP), Variant(3));
    copyDocumentData(folder);
    Runtime::instance().setProgramFolder(folder.path());
    CreateATWorksheet();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    // Words are matched whole, so this lookup works for one-word labels such as HP, ISP and TSP.
    const auto words = testing::pdfWords(folder / "KorvaneOutput.pdf");
    // The value under a key-parameter label of page 1: the word below it, starting within its width.
    const auto under = [&](const std::string& label) -> std::string {
        // A heading with nothing below it does not end the search; the next word with the same
        // text is tried. The window is 10 high and allows 1 to the left for rounding in the file's
        // coordinates.
        for (const auto& head : words)
            if (head.page == 1 && head.text == label)
                for (const auto& w : words)
                    if (w.page == 1 && w.yMin > head.yMax && w.yMin < head.yMax + 10 &&
                        w.xMin >= head.xMin - 1 && w.xMin < head.xMax)
                        return w.text;
        return "(none)";
    };
    EXPECT_EQ(under("HP"), "3");
    EXPECT_EQ(under("ISP"), "0");
    EXPECT_EQ(under("TSP"), "0");
    // The heat type is the row whose part number the base unit prints on page 2.
    const auto onPage1 = [&](const std::string& text) {
        return std::any_of(words.begin(), words.end(),
                           [&](const testing::PdfWord& w) { return w.page == 1 && w.text == text; });
    };
    // The second check rules out a heat type rebuilt from the motor size, which would read
    // "45-3.0".
    EXPECT_TRUE(onPage1("45-2.0"));
    EXPECT_FALSE(onPage1("45-3.0"));
    const std::string text = testing::pdfText(folder / "KorvaneOutput.pdf");
    // The option list must name the same motor as the HP cell on page 1.
    EXPECT_NE(text.find("3 HP Motor (includes drive loss)"), std::string::npos);
}

} // namespace
} // namespace korvane
