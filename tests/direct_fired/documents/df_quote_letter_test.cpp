/*
 * Fills the direct-fired screens and column 2 of the choice table, has CreateDFQuoteLetter type
 * the letter, and compares what reached the word kit with the expected text. The screens,
 * ChoiceTable, QuoteRow, WordDoc and the current word kit are shared state, so a test sets up its
 * job first, with fixedJob or freshJob, and only then applies its own changes. The fixture's word
 * object records the calls; the looping tests clear that record before the letter they check.
 * Tests that need a real .docx file or no kit swap the kit with setWordKit and put word back
 * before they check the messages.
 */
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/quote_letter.h"
#include "documents/quote_letter_test_fixture.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/docx_word_kit.h"
#include "platform/services.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/system_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::documentParagraphs;
using testing::ExpectedTyping;
using testing::expectTyping;
using testing::readPart;
using testing::WordCall;

// Adds direct-fired jobs and readers for the typed letter to the shared quote letter fixture.
// Tests build on fixedJob when they need a full order with known text, and on freshJob when they
// vary a few settings around the design state.
class DFQuoteLetterTest : public testing::QuoteLetterTest {
protected:
    // The chosen model in candidate column 2.
    static void chosenModel(const std::map<int, Variant>& fields) {
        // Only the listed fields are written; the column's other fields keep their values. This
        // lets a second call lay a case's few fields over a base set, and a Variant() value empty
        // a field again.
        for (const auto& [field, value] : fields)
            ChoiceTable(2, field) = value;
        // The column is chosen after it is filled, so its data is already there when the choice is
        // made. Column 2 is also the value the tests later expect in QuoteRow.
        chooseColumn(2);
    }

    // A whole direct-fired job, entered in the order the screens' own rules allow.
    static void fixedJob() {
        kitchenCustomer();
        // The \r\n matters: the letter is expected to type the two halves as two separate lines
        // under "Notes:".
        form<frmShipping>().txtNotes.setText("Roof unit over the kitchen line.\r\nCrane on site May 4.");

        auto& e = form<frmDFEngineering>();
        // With the rise of 50 below, this gives the 648,000 BTUH the test expects, which fits
        // 12,000 x 50 x 1.08.
        e.txtCFM.setText("12000");
        e.txtTempRise.setText("50");
        e.optVol2083.setValue(true);
        e.txtInletDFGas.setText("7");
        // The button says IRI, but the letter's line for it reads "XL Compliant Gas Train". Search
        // for the printed words, not the control name, when changing this text.
        e.optGasTrainIRI.setValue(true);
        e.optInletHighRegOther.setValue(true);
        e.optMtrTEFCHigh.setValue(true);
        e.optLocateOut.setValue(true);
        e.optVAV.setValue(true);
        e.optWhitePaint.setValue(true);
        e.optCanada.setValue(true);

        form<frmConfiguration>().chkOppHand.setValue(1);

        auto& a = form<frmAirflow>();
        a.optInlet.setValue(true);
        a.optFiltPerm.setValue(true);
        a.optHoodWashable.setValue(true);
        a.optHead3Way.setValue(true);
        a.chkVFDExUnit.setValue(1);
        a.cboVFDExHP.setText("3");
        a.chkSAuxMotorStart.setValue(1);
        a.cboSAuxMotorHP.setText("2");

        auto& h = form<frmHousing>();
        h.optCurb.setValue(true);
        h.optDoubleWall.setValue(true);
        h.optLegs24.setValue(true);

        auto& k = form<frmControls>();
        k.optBMSReady.setValue(true);
        k.txtAuxiliaryRelay.setText("2");
        k.chkFailSafe.setValue(1);
        k.chkGFIWired.setValue(1);
        k.chkROS.setValue(1);
        k.chkSigCond420ma.setValue(1);

        auto& sp = form<frmSpecials>();
        sp.txtAdd01.setText("Roof curb adapter");
        // The second item box is skipped on purpose in the data: the letter is expected to type
        // the two filled items directly below each other, with no empty line for the gap.
        sp.txtAdd03.setText("Spare filter set");

        // The items priced as the pricing prices them on this model.
        chosenModel({{1, "T-350"},
                     {4, 1.456},
                     {7, 7.5},
                     {200, 17890},
                     {286, 450},
                     {183, 1450},
                     {296, 620},
                     {344, 339},
                     {349, 278}});
        auto& m = form<frmMain>();
        m.txtMultiplier.setText("0.6");
        m.txtQty.setText("2");
        // Entered with a comma to show that the freight is still read as 1200 when the total is
        // worked out.
        m.txtFreight.setText("1,200");
        // The job goes to Canada, yet the expected net price is plain 0.6 x 17,890 with no further
        // factor. Another value here could move the expected prices.
        RepCanMult = 1;
    }

