/*
 * Checks the PDF submittal that CreateIDSubmittal makes for an indirect-fired job, from the cover
 * through the data sheet and its options list to the notes page. The tests fill in the screens
 * with freshJob or fixedJob, adjust a few controls or globals, run CreateIDSubmittal, then compare
 * the recorded pages, message boxes, opened files and leftover global figures. Screens,
 * AltitudeRatio, AccessoryISP, BtuhOutput, BtuhInput and ListY are shared state, so a job has to
 * be entered anew before the changes of a case. Most tests look at a recording of the pages; the
 * last two write a real PDF and read its words back. Tests that alter the notes file or write a
 * real PDF work in a temporary program folder, switched to after the job is entered.
 */
#include "documents/document_state.h"
#include "documents/important_notes.h"
#include "documents/page_frame.h"
#include "documents/submittal_test_fixture.h"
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
#include "platform/dates.h"
#include "platform/services.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::RecordedPage;
using testing::RecordedTextArea;

// These four give the live screens by reference. A control set through one call is still set at
// the next, and CreateIDSubmittal reads those same screens, so nothing has to be handed to it.
frmIDEngineering& engineering() { return form<frmIDEngineering>(); }
frmIDAirflow& airflow() { return form<frmIDAirflow>(); }
frmIDHousing& housing() { return form<frmIDHousing>(); }
frmIDControls& controls() { return form<frmIDControls>(); }

// Builds the jobs the tests start from. freshJob gives a small job with known figures for one
// change at a time, and fixedJob piles many options on top of it for the full comparison of a
// submittal.
class IDSubmittalTest : public testing::SubmittalTest {
protected:
    // A new indirect-fired job of 5,000 CFM on the screens as designed (HHL, natural gas at 14 in. W.C., an
    // FM train, an On/Off burner, indoors, 460/3/60), a TMA-350 with a 5 HP motor chosen in column 1, at sea
    // level; `fields` change the chosen row.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // The new selection comes first, because the globals and screen entries that follow belong
        // to the job it starts.
        newSelection("ID");
        // Both globals outlive a job. Without this reset, the coil housing case that sets
        // AltitudeRatio to 0.8 would distort the pressures of the next case in its loop.
        AltitudeRatio = 1;
        AccessoryISP = 0;
        testing::EnterIndirectFiredJob("5000");
        using namespace IDField;
        // The chosen row holds figures with more digits than the sheet prints, so rounding is
        // tested too: a BrakeHP of 3.914 must come out as 3.91. Entries in `fields` take the place
        // of these defaults, for example MotorHP 15 in place of 5.
        chooseRow(1,
                  {{Model, "TMA-350"},
                   {InternalSP, 0.3},
                   {TotalSP, 1.37},
                   {FanRPM, 1150},
                   {BrakeHP, 3.914},
                   {MotorHP, 5},
                   {WeightTotal, 2650}},
                  fields);
    }

    // A whole job with many of the options, entered in the order the screens' own rules allow.
    void fixedJob() {
        // A different model with its own row figures, so that a value left over from the default
        // TMA-350 row would show up in the comparison of the data sheet.
        freshJob({{IDField::Model, "TMA-650"},
                  {IDField::InternalSP, 0.42},
                  {IDField::TotalSP, 0.85},
                  {IDField::FanRPM, 987},
                  {IDField::BrakeHP, 8.4567},
                  {IDField::MotorHP, 10},
                  {IDField::WeightTotal, 4410}});
        // The representative comes from globals, not from a screen. The cover joins them under the
        // contact typed on the shipping screen, with city, state and zip code on one line.
        RepName = "North Shore Air Sales";
        RepAddress1 = "88 Lakeview Rd";
        RepCity = "Two Harbors";
        RepState = "MN";
        RepZipCode = "55616";
        auto& s = form<frmShipping>();
        s.txtProject.setText("Harbor Street Plant");
        s.txtTag.setText("IF-2");
        s.txtRepContact.setText("Dana Pell");
        // The apostrophe, ampersand and angle brackets must reach the page exactly as typed. The
        // same name is looked for again in the text of the written PDF.
        s.cboShipTo.setText("O'Brien & <Sons>");
        s.txtShipToAddress1.setText("1200 Harbor St");
        s.txtShipToCity.setText("Duluth");
        s.txtShipToState.setText("MN");
        s.txtShipToZipCode.setText("55802");
        form<frmMain>().txtQty.setText("2");

        form<frmIDConfiguration>().optUnitVTL.setValue(true);
        auto& e = engineering();
        e.txtCFM.setText("12000");
        e.txtTempRise.setText("100");
        // Left empty on purpose: making the submittal has to fill in 0 on the screen itself, and
        // the sheet then prints an elevation of 0.
        e.txtAltitude.setText("");
        e.txtESP.setText("0.5");
        e.optVol2083.setValue(true);
        e.optMtrTEFCHigh.setValue(true);
        e.optGasLP.setValue(true);
        // The job starts with natural gas at 14 in. W.C., so fuel, pressure and unit are all
        // replaced here to give "LP Gas" over "11 PSI".
        e.txtInletGas.setText("11");
        e.optInletPSI.setValue(true);
        e.optGasTrainIRI.setValue(true);
        e.optBurnFull101.setValue(true);
        e.optInletHighRegOther.setValue(true);
        e.optDisconnectMount.setValue(true);
        e.optLocateOut.setValue(true);

        auto& a = airflow();
        a.optInletLow.setValue(true);
        a.optDisDampLow.setValue(true);
        a.optFilterCartridge.setValue(true);
        a.optHoodBird.setValue(true);
        a.optMixingBoxLowLeak.setValue(true);
        a.optHeatSS.setValue(true);

        auto& h = housing();
        // The curb itself is chosen before its details. Choosing it alone gives a 16 inch
        // burner/blower curb shipped with the unit, and the next three choices replace those
        // values with 24 inch, full perimeter and ship ahead.
        h.optUnitCurb.setValue(true);
        h.optUnitCurb24.setValue(true);
        h.optUnitCurbFull.setValue(true);
        h.optUnitCurbShpHed.setValue(true);
        h.optPlatformAll.setValue(true);
        h.optInsulationBBOnly.setValue(true);
        h.optPadSpring.setValue(true);
        h.optRoofPitched.setValue(true);

        auto& k = controls();
        k.optSetback7day.setValue(true);
        k.optRP85mod.setValue(true);
        k.optYesPhotoMtd.setValue(true);
        k.optYesExhaustFan1B.setValue(true);
        k.optYesCO2.setValue(true);

        auto& sp = form<frmSpecials>();
        // Items 1 and 3 have a description while item 2 has just a price. The options list must
        // therefore close with two supplemental rows and leave no gap for item 2.
        sp.txtAdd01.setText("Roof curb adapter");
        sp.txtAddPr02.setText("300");
        sp.txtAdd03.setText("Spare filter set");
        // These two change the printed pressures: internal (0.42 + 0.2) / 0.9 = 0.689, printed as
        // .69, and external 0.5 / 0.9 = 0.556, printed as .56. The total of 0.85 is printed
        // undivided.
        AccessoryISP = 0.2;
        AltitudeRatio = 0.9;
    }
};

