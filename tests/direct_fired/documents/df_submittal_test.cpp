/*
 * Enters direct-fired jobs on the program's own screens, makes the submittal and checks what comes
 * out: the cover, the data sheet with its options list, the notes page, the messages and the
 * opened file. A test normally calls freshJob, changes some screen values and then runs
 * CreateDFSubmittal, because the submittal reads the screens, ChoiceTable and globals such as
 * AltitudeRatio and AccessoryISP at that moment. It also leaves results behind in BtuhOutput,
 * BtuhInput and ListY, so one case could colour the next without a fresh start. Most tests read
 * the pages from a recording PDF kit; the last fixture writes a real file and reads it back.
 */
#include "direct_fired/documents/df_submittal.h"

#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/document_state.h"
#include "documents/important_notes.h"
#include "documents/page_frame.h"
#include "documents/submittal_test_fixture.h"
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
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::left;
using testing::RecordedPage;
using testing::RecordedTextArea;

constexpr PdfFont Helvetica = PdfFont::Helvetica;
constexpr PdfFont BoldOblique = PdfFont::HelveticaBoldOblique;

// The screens, reached afresh each time: a new selection loads them again.
frmAirflow& airflow() { return form<frmAirflow>(); }
frmHousing& housing() { return form<frmHousing>(); }
frmControls& controls() { return form<frmControls>(); }
frmDFEngineering& engineering() { return form<frmDFEngineering>(); }

// Adds the job builders to the common submittal fixture. The screens and globals are shared by the
// program, so a test that runs several cases has to call freshJob before each one.
class DFSubmittalTest : public testing::SubmittalTest {
protected:
    // The job back to the screens' design with a T-350 chosen in column 2, at sea level.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // The new selection comes first because it loads the screens again. The table and the two
        // globals are then reset by hand, so that values from an earlier job cannot reach the
        // static pressure cells.
        event(StartNewSelection);
        ChoiceTable.erase();
        AltitudeRatio = 1;
        AccessoryISP = 0;
        // The row behind the data sheet: 1 is the model, 3 the internal static pressure, 4 the
        // total, 7 the motor HP and 199 the weight. With nothing else set the sheet shows .3, .8,
        // 2 and 1900 for the last four. The caller's fields go in along with these defaults and
        // win where both name the same number.
        chooseRow(2, {{1, "T-350"}, {3, 0.3}, {4, 0.8}, {7, 2}, {199, 1900}}, fields);
    }

    // The air volume and the temperature rise the heating figures come from.
    static void airAndRise(const char* cfm, const char* rise) {
        // The output is CFM times rise times 1.08, and the input is the output divided by 0.8.
        // With 4200 and 100 that gives 453600 and 567000. An empty rise gives 0 for both.
        form<frmDFEngineering>().txtCFM.setText(cfm);
        form<frmDFEngineering>().txtTempRise.setText(rise);
    }

    // A whole direct-fired job, entered in the order the screens' own rules allow.
    void fixedJob() {
        // Unlike the defaults of freshJob, this row has field 286, the charge for Canada. Without
        // a charge there the destination row would be missing from the options list.
        freshJob({{1, "T-350"}, {3, 0.35}, {4, 1.1}, {7, 3}, {199, 2380}, {286, 640}});
        // Fills in the order's side of the job, such as the project, the site, the tag and the
        // submitter, which the cover and the page headers are checked against.
        kitchenJobOrder();

        auto& e = form<frmDFEngineering>();
        e.txtCFM.setText("5000");
        e.txtTempRise.setText("90");
        // Left empty on purpose: making the submittal writes 0 into this box and shows 0 as the
        // elevation.
        e.txtAltitude.setText("");
        e.txtESP.setText("0.5");
        e.optVol2083.setValue(true);
        e.optMtrTEFCStd.setValue(true);
        e.txtInletDFGas.setText("7");
        e.optGasTrainIRI.setValue(true);
        e.optInletHighRegOther.setValue(true);
        e.optLocateOut.setValue(true);
        e.optWhitePaint.setValue(true);
        e.optCanada.setValue(true);

        // Gives both the arrangement cell Hor/Top Disch and an options row of its own, the top
        // discharge on a horizontal configuration.
        form<frmConfiguration>().OptUnitHTL.setValue(true);

        auto& a = form<frmAirflow>();
        a.optInlet.setValue(true);
        a.optFiltPerm.setValue(true);
        a.optHoodWashable.setValue(true);
        a.optHead1Way.setValue(true);
        // This one box leads to two rows in the list, the drive with its HP and the VFD kit for
        // exhaust control.
        a.chkVFDExUnit.setValue(1);
        a.cboVFDExHP.setText("3");
        a.chkSAuxMotorStart.setValue(1);
        a.cboSAuxMotorHP.setText("2");

        auto& h = form<frmHousing>();
        h.optCurb.setValue(true);
        h.optDoubleWall.setValue(true);
        h.optLegs24.setValue(true);

        auto& k = form<frmControls>();
        // Takes the place of the basic remote and gives three rows: the package, its dampers and
        // the signal line, which reads 120V and 0-10V as no other signal is chosen here.
        k.optBMSAMVAV.setValue(true);
        k.txtAuxiliaryRelay.setText("2");
        k.chkFailSafe.setValue(1);
        k.chkGFIWired.setValue(1);
        k.chkROS.setValue(1);
        k.chkSigCond420ma.setValue(1);

        auto& sp = form<frmSpecials>();
        // Item 1 has a price and item 3 has none, yet both are listed, while item 2 has a price
        // but no description and is not. The description alone decides.
        sp.txtAdd01.setText("Roof curb adapter");
        sp.txtAddPr02.setText("300");
        sp.txtAdd03.setText("Spare filter set");

        // Set after the screens, so that these are the values in force when the submittal is made.
        // The external pressure becomes 0.5 / 0.9 = 0.556, shown as .56, and the internal (0.35 +
        // 0.2) / 0.9 = 0.611, shown as .61. The total stays at the row's 1.1.
        AccessoryISP = 0.2;
        AltitudeRatio = 0.9;
        form<frmMain>().txtQty.setText("2");
    }
};