    // A job back on the screens' design state, a T-2000 chosen.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // The reset comes first, because everything entered below has to survive it. The table is
        // erased as well, so a field set by an earlier case, such as a charge in 286, cannot add a
        // line to this one.
        event(StartNewSelection);
        ChoiceTable.erase();
        form<frmDFEngineering>().txtCFM.setText("5000");
        form<frmDFEngineering>().txtInletDFGas.setText("7");
        chosenModel({{1, "T-2000"}, {4, 0.8}, {7, 5}, {200, 10000}});
        // Lays the case's fields over the base model. With {{1, "T-4000"}} the model changes from
        // T-2000 while pressure 0.8, motor 5 and price 10000 stay.
        chosenModel(fields);
    }

    // The letter's option lines: the paragraphs after the blower-motor line, up to the empty one that
    // begins the closing of a job without supplemental items and notes.
    std::vector<std::string> optionLines() const {
        // One local copy is kept, since the iterators below and the returned range all point into
        // it.
        const auto p = word.paragraphs();
        // Matches the end of the line, so any horsepower fits. A motor line that carries the
        // "price to be confirmed" remark ends differently and is not found, and the result is then
        // empty.
        auto first = std::find_if(p.begin(), p.end(),
                                  [](const std::string& s) { return s.ends_with(" hp blower motor"); });
        if (first == p.end()) return {};
        ++first;
        // If no empty paragraph follows, the range runs to the end of the letter, and the closing
        // text would show up as extra lines in the comparison.
        return {first, std::find(first, p.end(), std::string())};
    }

    std::vector<std::string> paragraphs() const { return word.paragraphs(); }
};

TEST_F(DFQuoteLetterTest, TheLetterOfAFixedJob) {
    fixedJob();
    CreateDFQuoteLetter();

    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list when no message was shown.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    EXPECT_EQ(QuoteRow, 2);
    EXPECT_EQ(form<frmDFEngineering>().lblBTUH.Caption(), "648,000");

    // Show has to be the last call: the letter is handed over only after its typing is finished.
    EXPECT_EQ(word.members().back(), "Show");

    // After the opening every letter shares: the unit, its option lines, then the shared closing.
    ExpectedTyping e;
    // The first argument is the text, and the 2 on the capacity line ends it twice, which leaves
    // the empty paragraph that UnitParagraphCases also checks. The pressure 1.456 is expected
    // rounded to two decimals, as 1.46.
    e.line("(2) Korvane model T-350 direct-fired make-up air unit capable of ")
        .line("     12,000 CFM at 1.46 TSP with a capacity of 648,000 BTUH complete with:", 2)
        .line("\t- Burner/blower section with DWDI-FC centrifugal blower wheels")
        .line("\t- 7.5 hp blower motor");
    // The order is part of the expectation, since the typed calls are compared in sequence. It is
    // the letter's order and not the order in which fixedJob sets the controls: the VAV line comes
    // before the voltage, and the destination comes last.
    for (const char* option : {
             "- Variable Discharge Air Volume (VAV)",
             "- 208/3 Volt",
             "- Outdoor Installation - XL Compliant Gas Train",
             "- 7 W.C. Gas Pressure - Natural Gas",
             "- Single Speed - TEFC - Premium Efficiency",
             "- High Gas Pressure Regulator (by Others)",
             "- Opposite Hand Controls",
             "- Cabinet Finish: White Paint",
             "- Motorized Inlet Damper",
             "- Filter Section with 2\" Permanent Filters",
             "- Inlet Hood with 1\" Permanent Filters",
             "- Discharge Head, Three Way",
             "- VFD for Exhaust/Powered by Unit (3 HP)",
             "- VFD Kit for Exhaust Control",
             "- Single Auxiliary Motor Starter (2 HP)",
             "- 19\" Roof Curb, Full Perimeter (Burner/Blower Section)",
             "- Double Wall Liner on Burner/Blower Section - includes Insulation",
             "- 24\" Legs, Set of 4",
             "- BMS-Ready Control Package - 120V; 0-10V Signal",
             "- Auxiliary Relay (Qty 2)",
             "- Fail-Safe Unit/Exhaust Interlock",
             "- GFI Receptacle - Wired, mounted internally (Powered by others)",
             "- Room Override Stat (For use with 1014 Amplifier)",
             "- Signal Conditioner 4-20mA",
             "- Unit Destination: Canada",
         })
        e.line(std::string("\t") + option);
    // The closing, right after the options: the items, the notes, the prices (0.6 x $17,890 each, two units
    // and the freight), then the signature and the important notes.
    e.line("\tRoof curb adapter").line("\tSpare filter set");
    e.line("").line("Notes:").line("Roof unit over the kitchen line.").line("Crane on site May 4.").line("");
    expectTyping(ownTyping(), e.calls);
    // 0.6 x 17,890 = 10,734 for one unit, x 2 = 21,468, + 1,200 freight = 22,668. The other
    // amounts in the column, such as 450 in field 286 or 1450 in field 183, are not added on top
    // of field 200.
    EXPECT_EQ(priceBlock(), (std::vector<std::string>{"Total Net Price FOB Factory     \t$10,734",
                                                      "Quantity of Units                           \t2",
                                                      "Freight Allowance                         \t$1,200",
                                                      "Total Quotation                          \t$22,668"}));
    EXPECT_EQ(paragraphs().back(), "Lead time: 6 weeks.");
}

