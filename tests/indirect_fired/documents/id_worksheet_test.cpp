/*
 * Checks the indirect-fired worksheet that CreateIDWorksheet builds: which texts land on which
 * page, at which coordinates, and what becomes of the finished file. A test enters a job (typed in
 * with a fixed chosen model, or priced from the product database), sets options on the screens,
 * runs the worksheet and compares the recorded pages with expected Placed values. The screens,
 * ChoiceTable and a few globals are shared state, so a job is entered before its options are set,
 * and the options before the worksheet is made. The last two tests write a real PDF instead and
 * read its words back.
 */
#include "documents/document_state.h"
#include "documents/document_test_fixture.h"
#include "documents/important_notes.h"
#include "documents/option_list.h"
#include "documents/page_frame.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_passing_job.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/services.h"
#include "platform/values.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

constexpr PdfFont Helvetica = PdfFont::Helvetica;
constexpr PdfFont Bold = PdfFont::HelveticaBold;

// Holds the two ways of entering a job and the readers that pick texts out of the recorded pages.
// The derived file-writing fixture reuses the job entry but reads the finished PDF instead of the
// recording.
class IDWorksheetTest : public testing::DocumentTest {
protected:
    // A new indirect-fired job of 5,000 CFM on the screens as designed (HHL, natural gas at 14 in. W.C.,
    // an FM train, an On/Off burner, indoors), a TMA-350 with a 5 HP motor chosen in column 1 with the
    // prices, weights and part numbers below, changed by `fields`.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // The new selection comes first because what follows builds on its freshly loaded screens.
        // Setup code that ran before this call would be working on the previous job.
        newSelection("ID");
        // These two globals enter the printed pressures. Some cases change them to 0.8 and 0.1, so
        // they are put back here; otherwise the next case would print an internal pressure of 0.65
        // where 0.42 is expected.
        AltitudeRatio = 1;
        AccessoryISP = 0;
        // The air flow goes in as plain digits, and the worksheet prints it as "5,000".
        testing::EnterIndirectFiredJob("5000");
        using namespace IDField;
        // The values below are the defaults of the chosen row, and `fields` is laid over them:
        // {{TrainPrice, -9}} replaces the 1450, while a key missing below, such as DrivesPrice, is
        // added. Fields given by neither stay without a value, and their rows then print a bare
        // "$" and an empty part number "-()".
        chooseRow(1,
                  {{Model, "TMA-350"},
                   {InternalSP, 0.42},
                   {TotalSP, 1.37},
                   {BrakeHP, 3.914},
                   {MotorHP, 5},
                   {HeatExchangerPrice, 4200},
                   {HeatExchangerWeight, 610},
                   {BlowerPrice, 1850},
                   {BlowerWeight, 380},
                   {BaseUnitPart, "IDB-350-H"},
                   {BurnerPrice, 2100},
                   {BurnerWeight, 95},
                   {BurnerPart, "BG-350"},
                   {TrainPrice, 1450},
                   {TrainPart, "MG-100"},
                   {GasTrainSize, 1},
                   {MotorPrice, 890},
                   {MotorWeight, 110},
                   {MotorPart, "M5-ODP"},
                   {WeightTotal, 2650},
                   {ListTotal, 17500}},
                  fields);
    }

    // A new horizontal job of 5,000 CFM at a rise of 60 as the rep enters it, with the options `choose`
    // sets, run to the choice page: selected and priced from the product database.
    void pricedJob(const std::function<void()>& choose) {
        // The job begins with an empty choice table, so whatever a test later reads from row 1 was
        // stored by this job's own selection and pricing and not left over from an earlier one.
        event(StartNewSelection);
        ChoiceTable.erase();
        UnitType = "ID";
        // The entries and the final click run inside one event, using the user variants of the
        // calls (userClick, userSetText), so the screens react as they do to a rep's input.
        // freshJob skips this path and writes its row directly.
        event([&] {
            form<frmIDConfiguration>().optUnitHHL.userClick();
            auto& e = form<frmIDEngineering>();
            e.txtCFM.userSetText("5000");
            e.txtTempRise.userSetText("60");
            // The caller's options must be set before the click below, since that click starts the
            // selection and pricing. An option set after it would be missing from the stored
            // prices.
            choose();
            form<frmIDHousing>().cmdM(9).userClick();
        });
    }

    // The option-list texts of a page, after the list page's top (its header, project block and heads).
    std::vector<Placed> listOn(std::size_t page = 1) const {
        // Seven texts are skipped: four of the page header (version, address, page number, project
        // block) and the three heads of the first column. The page must hold at least those seven.
        // The heads of a second column are not skipped and stay in the result at the place where
        // the column broke. The notes text also stays, as the last element, when the notes are on
        // this page.
        const std::vector<Placed> all = placedTexts(document().pages.at(page));
        return {all.begin() + 7, all.end()};
    }

    // The list texts from the first one with this text on: `count` of them, in drawing order.
    std::vector<Placed> from(const std::string& text, std::size_t count, std::size_t page = 1) const {
        // The search starts below the page top, so a header text can't be taken for a list row.
        // When the text is missing the result is empty, and a comparison with a non-empty stretch
        // fails and shows what was expected.
        const std::vector<Placed> all = listOn(page);
        const auto at = std::find_if(all.begin(), all.end(), [&](const Placed& p) { return p.text == text; });
        if (at == all.end()) return {};
        // The count is cut to what is left on the page. A list that ends too early therefore gives
        // a shorter vector and a failed comparison, not a read past the end.
        return {at, at + static_cast<long>(std::min<std::size_t>(count, all.end() - at))};
    }

    // The key-parameter value under a label of page 1: the text drawn 13 points lower, at the label's x or
    // right of it on the label's line.
    std::optional<Placed> valueUnder(const std::string& label) const {
        // Works on page 1 alone. A missing label and a label with nothing under it both give
        // nullopt, so a case that expects nullopt accepts either.
        const RecordedPage& page = document().pages.at(0);
        const auto head = page.findText(label);
        if (!head) return std::nullopt;
        // The value's x must lie in the half-open span from the label's left edge to its right
        // edge. "Gas Pressure" at 220 with width 80 covers 220 up to but not including 300: its
        // value at 250 is found, while the Insurance value at 300 on the same line is not. Where
        // two values fall in the span, the one drawn first wins. Exact comparison of the
        // coordinates works because they are small whole numbers.
        for (const Placed& p : placedTexts(page))
            if (p.y == head->y + 13 && p.x >= head->x && p.x < head->x + head->width) return p;
        return std::nullopt;
    }
};

// A list row as the worksheet draws it: description, then its weight and its price where given.
std::vector<Placed> row(double y, const std::string& description, const std::string& weight = "",
                        const std::string& price = "", double width = 140, double x = 10) {
    // The cells hang off the description's x: weight 150 and price 195 to the right. In column 1
    // (x = 10) they stand at 160 and 205, in column 2 (x = 265) at 415 and 460. An empty weight or
    // price adds no element at all, because the worksheet draws no empty text there. `width`
    // belongs to the description alone, since a few long descriptions are drawn wider than 140.
    std::vector<Placed> out{listText(description, x, y, width)};
    if (!weight.empty()) out.push_back(listText(weight, x + 150, y, 35));
    if (!price.empty()) out.push_back(listText(price, x + 195, y, 40));
    return out;
}

// A part-number line under a row.
Placed part(double y, const std::string& number, double x = 10) {
    // The number is indented 10 points from the row above it and takes a list line of its own, so
    // the caller passes a y 13 greater than that row's. An empty number still gives "-()", which
    // is what the worksheet prints for an option without a stored part number.
    return listText("-(" + number + ")", x + 10, y, 140);
}