// The same 20 HP motor is put on two voltages, so a change in the amperage or the MCA can come
// from the voltage alone.
TEST_F(DFSubmittalTest, TheAmperageAndMCAOfTheChosenMotorAndVoltage) {
    // The lambdas capture nothing, which lets them convert to plain function pointers. They reach
    // the screen when called, after freshJob has loaded it again.
    const struct {
        void (*chooseVoltage)();
        const char* amperage;
        const char* mca;
    } onSheet[] = {
        {[] { engineering().optVol4603.setValue(true); }, "25.0", "32.4"},
        {[] { engineering().optVol5753.setValue(true); }, "22.0", "25.3"},
    };
    for (const auto& c : onSheet) {
        // Has to come before the voltage is chosen, since a new selection puts the screens back to
        // their design values.
        freshJob({{7, 20}});
        c.chooseVoltage();
        CreateDFSubmittal();
        EXPECT_EQ(valueUnder("Name Plate\r\nAmperage"), c.amperage);
        EXPECT_EQ(valueUnder("MCA"), c.mca);
    }
}

TEST_F(DFSubmittalTest, TheSubmittalOfAFixedJob) {
    fixedJob();
    CreateDFSubmittal();

    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list of messages.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& doc = document();
    // Stops the test here if a page is missing, because the checks below index the pages directly.
    ASSERT_EQ(doc.pages.size(), 3u);
    const auto output = ProgramFolder() / "KorvaneSubmittal.pdf";
    // One file is drawn and the same path is then handed to the shell to open, once.
    EXPECT_EQ(doc.filesDrawn, std::vector<std::filesystem::path>{output});
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    // What the submittal leaves behind: the altitude's 0 on the screen and the heating figures.
    EXPECT_EQ(form<frmDFEngineering>().txtAltitude.Text(), "0");
    // 5000 CFM times 90 degrees times 1.08 is 486000, and 486000 / 0.8 is 607500. The altitude
    // ratio of 0.9 does not enter into either figure.
    EXPECT_EQ(BtuhOutput, 486000);
    EXPECT_EQ(BtuhInput, 607500);
    // ListY is left at the place for the next row: the list starts at 174 and has 29 rows of 9
    // points, so 174 + 9 * 29 = 435.
    EXPECT_EQ(ListY, 435);

    // Each page carries exactly one image, the notes page included.
    for (const RecordedPage& page : doc.pages)
        EXPECT_EQ(page.images().size(), 1u);

    // The cover: the job, its site and who submits it.
    EXPECT_EQ(doc.pages[0].texts(),
              (std::vector<std::string>{
                  "Version 13A", MakerAddressLine(), "SUBMITTAL", "Job Title:", "Harbor Street Kitchen",
                  "Job Site:", "Harbor Street Kitchen LLC\r\n1200 Harbor St\r\nDuluth, MN  55802",
                  "Date:", TodayShortDate(), "Submitted By:",
                  "Dana Pell\r\nNorth Shore Air Sales\r\n88 Lakeview Rd\r\nTwo Harbors, MN  55616"}));

    // The data sheet: its header, the five tables, the construction features and the options list.
    const RecordedPage& sheet = doc.pages[1];
    const std::vector<std::string> texts = sheet.texts();
    // Guards the iterator range below, which would run past the end if the page held fewer than
    // four texts.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Version 13A", "Job Title: Harbor Street Kitchen", "Make-Up Air",
                                        "Unit Tag: MAU-1"}));
    EXPECT_EQ(sheet.findText("Description:")->y, 75);
    // Compares headers and values in the order of the tables, so a moved cell fails as well as a
    // wrong one. The number formats matter: thousands get a comma, a fraction below one loses its
    // leading zero, and a whole MBH figure keeps its decimal point, as in 486. for 486000.
    EXPECT_EQ(sheetCells(), (std::vector<std::pair<std::string, std::optional<std::string>>>{
                                {"Qty", "2"},
                                {"Model", "T-350"},
                                {"Location", "Outdoor"},
                                {"Arrangement", "Hor/Top Disch"},
                                {"Approx. Weight (lb)", "2380"},
                                {"Elevation (ft)", "0"},
                                {"Volume\r\n(CFM)", "5,000"},
                                {"Total SP\r\n(in wg)", "1.1"},
                                {"External SP\r\n(in wg)", ".56"},
                                {"Internal SP\r\n(in wg)", ".61"},
                                {"Voltage", "208/3/60"},
                                {"HP", "3"},
                                // The direct-fired selection leaves the brake HP and the fan speed empty.
                                {"BHP", ""},
                                {"RPM", ""},
                                {"Enclosure", "TEFC-STD"},
                                {"Name Plate\r\nAmperage", "8.3"},
                                {"MCA", "12.7"},
                                {"Heating", "Direct"},
                                {"Gas Type/\r\nPressure", "Natural/7 w.c."},
                                {"Temp.\r\nRise", "90"},
                                // The burner is 100% efficient: the input cell shows the output.
                                {"Output\r\nMBH", "486."},
                                {"Input\r\nMBH", "486."},
                                {"Burner\r\nEfficiency", "100%"},
                                {"Insurance", "XL Compliant"},
                            }));
    EXPECT_EQ(sheet.findText("Natural/7 w.c.")->fontSize, 9);
    // The line's own two tables: the description and the arrangement.
    const std::vector<testing::SheetTable> own = {
        {85, 20, 105, 25, {{0, 30}, {30, 100}, {130, 70}}},
        {135, 20, 155, 25, {{0, 70}, {70, 100}, {170, 70}}},
    };
    // The line's own frames are expected first among the page's rectangles, so the order in which
    // the tables are drawn is part of the check.
    const auto frames = sheet.rectangles();
    const auto ownFrames = testing::sheetFrames(own);
    // Keeps the range below inside the recorded rectangles.
    ASSERT_GE(frames.size(), ownFrames.size());
    EXPECT_EQ(std::vector<testing::RecordedRectangle>(frames.begin(), frames.begin() + ownFrames.size()),
              ownFrames);
    // The sheet has 24 cells, 6 of them in the line's own two tables. The remaining 18 each
    // account for two rectangles, one for the header and one for the value, so 36 more are
    // expected.
    EXPECT_EQ(frames.size(), ownFrames.size() + 2 * (5 + 6 + 7));
    const std::vector<RecordedTextArea> features{
        left("T", 280, 75, 50, 15, Helvetica, 12),
        left("Unit is constructed of galvanized steel panels, reinforced with a rugged integral frame. All "
             "units "
             "are available in an unpainted galvanized or white paint finish. Forward curved blower with "
             "adjustable drives. (Adjustable drives available on T-350 through T-3000 only.)",
             280, 90, 220, 100, Helvetica, 9),
        left("Standard Construction Features", 330, 75, 300, 15, BoldOblique, 10),
    };
    // Compares the whole text area, meaning place, size, font and point size. A text that is not
    // on the page gives an empty result, which fails the comparison.
    for (const RecordedTextArea& feature : features)
        EXPECT_EQ(sheet.findText(feature.text), feature);
    // The order of the rows is fixed: cabinet, airflow, housing, gas train, controls, destination
    // and last the supplemental items. The rows that begin with two spaces continue the option
    // above them and take a line of their own.
    EXPECT_EQ(listRows(), (std::vector<std::string>{
                              "Base Unit",
                              "Top Discharge on Horizontal Configuration",
                              "White Paint Cabinet Finish",
                              "Motorized Inlet Damper",
                              "Filter Section w/2\" Perm Filters",
                              "Inlet Hood with 1\" Perm Filters",
                              "Discharge Head, One Way",
                              "VFD for Exhaust/Pwr by Unit (3 HP)",
                              "VFD Kit for Exhaust Control",
                              "Single Auxiliary Motor Starter (2 HP)",
                              // Too long for the column even at 6 points: it goes on over a row of its own.
                              "19\" Roof Curb, Full Perimeter",
                              "  (Burner/Blower Section)",
                              "Dbl Wall Liner on Burner/Blower Section",
                              "24\" Legs",
                              "XL Compliant Gas Train",
                              "High Gas Pressure Regulator B/Others",
                              "BMS-Ready Control Package",
                              "  with BMS-Controlled Dampers",
                              "  - 120V; 0-10V Signal",
                              "Auxiliary Relay (Qty 2)",
                              "Fail-Safe Unit/Exhaust Interlock",
                              "GFI Receptacle-Wired, mounted internally",
                              "  (Powered by others)",
                              "Room Override Stat",
                              "  (For use with 1014 Amplifier)",
                              "Signal Conditioner 4-20mA",
                              "Unit Destination: Canada",
                              "Roof curb adapter",
                              "Spare filter set",
                          }));

    // The notes page: the important notes under the currency line.
    EXPECT_EQ(doc.pages[2].texts().back(),
              "Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n" +
                  ReadImportantNotes(ImportantNotesFile()));
}