// Checks that the version text alone picks one of three outcomes: a document added with four
// arguments, one added with none, or no document and a message. The spelling counts, since "15.0"
// is accepted and "15" is refused, and so does the gap in the list, since "13.0" is refused
// between "12.0" and "14.0".
TEST_F(DFQuoteLetterTest, TheVersionDecidesHowTheDocumentIsAdded) {
    freshJob();
    const struct {
        std::string version;
        std::string add; // the Documents.Add argument; "refused": no document
    } cases[] = {
        {"15.0", ", , 1, True"},
        {"14.0", ", , 1, True"},
        {"12.0", ", , 1, True"},
        {"11.0", ", , 1, True"},
        {"10.0", ", , 1, True"},
        {"9.0", ", , 1, True"},
        {"8.0", ""},
        {"8.0b", ""},
        {"16.0", "refused"},
        {"13.0", "refused"},
        {"15", "refused"},
        {"", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version \"" + c.version + "\"");
        // An earlier letter's document, which a refused letter leaves in place and never shows again.
        word.version = "15.0";
        // Each round first makes a good letter, so that WordDoc and WordSelection hold something a
        // refused letter could wrongly replace.
        CreateDFQuoteLetter();
        const auto earlierDocument = WordDoc;
        const auto earlierSelection = WordSelection;
        // Cleared so that the positions checked below count from the first call of the second
        // letter, and so that a message from the first cannot be taken for the refusal.
        word.calls.clear();
        services.messages.shown.clear();

        word.version = c.version;
        CreateDFQuoteLetter();
        const auto members = word.members();
        // The minimum keeps the range inside the list if the letter stops before five calls; the
        // comparison below then fails with a readable difference.
        const std::vector<std::string> opening(members.begin(),
                                               members.begin() + std::min<std::size_t>(5, members.size()));
        EXPECT_EQ(opening, (std::vector<std::string>{"CreateApplication", "Options.Overtype", "Visible",
                                                     "Activate", "Version"}));
        if (c.add == "refused") {
            // A refused letter makes exactly six calls. The version is read a second time and
            // nothing follows, neither Documents.Add nor Show.
            EXPECT_EQ(members, (std::vector<std::string>{"CreateApplication", "Options.Overtype", "Visible",
                                                         "Activate", "Version", "Version"}));
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text,
                      "Unsupported Version of Word. Version is: " + c.version);
            EXPECT_EQ(services.messages.shown[0].style, vbExclamation | vbOKOnly);
            EXPECT_EQ(services.messages.shown[0].title, "Install New Version");
            EXPECT_EQ(WordDoc, earlierDocument);
            EXPECT_EQ(WordSelection, earlierSelection);
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
            // Index 5 is the call right after the five opening ones, so an accepted version is
            // read just once before the document is added.
            EXPECT_EQ(word.calls.at(5), (WordCall{"Documents.Add", c.add}));
            EXPECT_NE(WordDoc, earlierDocument);
            EXPECT_EQ(members.back(), "Show");
            EXPECT_EQ(paragraphs().back(), "Lead time: 6 weeks.");
        }
    }
}