// Flattens the pieces in the order given, which has to be the drawing order because the results
// are compared element by element. A single text is passed in braces as a vector of one.
std::vector<Placed> joined(std::initializer_list<std::vector<Placed>> pieces) {
    std::vector<Placed> out;
    for (const auto& piece : pieces)
        out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

// Follows one job through all three pages, comparing nearly every text with its position and font.
// The other worksheet tests look at short stretches and rely on this one for the surrounding
// layout.
TEST_F(IDWorksheetTest, TheWorksheetOfADefaultJob) {
    freshJob();
    auto& s = form<frmShipping>();
    s.txtProject.setText("Cold Storage Annex");
    s.txtTag.setText("MAU-2");
    s.txtNotes.setText("Unit on the north roof.");
    // The altitude is emptied on purpose: the worksheet must treat the blank as 0, print that
    // under "Altitude" and write it back to the screen, which is checked below.
    form<frmIDEngineering>().txtAltitude.setText("");
    form<frmMain>().txtQty.setText("2");
    form<frmMain>().txtMultiplier.setText("0.5");
    form<frmMain>().txtFreight.setText("900");
    CreateIDWorksheet();

    // The streamed text is evaluated only when the expectation fails. In that case at least one
    // message exists, so front() is never called on an empty list.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& doc = document();
    ASSERT_EQ(doc.pages.size(), 3u);
    const auto output = ProgramFolder() / "KorvaneOutput.pdf";
    // Exactly one file is drawn, in the program folder, and the same path is then handed to the
    // shell to be opened once.
    EXPECT_EQ(doc.filesDrawn, std::vector<std::filesystem::path>{output});
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    EXPECT_EQ(form<frmIDEngineering>().txtAltitude.Text(), "0");

    // Page 1: the job information, then the key parameters under their title and the costing.
    const std::vector<Placed> page1 = placedTexts(doc.pages[0]);
    // The first 50 texts are the page header and the job information. The other 52 are the title
    // at index 50, the 48 key-parameter texts compared below and three more at the end, which that
    // comparison leaves out.
    ASSERT_EQ(page1.size(), 50u + 52);
    EXPECT_EQ(page1[2].text, "Page 1");
    EXPECT_EQ(page1[50].text, "Make-Up Air System Key Performance Parameters and Selection:");
    // The expected value is read from the screen's own caption, so the check says that the
    // worksheet repeats what the screen shows and does not fix the heat output as a number.
    const std::string btuh = form<frmIDEngineering>().lblBTUH.Caption();
    // Labels are bold and their values stand 13 points lower in plain type; the four line titles
    // on the left are plain too. Several values are reshaped on the way: TMA-350 is split into
    // model and size, 3.914 becomes "3.91", 0.42 loses its leading zero, and the operating weight
    // prints without a thousands comma. Two values, the BTUH and the gas type, are wider than
    // their labels, and the gas pressure starts to the right of its label.
    EXPECT_EQ(std::vector<Placed>(page1.begin() + 51, page1.end() - 3),
              (std::vector<Placed>{
                  {"Performance Specs:", 15, 380, 110, 15, Helvetica, -1},
                  {"CFM", 130, 380, 40, 15, Bold, -1},
                  {"5,000", 130, 393, 40, 15, Helvetica, -1},
                  {"Temp Rise", 180, 380, 70, 15, Bold, -1},
                  {"50", 180, 393, 70, 15, Helvetica, -1},
                  {"Altitude", 250, 380, 60, 15, Bold, -1},
                  {"0", 250, 393, 60, 15, Helvetica, -1},
                  {"ESP", 320, 380, 40, 15, Bold, -1},
                  {"0", 320, 393, 40, 15, Helvetica, -1},
                  {"ISP", 360, 380, 40, 15, Bold, -1},
                  {".42", 360, 393, 40, 15, Helvetica, -1},
                  {"TSP", 400, 380, 40, 15, Bold, -1},
                  {"1.37", 400, 393, 40, 15, Helvetica, -1},
                  {"Operation", 430, 380, 60, 15, Bold, -1},
                  {"100% OA", 430, 393, 60, 15, Helvetica, -1},
                  {"Core Unit:", 15, 406, 110, 15, Helvetica, -1},
                  {"Model", 130, 406, 40, 15, Bold, -1},
                  {"TMA", 130, 419, 40, 15, Helvetica, -1},
                  {"Size", 185, 406, 40, 15, Bold, -1},
                  {"350", 185, 419, 40, 15, Helvetica, -1},
                  {"Orientation", 230, 406, 70, 15, Bold, -1},
                  {"HHL", 230, 419, 70, 15, Helvetica, -1},
                  {"Location", 320, 406, 60, 15, Bold, -1},
                  {"Indoor", 320, 419, 60, 15, Helvetica, -1},
                  {"BTUH", 400, 406, 40, 15, Bold, -1},
                  {btuh, 400, 419, 60, 15, Helvetica, -1},
                  {"Motor:", 15, 432, 110, 15, Helvetica, -1},
                  {"HP", 130, 432, 40, 15, Bold, -1},
                  {"5", 130, 445, 40, 15, Helvetica, -1},
                  {"Motor Type", 170, 432, 70, 15, Bold, -1},
                  {"ODP-HIGH", 170, 445, 70, 15, Helvetica, -1},
                  {"Speed", 250, 432, 40, 15, Bold, -1},
                  {"Single Speed", 250, 445, 40, 15, Helvetica, -1},
                  {"BHP", 360, 432, 40, 15, Bold, -1},
                  {"3.91", 360, 445, 40, 15, Helvetica, -1},
                  {"Voltage", 430, 432, 70, 15, Bold, -1},
                  {"460/3/60", 430, 445, 70, 15, Helvetica, -1},
                  {"Heat Source:", 15, 458, 110, 15, Helvetica, -1},
                  {"Gas Type", 130, 458, 60, 15, Bold, -1},
                  {"Natural Gas", 130, 471, 80, 15, Helvetica, -1},
                  {"Gas Pressure", 220, 458, 80, 15, Bold, -1},
                  {"14 W.C.", 250, 471, 80, 15, Helvetica, -1},
                  {"Insurance", 300, 458, 80, 15, Bold, -1},
                  {"FM Compliant", 300, 471, 80, 15, Helvetica, -1},
                  {"Gas Train Size", 400, 458, 100, 15, Bold, -1},
                  {"1 inch", 400, 471, 100, 15, Helvetica, -1},
                  {"Finish Color: QD White", 15, 484, 300, 15, Helvetica, -1},
                  {"Operating Weight: 2650 lbs", 300, 484, 200, 15, Helvetica, -1},
              }));
    // List price, multiplier, rep price, quantity, extended price, freight, total: 17,500 x 0.5 =
    // 8,750, x 2 = 17,500, + 900 = 18,400. The extended price equals the list price here only
    // because 0.5 x 2 is 1.
    EXPECT_EQ(costing(),
              (std::vector<std::string>{"$17,500", "0.5", "$8,750", "2", "$17,500", "$900", "$18,400"}));
    EXPECT_EQ(doc.pages[0].rectangles().size(), 5u);

    // Page 2: eleven rows of the unit (the break check after the gas train at seven), the paint, the empty
    // row and "Controls:", then the supplemental items' "Other:" and the notes.
    const std::vector<Placed> page2 = placedTexts(doc.pages[1]);
    // The same page is read twice: as bare texts for the header and the notes, whose positions are
    // not checked here, and as placed texts for the list.
    const std::vector<std::string> page2Texts = doc.pages[1].texts();
    ASSERT_GE(page2Texts.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(page2Texts.begin(), page2Texts.begin() + 4),
              (std::vector<std::string>{"Version 13A", MakerAddressLine(), "Page 2",
                                        "Project: Cold Storage Annex\r\nTag: MAU-2\r\nQuantity: 2"}));
    // The heads of column 1 are compared separately because listOn() drops them.
    EXPECT_EQ(std::vector<Placed>(page2.begin() + 4, page2.begin() + 7), columnHeads(10));
    const std::vector<Placed> list = listOn();
    EXPECT_EQ(std::vector<Placed>(list.begin(), list.end() - 1),
              joined({
                  row(164, "Heat Exchanger", "610", "$4,200"),
                  row(177, "Blower", "380", "$1,850"),
                  {part(190, "IDB-350-H")},
                  row(203, "On/Off Burner", "95", "$2,100", 180),
                  {part(216, "BG-350")},
                  row(229, "FM Gas Manifold", "", "$1,450"),
                  {part(242, "MG-100")},
                  row(255, "Orientation HHL"),
                  row(268, "5 HP Motor (includes drive loss)", "110", "$890"),
                  {part(281, "M5-ODP")},
                  row(294, "Adjustable Drives", "", "Std"),
                  row(307, "Paint - White", "", "Std"),
                  {{"Controls:", 10, 333, 140, 15, Bold, -1}},
                  {{"Other:", 10, 359, 140, 15, Bold, -1}},
              }));
    // The notes are the last thing drawn on the page where the list ends.
    EXPECT_EQ(page2Texts.back(), "Notes: Unit on the north roof.");
    // The list's frame and the notes box's.
    EXPECT_EQ(doc.pages[1].rectangles().size(), 2u);

    // The last page: the important notes under the currency line.
    EXPECT_EQ(doc.pages[2].texts(),
              (std::vector<std::string>{
                  "Version 13A", MakerAddressLine(), "Page 3",
                  "Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n" +
                      ReadImportantNotes(ImportantNotesFile())}));
    // One image on each page, whatever else the page holds.
    for (const RecordedPage& page : doc.pages)
        EXPECT_EQ(page.images().size(), 1u);
}

// Changes one or two entries per case and looks at a single value of page 1, including the cells
// that must stay blank.
TEST_F(IDWorksheetTest, KeyParametersReadTheScreens) {
    struct Case {
        const char* label;
        std::function<void()> setup;
        std::optional<Placed> value; // none: nothing under the label
    };
    // Each case runs on a new job, whose screens are loaded afresh.
    const auto e = []() -> frmIDEngineering& { return form<frmIDEngineering>(); };
    // The table is built before the first job is entered, so a setup must not hold a reference to
    // a form. `e` is a function that looks the form up when the setup runs, and the [=] copies are
    // copies of that function.
    const Case cases[] = {
        {"Gas Type", [=] { e().optGasNatOil.setValue(true); },
         Placed{"Combo Nat.Gas/Oil", 130, 471, 120, 15, Helvetica, -1}},
        {"Gas Pressure", [=] { e().optGasNatOil.setValue(true); },
         Placed{"14 W.C.", 250, 471, 80, 15, Helvetica, -1}},
        {"Gas Type", [=] { e().optGasLP.setValue(true); }, Placed{"LP Gas", 130, 471, 60, 15, Helvetica, -1}},
        {"Gas Pressure",
         [=] {
             // The unit after the number follows the selected button, so the typed 2 prints as "2
             // PSI" and no longer with "W.C.".
             e().txtInletGas.setText("2");
             e().optInletPSI.setValue(true);
         },
         Placed{"2 PSI", 250, 471, 80, 15, Helvetica, -1}},
        {"Insurance", [=] { e().optGasTrainIRI.setValue(true); },
         Placed{"XL Compliant", 300, 471, 80, 15, Helvetica, -1}},
        {"Insurance", [=] { e().optGasTrainFM.setValue(false); }, std::nullopt},
        {"Motor Type", [=] { e().optMtrTEFCStd.setValue(true); },
         Placed{"TEFC-STD", 170, 445, 70, 15, Helvetica, -1}},
        {"Location", [=] { e().optLocateOut.setValue(true); },
         Placed{"Outdoor", 320, 419, 60, 15, Helvetica, -1}},
        {"Orientation", [] { form<frmIDConfiguration>().optUnitHHL.setValue(false); }, std::nullopt},
        {"Orientation",
         [] {
             // The opposite hand changes the last letter: HTL prints as HTR.
             form<frmIDConfiguration>().OptUnitHTL.setValue(true);
             form<frmIDConfiguration>().chkOppHand.setValue(1);
         },
         Placed{"HTR", 230, 419, 70, 15, Helvetica, -1}},
        {"Voltage", [=] { e().optVol2081.setValue(true); },
         Placed{"208/1/60", 430, 445, 70, 15, Helvetica, -1}},
        // Pressures at altitude: the external one as typed, the internal one with the supplemental items'.
        {"ESP",
         [=] {
             // The typed pressure is divided by the altitude ratio: 0.4 / 0.8 = 0.5, printed as
             // ".5".
             AltitudeRatio = 0.8;
             e().txtESP.setText("0.4");
         },
         Placed{".5", 320, 393, 40, 15, Helvetica, -1}},
        // No external pressure: "0", not the bare point of "#.##".
        {"ESP", [=] { e().txtESP.setText("0"); }, Placed{"0", 320, 393, 40, 15, Helvetica, -1}},
        {"ISP",
         [] {
             // The accessories' pressure is added before the division: (0.42 + 0.1) / 0.8 = 0.65.
             // Dividing the 0.42 alone would give 0.525.
             AltitudeRatio = 0.8;
             AccessoryISP = 0.1;
         },
         Placed{".65", 360, 393, 40, 15, Helvetica, -1}},
        // A coil housing's pressure, which the total holds, stands beside the others at altitude; the cells
        // of the line move closer together for it.
        {"Coil SP",
         [] {
             // 0.2 / 0.8 = 0.25. The cell appears only with a coil housing: the table's last case
             // finds no "Coil SP" label on an unchanged job. It stands at 327, between the
             // external and the internal pressure, which moves the internal one from 360 to 377.
             AltitudeRatio = 0.8;
             form<frmIDHousing>().optCoilHousing.setValue(true);
             form<frmIDHousing>().txtCoilESP.setText("0.2");
         },
         Placed{".25", 327, 393, 48, 15, Helvetica, -1}},
        {"ISP", [] { form<frmIDHousing>().optCoilHousing.setValue(true); },
         Placed{".42", 377, 393, 27, 15, Helvetica, -1}},
        {"Operation", [] { form<frmIDHousing>().optCoilHousing.setValue(true); },
         Placed{"100% OA", 436, 393, 60, 15, Helvetica, -1}},
        {"Coil SP", [] {}, std::nullopt},
    };
    // freshJob also puts AltitudeRatio and AccessoryISP back, so a case that sets them leaves the
    // next one alone and the table's order does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshJob();
        c.setup();
        CreateIDWorksheet();
        // An optional is compared with an optional, so a value where none is expected fails just
        // as a missing or misplaced one does.
        EXPECT_EQ(valueUnder(c.label), c.value);
    }
}