// Each case changes a few choices from the screens' design and names the complete list expected,
// so a row that should have gone away fails the test just as a missing one does.
TEST_F(DFSubmittalTest, TheOptionsListOfEachChoice) {
    // These two rows open the list in each case, as no case here changes the discharge arrangement
    // or the paint.
    const std::vector<std::string> designStart{"Base Unit", "Unpainted Galvanized Cabinet Finish"};
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::vector<std::string> rows; // after the base unit and the unpainted finish
    };
    // With nothing chosen, a standard gas train and a basic remote still appear. Cases that
    // replace one of them write out their rows in full instead of using the helper below.
    const std::vector<std::string> defaults{"ANSI Compliant Gas Train", "Basic Remote"};
    // Puts airflow and housing rows ahead of the gas train and the remote, and control rows or
    // supplemental items after them, which is the order of the printed list.
    auto with = [](std::vector<std::string> unitRows, std::vector<std::string> controlRows) {
        std::vector<std::string> all = unitRows;
        all.push_back("ANSI Compliant Gas Train");
        all.push_back("Basic Remote");
        all.insert(all.end(), controlRows.begin(), controlRows.end());
        return all;
    };
    // The model matters as well as the choice. Permanent filters in the filter section are 1 inch
    // on a T-2000 but 2 inch on the T-350 of the fixed job, and the washable hood goes from 1 inch
    // on the T-350 to 2 inch on the T-4000 and T-5000. The Canada row needs both the destination
    // and a charge: a charge of 0, an empty charge, or 640 with the United States gives no row.
    const Case cases[] = {
        {"the screens as designed", [] {}, {}, defaults},
        {"permanent filters on T-2000",
         [] { airflow().optFiltPerm.setValue(true); },
         {{1, "T-2000"}},
         with({"Filter Section w/1\" Perm Filters"}, {})},
        {"disposable filters",
         [] { airflow().optFiltDisposable.setValue(true); },
         {},
         with({"Filter Section w/1\" Disposable Filters"}, {})},
        {"washable hood on T-4000",
         [] { airflow().optHoodWashable.setValue(true); },
         {{1, "T-4000"}},
         with({"Inlet Hood with 2\" Perm Filters"}, {})},
        {"washable hood on T-5000",
         [] { airflow().optHoodWashable.setValue(true); },
         {{1, "T-5000"}},
         with({"Inlet Hood with 2\" Perm Filters"}, {})},
        {"the other hoods",
         [] { airflow().optHoodWOF.setValue(true); },
         {},
         with({"Inlet Hood without Filters or Birdscreen"}, {})},
        {"moisture limiter",
         [] { airflow().optHoodMoistureLimiter.setValue(true); },
         {},
         with({"Inlet Hood with Moisture Limiter"}, {})},
        {"birdscreen",
         [] { airflow().optHoodNoFilters.setValue(true); },
         {},
         with({"Inlet Hood with Birdscreen"}, {})},
        {"discharge damper and three-way head",
         [] {
             airflow().optDisDampMtr.setValue(true);
             airflow().optHead3Way.setValue(true);
         },
         {},
         with({"Motorized Discharge Damper", "Discharge Head, Three Way"}, {})},
        {"splash plate",
         [] { airflow().optHeadSplashPlate.setValue(true); },
         {},
         with({"Discharge Head, Splash Plate"}, {})},
        {"exhaust drive powered by others",
         [] {
             airflow().chkVFDExhaust.setValue(1);
             airflow().cboVFDhp.setText("7.5");
         },
         {},
         with({"VFD for Exhaust/Pwr by Others (7.5 HP)"}, {})},
        {"dual starters with no HP",
         [] {
             // An empty HP box does not drop the row. The text is still built around it and reads
             // ( HP) with nothing before the unit.
             airflow().chkDAuxMotorStart.setValue(1);
             airflow().cboDAuxMotorHP.setText("");
         },
         {},
         with({"Dual Auxiliary Motor Starters ( HP)"}, {})},
        {"housing",
         [] {
             // The four choices belong to separate groups, so they stand together and give one row
             // each.
             housing().optInsulation.setValue(true);
             housing().optSFrame.setValue(true);
             housing().optLubeLines.setValue(true);
             housing().opt72Stand.setValue(true);
         },
         {},
         with({"Housing Insulation on Burner/Blower Section", "Suspension Frame", "Extended Grease Lines",
               "72\" Upright Mounting Stand"},
              {})},
        {"legs of 96 inches", [] { housing().optLegs96.setValue(true); }, {}, with({"96\" Legs"}, {})},
        {"FM gas train and a regulator",
         [] {
             engineering().optGasTrainFM.setValue(true);
             engineering().optInletHighReg.setValue(true);
         },
         {},
         {"FM Compliant Gas Train", "High Gas Pressure Regulator", "Basic Remote"}},
        {"digital remote with its lights",
         [] {
             // The digital remote replaces the basic one, and the three boxes add their rows after
             // it.
             controls().optDig60Remote.setValue(true);
             controls().chkBurnerLLT.setValue(1);
             controls().chkCloggedFL.setValue(1);
             controls().chkRemoteRK.setValue(1);
         },
         {},
         {"ANSI Compliant Gas Train", "Digital 60-160 Remote", "Burner Lockout Light", "Clogged Filter Light",
          "Remote Reset Kit"}},
        {"BMS-Ready package on 24V AC with a 4-20mA signal",
         [] {
             // The package replaces the remote, as it does in the fixed job, but this choice has
             // no dampers and so no damper row. The two signal options change the last row from
             // 120V; 0-10V to 24V AC; 4-20mA.
             controls().optBMSReady.setValue(true);
             controls().optBMS24VAC.setValue(true);
             controls().optBMSSigCond420ma.setValue(true);
         },
         {},
         {"ANSI Compliant Gas Train", "BMS-Ready Control Package", "  - 24V AC; 4-20mA Signal"}},
        {"the first box of each pair",
         [] {
             // The unwired receptacle and the junction box potentiometer take two rows each and
             // the conditioner one. The other box of each pair is covered by the fixed job and by
             // the next case.
             controls().chkGFI.setValue(1);
             controls().chkPotentJB.setValue(1);
             controls().chkSigCond10V.setValue(1);
         },
         {},
         with({},
              {"GFI Receptacle-Unwired, mounted externally", "  (Powered by others)", "Manual Potentiometer",
               "  (Mtd in Sep 4x4 Junction Box, Not Wired)", "Signal Conditioner 0-10V"})},
        {"potentiometer in the enclosure",
         [] { controls().chkPotentCE.setValue(1); },
         {},
         with({}, {"Manual Potentiometer", "  (Mtd in Control Enclosure, Wired)"})},
        {"the detectors and stats",
         [] {
             // The boxes stand in the order of the expected rows, and each gives exactly one row.
             for (CheckBox* box :
                  {&controls().chkCDDetector, &controls().chkCDInterlock, &controls().chkCMDetector,
                   &controls().chkCMInterlock, &controls().chkLightingBox, &controls().chkCEHeater,
                   &controls().chkFreezestat, &controls().chkOutsideAirStat, &controls().chkLowFireStart,
                   &controls().chkPropaneSwitchKit, &controls().chkSmokeDet})
                 box->setValue(1);
         },
         {},
         with({}, {"Carbon Dioxide Detector", "Carbon Dioxide Interlock", "Carbon Monoxide Detector",
                   "Carbon Monoxide Interlock", "Contractor Lighting Box Assembly",
                   "Control Enclosure Heater (Installed)", "Low-Limit Stat (Freezestat) w/Bypass Timer",
                   "Outside Air Stat", "Positive Low-Fire Start", "Propane Switch Kit", "Smoke Detector"})},
        {"three relays",
         [] { controls().txtAuxiliaryRelay.setText("3"); },
         {},
         with({}, {"Auxiliary Relay (Qty 3)"})},
        {"no relay for 0", [] { controls().txtAuxiliaryRelay.setText("0"); }, {}, defaults},
        {"no relay for a text", [] { controls().txtAuxiliaryRelay.setText("x"); }, {}, defaults},
        {"Canada with no charge", [] { engineering().optCanada.setValue(true); }, {{286, 0}}, defaults},
        {"Canada with the charge left empty", [] { engineering().optCanada.setValue(true); }, {}, defaults},
        {"the United States never", [] {}, {{286, 640}}, defaults},
        {"supplemental items: a blank description is an item, a price alone is not",
         [] {
             // A description of three spaces counts as text and is printed as it stands. Item 5
             // has a price and a weight but no description and is left out. Item 20 shows that the
             // last row of the screen is read too.
             auto& s = form<frmSpecials>();
             s.txtAdd02.setText("   ");
             s.txtAddPr05.setText("400");
             s.txtAddWt05.setText("20");
             s.txtAdd20.setText("Last item");
         },
         {},
         with({}, {"   ", "Last item"})},
    };
    // The trace names the case in a failure message, as the checks are the same lines for all of
    // them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields go in with the new job, before the setup, so the choices are made with the
        // case's own model already in the table.
        freshJob(c.fields);
        c.setup();
        CreateDFSubmittal();
        std::vector<std::string> expected = designStart;
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(listRows(), expected);
        // Rows follow one another at 9-point steps, whatever was skipped.
        const auto areas = document().pages.at(1).textAreas();
        // The list is found by its first row. The loop below then runs to the end of the page's
        // text areas, which also requires that nothing is drawn after the list.
        const auto first = std::find_if(areas.begin(), areas.end(),
                                        [](const RecordedTextArea& a) { return a.text == "Base Unit"; });
        ASSERT_NE(first, areas.end());
        // Row n, counted from 0, stands at 174 + 9 * n, so the third row is at 192. An option that
        // is not chosen must not leave a gap.
        for (auto it = first; it != areas.end(); ++it)
            EXPECT_EQ(it->y, 174 + 9 * (it - first)) << it->text;
        EXPECT_EQ(document().pages.size(), 3u);
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