// Compares one job with many options nearly text by text, so a change to wording, rounding, order
// or position on the cover or data sheet shows up here first.
TEST_F(IDSubmittalTest, TheSubmittalOfAFixedJob) {
    fixedJob();
    CreateIDSubmittal();

    // The streamed part is evaluated just when the check fails, which means there is a message to
    // take. That is why calling front() does no harm while the list is empty.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& doc = document();
    // Cover, data sheet and notes. This is an ASSERT because the checks below index pages 0 to 2.
    ASSERT_EQ(doc.pages.size(), 3u);
    const auto output = ProgramFolder() / "KorvaneSubmittal.pdf";
    // The file is drawn once, and the same path is then handed to the shell to be opened.
    EXPECT_EQ(doc.filesDrawn, std::vector<std::filesystem::path>{output});
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    // The empty altitude was filled in on the screen, a side effect that outlasts the submittal.
    EXPECT_EQ(engineering().txtAltitude.Text(), "0");
    // Output is 1.08 x CFM x temperature rise: 1.08 x 12,000 x 100 = 1,296,000. Input is the
    // output divided by the 80% burner efficiency printed on the sheet: 1,296,000 / 0.8 =
    // 1,620,000.
    EXPECT_EQ(BtuhOutput, 1296000);
    EXPECT_EQ(BtuhInput, 1620000);

    // The cover is the direct-fired one: the job, its site and who submits it.
    EXPECT_EQ(doc.pages[0].texts(),
              (std::vector<std::string>{
                  "Version 13A", MakerAddressLine(), "SUBMITTAL", "Job Title:", "Harbor Street Plant",
                  "Job Site:", "O'Brien & <Sons>\r\n1200 Harbor St\r\nDuluth, MN  55802",
                  "Date:", TodayShortDate(), "Submitted By:",
                  "Dana Pell\r\nNorth Shore Air Sales\r\n88 Lakeview Rd\r\nTwo Harbors, MN  "
                  "55616"}));

    // The data sheet: its header, the five tables, the construction features and the options list.
    const RecordedPage& sheet = doc.pages[1];
    const std::vector<std::string> texts = sheet.texts();
    // Guards the range of four below; with fewer texts, begin() + 4 would point past the end.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Version 13A", "Job Title: Harbor Street Plant",
                                        "Indirect-Fired Make-Up Air", "Unit Tag: IF-2"}));
    EXPECT_EQ(sheet.findText("Description:")->y, 75);
    // The cells in sheet order, as header and value. The number formats are part of the
    // expectation: no zero before the point (.85), brake horsepower to two places (8.4567 gives
    // 8.46), and heating figures in thousands that keep a bare trailing point when there is no
    // fraction (1,296,000 gives "1,296.").
    EXPECT_EQ(sheetCells(), (std::vector<std::pair<std::string, std::optional<std::string>>>{
                                {"Qty", "2"},
                                {"Model", "TMA-650"},
                                {"Discharge", "VTL"},
                                {"Location", "Outdoor"},
                                {"Arrangement", "Vertical"},
                                {"Approx. Weight (lb)", "4410"},
                                {"Elevation (ft)", "0"},
                                {"Volume\r\n(CFM)", "12,000"},
                                {"Total SP\r\n(in wg)", ".85"},
                                {"External SP\r\n(in wg)", ".56"},
                                {"Internal SP\r\n(in wg)", ".69"},
                                {"Voltage", "208/3/60"},
                                {"HP", "10"},
                                {"BHP", "8.46"},
                                {"RPM", "987"},
                                {"Enclosure", "TEFC-HIGH"},
                                {"Name Plate\r\nAmperage", "27.5"},
                                {"MCA", "36.8"},
                                {"Heating", "Indirect"},
                                {"Gas Type/\r\nPressure", "LP Gas\r\n11 PSI"},
                                {"Temp.\r\nRise", "100"},
                                {"Output\r\nMBH", "1,296."},
                                {"Input\r\nMBH", "1,620."},
                                {"Burner\r\nEfficiency", "80%"},
                                {"Insurance", "XL Compliant"},
                            }));
    // The fuel cell holds two lines, the fuel and its pressure, and is drawn at 7 points.
    EXPECT_EQ(sheet.findText("LP Gas\r\n11 PSI")->fontSize, 7);
    // The line's own two tables: the description and the arrangement.
    const auto frames = sheet.rectangles();
    // For each table: the header row's top and height, the value row's top and height, then the
    // left edge and width of its columns. In the first, headers start at 85 and are 20 high, so
    // the values begin at 105; its columns meet without gaps and end at 30 + 100 + 70 + 70 = 270.
    const auto ownFrames = testing::sheetFrames({
        {85, 20, 105, 25, {{0, 30}, {30, 100}, {130, 70}, {200, 70}}},
        {135, 20, 155, 25, {{0, 70}, {70, 100}, {170, 70}}},
    });
    // The two tables must be the first frames drawn on the page, and there must be enough frames
    // to compare before a range is taken from the front.
    ASSERT_GE(frames.size(), ownFrames.size());
    EXPECT_EQ(std::vector<testing::RecordedRectangle>(frames.begin(), frames.begin() + ownFrames.size()),
              ownFrames);
    // The other three tables have 5, 6 and 7 columns, and a column takes one frame for its header
    // and one for its value: 2 x 18 = 36 more frames. A further column, such as the coil pressure,
    // would change this count.
    EXPECT_EQ(frames.size(), ownFrames.size() + 2 * (5 + 6 + 7));
    EXPECT_EQ(sheet.findText("TMA-")->x, 280);
    EXPECT_TRUE(sheet.findText(
        "Unit is constructed of heavy gauge cold rolled steel formed and welded. Units are washed with a "
        "two-part solution, dried and prime coated inside and outside and exterior finish coated with an "
        "air dry enamel. Forward curved steel blower housings. Motor pulleys are adjustable through 10HP "
        "and fixed for 15HP and greater."));
    // Some choices give more than one row: the 10:1 burner gives two, the curb three and the 8.5
    // panel three. "Weatherizing" comes from the outdoor location, and "Paint - White" is listed
    // although no paint was chosen.
    const std::vector<std::string> rows = {
        "Base Unit",
        "XL Compliant Manifold",
        "Full Modulating Burner Type",
        "(10:1 Turndown)",
        "High Gas Pressure Regulator by Others",
        "Adjustable Drives",
        "Disconnect Mounted",
        "Low Leak Inlet Damper",
        "Motorized Low Leak Disch Damper",
        "Filt Sect w/High Eff 90-95% Cart",
        "F/A Hood w/Birdscreen",
        "Mixing Box w/Low Leak Dmprs",
        "Stainless Steel Heat Exch",
        "Weatherizing",
        "24 inch Curb",
        "- Full Perimeter",
        "- Curb Ship Ahead",
        "Serv Plat on Entire Unit",
        "Insulation Burner/Blower Only",
        "Pad Mnt Spring Type",
        "Pitched Roof",
        "Paint - White",
        "Night Setback w/7-Day Timeclock",
        "8.5 Remote Panel Room Temp Control",
        "with Room Sensor (Remote panel mounted",
        // Wider than the column at 7 points: drawn smaller on its row.
        "Outside the Heated Space) Sensor Shipped Loose",
        // Too wide even at 6 points: it goes on over a row of its own.
        "Photohelic Pressure Gauge Mounted in",
        "  NEMA Enclosure",
        "Exh Fan Interlock (Unit Starts Exh)",
        "CO2 Detector Shipped Loose",
        "Roof curb adapter",
        "Spare filter set",
    };
    EXPECT_EQ(listRows(), rows);
    // ListY is left where the next row would go. The 32 rows here end at 174 + 9 x 32 = 462; the
    // wrapped photohelic text counts as two rows, the one drawn smaller as one.
    EXPECT_EQ(ListY, 174 + 9 * static_cast<int>(rows.size()));

    // The notes are the last text on their page: heading, currency line, then the text of the
    // notes file, with a blank line between them.
    EXPECT_EQ(doc.pages[2].texts().back(),
              "Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n" +
                  ReadImportantNotes(ImportantNotesFile()));
}