// Covers the option rows that are not simply a description, weight, price and part number:
// standard and no-charge items, descriptions of several lines, and rows that repeat or drop their
// part number.
TEST_F(IDWorksheetTest, RowsThatDepartFromTheCommonRule) {
    using namespace IDField;
    // `fields` goes into the chosen row when the job is entered, and `setup` then switches the
    // options on the screens. No pricing runs in between, so a case has to supply the price and
    // part number of an option it wants to see printed.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::string first;           // the first text of the stretch looked at
        std::vector<Placed> stretch; // from it on, in drawing order
    };
    // A y value shows how many lines were used before it. The fixed unit rows end at 294, so the
    // first extra option stands at 307 and the first control at 346. A stored -9 is not printed as
    // an amount: the gas train shows "N/C" and keeps its part number, while weatherizing and the
    // pitched roof show "Std" and lose theirs. A price of 0 or none prints as a bare "$" on most
    // rows, but a curb by others at 0 shows no price at all.
    const Case cases[] = {
        {"a 15 HP motor without drives has no drives row",
         [] {},
         {{MotorHP, 15}},
         "15 HP Motor (includes drive loss)",
         joined({row(268, "15 HP Motor (includes drive loss)", "110", "$890"), {part(281, "M5-ODP")},
                 row(294, "Paint - White", "", "Std")})},
        {"a 15 HP motor with drives prices them",
         [] { form<frmIDEngineering>().optAdjDrYes.setValue(true); },
         {{MotorHP, 15}, {DrivesPrice, 1240}, {DrivesPart, "AD-15"}},
         "Adjustable Drives",
         joined({row(294, "Adjustable Drives", "", "$1,240"), {part(307, "AD-15")},
                 row(320, "Paint - White", "", "Std")})},
        {"a 7.5 HP motor with drives still has them standard",
         [] { form<frmIDEngineering>().optAdjDrYes.setValue(true); },
         {{MotorHP, 7.5}, {DrivesPrice, 1240}, {DrivesPart, "AD-7"}},
         "7.5 HP Motor (includes drive loss)",
         joined({row(268, "7.5 HP Motor (includes drive loss)", "110", "$890"), {part(281, "M5-ODP")},
                 row(294, "Adjustable Drives", "", "Std"), row(307, "Paint - White", "", "Std")})},
        {"a combination fuel with an XL train has two manifolds",
         [] {
             // The gas manifold takes the ordinary train's price and part number, the oil manifold
             // its own pair of fields. The second manifold uses two lines, so the orientation
             // moves from 255 to 281. The oil train's price of 0 goes through "$###,###", which
             // leaves just the "$".
             form<frmIDEngineering>().optGasNatOil.setValue(true);
             form<frmIDEngineering>().optGasTrainIRI.setValue(true);
         },
         {{OilTrainPrice, 0}, {OilTrainPart, "MO-2"}},
         "XL Gas Manifold",
         joined({row(229, "XL Gas Manifold", "", "$1,450"), {part(242, "MG-100")},
                 row(255, "XL Oil Manifold", "", "$"), {part(268, "MO-2")}, row(281, "Orientation HHL")})},
        {"a train at -9 is at no charge",
         [] {},
         {{TrainPrice, -9}},
         "FM Gas Manifold",
         joined({row(229, "FM Gas Manifold", "", "N/C"), {part(242, "MG-100")}})},
        {"an oil burner's train",
         [] { form<frmIDEngineering>().optGasOil.setValue(true); },
         {},
         "FM Oil Manifold",
         joined({row(229, "FM Oil Manifold", "", "$1,450"), {part(242, "MG-100")}})},
        {"no train option still takes the train's lines",
         [] { form<frmIDEngineering>().optGasTrainFM.setValue(false); },
         {},
         "-(BG-350)",
         {part(216, "BG-350"), part(242, "MG-100"), listText("Orientation HHL", 10, 255, 140)}},
        {"no burner set leaves the description out",
         [] { form<frmIDEngineering>().optBurnOnOff.setValue(false); },
         {},
         "-(IDB-350-H)",
         {part(190, "IDB-350-H"), listText("95", 160, 203, 35), listText("$2,100", 205, 203, 40),
          part(216, "BG-350")}},
        {"a regulator by others has neither price nor part number",
         [] { form<frmIDEngineering>().optInletHighRegOther.setValue(true); },
         {},
         "High Gas Press Reg by Others",
         joined({row(255, "High Gas Press Reg by Others"), row(268, "Orientation HHL")})},
        {"a regulator with the unit",
         [] { form<frmIDEngineering>().optInletHighReg.setValue(true); },
         {{RegulatorPrice, 640}, {RegulatorPart, "RG-1"}},
         "High Gas Pressure Regulator",
         joined({row(255, "High Gas Pressure Regulator", "", "$640"), {part(268, "RG-1")},
                 row(281, "Orientation HHL")})},
        {"the disconnect and the low-leak dampers",
         [] {
             // Three options of two lines each, starting at 307, 333 and 359. The disconnect has
             // no weight cell, and the discharge damper's longer description is drawn 160 wide.
             form<frmIDEngineering>().optDisconnectSL.setValue(true);
             form<frmIDAirflow>().optInletLow.setValue(true);
             form<frmIDAirflow>().optDisDampLow.setValue(true);
         },
         {{DisconnectPrice, 310},
          {DisconnectPart, "DS-1"},
          {InletDamperPrice, 520},
          {InletDamperWeight, 45},
          {InletDamperPart, "ID-1"},
          {DischargeDamperPrice, 560},
          {DischargeDamperWeight, 50},
          {DischargeDamperPart, "DD-1"}},
         "Disconnect Shipped Loose",
         joined({row(307, "Disconnect Shipped Loose", "", "$310"), {part(320, "DS-1")},
                 row(333, "Low Leak Inlet Damper", "45", "$520"), {part(346, "ID-1")},
                 row(359, "Motorized Low Leak Disch Damper", "50", "$560", 160), {part(372, "DD-1")}})},
        {"a high-efficiency bag filter takes three lines",
         [] { form<frmIDAirflow>().optFilterBag90.setValue(true); },
         {{FilterSectionPrice, 2300}, {FilterSectionWeight, 140}, {FilterSectionPart, "FB-90"}},
         "Filt Sect w/High Eff 90-95% Bag",
         joined({row(307, "Filt Sect w/High Eff 90-95% Bag"),
                 row(320, "Filters (+30% Pleated Pre-filt)", "140", "$2,300"), {part(333, "FB-90")},
                 row(346, "Paint - White", "", "Std")})},
        {"an extra set of filters has no weight",
         [] {
             // The extra set is a row of its own with its own price and part number. It shows no
             // weight, even though the filter section above it has one.
             form<frmIDAirflow>().optFiltPleat.setValue(true);
             form<frmIDAirflow>().chkFilterExtraPleated.setValue(1);
         },
         {{FilterSectionPrice, 900}, {FilterSectionWeight, 70}, {FilterSectionPart, "FP-30"},
          {ExtraFiltersPrice, 150}, {ExtraFiltersPart, "XF-30"}},
         "Filt Sect w/30% Pleated Filters",
         joined({row(307, "Filt Sect w/30% Pleated Filters", "70", "$900"), {part(320, "FP-30")},
                 row(333, "Extra Set of Filters", "", "$150"), {part(346, "XF-30")}})},
        {"weatherizing standard on the model",
         [] { form<frmIDEngineering>().optLocateOut.setValue(true); },
         {{WeatherizingPrice, -9}, {WeatherizingWeight, 60}, {WeatherizingPart, "WZ-1"}},
         "Weatherizing",
         joined({row(307, "Weatherizing", "60", "Std"), row(320, "Paint - White", "", "Std")})},
        {"weatherizing priced",
         [] { form<frmIDEngineering>().optLocateOut.setValue(true); },
         {{WeatherizingPrice, 780}, {WeatherizingWeight, 60}, {WeatherizingPart, "WZ-1"}},
         "Weatherizing",
         joined({row(307, "Weatherizing", "60", "$780"), {part(320, "WZ-1")}})},
        {"the factory curb at its presets takes five lines, its part number twice",
         [] { form<frmIDHousing>().optUnitCurb.userClick(); },
         {{CurbPrice, 1650}, {CurbWeight, 320}, {CurbPart, "C16-350"}},
         "16 inch Curb",
         joined({row(307, "16 inch Curb", "320", "$1,650"), row(320, "- Burner/Blower Only"),
                 {part(333, "C16-350")}, row(346, "- Ship Curb with Unit"), {part(359, "C16-350")},
                 row(372, "Paint - White", "", "Std")})},
        {"a 24-inch curb shipped ahead prints the shipping's part number as the 16-inch one does",
         [] {
             // The first click alone gives a 16-inch curb for the burner and blower, shipped with
             // the unit, as the case before shows. The other three clicks replace those choices in
             // turn: height, perimeter, shipping. Shipping ahead has its own price and part
             // number, so the last line prints SA-1 where shipping with the unit repeats the
             // curb's number.
             form<frmIDHousing>().optUnitCurb.userClick();
             form<frmIDHousing>().optUnitCurb24.userClick();
             form<frmIDHousing>().optUnitCurbFull.userClick();
             form<frmIDHousing>().optUnitCurbShpHed.userClick();
         },
         {{CurbPrice, 2100}, {CurbWeight, 410}, {CurbPart, "C24-350"}, {CurbShipAheadPrice, 250},
          {CurbShipAheadPart, "SA-1"}},
         "24 inch Curb",
         joined({row(307, "24 inch Curb", "410", "$2,100"), row(320, "- Full Perimeter"), {part(333, "C24-350")},
                 row(346, "- Curb Ship Ahead", "", "$250"), {part(359, "SA-1")},
                 row(372, "Paint - White", "", "Std")})},
        {"a curb by others at 0 shows neither weight nor price",
         [] { form<frmIDHousing>().optCurbByOthers.userClick(); },
         {{CurbPrice, 0}, {CurbPart, "CA-350"}},
         "Curb By Others",
         joined({row(307, "Curb By Others"), {part(320, "CA-350")}, row(333, "- Curb Angle on Unit"),
                 row(346, "- Burner/Blower Only"), {part(359, "CA-350")}, row(372, "Paint - White", "", "Std")})},
        {"a curb by others with its angle priced",
         [] {
             // Once the curb angle has a price, its weight and price return to the first row. The
             // part number is printed twice in either case, under "Curb By Others" and under the
             // perimeter line.
             form<frmIDHousing>().optCurbByOthers.userClick();
             form<frmIDHousing>().optCurbBOFull.userClick();
         },
         {{CurbPrice, 480}, {CurbWeight, 90}, {CurbPart, "CA-350"}},
         "Curb By Others",
         joined({row(307, "Curb By Others", "90", "$480"), {part(320, "CA-350")},
                 row(333, "- Curb Angle on Unit"), row(346, "- Full Perimeter"), {part(359, "CA-350")}})},
        {"pitched roof standard on the model, and the housing extras",
         [] {
             // Four extras in the order the worksheet draws them. The coil housing prints "C/F" in
             // the price cell and has no part-number line. The pitched roof at -9 also takes a
             // single line, so the lube lines follow at 333 and not at 346.
             auto& h = form<frmIDHousing>();
             h.optCoilHousing.setValue(true);
             h.optRoofPitched.setValue(true);
             h.optLubeLines.setValue(true);
             h.optVerticalMount.setValue(true);
         },
         {{PitchedRoofPrice, -9}, {PitchedRoofPart, "PR-1"}, {LubeLinesPrice, 330}, {LubeLinesPart, "LL-1"},
          {MountingStandPrice, 700}, {MountingStandWeight, 150}, {MountingStandPart, "VS-1"}},
         "Coil Housing",
         joined({row(307, "Coil Housing", "", "C/F"), row(320, "Pitched Roof", "", "Std"),
                 row(333, "Extended Lube Lines", "", "$330"), {part(346, "LL-1")},
                 row(359, "Vert Mounting Stand", "150", "$700"), {part(372, "VS-1")},
                 row(385, "Paint - White", "", "Std")})},
        {"pitched roof priced",
         [] { form<frmIDHousing>().optRoofPitched.setValue(true); },
         {{PitchedRoofPrice, 1100}, {PitchedRoofPart, "PR-1"}},
         "Pitched Roof",
         joined({row(307, "Pitched Roof", "", "$1,100"), {part(320, "PR-1")}, row(333, "Paint - White", "", "Std")})},
        {"the remote panel mounted outside the heated space takes five lines",
         [] { form<frmIDControls>().optRP85mod.setValue(true); },
         {{RemotePanelPrice, 1900}, {RemotePanelPart, "RP-85M"}},
         "8.5 Remote Panel Room Temp Control",
         joined({row(346, "8.5 Remote Panel Room Temp Control"), row(359, "with Room Sensor (Remote panel mounted"),
                 row(372, "Outside the Heated Space;"), row(385, "Sensor Shipped Loose)", "", "$1,900"),
                 {part(398, "RP-85M")}, {{"Other:", 10, 424, 140, 15, Bold, -1}}})},
        {"the exhaust-fan interlocks are drawn wider",
         [] { form<frmIDControls>().optYesExhaustFan1A.setValue(true); },
         {{ExhaustInterlockPart, "EF-1A"}},
         "Exh Fan Interlock (Exh Sts Unit)",
         joined({row(346, "Exh Fan Interlock (Exh Sts Unit)", "", "Std", 150), {part(359, "EF-1A")}})},
        {"a night setback and a detector",
         [] {
             // Controls start one line below their heading, at 346. Both options have a price and
             // a part number, so the detector follows two lines later at 372.
             form<frmIDControls>().optSetbackSkip.setValue(true);
             form<frmIDControls>().optYesCO2.setValue(true);
         },
         {{SetbackPrice, 410}, {SetbackPart, "NS-91"}, {CO2DetectorPrice, 690}, {CO2DetectorPart, "CO2-1"}},
         "Night Setback Mechanical w/7-Day Clock",
         joined({row(346, "Night Setback Mechanical w/7-Day Clock", "", "$410"), {part(359, "NS-91")},
                 row(372, "CO2 Detector Shipped Loose", "", "$690"), {part(385, "CO2-1")}})},
    };
    // The job is entered anew for each case, so options and stored prices do not add up from one
    // case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fields first, then options: entering the job loads the screens anew and would wipe out a
        // setup made earlier.
        freshJob(c.fields);
        c.setup();
        CreateIDWorksheet();
        // The assertion ends the whole test at the first message, because a worksheet that stopped
        // with one may have no page to look at. The streamed front() is evaluated only on failure.
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        // The stretch's own length decides how many texts are fetched, so what follows it on the
        // page is not checked. A case that must show where the next row lands therefore includes
        // that row in its stretch.
        EXPECT_EQ(from(c.first, c.stretch.size()), c.stretch);
    }
}