// Runs a table of screen settings against the option lines they should produce. The first case
// pins the full design state; the later ones list only the lines that differ from it, so a new
// case must not list a design line, which is filtered out before the comparison.
TEST_F(DFQuoteLetterTest, OptionLineCases) {
    const struct {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::vector<std::string> lines;
    } cases[] = {
        {"the screens' design state",
         [] {},
         {},
         {"\t- 100% Outside Air (MUA)", "\t- 460/3 Volt",
          "\t- Indoor Installation - ANSI Compliant Gas Train", "\t- 7 W.C. Gas Pressure - Natural Gas",
          "\t- Single Speed - ODP - Premium Efficiency", "\t- Cabinet Finish: Unpainted Galvanized",
          "\t- Basic Remote"}},
        {"single phase, propane in PSI, supplied regulator, spray booth, spray remote",
         [] {
             // No motor button is set here, yet the efficiency line changes from Premium to Std
             // along with the 230/1 voltage. The gas pressure takes its unit from the button, so
             // the same box that gave "7 W.C." gives "2 PSI".
             auto& e = form<frmDFEngineering>();
             e.optVol2301.setValue(true);
             e.optFuelPropane.setValue(true);
             e.optInletPSI.setValue(true);
             e.txtInletDFGas.setText("2");
             e.optInletHighReg.setValue(true);
             e.optGasTrainFM.setValue(true);
             e.optSprayBooth2Pos.setValue(true);
             form<frmControls>().optSprayRemote.setValue(true);
         },
         {},
         {"\t- Spray Booth Unit with 2-Position Bypass Damper (SC2)", "\t- 230/1 Volt",
          "\t- Indoor Installation - FM Compliant Gas Train", "\t- 2 PSI Gas Pressure - Propane",
          "\t- Single Speed - ODP - Std Efficiency", "\t- High Gas Pressure Regulator",
          "\t- Basic II (Spray) Remote"}},
        {"permanent filters on a T-2000, washable hood on a T-4000",
         [] {
             // Both lines are for the T-4000 from the case's field 1. It takes 1" filters in the
             // filter section and 2" in the hood, the reverse of the T-350 in the fixed job, which
             // takes 2" and 1". The two sizes must therefore be worked out separately.
             form<frmAirflow>().optFiltPerm.setValue(true);
             form<frmAirflow>().optHoodWashable.setValue(true);
         },
         {{1, "T-4000"}},
         {"\t- Filter Section with 1\" Permanent Filters", "\t- Inlet Hood with 2\" Permanent Filters"}},
        {"washable hood on a T-5000, disposable filters",
         [] {
             form<frmAirflow>().optFiltDisposable.setValue(true);
             form<frmAirflow>().optHoodWashable.setValue(true);
         },
         {{1, "T-5000"}},
         {"\t- Filter Section with 1\" Disposable Filters", "\t- Inlet Hood with 2\" Permanent Filters"}},
        {"washable hood on a T-350",
         [] { form<frmAirflow>().optHoodWashable.setValue(true); },
         {{1, "T-350"}},
         {"\t- Inlet Hood with 1\" Permanent Filters"}},
        {"birdscreen hood, one-way head, discharge damper, VFD by others, dual starters",
         [] {
             // The two exhaust VFD boxes have separate horsepower lists: chkVFDExhaust goes with
             // cboVFDhp and prints "Powered by Others", while chkVFDExUnit in the fixed job goes
             // with cboVFDExHP and prints "Powered by Unit".
             auto& a = form<frmAirflow>();
             a.optHoodNoFilters.setValue(true);
             a.optHead1Way.setValue(true);
             a.optDisDampMtr.setValue(true);
             a.chkVFDExhaust.setValue(1);
             a.cboVFDhp.setText("5");
             a.chkDAuxMotorStart.setValue(1);
             a.cboDAuxMotorHP.setText("1.5");
         },
         {{296, 1120}, {345, 700}},
         {"\t- Motorized Discharge Damper", "\t- Inlet Hood with Birdscreen", "\t- Discharge Head, One Way",
          "\t- VFD for Exhaust/Powered by Others (5 HP)", "\t- Dual Auxiliary Motor Starters (1.5 HP)"}},
        {"moisture limiter, splash plate, housing options, 53-inch stand",
         [] {
             form<frmAirflow>().optHoodMoistureLimiter.setValue(true);
             form<frmAirflow>().optHeadSplashPlate.setValue(true);
             auto& h = form<frmHousing>();
             // These five buttons can be on together, each giving its own line, so setting one
             // must not clear another.
             for (OptionButton* b :
                  {&h.optInsulation, &h.optLubeLines, &h.optSFrame, &h.optServPlat, &h.opt53Stand})
                 b->setValue(true);
         },
         {},
         {"\t- Inlet Hood with Moisture Limiter", "\t- Discharge Head, Splash Plate",
          "\t- Housing Insulation on Burner/Blower Section", "\t- Extended Grease Lines",
          "\t- Suspension Frame", "\t- Service Platform", "\t- 53\" Mounting Stand"}},
        {"hood without filters, 46-inch legs",
         [] {
             form<frmAirflow>().optHoodWOF.setValue(true);
             form<frmHousing>().optLegs46.setValue(true);
         },
         {},
         {"\t- Inlet Hood without Filters or Birdscreen", "\t- 46\" Legs"}},
        {"96-inch legs",
         [] { form<frmHousing>().optLegs96.setValue(true); },
         {},
         {"\t- 96\" Legs, Set of 4"}},
        {"the digital remote and every control check box",
         [] {
             // Three boxes are left out, chkGFIWired, chkSigCond420ma and chkPotentCE. They print
             // the other wording of the GFI, signal conditioner and potentiometer lines, and are
             // covered by the fixed job and the next case.
             auto& k = form<frmControls>();
             k.optNEBLORemote.setValue(true);
             for (CheckBox* box :
                  {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkRemoteRK, &k.chkCDDetector, &k.chkCDInterlock,
                   &k.chkCMDetector, &k.chkCMInterlock, &k.chkLightingBox, &k.chkCEHeater, &k.chkFailSafe,
                   &k.chkGFI, &k.chkFreezestat, &k.chkPotentJB, &k.chkOutsideAirStat, &k.chkLowFireStart,
                   &k.chkPropaneSwitchKit, &k.chkROS, &k.chkSigCond10V, &k.chkSmokeDet})
                 box->setValue(1);
         },
         {},
         {"\t- NEBLO Deluxe Digital Remote",
          "\t- Burner Lockout Light",
          "\t- Clogged Filter Light",
          "\t- Remote Reset Kit",
          "\t- Carbon Dioxide Detector",
          "\t- Carbon Dioxide Interlock",
          "\t- Carbon Monoxide Detector",
          "\t- Carbon Monoxide Interlock",
          "\t- Contractor Lighting Box Assembly",
          "\t- Control Enclosure Heater (Installed)",
          "\t- Fail-Safe Unit/Exhaust Interlock",
          "\t- GFI Receptacle - Unwired, mounted externally (Powered by others)",
          "\t- Low-Limit Stat (Freezestat) with Bypass Timer",
          "\t- Manual Potentiometer (Mounted in Separate 4x4 Junction Box, Not Wired)",
          "\t- Outside Air Stat",
          "\t- Positive Low-Fire Start",
          "\t- Propane Switch Kit",
          "\t- Room Override Stat (For use with 1014 Amplifier)",
          "\t- Signal Conditioner 0-10V",
          "\t- Smoke Detector"}},
        {"the wired potentiometer, the BMS package with dampers on 24V DC with a 4-20mA signal",
         [] {
             // The voltage and signal buttons change the end of the package line. With optBMSReady
             // alone it reads "120V; 0-10V Signal"; here it reads "24V DC; 4-20mA Signal".
             auto& k = form<frmControls>();
             k.chkPotentCE.setValue(1);
             k.optBMSAMVAV.setValue(true);
             k.optBMSD24VDC.setValue(true);
             k.optBMSDSigCond420ma.setValue(true);
         },
         {{183, 2100}},
         {"\t- BMS-Ready Control Package with BMS-Controlled Dampers - 24V DC; 4-20mA Signal",
          "\t- Manual Potentiometer (Mounted in Control Enclosure, Wired)"}},
        {"Canada with a destination charge",
         [] { form<frmDFEngineering>().optCanada.setValue(true); },
         {{286, 450}},
         {"\t- Unit Destination: Canada"}},
        {"Canada without a charge",
         [] { form<frmDFEngineering>().optCanada.setValue(true); },
         {{286, 0}},
         {}},
        {"Canada with an empty charge", [] { form<frmDFEngineering>().optCanada.setValue(true); }, {}, {}},
        {"a charge for a unit that stays at home", [] {}, {{286, 450}}, {}},
    };
    // The lines every job has, left out of the cases but the first.
    const std::vector<std::string> designLines = {"\t- 100% Outside Air (MUA)",
                                                  "\t- 460/3 Volt",
                                                  "\t- Indoor Installation - ANSI Compliant Gas Train",
                                                  "\t- 7 W.C. Gas Pressure - Natural Gas",
                                                  "\t- Single Speed - ODP - Premium Efficiency",
                                                  "\t- Cabinet Finish: Unpainted Galvanized",
                                                  "\t- Basic Remote"};
    // Counts by index because the first case is compared unfiltered.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        word.calls.clear();
        // The job is reset before setup runs; the other way round, the reset would undo the
        // settings under test.
        freshJob(c.fields);
        c.setup();
        CreateDFQuoteLetter();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        std::vector<std::string> lines = optionLines();
        if (i > 0)
            std::erase_if(lines, [&](const std::string& l) {
                // Compares whole lines, so a changed one stays in: "Indoor Installation - FM
                // Compliant Gas Train" is kept while the ANSI line is dropped.
                return std::find(designLines.begin(), designLines.end(), l) != designLines.end();
            });
        EXPECT_EQ(lines, c.lines);
    }
}