// The amperage depends on both horsepower and voltage: 10 HP gives 12.5 at 460/3 but 11.0 at
// 575/3. The MCA is no fixed margin above it (12.5 goes with 16.8, 25.0 with 27.2), so both
// figures are given for each case.
TEST_F(IDSubmittalTest, TheMotorAmperageOfTheChosenMotorAndVoltage) {
    const struct {
        double hp;
        // A plain function pointer is enough, since the lambdas capture nothing and reach the
        // screen through engineering().
        void (*chooseVoltage)();
        const char* amperage;
        const char* mca;
    } cases[] = {
        {10, [] { engineering().optVol4603.setValue(true); }, "12.5", "16.8"},
        {5, [] { engineering().optVol2301.setValue(true); }, "25.0", "27.2"},
        {3, [] { engineering().optVol2081.setValue(true); }, "16.5", "18.9"},
        {10, [] { engineering().optVol5753.setValue(true); }, "11.0", "13.2"},
    };
    for (const auto& c : cases) {
        // Entering the job again puts the voltage back to the design 460/3/60 before the case
        // picks its own.
        freshJob({{IDField::MotorHP, c.hp}});
        c.chooseVoltage();
        CreateIDSubmittal();
        // The voltage read back from the sheet names the case in a failure message, which also
        // tells whether the intended voltage was reached.
        SCOPED_TRACE(*valueUnder("Voltage"));
        EXPECT_EQ(valueUnder("Name Plate\r\nAmperage"), c.amperage);
        EXPECT_EQ(valueUnder("MCA"), c.mca);
    }
}