// Where the column breaks: only at a break check, never inside a row of several lines, and not after the
// spring-type pad mount.
TEST_F(IDWorksheetTest, TheListBreaksOnlyAtItsBreakChecks) {
    // Six two-line rows after the unit's eleven: 23 rows before the housing extras.
    const auto sixPriced = [] {
        auto& a = form<frmIDAirflow>();
        a.optFiltPleat.setValue(true);
        a.chkFilterExtraPleated.setValue(1);
        a.optDisLouvDouble.setValue(true);
        a.optHoodBird.setValue(true);
        a.optMixBoxYes.setValue(true);
        a.optHeatSS.setValue(true);
    };
    // "Controls:" on the second line of column 2: the empty row before it fell after the break and
    // used up the line at 164 without drawing anything.
    const Placed controls2 = {"Controls:", 265, 177, 140, 15, Bold, -1};
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string first;
        std::vector<Placed> stretch;
    };
    const Case cases[] = {
        {"the spring-type pad mount brings the column to 25 and the next row stays in it",
         [&] {
             sixPriced();
             form<frmIDHousing>().optPadSpring.setValue(true);
         },
         "Pad Mnt Spring Type",
         joined({row(463, "Pad Mnt Spring Type", "", "$"),
                 {part(476, "")},
                 row(489, "Paint - White", "", "Std"),
                 columnHeads(265),
                 {controls2}})},
        {"the neoprene pad mount at 25 breaks the column after it",
         [&] {
             // The same line count as in the case above, but a break check follows this mount. The
             // paint is therefore the first row of column 2, and "Controls:" comes two lines after
             // it at 190.
             sixPriced();
             form<frmIDHousing>().optPadNeo.setValue(true);
         },
         "Pad Mnt Neoprene Type",
         joined({row(463, "Pad Mnt Neoprene Type", "", "$"),
                 {part(476, "")},
                 columnHeads(265),
                 row(164, "Paint - White", "", "Std", 140, 265),
                 {{"Controls:", 265, 190, 140, 15, Bold, -1}}})},
        {"the empty row at 25 puts \"Controls:\" at the top of column 2", sixPriced, "Paint - White",
         joined({row(463, "Paint - White", "", "Std"),
                 columnHeads(265),
                 {{"Controls:", 265, 164, 140, 15, Bold, -1}}})},
        // A block that would cross the list frame's bottom edge moves whole to the next column.
        {"a remote panel that would start at row 25 moves whole to column 2, its heading with it",
         [] {
             auto& a = form<frmIDAirflow>();
             a.optFiltPleat.setValue(true);
             a.chkFilterExtraPleated.setValue(1);
             a.optDisLouvDouble.setValue(true);
             a.optHoodBird.setValue(true);
             a.optMixBoxYes.setValue(true);
             form<frmIDControls>().optRP85mod.setValue(true);
         },
         "Controls:",
         joined({{{"Controls:", 265, 164, 140, 15, Bold, -1}},
                 row(177, "8.5 Remote Panel Room Temp Control", "", "", 140, 265),
                 row(190, "with Room Sensor (Remote panel mounted", "", "", 140, 265),
                 row(203, "Outside the Heated Space;", "", "", 140, 265),
                 row(216, "Sensor Shipped Loose)", "", "$", 140, 265),
                 {part(229, "", 265)},
                 {{"Other:", 265, 255, 140, 15, Bold, -1}}})},
        {"a 16-inch curb group that would start at row 24 moves whole to column 2",
         [&] {
             // The curb group has five lines and would run from 24 to 28, so it starts at the top
             // of column 2 instead.
             sixPriced();
             form<frmIDHousing>().optUnitCurb.setValue(true);
             // The curb's values are written straight into the chosen row, which works because the
             // setup runs after freshJob has filled it and before the worksheet reads it. They
             // have to be visible here to show that weight, price and both part-number lines moved
             // together.
             ChoiceTable(1, IDField::CurbWeight) = 210;
             ChoiceTable(1, IDField::CurbPrice) = 1450;
             ChoiceTable(1, IDField::CurbPart) = "C16-BB";
         },
         "16 inch Curb",
         joined({row(164, "16 inch Curb", "210", "$1,450", 140, 265),
                 row(177, "- Burner/Blower Only", "", "", 140, 265),
                 {part(190, "C16-BB", 265)},
                 row(203, "- Ship Curb with Unit", "", "", 140, 265),
                 {part(216, "C16-BB", 265)}})},
    };
    // Same steps as for the option rows, except that the job's stored fields are the defaults and
    // a setup adds what it needs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob();
        c.setup();
        CreateIDWorksheet();
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        EXPECT_EQ(from(c.first, c.stretch.size()), c.stretch);
    }
}