// An item the worksheet prices "C/F" is left out of the letter's total: its line says the factory prices it.
TEST_F(DFQuoteLetterTest, TheItemsTheFactoryPricesLaterAreMarked) {
    // Zero does not mean the same in each field. In 183 and 297 a price of 0 marks the line for
    // the factory, while in 12 a motor at 0 is free and unmarked, and -9 stands for a missing list
    // price.
    const struct {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        const char* line;
    } cases[] = {
        {"a BMS package on a largest model, priced 0",
         [] { form<frmControls>().optBMSReady.setValue(true); },
         {{1, "T-5000"}, {183, 0}},
         "\t- BMS-Ready Control Package - 120V; 0-10V Signal (price to be confirmed by the factory)"},
        {"a BMS package priced",
         [] { form<frmControls>().optBMSReady.setValue(true); },
         {{183, 1450}},
         "\t- BMS-Ready Control Package - 120V; 0-10V Signal"},
        {"a unit VFD priced 0",
         [] { form<frmAirflow>().chkVFDUnit.setValue(1); },
         {{297, 0}},
         "\t- VFD for Unit (price to be confirmed by the factory)"},
        {"a unit VFD priced",
         [] { form<frmAirflow>().chkVFDUnit.setValue(1); },
         {{297, 2400}},
         "\t- VFD for Unit"},
        {"a motor without a list price",
         [] {},
         {{12, -9}},
         "\t- 5 hp blower motor (price to be confirmed by the factory)"},
        {"a motor at no charge", [] {}, {{12, 0}}, "\t- 5 hp blower motor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        word.calls.clear();
        freshJob(c.fields);
        c.setup();
        CreateDFQuoteLetter();
        // Searches the whole letter instead of optionLines, which looks for a line ending in "hp
        // blower motor" and would find nothing once the motor line carries the remark.
        const std::vector<std::string> p = paragraphs();
        EXPECT_NE(std::find(p.begin(), p.end(), c.line), p.end()) << c.line;
    }
}

// The line appears when the entry starts with a number above zero, and it prints the entry as
// typed: "1x" gives "Qty 1x", while "ab", "-1", "0" and an empty box give no line.
TEST_F(DFQuoteLetterTest, AuxiliaryRelayCases) {
    const struct {
        const char* relays;
        const char* line; // none: no line
    } cases[] = {
        {"0", nullptr},
        {"", nullptr},
        {"ab", nullptr},
        {"-1", nullptr},
        {"2", "\t- Auxiliary Relay (Qty 2)"},
        {"1x", "\t- Auxiliary Relay (Qty 1x)"},
    };
    // One job serves the whole loop, since each round overwrites the only setting that changes,
    // the relay box.
    freshJob();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("relays \"") + c.relays + "\"");
        word.calls.clear();
        form<frmControls>().txtAuxiliaryRelay.setText(c.relays);
        CreateDFQuoteLetter();
        std::vector<std::string> relayLines = optionLines();
        std::erase_if(relayLines, [](const std::string& l) { return !l.starts_with("\t- Auxiliary Relay"); });
        // The null test has to come first, because a std::string must not be built from a null
        // pointer. No line is expected as an empty list, so a stray relay line fails too.
        EXPECT_EQ(relayLines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

// Covers how numbers are printed in the unit paragraph. Pressure 0.85 loses its leading zero and 2
// keeps a bare point, but a 0.75 hp motor keeps its zero. Empty fields leave their surrounding
// spaces behind, so the doubled spaces in the expected text are intended.
TEST_F(DFQuoteLetterTest, UnitParagraphCases) {
    const struct {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::string first, second, motor;
    } cases[] = {
        {"a pressure below 1 and a whole motor",
         [] {},
         {{4, 0.85}, {7, 10}},
         "(1) Korvane model T-2000 direct-fired make-up air unit capable of ",
         "     5,000 CFM at .85 TSP with a capacity of   BTUH complete with:",
         "\t- 10 hp blower motor"},
        {"a whole pressure keeps its point; a quantity with a comma as entered",
         [] {
             // With the 5,000 CFM from freshJob, a rise of 70 gives 378,000, which fits 5,000 x 70
             // x 1.08. The quantity is printed with its comma, as entered.
             form<frmMain>().txtQty.setText("1,000");
             form<frmDFEngineering>().txtTempRise.setText("70");
         },
         {{4, 2}, {7, 0.75}},
         "(1,000) Korvane model T-2000 direct-fired make-up air unit capable of ",
         "     5,000 CFM at 2. TSP with a capacity of 378,000 BTUH complete with:",
         "\t- 0.75 hp blower motor"},
        {"empty fields and a CFM with commas",
         [] { form<frmDFEngineering>().txtCFM.setText("12,500"); },
         {{1, Variant()}, {4, Variant()}, {7, Variant()}},
         "(1) Korvane model  direct-fired make-up air unit capable of ",
         "     12,500 CFM at  TSP with a capacity of   BTUH complete with:",
         "\t-  hp blower motor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        word.calls.clear();
        freshJob(c.fields);
        // Emptied after the reset and before setup, so the capacity stays blank unless the case
        // enters a rise. A blank capacity prints as one space, hence the three spaces before BTUH.
        form<frmDFEngineering>().txtTempRise.setText("");
        c.setup();
        CreateDFQuoteLetter();
        const auto p = paragraphs();
        const auto first =
            std::find_if(p.begin(), p.end(), [](const std::string& s) { return s.starts_with("("); });
        // Stops the test before the lines below read up to first + 4. If no paragraph starts with
        // a bracket, first equals the end, the distance is 0 and this fails.
        ASSERT_GE(std::distance(first, p.end()), 5);
        EXPECT_EQ(*first, c.first);
        EXPECT_EQ(*(first + 1), c.second);
        EXPECT_EQ(*(first + 2), "");
        EXPECT_EQ(*(first + 3), "\t- Burner/blower section with DWDI-FC centrifugal blower wheels");
        EXPECT_EQ(*(first + 4), c.motor);
    }
}

TEST_F(DFQuoteLetterTest, NoChoiceButtonSetKeepsTheRowOfTheLastLetter) {
    freshJob();
    CreateDFQuoteLetter();
    EXPECT_EQ(QuoteRow, 2);
    // With the button off there is no choice to read, and the row left by the first letter has to
    // remain in use, without a message.
    form<frmMain>().optSelect(2).setValue(false);
    CreateDFQuoteLetter();
    EXPECT_EQ(QuoteRow, 2);
    EXPECT_TRUE(services.messages.shown.empty());
}

// A letter that cannot be finished, written or opened: the rep is told what and why, and the job stays.
class DFQuoteLetterFailureTest : public DFQuoteLetterTest {
protected:
    // What the letter must leave as it was.
    struct Snapshot {
        // Holds the whole of column 2, with a sample of the screens beside it, so a failed letter
        // that altered any field of the chosen model is noticed.
        std::vector<Variant> row;
        std::string cfm, qty, project;
        bool chosen;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot() {
        Snapshot s;
        for (int f = 0; f < CandidateTable::Fields; ++f)
            s.row.push_back(ChoiceTable(2, f));
        s.cfm = form<frmDFEngineering>().txtCFM.Text();
        s.qty = form<frmMain>().txtQty.Text();
        s.project = form<frmShipping>().txtProject.Text();
        s.chosen = form<frmMain>().optSelect(2).Value();
        return s;
    }

    std::vector<std::string> filesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // The directory iterator gives no fixed order, so the names are sorted to make the result
        // repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Expects exactly one message, so a failure reported twice also fails. The ASSERT leaves only
    // this helper, not the calling test, whose later checks still run.
    void expectOneCriticalMessage(const std::vector<std::string>& pieces) {
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const MessageBoxRequest& m = services.messages.shown[0];
        EXPECT_EQ(m.style, vbCritical);
        EXPECT_EQ(m.title, "Korvane Message");
        for (const auto& piece : pieces)
            EXPECT_NE(m.text.find(piece), std::string::npos) << piece << " not in: " << m.text;
        // The failure may stop the letter but not the program: the runtime must still be running
        // afterwards.
        EXPECT_FALSE(Runtime::instance().ended());
    }
};

TEST_F(DFQuoteLetterFailureTest, ALetterThatCannotBeWrittenNamesTheFileAndTheReason) {
    fixedJob();
    const Snapshot before = snapshot();
    const fs::path missing = folder / "no such folder";
    // The folder is never created, so writing fails with ENOENT, whose system text must appear in
    // the message.
    DocxWordKit kit(missing, [](const std::string& path) { return ShellOpen(path); });
    setWordKit(&kit);
    // Runs through event, so the failure is expected to come back as a message box and not as an
    // exception in the test.
    event(CreateDFQuoteLetter);
    // The kit is a local object, so the fixture's one is put back before this one goes out of
    // scope.
    setWordKit(&word);
    expectOneCriticalMessage({(missing / "KorvaneQuote-").string(), ".docx", SystemErrorText(ENOENT)});
    // Nothing was written, so nothing may be passed on to be opened, and the missing folder must
    // not be created along the way.
    EXPECT_TRUE(services.shell.opened.empty());
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DFQuoteLetterFailureTest, ALetterTheDesktopCannotOpenNamesTheWrittenFile) {
    fixedJob();
    const Snapshot before = snapshot();
    const fs::path letters = folder / "letters";
    // A folder of its own keeps the fixture's other files out of the count, so the one file found
    // is the letter.
    fs::create_directory(letters);
    // Writing works and only the opening step reports failure. The file must stay on disk, because
    // the message sends the rep to it by its full path.
    DocxWordKit kit(letters, [](const std::string&) { return false; });
    setWordKit(&kit);
    event(CreateDFQuoteLetter);
    setWordKit(&word);
    const auto written = filesIn(letters);
    ASSERT_EQ(written.size(), 1u);
    expectOneCriticalMessage({(letters / written[0]).string(), "could not open it"});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DFQuoteLetterFailureTest, AMissingNotesFileShowsWhatWasTypedAndSaysWhy) {
    fixedJob();
    const Snapshot before = snapshot();
    // Removed after the job is entered, so the letter gets through its prices and fails only when
    // it needs this file for the closing.
    fs::remove(folder / "data" / "KORVANE-QX-OP.FIL");
    event(CreateDFQuoteLetter);
    expectOneCriticalMessage({"KORVANE-QX-OP.FIL"});
    // What was typed stays in the document, which is shown as Word kept it on the screen.
    EXPECT_EQ(word.members().back(), "Show");
    const auto p = paragraphs();
    // The price terms are the third paragraph from the end, which shows that the typing before the
    // failure was kept.
    EXPECT_EQ(p[p.size() - 3], "Prices are in U.S. dollars, F.O.B. Korvane Plant.");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DFQuoteLetterFailureTest, NoWordProcessorSetUpIsReported) {
    fixedJob();
    // With no kit the letter has to stop before any word call, so the recorder must still be empty
    // at the end.
    setWordKit(nullptr);
    event(CreateDFQuoteLetter);
    setWordKit(&word);
    expectOneCriticalMessage({"No word processor is set up"});
    EXPECT_TRUE(word.calls.empty());
}

TEST_F(DFQuoteLetterTest, PrintQuoteWritesARealLetterAndOpensIt) {
    fixedJob();
    // Replaces the customer from fixedJob with names that hold an apostrophe, quotation marks, an
    // ampersand and angle brackets, the characters that need escaping in XML.
    form<frmShipping>().cboCustName.setText("O'Brien & <Sons>");
    form<frmShipping>().txtCustContact.setText("Pat \"PJ\" O'Brien");
    // Set before the click, since the menu entry is not tied to one kind of unit and has to lead
    // to the direct-fired letter here.
    UnitType = "DF";
    DocxWordKit kit(ProgramFolder(), [](const std::string& path) { return ShellOpen(path); });
    setWordKit(&kit);
    event([] { form<frmMain>().lblMenuQuote.userClick(); });
    setWordKit(&word);

    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    ASSERT_EQ(services.shell.opened.size(), 1u);
    const fs::path letter = services.shell.opened[0];
    EXPECT_EQ(letter.parent_path(), folder.path());
    EXPECT_TRUE(std::regex_match(letter.filename().string(), std::regex(R"(KorvaneQuote-\d{8}-\d{6}\.docx)")))
        << letter;

    const std::string xml = readPart(letter, "word/document.xml");
    // Every text escaped: the customer's name never appears raw.
    EXPECT_NE(xml.find("O&apos;Brien &amp; &lt;Sons&gt;"), std::string::npos);
    EXPECT_EQ(xml.find("<Sons>"), std::string::npos);
    // The paragraphs come back with their escapes still in place, so the expected strings below
    // are written with &quot;, &apos; and &amp; too.
    const auto p = documentParagraphs(xml);
    for (const std::string& expected : {
             std::string("To: \tPat &quot;PJ&quot; O&apos;Brien"),
             std::string("\tO&apos;Brien &amp; &lt;Sons&gt;"),
             std::string("Re:  Quotation for Project Harbor Street Kitchen"),
             std::string("(2) Korvane model T-350 direct-fired make-up air unit capable of "),
             std::string("     12,000 CFM at 1.46 TSP with a capacity of 648,000 BTUH complete with:"),
             std::string("\t- Filter Section with 2&quot; Permanent Filters"),
             std::string("\t- Unit Destination: Canada"),
             std::string("Total Quotation                          \t$22,668"),
             std::string("Brannock &amp; Pell Equipment Co."),
             std::string("Prices are valid for 30 days. Taxes are extra."),
         })
        EXPECT_NE(std::find(p.begin(), p.end(), expected), p.end()) << expected;
    // The version in 8 point, the letter after it in 10.
    EXPECT_NE(xml.find("<w:r><w:rPr><w:sz w:val=\"16\"/><w:szCs w:val=\"16\"/></w:rPr><w:t "
                       "xml:space=\"preserve\">Version 13A</w:t></w:r>"),
              std::string::npos);
    // The size attributes count half points, so 16 means 8 point and 20 means 10 point.
    EXPECT_NE(
        xml.find("<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr><w:t xml:space=\"preserve\">Dear Pat"),
        std::string::npos);
    // Zero spacing before and after keeps the typed lines close together, so the gaps in the
    // letter come from its empty paragraphs.
    EXPECT_NE(xml.find("<w:spacing w:before=\"0\" w:after=\"0\"/>"), std::string::npos);
}

} // namespace
} // namespace korvane