// Changes one aspect of the design job at a time and checks the cells it affects, along with the
// two heating globals that the submittal sets.
TEST_F(IDSubmittalTest, TheDataSheetReadsTheScreensAndSetsTheHeatingFigures) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        // Headers not listed here go unchecked, so a case names just what it is about. An empty
        // optional expects no value under that header.
        std::map<std::string, std::optional<std::string>> under; // value by header
        // The globals hold whole Btu per hour while the sheet prints thousands: 337500 here
        // corresponds to "337.5" there.
        std::int64_t output, input;
    };
    // The design output of 270,000 at 5,000 CFM corresponds to a rise of 50 degrees (1.08 x 5,000
    // x 50), and the input is 270,000 / 0.8 = 337,500. Both stay the same in the cases that change
    // arrangement, fuel, location or pressure, which shows that these have no part in the heating
    // figures.
    const Case cases[] = {
        {"design values at sea level",
         [] {},
         {{"Discharge", "HHL"},
          {"Arrangement", "Horizontal"},
          {"Location", "Indoor"},
          {"Total SP\r\n(in wg)", "1.37"},
          {"External SP\r\n(in wg)", "0"},
          {"Internal SP\r\n(in wg)", ".3"},
          {"Voltage", "460/3/60"},
          {"HP", "5"},
          {"BHP", "3.91"},
          {"RPM", "1150"},
          {"Enclosure", "ODP-HIGH"},
          {"Gas Type/\r\nPressure", "Natural Gas\r\n14 w.c."},
          {"Insurance", "FM Compliant"},
          {"Output\r\nMBH", "270."},
          {"Input\r\nMBH", "337.5"}},
         270000,
         337500},
        {"upright VTL",
         [] { form<frmIDConfiguration>().optUnitVTL.setValue(true); },
         {{"Discharge", "VTL"}, {"Arrangement", "Vertical"}},
         270000,
         337500},
        {"opposite-hand HBL",
         [] {
             // The opposite-hand box turns the last letter of the arrangement, so HBL is printed
             // as HBR while the unit remains horizontal.
             form<frmIDConfiguration>().OptUnitHBL.setValue(true);
             form<frmIDConfiguration>().chkOppHand.setValue(1);
         },
         {{"Discharge", "HBR"}, {"Arrangement", "Horizontal"}},
         270000,
         337500},
        {"no arrangement set",
         [] { form<frmIDConfiguration>().optUnitHHL.setValue(false); },
         {{"Discharge", std::nullopt}, {"Arrangement", "Vertical"}},
         270000,
         337500},
        {"oil: no gas pressure, its fuel under the heat source",
         [] { engineering().optGasOil.setValue(true); },
         {{"Heat Source", "Oil"}},
         270000,
         337500},
        {"combination fuel in PSI, XL train",
         [] {
             // The three gas entries belong together: the fuel gives the first line of the cell,
             // the figure and its unit the second. The gas train is separate and appears under
             // Insurance.
             engineering().optGasNatOil.setValue(true);
             engineering().txtInletGas.setText("2");
             engineering().optInletPSI.setValue(true);
             engineering().optGasTrainIRI.setValue(true);
         },
         {{"Gas Type/\r\nPressure", "Combo Nat.Gas/Oil\r\n2 PSI"}, {"Insurance", "XL Compliant"}},
         270000,
         337500},
        {"no fuel and no train set",
         [] {
             // Clearing the chosen button leaves its group with nothing selected. The cells must
             // then be without a value, not fall back to the design fuel or train.
             engineering().optGasNat.setValue(false);
             engineering().optGasTrainFM.setValue(false);
         },
         {{"Gas Type/\r\nPressure", std::nullopt}, {"Insurance", std::nullopt}},
         270000,
         337500},
        {"outdoors, single phase standard TEFC, 1,500 feet",
         [] {
             // The altitude is typed here and must be printed as entered, in contrast to the empty
             // one that becomes 0. The heating output is not reduced for it.
             engineering().optLocateOut.setValue(true);
             engineering().optVol2081.setValue(true);
             engineering().optMtrTEFCStd.setValue(true);
             engineering().txtAltitude.setText("1500");
         },
         {{"Location", "Outdoor"}, {"Enclosure", "TEFC-STD"}, {"Elevation (ft)", "1500"}},
         270000,
         337500},
        // The total holds a coil housing's pressure: it stands beside the others, at altitude too.
        {"a coil housing",
         [] {
             // With a ratio of 0.8 the coil's 0.2 becomes 0.2 / 0.8 = .25, and the row's internal
             // 0.3 becomes 0.375, printed as .38. The ratio is set after freshJob, which puts it
             // back to 1.
             AltitudeRatio = 0.8;
             form<frmIDHousing>().optCoilHousing.setValue(true);
             form<frmIDHousing>().txtCoilESP.setText("0.2");
         },
         {{"External SP\r\n(in wg)", "0"},
          {"Coil SP\r\n(in wg)", ".25"},
          {"Internal SP\r\n(in wg)", ".38"},
          {"Voltage", "460/3/60"}},
         270000,
         337500},
        // The screen keeps showing its last figure, but a job with no rise was checked and sized with no
        // heating output: the data sheet gives none either.
        {"a rise made 0",
         [] {
             // The ASSERT confirms the precondition of the case, a caption still at 270,000 after
             // the rise is cleared. Inside a lambda it leaves the lambda alone, not the whole
             // test, and it needs the void return type.
             engineering().txtTempRise.setText("0");
             ASSERT_EQ(engineering().lblBTUH.Caption(), "270,000");
         },
         {{"Output\r\nMBH", std::nullopt}, {"Input\r\nMBH", std::nullopt}},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The job is entered before setup runs, so a case sees the design values plus its own
        // changes and nothing from the case before.
        freshJob();
        c.setup();
        CreateIDSubmittal();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        for (const auto& [header, value] : c.under)
            EXPECT_EQ(valueUnder(header), value) << header;
        // The globals are compared as well as the cells, since in the case with no rise the cells
        // are empty and just the globals show that the figures became 0.
        EXPECT_EQ(BtuhOutput, c.output);
        EXPECT_EQ(BtuhInput, c.input);
    }
}