// Turns on enough controls to fill both columns of page 2 and checks that the list goes on to a
// page of its own before the important notes.
TEST_F(IDWorksheetTest, AListThatOverflowsPageTwoPutsTheNotesOnTheContinuationPage) {
    freshJob();
    auto& k = form<frmIDControls>();
    // The pointers are taken from the form that freshJob has just loaded, and the values are set
    // directly without a user click. What counts is the number of rows, not whether a rep would
    // choose these options together.
    for (OptionButton* yes : {&k.optSetbackSwitch,
                              &k.optRP81SL,
                              &k.optYesPhotoSL,
                              &k.optYesPhotoMtd,
                              &k.optYesExhaustFan1B,
                              &k.optYesBurnTherm,
                              &k.optYesRoomOverrideTherm,
                              &k.optYesUnitToggle,
                              &k.optYesLowLimit,
                              &k.optYesPostPurge,
                              &k.optYesPrePurge,
                              &k.optYesClogSwitch,
                              &k.optYesAlarm,
                              &k.optYesUL,
                              &k.optYesMixBoxEcon,
                              &k.OptYesMagnahelicSL,
                              &k.optYesMagnahelicInstalled,
                              &k.OptYesReceptacleBO,
                              &k.OptYesReceptacleWU,
                              &k.OptYesSmokeDetector,
                              &k.OptYesCODetector,
                              &k.optYesCO2})
        yes->setValue(true);
    // A supplemental item, which is printed after the controls, so finding it on the continuation
    // page shows that the end of the list got there and not just part of the controls.
    form<frmSpecials>().itemRow(1).description.setText("Roof curb adapter");
    CreateIDWorksheet();
    const auto& pages = document().pages;
    // Job information, first list page, continuation, important notes. The default job has three
    // pages.
    ASSERT_EQ(pages.size(), 4u);
    // The page number is the third header text. The continuation page takes number 3, and the
    // important notes move on to 4.
    EXPECT_EQ(placedTexts(pages[2]).at(2), (Placed{"Page 3", 420, 40, 100, 30, Helvetica, 9}));
    EXPECT_TRUE(pages[2].findText("CO2 Detector Shipped Loose"));
    EXPECT_TRUE(pages[2].findText("Roof curb adapter"));
    // The notes belong where the list ends, so they have to be on the continuation page and absent
    // from page 2, where a short list would have them.
    EXPECT_TRUE(pages[2].findText("Notes: "));
    EXPECT_FALSE(pages[1].findText("Notes: "));
    EXPECT_EQ(placedTexts(pages[3]).at(2), (Placed{"Page 4", 420, 40, 100, 30, Helvetica, 9}));
}