TEST_F(DFSubmittalTest, TheDataSheetReadsTheScreensAndSetsTheHeatingFigures) {
    // A header mapped to nullopt expects no value to be found under it, which is not the same as
    // an empty text. The output and input are the globals in Btu/h, while the cells show
    // thousands.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::map<std::string, std::optional<std::string>> under; // value by header
        std::int64_t output, input;
    };
    // Most cases leave the CFM and the rise alone, hence the zeros. An empty inlet pressure still
    // leaves its separator and unit, as in Natural/ w.c., whereas a missing fuel leaves the cell
    // without a value. The last case writes the HP into the table with blanks around it, and the
    // cell shows it trimmed.
    const Case cases[] = {
        {"an output in thousands with a fraction",
         [] { airAndRise("4200", "100"); },
         {{"Output\r\nMBH", "453.6"}, {"Input\r\nMBH", "453.6"}},
         453600,
         567000},
        // A caption a job file restored is only shown: the figures are the CFM's and the rise's.
        {"a restored caption",
         [] {
             airAndRise("4200", "100");
             engineering().lblBTUH.setCaption("540");
         },
         {{"Output\r\nMBH", "453.6"}, {"Input\r\nMBH", "453.6"}},
         453600,
         567000},
        {"no output",
         [] { airAndRise("4200", ""); },
         {{"Output\r\nMBH", std::nullopt}, {"Input\r\nMBH", std::nullopt}},
         0,
         0},
        {"design values at sea level",
         [] {},
         {{"External SP\r\n(in wg)", "0"},
          {"Internal SP\r\n(in wg)", ".3"},
          {"Total SP\r\n(in wg)", ".8"},
          {"Location", "Indoor"},
          {"Arrangement", "Hor/Hor Disch"},
          {"Voltage", "460/3/60"},
          {"Insurance", "ANSI Compliant"},
          {"Gas Type/\r\nPressure", "Natural/ w.c."},
          {"Approx. Weight (lb)", "1900"}},
         0,
         0},
        {"an ESP of 0.5 and a total SP of 2",
         [] { engineering().txtESP.setText("0.5"); },
         {{"External SP\r\n(in wg)", ".5"}},
         0,
         0},
        {"propane in PSI, FM gas train",
         [] {
             // The fuel, the unit of pressure and the inlet pressure are joined into one cell,
             // here Propane/2 PSI.
             engineering().optFuelPropane.setValue(true);
             engineering().optInletPSI.setValue(true);
             engineering().txtInletDFGas.setText("2");
             engineering().optGasTrainFM.setValue(true);
         },
         {{"Gas Type/\r\nPressure", "Propane/2 PSI"}, {"Insurance", "FM Compliant"}},
         0,
         0},
        {"no fuel, gas train or arrangement set",
         [] {
             // Clearing the option that is on by design leaves its group with nothing chosen, a
             // state that gives cells without values instead of a default.
             engineering().optFuelNat.setValue(false);
             engineering().optGasTrainStd.setValue(false);
             form<frmConfiguration>().optUnitHHL.setValue(false);
         },
         {{"Gas Type/\r\nPressure", std::nullopt},
          {"Insurance", std::nullopt},
          {"Arrangement", std::nullopt}},
         0,
         0},
        {"upright side discharge",
         [] { form<frmConfiguration>().optUnitVTL.setValue(true); },
         {{"Arrangement", "Upr/Side Disch"}},
         0,
         0},
        {"bottom discharge",
         [] { form<frmConfiguration>().OptUnitHBL.setValue(true); },
         {{"Arrangement", "Hor/Bot Disch"}},
         0,
         0},
        {"ODP premium",
         [] { engineering().optMtrODPHigh.setValue(true); },
         {{"Enclosure", "ODP-HIGH"}},
         0,
         0},
        {"ODP standard", [] { engineering().optMtrODPStd.setValue(true); }, {{"Enclosure", "ODP-STD"}}, 0, 0},
        {"TEFC premium",
         [] { engineering().optMtrTEFCHigh.setValue(true); },
         {{"Enclosure", "TEFC-HIGH"}},
         0,
         0},
        {"a motor of 7.5 HP with blanks", [] { ChoiceTable(2, 7) = " 7.5 "; }, {{"HP", "7.5"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshJob();
        c.setup();
        CreateDFSubmittal();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        // Checks only the headers the case names; the other cells are left to the fixed job.
        for (const auto& [header, value] : c.under)
            EXPECT_EQ(valueUnder(header), value) << header;
        EXPECT_EQ(BtuhOutput, c.output);
        EXPECT_EQ(BtuhInput, c.input);
    }
}

TEST_F(DFSubmittalTest, EmptyOrderBoxesStillGiveTheLabelsAndSeparators) {
    freshJob();
    form<frmDFEngineering>().txtAltitude.setText("");
    // A Null name has to read like an empty text, not stop the cover from being made.
    RepName = Variant::Null();
    RepAddress1 = "";
    RepCity = "";
    RepState = "";
    RepZipCode = "";
    CreateDFSubmittal();
    const RecordedPage& cover = document().pages.at(0);
    // The empty job title adds no text, so Job Site: follows directly. The address blocks keep
    // their line breaks, and the comma with three spaces is what remains of city, state and ZIP:
    // one space after the comma and two before the ZIP code.
    EXPECT_EQ(cover.texts(),
              (std::vector<std::string>{"Version 13A", MakerAddressLine(), "SUBMITTAL",
                                        "Job Title:", "Job Site:", "\r\n\r\n,   ", "Date:", TodayShortDate(),
                                        "Submitted By:", "\r\n\r\n\r\n,   "}));
    EXPECT_TRUE(document().pages.at(1).findText("Job Title: "));
    EXPECT_TRUE(document().pages.at(1).findText("Unit Tag: "));
    EXPECT_EQ(valueUnder("Elevation (ft)"), "0");
    EXPECT_EQ(form<frmDFEngineering>().txtAltitude.Text(), "0");
}

// Chooses enough to overflow the data sheet: 43 rows from the options, Canada included, and 20
// supplemental items.
TEST_F(DFSubmittalTest, ALongOptionsListGoesOnToAFurtherPageUnderTheSameHeader) {
    // The charge in field 286 is what lets the Canada row appear; without it every item would move
    // up by one row.
    freshJob({{286, 640}});
    auto& s = form<frmShipping>();
    s.txtProject.setText("Harbor Street Kitchen");
    s.txtTag.setText("MAU-1");
    auto& a = form<frmAirflow>();
    for (OptionButton* button :
         {&a.optInlet, &a.optDisDampMtr, &a.optFiltPerm, &a.optHoodNoFilters, &a.optHead1Way})
        button->setValue(true);
    a.chkVFDExUnit.setValue(1);
    a.chkSAuxMotorStart.setValue(1);
    auto& h = form<frmHousing>();
    for (OptionButton* button : {&h.optCurb, &h.optInsulation, &h.optSFrame, &h.optLubeLines, &h.opt53Stand})
        button->setValue(true);
    auto& e = form<frmDFEngineering>();
    e.optInletHighReg.setValue(true);
    e.optCanada.setValue(true);
    auto& k = form<frmControls>();
    k.optNEBLORemote.setValue(true);
    k.txtAuxiliaryRelay.setText("1");
    // These 19 boxes give 22 rows, because the receptacle, the junction box potentiometer and the
    // room override stat take two each.
    for (CheckBox* box :
         {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkRemoteRK, &k.chkCDDetector, &k.chkCDInterlock,
          &k.chkCMDetector, &k.chkCMInterlock, &k.chkLightingBox, &k.chkCEHeater, &k.chkFailSafe, &k.chkGFI,
          &k.chkFreezestat, &k.chkPotentJB, &k.chkOutsideAirStat, &k.chkLowFireStart, &k.chkPropaneSwitchKit,
          &k.chkROS, &k.chkSigCond10V, &k.chkSmokeDet})
        box->setValue(1);
    auto& sp = form<frmSpecials>();
    // The supplemental rows are numbered from 1 to 20.
    for (int n = 1; n <= 20; ++n)
        sp.itemRow(n).description.setText("Item " + std::to_string(n));
    CreateDFSubmittal();

    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto& pages = document().pages;
    // Cover, data sheet, further page and notes. The checks below index all four.
    ASSERT_EQ(pages.size(), 4u);
    // 63 lines (the curb's over two): the data sheet holds 56 (y 174 to 669, each 15 points high, inside the
    // page), the further page the rest from the top of its content.
    const std::vector<std::string> onSheet = listRows(1), further = listRows(2);
    ASSERT_EQ(onSheet.size(), 56u);
    ASSERT_EQ(further.size(), 7u);
    EXPECT_EQ(onSheet.front(), "Base Unit");
    // Row 43 of the list, at index 42, is the last of the options. Items 1 to 13 then fill rows 44
    // to 56, and items 14 to 20 are the seven that move on.
    EXPECT_EQ(onSheet[42], "Unit Destination: Canada");
    EXPECT_EQ(onSheet.back(), "Item 13");
    EXPECT_EQ(further.front(), "Item 14");
    EXPECT_EQ(further.back(), "Item 20");
    // The 56th row stands at 174 + 9 * 55 = 669, and with its height of 15 it ends at 684.
    EXPECT_EQ(pages[1].findText("Item 13")->y, 669);
    for (const auto& area : pages[1].textAreas())
        EXPECT_LE(area.y + area.height, PdfContentHeight) << area.text;

    // The further page: the data sheet's header with the line's title, then the list's heading and rows.
    const RecordedPage& page = pages[2];
    // The further page repeats the header but none of the tables, so it has no frames.
    EXPECT_TRUE(page.rectangles().empty());
    std::vector<std::string> expected{"Version 13A", "Job Title: Harbor Street Kitchen", "Make-Up Air",
                                      "Unit Tag: MAU-1", "Selected Options and Accessories"};
    for (int n = 14; n <= 20; ++n)
        expected.push_back("Item " + std::to_string(n));
    EXPECT_EQ(page.texts(), expected);
    // On the further page the rows start at 89, and ListY again ends at the place for the next
    // row: 89 + 63 = 152.
    EXPECT_EQ(ListY, 89 + 9 * 7);
    // The notes close the document.
    EXPECT_EQ(pages[3].texts().back().rfind("Important Notes:", 0), 0u);
}

TEST_F(DFSubmittalTest, AFileThatCannotBeWrittenShowsTheAlreadyOpenMessageAndKeepsTheSideEffects) {
    freshJob();
    form<frmDFEngineering>().txtAltitude.setText("");
    airAndRise("4200", "100");
    // Makes the recording kit fail when the document is drawn to its file, after the pages have
    // been put together.
    kit.pdf.drawFailure = "The PDF file could not be written: Permission denied";
    // Run as an event of the program, so the check below can tell that the failure ends in a
    // message and not in the end of the program.
    event(CreateDFSubmittal);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, testing::SubmittalAlreadyOpen);
    EXPECT_EQ(services.messages.shown[0].style, vbCritical);
    EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
    EXPECT_TRUE(services.shell.opened.empty());
    // The altitude's 0 and the heating figures are set while the pages are made, so they stay even
    // though no file was written and nothing was opened.
    EXPECT_EQ(form<frmDFEngineering>().txtAltitude.Text(), "0");
    EXPECT_EQ(BtuhOutput, 453600);
    EXPECT_EQ(BtuhInput, 567000);
}

TEST_F(DFSubmittalTest, AMissingNotesFileIsReportedNothingIsWrittenAndTheJobStays) {
    testing::TemporaryFolder folder;
    // The data folder exists but is empty, so it is the file that is missing and not the folder
    // around it.
    std::filesystem::create_directory(folder / "data");
    freshJob();
    form<frmShipping>().txtProject.setText("Harbor Street Kitchen");
    // Changed only after the job is entered, so that the new selection still starts from the usual
    // program folder and the submittal alone meets the empty one.
    Runtime::instance().setProgramFolder(folder.path());
    event(CreateDFSubmittal);
    EXPECT_FALSE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const MessageBoxRequest& message = services.messages.shown[0];
    EXPECT_EQ(message.style, vbCritical);
    EXPECT_EQ(message.title, "Korvane Message");
    // The message has to name both the submittal that was being made and the data file that could
    // not be read.
    EXPECT_NE(message.text.find("KorvaneSubmittal.pdf"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("KORVANE-QX-OP.FIL"), std::string::npos) << message.text;
    // No file is drawn, not even one with the pages that come before the notes.
    EXPECT_TRUE(document().filesDrawn.empty());
    EXPECT_TRUE(services.shell.opened.empty());
    // The job is still there after the failure: the project on the order, the selected column 2
    // and its model in the table.
    EXPECT_EQ(form<frmShipping>().txtProject.Text(), "Harbor Street Kitchen");
    EXPECT_TRUE(form<frmMain>().optSelect(2).Value());
    EXPECT_TRUE(ChoiceTable(2, 1).isText("T-350"));
}

TEST_F(DFSubmittalTest, PrintSubmittalOnTheMenuMakesTheSubmittalOfTheChosenModel) {
    freshJob();
    // Marks the job as direct-fired before the click, which goes through the menu label instead of
    // calling CreateDFSubmittal.
    UnitType = "DF";
    event([] { form<frmDFEngineering>().lblMenuPrwkshtnoprice.userClick(); });
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    // One click makes one document, not a second one beside it.
    ASSERT_EQ(kit.pdf.documents.size(), 1u);
    EXPECT_EQ(document().pages.size(), 3u);
    EXPECT_TRUE(document().pages.at(0).findText("SUBMITTAL"));
    EXPECT_EQ(services.shell.opened,
              std::vector<std::string>{(ProgramFolder() / "KorvaneSubmittal.pdf").string()});
}

// The submittal through libharu, in a program folder of its own holding the installed data files, read
// back as a reader sees it.
class DFSubmittalFileTest : public DFSubmittalTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each test has a folder of its own,
    // which lasts as long as the fixture.
    testing::TemporaryFolder folder;

    void SetUp() override {
        // The base is set up first, so that nothing it installs can put the recording kit back
        // after the null below has taken it away.
        DFSubmittalTest::SetUp();
        copyDocumentData(folder);
        setPdfKit(nullptr);
    }

    // The job entered on the installed program, then printed from the folder of the test's own.
    void fixedJobInOwnFolder() {
        fixedJob();
        // From here on the data files are read from this folder and the output is written to it.
        Runtime::instance().setProgramFolder(folder.path());
    }
};

TEST_F(DFSubmittalFileTest, TheWrittenSubmittalReadsBackWithItsTextsInTheirPlaces) {
    fixedJobInOwnFolder();
    CreateDFSubmittal();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    const auto output = folder / "KorvaneSubmittal.pdf";
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{output.string()});
    const std::string text = testing::pdfText(output);
    // The text has one form feed for each page, so three stand for the cover, the data sheet and
    // the notes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    // The town's line is looked for with one space before the ZIP code, though it is drawn with
    // two, because the text is read back word by word.
    for (const char* expected :
         {"SUBMITTAL", "Job Title:", "Harbor Street Kitchen", "Duluth, MN 55802", "Submitted By:",
          "Standard Construction Features", "Selected Options and Accessories", "Hor/Top Disch", "Natural/7",
          "TEFC-STD", "12.7", "XL Compliant", "Fail-Safe Unit/Exhaust Interlock", "19\" Roof Curb",
          "Spare filter set", "Important Notes:", "Prices are in U.S. dollars, F.O.B. Korvane Plant."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Cell texts stand centred in their cells; the list stands in its column.
    std::optional<testing::PdfWord> direct, base, submittal;
    // The words' pages count from 1 here, so page 2 is the data sheet that the recorded documents
    // hold at index 1.
    for (const auto& w : testing::pdfWords(output)) {
        if (w.page == 2 && w.text == "Direct") direct = w;
        if (w.page == 2 && w.text == "Base") base = w;
        if (w.page == 1 && w.text == "SUBMITTAL") submittal = w;
    }
    // All three words must have been found before their places are read below.
    ASSERT_TRUE(direct && base && submittal);
    // The 54 added to each place is the distance from the page's edge to the content. Direct is
    // centred at 25 within the content, while the list starts at 360 and the cover's heading at
    // 140. One point of difference is allowed.
    EXPECT_NEAR((direct->xMin + direct->xMax) / 2, 54 + 25, 1);
    EXPECT_NEAR(base->xMin, 54 + 360, 1);
    EXPECT_NEAR(submittal->xMin, 54 + 140, 1);
    // Nothing but the submittal is left in the folder.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted first. Capitals come before
    // small letters, which puts the PDF ahead of data.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"KorvaneSubmittal.pdf", "data"}));
}

TEST_F(DFSubmittalFileTest, AnOutputThatCannotBeReplacedShowsTheMessageAndLeavesNoTemporaryFile) {
    // A folder in the way of the file stands for a file the desktop will not let go of.
    std::filesystem::create_directory(folder / "KorvaneSubmittal.pdf");
    fixedJobInOwnFolder();
    event(CreateDFSubmittal);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, testing::SubmittalAlreadyOpen);
    // The folder in the way is still a folder, so the failed attempt neither removed nor replaced
    // it.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "KorvaneSubmittal.pdf"));
    EXPECT_TRUE(services.shell.opened.empty());
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    // The two entries are the data folder and the folder in the way; a leftover temporary file
    // would make three.
    EXPECT_EQ(entries, 2);
}

} // namespace
} // namespace korvane