// Compares the whole list for each set of choices, so a row that should have stayed away fails the
// test just as a missing one does.
TEST_F(IDSubmittalTest, TheOptionsListOfEachChoice) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        // Changes to the chosen row, handed to freshJob. They are separate from `setup` because
        // the row is chosen while the job is being entered, before `setup` runs.
        std::map<int, Variant> fields;
        std::vector<std::string> rows; // from the third line on
    };
    // After "Base Unit" and "FM Compliant Manifold", the design state gives these.
    const std::vector<std::string> design{"On/Off Burner Type", "Adjustable Drives", "Paint - White"};
    // The first three cases fix the rule for drives: 10 HP gives adjustable ones, 15 HP gives
    // fixed ones, and choosing adjustable drives on the screen overrides the 15 HP result.
    const Case cases[] = {
        {"the screens as designed, 10 HP", [] {}, {{IDField::MotorHP, 10}}, design},
        {"15 HP", [] {}, {{IDField::MotorHP, 15}}, {"On/Off Burner Type", "Fixed Drives", "Paint - White"}},
        {"15 HP with adjustable drives",
         [] { engineering().optAdjDrYes.setValue(true); },
         {{IDField::MotorHP, 15}},
         design},
        {"a 10:1 burner",
         [] { engineering().optBurnFull101.setValue(true); },
         {},
         {"Full Modulating Burner Type", "(10:1 Turndown)", "Adjustable Drives", "Paint - White"}},
        {"a plain modulating burner, the regulator and a disconnect shipped loose",
         [] {
             // The regulator row has two wordings: this button gives the plain one, while
             // optInletHighRegOther in fixedJob adds "by Others". A plain modulating burner has no
             // turndown row beneath it.
             engineering().optBurnFullMod.setValue(true);
             engineering().optInletHighReg.setValue(true);
             engineering().optDisconnectSL.setValue(true);
         },
         {},
         {"Full Modulating Burner Type", "High Gas Pressure Regulator", "Adjustable Drives",
          "Disconnect Shipped Loose", "Paint - White"}},
        {"the motorized dampers, a bag section and its extra filters left off",
         [] {
             // The bag section is chosen without an extra set, so the row "Extra Set of Filters"
             // must be absent; the next case ticks the box for its pleated filters and gets the
             // row.
             airflow().optInlet.setValue(true);
             airflow().optDisDampMtr.setValue(true);
             airflow().optFilterBag60.setValue(true);
             airflow().optDisLouv4way.setValue(true);
             airflow().optMixBoxYes.setValue(true);
         },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "Motorized Inlet Damper", "Motorized Discharge Damper",
          "Filt Sect w/Med Eff 60-65% Bag", "4-Way Discharge Plenum", "Mixing Box", "Paint - White"}},
        {"pleated filters with their extra set",
         [] {
             airflow().optFiltPleat.setValue(true);
             airflow().chkFilterExtraPleated.setValue(1);
             airflow().optDisLouv3way.setValue(true);
         },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "Filt Sect w/30% Pleated Filters",
          "Extra Set of Filters", "3-Way Discharge Plenum", "Paint - White"}},
        {"a 90-95% bag section",
         [] { airflow().optFilterBag90.setValue(true); },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "Filt Sect w/High Eff 90-95% Bag", "Paint - White"}},
        {"a factory curb as the screen sets it: 16 inch, burner/blower, with the unit",
         [] { housing().optUnitCurb.setValue(true); },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "16 inch Curb", "- Burner/Blower Only",
          "- Ship Curb with Unit", "Paint - White"}},
        {"a 24-inch curb, full perimeter, with the unit",
         [] {
             // Size and extent are changed but the shipping choice is left alone, so the third
             // curb row still says that the curb ships with the unit.
             housing().optUnitCurb.setValue(true);
             housing().optUnitCurb24.setValue(true);
             housing().optUnitCurbFull.setValue(true);
         },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "24 inch Curb", "- Full Perimeter",
          "- Ship Curb with Unit", "Paint - White"}},
        {"a curb by others on the burner/blower section",
         [] { housing().optCurbByOthers.setValue(true); },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "Curb By Others", "-Curb Angle on Unit",
          "- Burner/Blower Only", "Paint - White"}},
        {"the housing extras",
         [] {
             // These choices are made together, yet each contributes exactly one row. The coil
             // housing is listed here even though no coil pressure has been entered.
             housing().optPlatformVertical.setValue(true);
             housing().optInsulationAll.setValue(true);
             housing().optPadWaffle.setValue(true);
             housing().optCoilHousing.setValue(true);
             housing().optLubeLines.setValue(true);
             housing().optVerticalMount.setValue(true);
         },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "Vertical Unit Serv Plat", "Insulation on Entire Unit",
          "Waffle Pad for Curb Isolation", "Coil Housing", "Extended Lube Lines", "Vert Mounting Stand",
          "Paint - White"}},
        {"the 8.5 panel outside the heated space",
         [] {
             // Besides the 3:1 turndown row, this covers the 8.5 panel, whose single choice fills
             // three rows because its text is split in two beneath the title.
             engineering().optBurnFull31.setValue(true);
             controls().optRP85mod.setValue(true);
         },
         {},
         {"Full Modulating Burner Type", "(3:1 Turndown)", "Adjustable Drives", "Paint - White",
          "8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
          "Outside the Heated Space) Sensor Shipped Loose"}},
        {"the yes/no controls, each by itself",
         [] {
             // The setback gives one row and the 8.1 panel two; the 18 buttons in the loop then
             // give one row each, in the order they are listed. Both photohelic and magnahelic
             // rows depend on their own button, and the economizer row appears without a mixing
             // box being chosen.
             auto& k = controls();
             k.optSetbackSwitch.setValue(true);
             k.optRP81SL.setValue(true);
             for (OptionButton* yes :
                  {&k.optYesPhotoSL, &k.optYesExhaustFan1A, &k.optYesBurnTherm, &k.optYesRoomOverrideTherm,
                   &k.optYesUnitToggle, &k.optYesLowLimit, &k.optYesPostPurge, &k.optYesPrePurge,
                   &k.optYesClogSwitch, &k.optYesAlarm, &k.optYesUL, &k.optYesMixBoxEcon,
                   &k.OptYesMagnahelicSL, &k.optYesMagnahelicInstalled, &k.OptYesReceptacleBO,
                   &k.OptYesReceptacleWU, &k.OptYesSmokeDetector, &k.OptYesCODetector})
                 yes->setValue(true);
         },
         {},
         {"On/Off Burner Type",
          "Adjustable Drives",
          "Paint - White",
          "Night Setback w/Occ/Unocc Switch",
          "8.1 Remote Panel Discharge Temp Control",
          "with Duct Sensor Shipped Loose",
          "Photohelic Pressure Gauge Shipped Loose",
          "Exh Fan Interlock (Exh Starts Unit)",
          "Brnr On/Off Outdoor Therm",
          "Room Thermostat",
          "Unit Mtd On/Off Toggle Sw",
          "Low Limit Ctrl",
          "Post-Purge Timer & Relay",
          "Pre-Purge Timer & Relay",
          "Clogged Filt Switch w/Remote Panel Light",
          "Audible Alarm",
          "UL Listed Ctrl Panel",
          "Mixing Box Econ Ctrl",
          "Magnahelic Filt Gauge S/L",
          "Magnahelic Filt Gauge Installed",
          "Serv Recept Installed w/Power B/O",
          "Serv Recept Installed Power by QD",
          "Smoke Detector Shipped Loose",
          "CO Detector Shipped Loose"}},
        {"supplemental items 1, 3 and 20: a blank description is an item, a price alone is not",
         [] {
             // Three spaces count as a description and take up a row, whereas item 5, with a price
             // and no description, leaves none. Item 20 is the last row of the screen and must
             // still be read.
             auto& s = form<frmSpecials>();
             s.txtAdd01.setText("First item");
             s.txtAdd03.setText("   ");
             s.txtAddPr05.setText("400");
             s.txtAdd20.setText("Last item");
         },
         {},
         {"On/Off Burner Type", "Adjustable Drives", "Paint - White", "First item", "   ", "Last item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob(c.fields);
        c.setup();
        CreateIDSubmittal();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        // These two rows are the same in all cases because none of them changes the FM gas train.
        std::vector<std::string> expected{"Base Unit", "FM Compliant Manifold"};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(listRows(), expected);
        // The first line at 174, each one 9 points below the one before, whatever was skipped.
        const auto areas = document().pages.at(1).textAreas();
        // The list is the last thing drawn on the data sheet, so the texts from "Base Unit" to the
        // end of the page are its rows and nothing else.
        const auto first = std::find_if(areas.begin(), areas.end(),
                                        [](const RecordedTextArea& a) { return a.text == "Base Unit"; });
        ASSERT_NE(first, areas.end());
        // The distance from the first row is the row number: the third row must stand at 174 + 9 x
        // 2 = 192. An option that is not chosen must not leave an empty line.
        for (auto it = first; it != areas.end(); ++it)
            EXPECT_EQ(it->y, 174 + 9 * (it - first)) << it->text;
        EXPECT_EQ(ListY, 174 + 9 * static_cast<int>(expected.size()));
        // Even the longest case, 26 rows ending at 408, stays on the data sheet, so no further
        // page may appear.
        EXPECT_EQ(document().pages.size(), 3u);
    }
}