// Checks the arithmetic and number formats of the costing block, and the currency named above the
// important notes.
TEST_F(IDWorksheetTest, CostingAndTheCurrencyLine) {
    const struct {
        // Quantity and freight are texts because they are typed on the screen, with or without
        // thousands commas. `costed` holds list price, multiplier, rep price, quantity, extended
        // price, freight and total. In the second case 8,750 x 1,000 = 8,750,000, and + 1,200 =
        // 8,751,200. An empty freight counts as 0 and prints as "$". In the third, 17,501 x 0.5 =
        // 8,750.5 prints as 8,751, but the extended price comes from the unrounded value: 8,750.5
        // x 3 = 26,251.5, printed as 26,252 and not 26,253.
        double listPrice;
        const char* quantity;
        const char* freight;
        double repCanMult;
        std::vector<std::string> costed;
        const char* currency;
    } cases[] = {
        {17500, "1", "", 1, {"$17,500", "0.5", "$8,750", "1", "$8,750", "$", "$8,750"}, "U.S."},
        {17500,
         "1,000",
         "1,200",
         0.99,
         {"$17,500", "0.5", "$8,750", "1,000", "$8,750,000", "$1,200", "$8,751,200"},
         "Canadian"},
        // Half dollars round away from zero.
        {17501, "3", "", 1, {"$17,501", "0.5", "$8,751", "3", "$26,252", "$", "$26,252"}, "U.S."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        freshJob({{IDField::ListTotal, c.listPrice}});
        // A multiplier of 1 gives U.S. dollars and the 0.99 gives Canadian. Each case sets it, so
        // none depends on what the case before left behind.
        RepCanMult = c.repCanMult;
        auto& m = form<frmMain>();
        m.txtMultiplier.setText("0.5");
        m.txtQty.setText(c.quantity);
        m.txtFreight.setText(c.freight);
        CreateIDWorksheet();
        EXPECT_EQ(costing(), c.costed);
        // The default list fits on page 2, so the important notes are at page index 2.
        const std::string notes = document().pages.at(2).texts().back();
        // rfind with a start position of 0 can match only at the very beginning, so this is a
        // starts-with test. The rest of the text comes from the notes file and is not compared
        // here.
        EXPECT_EQ(notes.rfind("Important Notes:\r\n\r\nPrices are in " + std::string(c.currency) +
                                  " dollars, F.O.B. Korvane Plant.\r\n\r\n",
                              0),
                  0u)
            << notes;
    }
}

// The text for the sequence is typed in both runs, but it is printed only when the rep's own
// sequence is the selected option. Text left in the box without that choice must not reach the
// worksheet.
TEST_F(IDWorksheetTest, TheNotesCarryASequenceOfOperationOfTheRepsOwn) {
    for (const bool other : {false, true}) {
        freshJob();
        form<frmShipping>().txtNotes.setText("Roof unit.");
        auto& k = form<frmIDControls>();
        k.txtSOOText.setText("Unit runs with the kitchen hood.");
        if (other) k.optSOOOther.setValue(true);
        CreateIDWorksheet();
        // The sequence joins the notes as a second line of the same text area, so it is still the
        // page's last text.
        EXPECT_EQ(document().pages.at(1).texts().back(),
                  other ? "Notes: Roof unit.\r\nSequence of Operation: Unit runs with the kitchen hood."
                        : "Notes: Roof unit.");
    }
}

// Checks that a failure while the worksheet is being made ends in one message, with no file drawn,
// nothing opened and the rep's entries kept.
TEST_F(IDWorksheetTest, AMissingNotesFileIsReportedAndNothingIsWritten) {
    testing::TemporaryFolder folder;
    // The data folder exists but is empty, so the file is what is missing and not the folder
    // around it.
    std::filesystem::create_directory(folder / "data");
    freshJob();
    // The folder is switched after the job is entered, because entering a job reads files from the
    // installed program folder.
    Runtime::instance().setProgramFolder(folder.path());
    // Run as an event, as a screen would run it, so that the error turns into a message box. The
    // other tests call the worksheet directly and expect no error.
    event(CreateIDWorksheet);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const MessageBoxRequest& message = services.messages.shown[0];
    EXPECT_EQ(message.style, vbCritical);
    EXPECT_EQ(message.title, "Korvane Message");
    // The message has to name the missing file; the rest of its wording is left open.
    EXPECT_NE(message.text.find("KORVANE-QX-OP.FIL"), std::string::npos) << message.text;
    // The notes are the last page, so this also shows that the pages made before them are not
    // written as an incomplete file.
    EXPECT_TRUE(document().filesDrawn.empty());
    EXPECT_TRUE(services.shell.opened.empty());
    EXPECT_EQ(form<frmIDEngineering>().txtCFM.Text(), "5000");
}

// Reaches the worksheet through the menu label, which shows that the click leads to it exactly
// once and that the column chosen by freshJob is the one printed.
TEST_F(IDWorksheetTest, PrintWorksheetOnTheMenuMakesTheWorksheetOfTheChosenModel) {
    freshJob();
    event([] { form<frmIDEngineering>().lblMenuPrwksht.userClick(); });
    EXPECT_TRUE(services.messages.shown.empty());
    ASSERT_EQ(kit.pdf.documents.size(), 1u);
    EXPECT_TRUE(document().pages.at(1).findText("Heat Exchanger"));
    EXPECT_EQ(services.shell.opened,
              std::vector<std::string>{(ProgramFolder() / "KorvaneOutput.pdf").string()});
}

// A job priced from the product database on its way to the choice page: every priced row of its worksheet
// shows the price, weight and part number the pricing stored for the chosen model.
TEST_F(IDWorksheetTest, APricedJobPrintsWhatThePricingStored) {
    pricedJob([] {
        auto& e = form<frmIDEngineering>();
        // Two PSI together with the high-pressure regulator, so the regulator row is printed and
        // priced.
        e.txtInletGas.userSetText("2");
        for (OptionButton* b : {&e.optInletPSI, &e.optInletHighReg, &e.optDisconnectMount, &e.optLocateOut})
            b->userClick();
        auto& a = form<frmIDAirflow>();
        for (OptionButton* b : {&a.optFilterBag60, &a.optHoodBird, &a.optInlet})
            b->userClick();
        auto& k = form<frmIDControls>();
        k.optRP81SL.userClick();
        k.optSetbackSwitch.userClick();
        auto& h = form<frmIDHousing>();
        for (OptionButton* b : {&h.optUnitCurb, &h.optUnitCurbFull, &h.optPlatformAll})
            b->userClick();
    });
    // Both conditions are asserted because the comparisons below mean nothing unless the job
    // reached the choice page and column 1 holds a usable model.
    ASSERT_EQ(CurrentScreen, 36);
    ASSERT_TRUE(ChoiceTable(1, IDField::Status).isText("GOOD"));
    // The model is selected first, then the quantity, multiplier and freight are entered as a user
    // would, so the choice grid works out the same costing that the worksheet prints.
    event([] {
        auto& m = form<frmMain>();
        m.optSelect(1).userClick();
        m.txtQty.userSetText("2");
        m.txtMultiplier.userSetText("0.55");
        m.txtFreight.userSetText("1250");
    });
    CreateIDWorksheet();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();

    // The costing stands as the choice grid prices the model.
    const Grid& grid = form<frmMain>().grdKVSelect;
    // Looks a row up by its title in column 0 and returns the cell of column 1, the chosen model.
    // A missing title gives "(no row)", which matches no costing value and shows up in the failure
    // text.
    const auto gridCell = [&](const std::string& title) {
        for (int r = 0; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == title) return grid.TextMatrix(r, 1);
        return std::string("(no row)");
    };
    const std::vector<std::string> costed = costing();
    ASSERT_EQ(costed.size(), 7u);
    // The list price must be above 0; otherwise two blank or zero costings would agree and prove
    // nothing.
    EXPECT_GT(ChoiceTable(1, IDField::ListTotal).toDouble(), 0);
    EXPECT_EQ(costed[0], gridCell("List Price (ea)"));
    EXPECT_EQ(costed[2], gridCell("Rep Price (ea)"));
    EXPECT_EQ(costed[6], gridCell("Final Rep Price"));
    EXPECT_TRUE(document().pages.at(0).findText(
        "Operating Weight: " + ChoiceTable(1, IDField::WeightTotal).toText() + " lbs"));

    using namespace IDField;
    // Expected texts are taken from the choice table when a row is checked, so a change of prices
    // in the product database does not break this test. What is checked is that the worksheet and
    // the table agree.
    const auto stored = [](int field) { return ChoiceTable(1, field).toText(); };
    const auto price = [](int field) { return FormatNumber(ChoiceTable(1, field).toDouble(), "$###,###"); };
    // An option of several lines is listed under the line that carries its cells. The bag filter's
    // are on its second line; the curb's weight and price stand on the first line and its part
    // number under "- Full Perimeter", which is why the curb has two entries.
    const struct {
        std::string description;
        int weight, price, part; // fields; NoField: no such cell
    } rows[] = {
        {"Heat Exchanger", HeatExchangerWeight, HeatExchangerPrice, NoField},
        {"Blower", BlowerWeight, BlowerPrice, BaseUnitPart},
        {"On/Off Burner", BurnerWeight, BurnerPrice, BurnerPart},
        {"FM Gas Manifold", NoField, TrainPrice, TrainPart},
        {"High Gas Pressure Regulator", NoField, RegulatorPrice, RegulatorPart},
        {stored(MotorHP) + " HP Motor (includes drive loss)", MotorWeight, MotorPrice, MotorPart},
        {"Disconnect Mounted", NoField, DisconnectPrice, DisconnectPart},
        {"Motorized Inlet Damper", InletDamperWeight, InletDamperPrice, InletDamperPart},
        {"Filters (+30% Pleated Pre-filt)", FilterSectionWeight, FilterSectionPrice, FilterSectionPart},
        {"F/A Hood w/Birdscreen", InletHoodWeight, InletHoodPrice, InletHoodPart},
        {"16 inch Curb", CurbWeight, CurbPrice, NoField},
        {"- Full Perimeter", NoField, NoField, CurbPart},
        {"Serv Plat on Entire Unit", PlatformWeight, PlatformPrice, PlatformPart},
        {"Night Setback w/Occ/Unocc Switch", NoField, SetbackPrice, SetbackPart},
        {"with Duct Sensor Shipped Loose", NoField, RemotePanelPrice, RemotePanelPart},
    };
    const auto& pages = document().pages;
    // The search runs from page 2 up to the page before the last, since the list may continue and
    // the last page holds the important notes.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        std::optional<testing::RecordedTextArea> at;
        std::size_t page = 1;
        for (; page + 1 < pages.size() && !at; ++page)
            at = pages[page].findText(row.description);
        // The loop still adds one to `page` after the pass that found the text: a hit at index 1
        // leaves it at 2. The row's page is therefore page - 1 below, and that holds only once
        // `at` is known to be set.
        ASSERT_TRUE(at);
        // Finds a cell by its distance from the description, so it works in either column. The
        // distances are those of row() and part(): 150 for the weight, 195 for the price, and 10
        // right and 13 down for the part number.
        const auto cell = [&](double dx, double dy) -> std::string {
            for (const auto& a : pages[page - 1].textAreas())
                if (a.x == at->x + dx && a.y == at->y + dy) return a.text;
            return "(none)";
        };
        if (row.weight != NoField) {
            EXPECT_EQ(cell(150, 0), stored(row.weight));
        }
        if (row.price != NoField) {
            // A stored price of 0 would print as "$" and still match, so the price is first
            // required to be a real amount. The part number gets the same treatment below.
            EXPECT_GT(ChoiceTable(1, row.price).toDouble(), 0);
            EXPECT_EQ(cell(195, 0), price(row.price));
        }
        if (row.part != NoField) {
            EXPECT_FALSE(stored(row.part).empty());
            EXPECT_EQ(cell(10, 13), "-(" + stored(row.part) + ")");
        }
    }
}