// Chooses enough options and supplemental items to overflow the data sheet, then checks where the
// list breaks, that no supplemental item is lost or repeated at the break, and that the notes
// still come last.
TEST_F(IDSubmittalTest, ALongOptionsListGoesOnToAFurtherPageUnderTheSameHeader) {
    freshJob();
    form<frmShipping>().txtProject.setText("Harbor Street Plant");
    form<frmShipping>().txtTag.setText("IF-2");
    engineering().optBurnFull81.setValue(true);
    engineering().optInletHighReg.setValue(true);
    engineering().optDisconnectMount.setValue(true);
    engineering().optLocateOut.setValue(true);
    auto& a = airflow();
    // The buttons are gathered by address so the real controls are changed; a list of the controls
    // themselves would set copies.
    for (OptionButton* button : {&a.optInlet, &a.optDisDampLow, &a.optFiltPoly, &a.optDisLouvDouble,
                                 &a.optHoodBird, &a.optMixBoxYes, &a.optHeatSS})
        button->setValue(true);
    a.chkFilterExtraPoly.setValue(1);
    auto& h = housing();
    // Chosen alone, the curb brings its own default size, extent and shipping rows, which adds to
    // the length without further choices.
    h.optUnitCurb.setValue(true);
    for (OptionButton* button : {&h.optPlatformBBOnly, &h.optInsulationBBOnly, &h.optHangNeo,
                                 &h.optCoilHousing, &h.optRoofPitched, &h.optLubeLines, &h.optVerticalMount})
        button->setValue(true);
    auto& k = controls();
    k.optSetbackSkip.setValue(true);
    k.optRP85RS.setValue(true);
    for (OptionButton* yes : {&k.optYesPhotoSL,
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
    auto& sp = form<frmSpecials>();
    // Supplemental rows are numbered from 1, not 0, and go up to 20.
    for (int n = 1; n <= 20; ++n)
        sp.itemRow(n).description.setText("Item " + std::to_string(n));
    CreateIDSubmittal();

    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& pages = document().pages;
    // Cover, data sheet, further page and notes. The checks below index up to page 3, hence the
    // ASSERT.
    ASSERT_EQ(pages.size(), 4u);
    // The data sheet holds 56 lines (y 174 to 669, each 15 points high, inside the page), the further page
    // the rest from the top of its content, under the data sheet's header.
    const std::vector<std::string> onSheet = listRows(1), further = listRows(2);
    ASSERT_EQ(onSheet.size(), 56u);
    EXPECT_EQ(onSheet.front(), "Base Unit");
    // The 56th row stands at 174 + 9 x 55 = 669 and ends at 684. One more would start at 678 and
    // end at 693, which is why the list moves on.
    EXPECT_EQ(pages[1].findText(onSheet.back())->y, 669);
    for (const auto& area : pages[1].textAreas())
        EXPECT_LE(area.y + area.height, PdfContentHeight) << area.text;
    ASSERT_FALSE(further.empty());
    EXPECT_EQ(further.back(), "Item 20");
    // Nothing lost: every item is on one page or the other.
    for (int n = 1; n <= 20; ++n) {
        // Whole rows are compared, not parts of them, so "Item 1" is not counted again for "Item
        // 10". A sum of 1 over both pages rules out a lost row as well as one repeated at the page
        // break.
        const std::string item = "Item " + std::to_string(n);
        EXPECT_EQ(std::count(onSheet.begin(), onSheet.end(), item) +
                      std::count(further.begin(), further.end(), item),
                  1)
            << item;
    }
    // The further page: the data sheet's header with the line's title, then the list's heading and rows.
    std::vector<std::string> top{"Version 13A", "Job Title: Harbor Street Plant",
                                 "Indirect-Fired Make-Up Air", "Unit Tag: IF-2",
                                 "Selected Options and Accessories"};
    // Comparing the page's complete texts also proves that nothing of the data sheet except its
    // header and the list heading is repeated.
    top.insert(top.end(), further.begin(), further.end());
    EXPECT_EQ(pages[2].texts(), top);
    // On the further page the rows start at 89, since there are no tables above them. ListY counts
    // from there, not from the first page's 174.
    EXPECT_EQ(ListY, 89 + 9 * static_cast<int>(further.size()));
    // rfind with position 0 looks at the start of the text alone, so this means "begins with".
    EXPECT_EQ(pages[3].texts().back().rfind("Important Notes:", 0), 0u);
}

// The submittal in a program folder of its own holding the installed data files, with the notes file the
// test writes.
class IDSubmittalFolderTest : public IDSubmittalTest {
protected:
    // Belongs to the fixture object, so each test gets a folder of its own and can change or
    // delete the files in it without touching the installed ones.
    testing::TemporaryFolder folder;

    // The base setup runs first. ProgramFolder() still names the installed folder at this point,
    // so it is read here as the source of the copies, before a test calls inOwnFolder.
    void SetUp() override {
        IDSubmittalTest::SetUp();
        const auto installed = ProgramFolder() / "data";
        std::filesystem::create_directory(folder / "data");
        for (const char* name : {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"})
            std::filesystem::copy_file(installed / name, folder / "data" / name);
    }

    // Kept apart from SetUp because entering a job reads installed data that is not copied here.
    // Tests call it after freshJob or fixedJob and before the submittal.
    void inOwnFolder() { Runtime::instance().setProgramFolder(folder.path()); }
};

// Checks how lines of the notes file become paragraphs, where reading stops, and which currency
// line is put above them.
TEST_F(IDSubmittalFolderTest, TheNotesPageReadsTheNotesFileToItsEnd) {
    {
        // Binary mode keeps the written line ends exactly \r\n on every platform. The block closes
        // the file, so its content is on disk before the submittal reads it.
        std::ofstream out(folder / "data" / "KORVANE-QX-OP.FIL", std::ios::binary | std::ios::trunc);
        for (const char* line : {"A", "B", "", "C", "END OF TEXT", "D"})
            out << line << "\r\n";
    }
    const struct {
        double divisor;
        const char* currency;
    } cases[] = {
        {1, "Prices are in U.S. dollars, F.O.B. Korvane Plant."},
        {1.0001, "Prices are in Canadian dollars, F.O.B. Korvane Plant."},
    };
    for (const auto& c : cases) {
        freshJob();
        // Set after freshJob has started its new selection. A value of 1 gives the U.S. wording,
        // and even 1.0001 is enough for the Canadian one.
        RepCanMult = c.divisor;
        inOwnFolder();
        CreateIDSubmittal();
        // Neighbouring lines are joined with nothing between them, so A and B give "AB"; the empty
        // line starts a new paragraph with C. Reading stops at END OF TEXT, which is not printed
        // itself, and D after it is dropped.
        EXPECT_EQ(document().pages.at(2).texts().back(),
                  std::string("Important Notes:\r\n\r\n") + c.currency + "\r\n\r\nAB\r\n\r\nC");
    }
}

// A missing input must end in one message box, with the program still running, no output file and
// the job intact on its screens.
TEST_F(IDSubmittalFolderTest, AMissingNotesFileIsReportedNothingIsWrittenAndTheJobStays) {
    std::filesystem::remove(folder / "data" / "KORVANE-QX-OP.FIL");
    freshJob();
    form<frmShipping>().txtProject.setText("Harbor Street Plant");
    inOwnFolder();
    // Run as an event rather than called directly, so the error goes the way it would after a
    // click and ends up as a message box.
    event(CreateIDSubmittal);
    EXPECT_FALSE(Runtime::instance().ended());
    // An ASSERT, because the next line takes the first message by index.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const MessageBoxRequest& message = services.messages.shown[0];
    EXPECT_EQ(message.style, vbCritical);
    EXPECT_EQ(message.title, "Korvane Message");
    // The text has to name both the document that could not be made and the file that was missing,
    // so the user can tell which one to look for.
    EXPECT_NE(message.text.find("KorvaneSubmittal.pdf"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("KORVANE-QX-OP.FIL"), std::string::npos) << message.text;
    EXPECT_TRUE(document().filesDrawn.empty());
    EXPECT_TRUE(services.shell.opened.empty());
    EXPECT_EQ(form<frmShipping>().txtProject.Text(), "Harbor Street Plant");
    // The chosen row is still selected too, so the submittal can be tried again without entering
    // the job anew.
    EXPECT_TRUE(form<frmMain>().optSelect(1).Value());
}

// Here the pages are made but writing them fails. What the submittal changed on the way, the
// altitude and the heating figures, remains changed.
TEST_F(IDSubmittalTest, AFileThatCannotBeWrittenShowsTheAlreadyOpenMessageAndKeepsTheSideEffects) {
    freshJob();
    engineering().txtAltitude.setText("");
    // Makes the recording PDF kit fail when the file is drawn. The user must see the fixed
    // "already open" text, not this one.
    kit.pdf.drawFailure = "The PDF file could not be written: Permission denied";
    event(CreateIDSubmittal);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, testing::SubmittalAlreadyOpen);
    EXPECT_EQ(services.messages.shown[0].style, vbCritical);
    EXPECT_TRUE(services.shell.opened.empty());
    // The empty altitude had already been replaced by 0 before the write failed, and the output
    // figure below had been set as well.
    EXPECT_EQ(engineering().txtAltitude.Text(), "0");
    EXPECT_EQ(BtuhOutput, 270000);
}

// Goes through the menu item in place of a direct call, to check that the click is wired to the
// indirect-fired submittal.
TEST_F(IDSubmittalTest, PrintSubmittalOnTheMenuMakesTheSubmittalOfTheChosenModel) {
    freshJob();
    event([] { engineering().lblMenuPrwkshtnoprice.userClick(); });
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    // One click makes exactly one document. The title looked for on page 2 tells the
    // indirect-fired data sheet from that of another product line.
    ASSERT_EQ(kit.pdf.documents.size(), 1u);
    EXPECT_EQ(document().pages.size(), 3u);
    EXPECT_TRUE(document().pages.at(1).findText("Indirect-Fired Make-Up Air"));
    EXPECT_EQ(services.shell.opened,
              std::vector<std::string>{(ProgramFolder() / "KorvaneSubmittal.pdf").string()});
}

// Repeats the fixed job with a real file, to catch what a recording cannot: whether the texts
// survive in the PDF and land where they were meant to.
TEST_F(IDSubmittalFolderTest, TheWrittenSubmittalReadsBackWithItsTextsInTheirPlaces) {
    fixedJob();
    inOwnFolder();
    // Without the recording kit the pages go to a real PDF file, which is why the output path now
    // lies in the temporary folder.
    setPdfKit(nullptr);
    CreateIDSubmittal();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto output = folder / "KorvaneSubmittal.pdf";
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    const std::string text = testing::pdfText(output);
    // The extracted text has a form feed for each page, so three of them mean three pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    // Cell texts of two lines are looked for line by line, "LP Gas" apart from "11 PSI", since the
    // extracted text need not keep the lines of a cell together.
    for (const char* expected : {"SUBMITTAL",
                                 "O'Brien & <Sons>",
                                 "Indirect-Fired Make-Up Air",
                                 "Unit Tag: IF-2",
                                 "TMA-650",
                                 "Vertical",
                                 "LP Gas",
                                 "11 PSI",
                                 "1,296.",
                                 "1,620.",
                                 "36.8",
                                 "XL Compliant",
                                 "Indirect",
                                 "Standard Construction Features",
                                 "Selected Options and Accessories",
                                 "(10:1 Turndown)",
                                 "Outside the Heated Space) Sensor Shipped Loose",
                                 "NEMA Enclosure",
                                 "Spare filter set",
                                 "Important Notes:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Whole words are matched, so "Indirect" is the value in the heating table and not the
    // "Indirect-Fired" of the title.
    std::optional<testing::PdfWord> indirect, base;
    for (const auto& w : testing::pdfWords(output)) {
        if (w.page == 2 && w.text == "Indirect") indirect = w;
        if (w.page == 2 && w.text == "Base") base = w;
    }
    ASSERT_TRUE(indirect && base);
    // Page coordinates include a margin of 54 points. The value is centred in a column 50 wide, so
    // its middle lies at 54 + 25 = 79, give or take a point; a word drawn from the left edge would
    // miss it.
    EXPECT_NEAR((indirect->xMin + indirect->xMax) / 2, 54 + 25, 1);
    // Options are aligned left, so here the left edge of the word is compared: 54 + 360 = 414.
    EXPECT_NEAR(base->xMin, 54 + 360, 1);
}

// Every text of a data-sheet cell stands whole inside its cell's frame, read back from the written file: the
// combination fuel over its pressure in the 60-point fuel cell, and a unit tag of two parts or of the
// longest the order screen takes in the page header, between the header's rule and the sheet's headings.
TEST_F(IDSubmittalFolderTest, EveryCellTextStandsWholeInsideItsCell) {
    // Remembered before the first pass, because inOwnFolder changes the program folder and the
    // second pass has to go back to the installed one.
    const std::filesystem::path installed = ProgramFolder();
    for (const char* tag : {"RTU-1 & RTU-2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD"}) {
        SCOPED_TRACE(tag);
        // A new selection reads the installed customer list.
        Runtime::instance().setProgramFolder(installed);
        freshJob();
        // The combination fuel has a long name, which tests the narrow cell harder than "Natural
        // Gas" or "LP Gas" would.
        engineering().optGasNatOil.setValue(true);
        engineering().txtInletGas.setText("20");
        engineering().optInletWC.setValue(true);
        form<frmShipping>().txtTag.setText(tag);
        inOwnFolder();
        setPdfKit(nullptr);
        CreateIDSubmittal();
        ASSERT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        const auto words = testing::pdfWords(folder / "KorvaneSubmittal.pdf");
        // The words of page 2 inside a box given in the page's content terms (54 points in from its edges).
        const auto inside = [&](double x, double y, double width, double height) {
            // A word counts just when its whole box lies within the cell, with half a point of
            // tolerance. One that sticks out is left out of the result, so the comparison fails
            // with that word missing.
            std::string text;
            for (const auto& w : words)
                if (w.page == 2 && w.xMin >= 54 + x - 0.5 && w.xMax <= 54 + x + width + 0.5 &&
                    w.yMin >= 54 + y - 0.5 && w.yMax <= 54 + y + height + 0.5)
                    text += (text.empty() ? "" : " ") + w.text;
            return text;
        };
        // The cell starts at x 50 and y 410 and measures 60 by 25. Both lines must be found there
        // complete, joined by spaces in reading order.
        EXPECT_EQ(inside(50, 410, 60, 25), "Combo Nat.Gas/Oil 20 w.c.");
        // Clear of the header's rule at y 50.
        EXPECT_EQ(inside(300, 51, 204, 24), std::string("Unit Tag: ") + tag);
        const std::string text = testing::pdfText(folder / "KorvaneSubmittal.pdf");
        // An ellipsis would mean that a text had been cut to fit; long texts have to be made to
        // fit whole.
        EXPECT_EQ(text.find("..."), std::string::npos);
    }
}

} // namespace
} // namespace korvane