// The worksheet through libharu, in a program folder of its own holding the installed data files, read back
// as a reader sees it.
class IDWorksheetFileTest : public IDWorksheetTest {
protected:
    // Belongs to one test, so the PDF it writes can't be mistaken for one left by another run.
    testing::TemporaryFolder folder;

    // The base set-up runs first, and only then is the PDF kit cleared, so that the worksheet is
    // drawn to a real file. These tests therefore read the file and do not use the recorded
    // document().
    void SetUp() override {
        IDWorksheetTest::SetUp();
        copyDocumentData(folder);
        setPdfKit(nullptr);
    }

    // The job's documents go to the folder of the test's own from here on (the job is entered first: a
    // new selection reads the customer list of the installed program folder).
    void writeIntoOwnFolder() { Runtime::instance().setProgramFolder(folder.path()); }
};

// Picks options with long or many-lined texts, so that the written file shows whether they survive
// real fonts and text boxes. Exact positions are left to the recorded tests.
TEST_F(IDWorksheetFileTest, TheWrittenWorksheetReadsBackWithItsKeyTexts) {
    freshJob();
    form<frmIDEngineering>().optGasNatOil.setValue(true);
    form<frmIDControls>().optRP85mod.setValue(true);
    form<frmIDControls>().optYesExhaustFan1A.setValue(true);
    form<frmIDHousing>().optUnitCurb.userClick();
    form<frmIDControls>().optSOOOther.setValue(true);
    form<frmIDControls>().txtSOOText.setText("Unit runs with the kitchen hood.");
    // Comes after the last entry and before the worksheet, so both the data files it reads and the
    // output are those of the test's own folder.
    writeIntoOwnFolder();
    CreateIDWorksheet();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto output = folder / "KorvaneOutput.pdf";
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    const std::string text = testing::pdfText(output);
    // The extracted text has one form feed per page, so three of them mean three pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    // The combination fuel brings in the oil manifold, the remote panel its closing lines, and the
    // curb its preset shipping line. The part number is looked for without its leading dash.
    for (const char* expected : {"Page 1",
                                 "Page 2",
                                 "Page 3",
                                 "Make-Up Air System Key Performance Parameters and Selection:",
                                 "Combo Nat.Gas/Oil",
                                 "14 W.C.",
                                 "Finish Color: QD White",
                                 "Operating Weight: 2650 lbs",
                                 "Representative Costing Data:",
                                 "$17,500",
                                 "Heat Exchanger",
                                 "On/Off Burner",
                                 "(IDB-350-H)",
                                 "5 HP Motor (includes drive loss)",
                                 "FM Oil Manifold",
                                 "16 inch Curb",
                                 "- Ship Curb with Unit",
                                 "Outside the Heated Space;",
                                 "Sensor Shipped Loose)",
                                 "Exh Fan Interlock (Exh Sts Unit)",
                                 "Controls:",
                                 "Other:",
                                 "Sequence of Operation: Unit runs with the kitchen hood.",
                                 "Important Notes:",
                                 "Prices are in U.S. dollars, F.O.B. Korvane Plant."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The gas pressure stands 30 points right of its label; the train rows keep to the list's column.
    double pressureLabelX = -1, pressureX = -1, manifoldX = -1;
    // The coordinates start at -1, which stands for "not found". For "FM" the first hit on page 2
    // is kept, the gas manifold's, because the oil manifold further down begins with the same
    // word.
    for (const auto& w : testing::pdfWords(output)) {
        if (w.page == 1 && w.text == "Pressure") pressureLabelX = w.xMin;
        if (w.page == 1 && w.text == "W.C.") pressureX = w.xMin;
        if (w.page == 2 && w.text == "FM" && manifoldX < 0) manifoldX = w.xMin;
    }
    EXPECT_GT(pressureX, pressureLabelX);
    // The list column has x = 10 in drawing coordinates, and the page's origin lies 54 points in
    // from the left edge of the sheet. One point of tolerance covers the position at which the
    // reader reports a word.
    EXPECT_NEAR(manifoldX, 54 + 10, 1);
}

// A priced outdoor job with standard drives chosen, no external pressure, a low-leak discharge damper and a
// 24-inch curb shipped ahead, read back as a reader sees it: the amounts of the option pages add up to the
// list price, each priced option carries its own part number, and no pressure is a bare point.
TEST_F(IDWorksheetFileTest, APricedJobReadsBackWhole) {
    pricedJob([] {
        auto& e = form<frmIDEngineering>();
        e.txtInletGas.userSetText("14");
        e.txtESP.userSetText("0");
        e.optAdjDrYes.userClick();
        e.optLocateOut.userClick();
        form<frmIDAirflow>().optDisDampLow.userClick();
        auto& h = form<frmIDHousing>();
        for (OptionButton* b : {&h.optUnitCurb, &h.optUnitCurb24, &h.optUnitCurbShpHed})
            b->userClick();
    });
    // The choice is an event of its own, after the one that priced the job, since there is no
    // model to select until the pricing is done.
    event([] { form<frmMain>().optSelect(1).userClick(); });
    ASSERT_EQ(CurrentScreen, 36);
    // The model is pinned because the part numbers expected at the end, T035-DDLL and T035-CBSA,
    // are those of this size.
    ASSERT_EQ(ChoiceTable(1, IDField::Model), Variant("TMA-35"));
    // Up to this size drives are expected as standard. With a larger motor the "Std" checked below
    // would not apply.
    ASSERT_LE(ChoiceTable(1, IDField::MotorHP).toDouble(), 10);
    writeIntoOwnFolder();
    CreateIDWorksheet();
    ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto output = folder / "KorvaneOutput.pdf";

    // Adds up the amounts from page 2 on; page 1 is left out because its costing block repeats the
    // totals. "$1,450" loses its "$" and comma and counts as 1450, and a bare "$" counts as 0.
    double printed = 0;
    bool barePoint = false;
    const std::vector<testing::PdfWord> words = testing::pdfWords(output);
    std::optional<testing::PdfWord> drives;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const testing::PdfWord& w = words[i];
        if (w.page == 1 && w.text == ".") barePoint = true;
        if (w.page >= 2 && w.text.starts_with("$")) printed += Val(RemoveCommas(w.text.substr(1)));
        // The reader returns single words, so the row is recognised by two neighbours in sequence.
        // The i > 0 check keeps the first word from looking back past the start.
        if (w.text == "Drives" && i > 0 && words[i - 1].text == "Adjustable") drives = w;
    }
    EXPECT_FALSE(barePoint);
    // Whole dollars add up exactly in a double, so plain equality is enough. An option charged but
    // not printed, or printed twice, would make the sums differ.
    EXPECT_EQ(printed, ChoiceTable(1, IDField::ListTotal).toDouble());
    // The drives' price cell, on their line.
    ASSERT_TRUE(drives);
    // The cell is the first word to the right of "Drives" on the same page whose top is within a
    // point of it. The row has no weight cell, so that word is the price.
    const auto cell = std::find_if(words.begin(), words.end(), [&](const testing::PdfWord& w) {
        return w.page == drives->page && std::abs(w.yMin - drives->yMin) < 1 && w.xMin > drives->xMax;
    });
    ASSERT_NE(cell, words.end());
    EXPECT_EQ(cell->text, "Std");
    const std::string text = testing::pdfText(output);
    for (const char* expected : {"-(T035-DDLL)", "- Curb Ship Ahead", "-(T035-CBSA)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The drives were chosen on the screen although they are standard, and that choice must not
    // bring a drive's part number into the list.
    EXPECT_EQ(text.find("VFD-"), std::string::npos) << "no drive's part number for standard drives";
}

} // namespace
} // namespace korvane
