/*
 * Checks the quotation letter of an indirect-fired job, from the choices on the screens to the
 * paragraphs of the finished text. Each test starts with freshJob, changes screens or job values,
 * lets the program write the letter and then compares the text line by line. All tests but the
 * last read the letter from the fixture's recording word kit; the last one swaps in DocxWordKit
 * and reads the document it writes. Screens and job values are shared program state, so a test
 * sets its options after freshJob, and a test that writes several letters clears the recorded
 * calls before each one.
 */
#include "documents/quote_letter.h"
#include "documents/quote_letter_test_fixture.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_passing_job.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/docx_word_kit.h"
#include "platform/services.h"
#include "shell/new_selection.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::documentParagraphs;
using testing::ExpectedTyping;
using testing::expectTyping;
using testing::readPart;

// These accessors ask form<> for the screen at every call. The option tables below are built
// before freshJob runs, so their lambdas must reach the screen as it stands when they are called,
// not hold a reference taken earlier.
frmIDEngineering& engineering() { return form<frmIDEngineering>(); }
frmIDAirflow& airflow() { return form<frmIDAirflow>(); }
frmIDHousing& housing() { return form<frmIDHousing>(); }
frmIDControls& controls() { return form<frmIDControls>(); }

// Adds the indirect-fired job and the cutting of its letter into unit and option lines to the
// shared letter fixture. The helpers read what was typed last, so they are called after
// CreateIDQuoteLetter.
class IDQuoteLetterTest : public testing::QuoteLetterTest {
protected:
    // A new indirect-fired job of 5,000 CFM at 50 degrees on the screens as designed (HHL, natural gas at
    // 14 in. W.C., an FM train, an On/Off burner, indoors, 460/3/60), a TMA-350 with a 5 HP motor chosen in
    // column 3; `fields` change the chosen row.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        newSelection("ID");
        testing::EnterIndirectFiredJob("5000");
        // Both values are written directly, after the selection has been started and the job
        // entered. The gas letters print 337500 as "337,500 BTUH Input" and leave the oil rate
        // out, so a "2 GPH" in one of them would show that the fuel was misread.
        BtuhInput = 337500;
        OilGph = 2;
        using namespace IDField;
        // The base row and the changes are passed separately. With {MotorHP, 15} the row still has
        // TMA-350 at 1.37 and a list total of 10000, and BrakeHP stays 3.914 because nothing here
        // works it out again from the motor.
        chooseRow(3,
                  {{Model, "TMA-350"}, {TotalSP, 1.37}, {BrakeHP, 3.914}, {MotorHP, 5}, {ListTotal, 10000}},
                  fields);
    }

    // The customer and the project, as the order screen holds them.
    static void customer() {
        auto& s = form<frmShipping>();
        s.txtCustContact.setText("Dana Whitfield");
        s.cboCustName.setText("Harbor Street Plant Co.");
        s.txtCustAddress1.setText("1200 Harbor Street");
        s.txtCustAddress2.setText("Suite 4");
        s.txtCustCity.setText(" Duluth ");
        s.txtCustState.setText("MN");
        s.txtCustZip.setText("55802");
        s.txtProject.setText("Harbor Street Plant");
        s.txtRepContact.setText("Sam Ortega");
        s.txtRepName.setText("Brannock & Pell Equipment Co.");
    }

    // The paragraphs from the unit paragraph's first line to the closing's empty paragraph.
    std::vector<std::string> unitLines() const { return unitLinesPast(4); }

    // The option lines: after the seven standard lines.
    std::vector<std::string> optionLines() const { return optionLinesOf(unitLines()); }
};

TEST_F(IDQuoteLetterTest, TheWholeLetterOfADefaultJob) {
    freshJob();
    customer();
    form<frmMain>().txtMultiplier.setText("0.5");
    CreateIDQuoteLetter();

    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The same form is used in the tests below.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    EXPECT_EQ(QuoteRow, 3);
    // The letter must repeat this figure as its BTUH Output. Checking the caption first tells a
    // wrong value on the screen apart from wrong wording in the letter.
    EXPECT_EQ(engineering().lblBTUH.Caption(), "270,000");
    // After the opening every letter shares: the unit, its standard and option lines, then the shared
    // closing.
    ExpectedTyping e;
    // The 2 ends the third line with two line ends, which leaves the empty paragraph between the
    // unit paragraph and the standard lines. The next test sees that paragraph as the empty entry
    // at index 3.
    e.line("(1)\tKorvane model TMA-350-HHL indirect-fired make-up air unit capable of ")
        .line("\t5,000 CFM at 1.37 TSP with a capacity of 270,000 BTUH Output, ")
        .line("\t337,500 BTUH Input, and complete with:", 2);
    // The first seven entries are the standard lines and the last two are options. The brake
    // horsepower of 3.914 is typed with two decimals, as 3.91.
    for (const char* line : {
             "- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels",
             "- 5 hp blower motor with adjustable drives",
             "- 3.91 BHP - 460/3/60 Volt",
             "- On/Off Burner Type",
             "- Indoor Installation - FM Compliant Gas Train",
             "- 14 W.C. Gas Pressure - Natural Gas",
             "- Single Speed - ODP - Premium Efficiency",
             // The two options set in the screens' design.
             "- Standard Sequence of Operations",
             "- White Paint",
         })
        e.line(std::string("\t") + line);
    // The closing: 0.5 x $10,000 for one unit and no freight (an empty freight shows the pattern's "$").
    e.line("");
    // This compares the typing calls themselves, not only the resulting text, so the line ends
    // count as well. The price rows and the closing note lie outside this stretch and are checked
    // separately below.
    expectTyping(ownTyping(), e.calls);
    // The blanks before each tab are part of the expected text, so a change in the padding of a
    // label fails here.
    EXPECT_EQ(priceBlock(), (std::vector<std::string>{"Total Net Price FOB Factory     \t$5,000",
                                                      "Quantity of Units                           \t1",
                                                      "Freight Allowance                         \t$",
                                                      "Total Quotation                          \t$5,000"}));
    EXPECT_EQ(word.paragraphs().back(), "Lead time: 6 weeks.");
}

// Each case compares eleven entries: three lines of the unit paragraph, the empty one and seven
// standard lines. Option lines may follow them and are left to the other tests.
TEST_F(IDQuoteLetterTest, TheUnitParagraphAndStandardLinesOfEachFuelAndMotor) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::vector<std::string> lines; // the unit paragraph's three lines, its empty one and lines 19 to 25
    };
    const Case cases[] = {
        {"oil: the GPH on the input line and the installation line, then the fuel alone: no gas pressure",
         [] {
             engineering().optGasOil.setValue(true);
             // The setup runs after freshJob, so 12 replaces the 2 set there. The rate appears
             // twice, in the input line and in place of the gas train on the installation line,
             // where two blanks stand before it.
             OilGph = 12;
         },
         {},
         {"(1)\tKorvane model TMA-350-HHL indirect-fired make-up air unit capable of ",
          "\t5,000 CFM at 1.37 TSP with a capacity of 270,000 BTUH Output, ",
          "\t337,500 BTUH Input, 12 GPH, and complete with:", "",
          "\t- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels",
          "\t- 5 hp blower motor with adjustable drives", "\t- 3.91 BHP - 460/3/60 Volt",
          "\t- On/Off Burner Type", "\t- Indoor Installation -  12 GPH", "\t- Oil",
          "\t- Single Speed - ODP - Premium Efficiency"}},
        {"a combination fuel is gas on the installation line, named on the pressure line",
         [] {
             // The oil rate is still 2 here, yet no GPH may appear, since a combination fuel is
             // worded as gas. The 2 in "2 PSI" comes from the inlet pressure box, and the IRI gas
             // train is worded as "XL Compliant Gas Train".
             engineering().optGasLPOil.setValue(true);
             engineering().txtInletGas.setText("2");
             engineering().optInletPSI.setValue(true);
             engineering().optGasTrainIRI.setValue(true);
             engineering().optLocateOut.setValue(true);
         },
         {},
         {"(1)\tKorvane model TMA-350-HHL indirect-fired make-up air unit capable of ",
          "\t5,000 CFM at 1.37 TSP with a capacity of 270,000 BTUH Output, ",
          "\t337,500 BTUH Input, and complete with:", "",
          "\t- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels",
          "\t- 5 hp blower motor with adjustable drives", "\t- 3.91 BHP - 460/3/60 Volt",
          "\t- On/Off Burner Type", "\t- Outdoor Installation - XL Compliant Gas Train",
          "\t- 2 PSI Gas Pressure - Combo LP Gas/Oil", "\t- Single Speed - ODP - Premium Efficiency"}},
        {"15 HP without drives, single phase, 10:1 burner, no arrangement, a pressure below 1",
         [] {
             // With no arrangement set, the model keeps its last hyphen and reads "TMA-350-". The
             // row of this case also shows two edges of the number form: 0.85 loses its leading
             // zero and becomes ".85", and 12 keeps its decimal point and becomes "12.".
             form<frmIDConfiguration>().optUnitHHL.setValue(false);
             engineering().optVol2301.setValue(true);
             engineering().optBurnFull101.setValue(true);
             form<frmMain>().txtQty.setText("2");
         },
         {{IDField::MotorHP, 15}, {IDField::TotalSP, 0.85}, {IDField::BrakeHP, 12}},
         {"(2)\tKorvane model TMA-350- indirect-fired make-up air unit capable of ",
          "\t5,000 CFM at .85 TSP with a capacity of 270,000 BTUH Output, ",
          "\t337,500 BTUH Input, and complete with:", "",
          "\t- Heat exchanger/blower section - DWDI-FC centrifugal blower wheels", "\t- 15 hp blower motor",
          "\t- 12. BHP - 230/1/60 Volt", "\t- Full Modulating 10:1 Turndown Burner Type",
          "\t- Indoor Installation - FM Compliant Gas Train", "\t- 14 W.C. Gas Pressure - Natural Gas",
          "\t- Single Speed - ODP - Std Efficiency"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kit keeps recording from one letter to the next, so without this the lines of the
        // case before would still be among the calls.
        word.calls.clear();
        // A new job also undoes the choices of the case before: the outdoor unit of the second
        // case must be indoors again in the third.
        freshJob(c.fields);
        c.setup();
        CreateIDQuoteLetter();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        const auto lines = unitLines();
        // The range below reaches c.lines.size() entries into lines, so a shorter letter must stop
        // the test here before the iterator runs past the end.
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.lines.size())),
                  c.lines);
    }
    // 15 HP with adjustable drives chosen, 7.5 HP always.
    for (const auto& [hp, line] : {std::pair{15.0, "\t- 15 hp blower motor with adjustable drives"},
                                   std::pair{7.5, "\t- 7.5 hp blower motor with adjustable drives"}}) {
        word.calls.clear();
        freshJob({{IDField::MotorHP, hp}});
        // Only the 15 HP motor needs the choice. The 7.5 HP motor must get the words "with
        // adjustable drives" with the option left as designed.
        if (hp == 15) engineering().optAdjDrYes.setValue(true);
        CreateIDQuoteLetter();
        // Index 5 is the motor line: three unit lines, the empty paragraph and the heat exchanger
        // line take 0 to 4.
        EXPECT_EQ(unitLines().at(5), line);
    }
}

TEST_F(IDQuoteLetterTest, OptionLineCases) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> lines; // before the sequence of operations and the paint
        std::vector<std::string> housing{};
    };
    const Case cases[] = {
        {"the engineering options",
         [] {
             // An outdoor location adds "- Weatherizing" to the options, besides changing the
             // installation line checked in the test above.
             engineering().optInletHighRegOther.setValue(true);
             engineering().optDisconnectMount.setValue(true);
             engineering().optLocateOut.setValue(true);
         },
         {"- High Gas Pressure Regulator (by Others)", "- Disconnect Mounted", "- Weatherizing"}},
        {"the regulator and a disconnect shipped loose",
         [] {
             engineering().optInletHighReg.setValue(true);
             engineering().optDisconnectSL.setValue(true);
         },
         {"- High Gas Pressure Regulator", "- Disconnect Shipped Loose"}},
        {"the cartridge section's two lines, low-leak dampers and the others of the airflow screen",
         [] {
             // The cartridge section takes two paragraphs. The second has no hyphen and starts
             // with two blanks after the tab, while the bag section further down keeps its
             // pre-filter note on the same line.
             airflow().optInletLow.setValue(true);
             airflow().optDisDampLow.setValue(true);
             airflow().optHeatSS.setValue(true);
             airflow().optHoodBird.setValue(true);
             airflow().optFilterCartridge.setValue(true);
             airflow().optDisLouv4way.setValue(true);
             airflow().optMixingBoxLowLeak.setValue(true);
         },
         {"- Low-Leak Inlet Damper", "- Motorized Low-Leak Discharge Damper", "- SS Secondary Heat Exchanger",
          "- Fresh Air Hood with Birdscreen",
          "- Filter Section with High Efficiency 90-95% Cartridge Filters",
          "  (Includes 30% Pleated Pre-filter)", "- 4-Way Discharge Plenum",
          "- Mixing Box with Low Leak Dampers"}},
        {"permanent filters with their extra set",
         [] {
             airflow().optInlet.setValue(true);
             airflow().optDisDampMtr.setValue(true);
             airflow().optFiltPerm.setValue(true);
             // The extra set is a check box and takes the number 1, where the option buttons
             // around it take true.
             airflow().chkFilterExtraPerm.setValue(1);
             airflow().optDisLouvDouble.setValue(true);
             airflow().optMixBoxYes.setValue(true);
         },
         {"- Motorized Inlet Damper", "- Motorized Discharge Damper",
          "- Filter Section with Permanent Filters", "- Extra set of Permanent Filters",
          "- Double Deflection Discharge Louvers", "- Mixing Box"}},
        {"a bag section",
         [] { airflow().optFilterBag90.setValue(true); },
         {"- Filter Section with High Efficiency 90-95% Bag Filters (Includes 30% Pleated Pre-filter)"}},
        {"the controls",
         [] {
             // Shipped loose and mounted are set together for the photohelic gauge, as are
             // installed and shipped loose for the magnahelic one. The letter must give each its
             // own line, so neither choice hides the other.
             auto& k = controls();
             k.optSetbackSkip.setValue(true);
             k.optYesExhaustFan1B.setValue(true);
             k.optYesBurnTherm.setValue(true);
             k.optRP85mod.setValue(true);
             k.optYesPhotoSL.setValue(true);
             k.optYesPhotoMtd.setValue(true);
             k.optYesLowLimit.setValue(true);
             k.optYesUL.setValue(true);
             k.optYesMagnahelicInstalled.setValue(true);
             k.OptYesMagnahelicSL.setValue(true);
             k.OptYesReceptacleWU.setValue(true);
             k.optYesCO2.setValue(true);
         },
         {"- Night Setback with 7-Day Mechanical TimeClk", "- Exhaust Fan Interlock (Unit Sts Exh)",
          "- Brnr On/Off Outdoor Therm",
          "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the "
          "heated "
          "space; sensor shipped loose for field mounting.)",
          "- Photohelic Pressure Gauge Shipped Loose",
          "- Photohelic Pressure Gauge Mounted in NEMA Enclosure", "- Low Limit Ctrl",
          "- UL Label - Control Panel", "- Magnahelic Filter Gauge (Gauge and Pitot Tubes Installed)",
          "- Magnahelic Filter Gauge Shipped Loose (Pitot Tubes Installed)",
          "- Service Receptacle Installed with Power by Korvane", "- CO2 Detector Shipped Loose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        word.calls.clear();
        freshJob();
        c.setup();
        CreateIDQuoteLetter();
        std::vector<std::string> expected;
        for (const auto& line : c.lines)
            expected.push_back("\t" + line);
        // The designed choices close the list in each case. The whole list is compared, so an
        // extra, missing or misplaced option line fails.
        expected.push_back("\t- Standard Sequence of Operations");
        expected.push_back("\t- White Paint");
        EXPECT_EQ(optionLines(), expected);
    }
}

// The sequence line comes first in these cases, because none of them sets an option that is typed
// before it. It is checked on its own, and the tables hold only what follows.
TEST_F(IDQuoteLetterTest, TheCurbsAndTheHousingLines) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> lines; // after the sequence of operations
    };
    const Case cases[] = {
        {"a factory curb as the screen sets it",
         [] { housing().optUnitCurb.setValue(true); },
         {"- 16 inch Curb - Burner/Blower Only - Ship w/Unit", "- White Paint"}},
        {"a 24-inch curb, full perimeter, shipped ahead",
         [] {
             // Height, extent and shipping each have their own option but are joined into one
             // line. With only the curb chosen, as in the case above, the design supplies 16 inch,
             // burner/blower only and shipped with the unit.
             housing().optUnitCurb.setValue(true);
             housing().optUnitCurb24.setValue(true);
             housing().optUnitCurbFull.setValue(true);
             housing().optUnitCurbShpHed.setValue(true);
         },
         {"- 24 inch Curb - Full Perimeter - Ship Ahead", "- White Paint"}},
        {"a curb by others, full perimeter, and the housing extras",
         [] {
             // A curb by others is worded as "Angle Only Curb" and names only its extent, without
             // a height or a way of shipping.
             housing().optCurbByOthers.setValue(true);
             housing().optCurbBOFull.setValue(true);
             housing().optPlatformAll.setValue(true);
             housing().optInsulationBBOnly.setValue(true);
             housing().optHangSpring.setValue(true);
             housing().optCoilHousing.setValue(true);
             housing().optRoofPitched.setValue(true);
             housing().optLubeLines.setValue(true);
             housing().optVerticalMount.setValue(true);
         },
         {"- Angle Only Curb - Full Perimeter", "- Service Platform on Entire Unit",
          "- Insulation Brnr/Blr only", "- Hanger Mount Spring Type",
          "- Coil Housing ONLY (price to be confirmed by the factory)", "- Pitched Roof",
          "- Extended Lube Lines", "- Vertical Mounting Stand", "- White Paint"}},
        {"a special sequence", [] { controls().optSOOOther.setValue(true); }, {"- White Paint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        word.calls.clear();
        freshJob();
        c.setup();
        CreateIDQuoteLetter();
        const auto lines = optionLines();
        // Both front() and begin() + 1 below need at least one line.
        ASSERT_FALSE(lines.empty());
        // The expected wording follows the option on the screen, so the last case needs no field
        // of its own for its special sequence.
        EXPECT_EQ(lines.front(), controls().optSOOOther.Value() ? "\t- Special Sequence of Operations"
                                                                : "\t- Standard Sequence of Operations");
        std::vector<std::string> expected;
        for (const auto& line : c.lines)
            expected.push_back("\t" + line);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
    }
}

// The version must be refused before anything is typed: one message and no typing at all, not a
// letter broken off halfway.
TEST_F(IDQuoteLetterTest, AnUnsupportedVersionTypesNoLetter) {
    freshJob();
    word.version = "16.0";
    CreateIDQuoteLetter();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Unsupported Version of Word. Version is: 16.0");
    EXPECT_EQ(services.messages.shown[0].title, "Install New Version");
    EXPECT_TRUE(word.typing().empty());
}

TEST_F(IDQuoteLetterTest, AMissingNotesFileShowsWhatWasTypedAndSaysWhy) {
    freshJob();
    fs::remove(folder / "data" / "KORVANE-QX-OP.FIL");
    // The call goes through the event boundary, as a click would. The error of the missing file
    // thus ends as a critical message that the test can read, and the program keeps running.
    event(CreateIDQuoteLetter);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].style, vbCritical);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANE-QX-OP.FIL"), std::string::npos);
    EXPECT_FALSE(Runtime::instance().ended());
    // Show must be the last call to the kit even after the error, so that the rep gets to see the
    // part already typed.
    EXPECT_EQ(word.members().back(), "Show");
    const auto p = word.paragraphs();
    // The paint is the last option line. Finding it shows that the notes are read only after the
    // unit and its options have been typed.
    EXPECT_NE(std::find(p.begin(), p.end(), "\t- White Paint"), p.end());
}

// Follows the click on the quote menu through to a document on disk. The fixture's shell records
// the path to be opened, and the test reads the letter from there.
TEST_F(IDQuoteLetterTest, PrintQuoteWritesARealLetterAndOpensIt) {
    freshJob();
    customer();
    // This must come after customer(), which sets a name itself. The apostrophe, the ampersand and
    // the angle brackets all have to be escaped in the document's XML.
    form<frmShipping>().cboCustName.setText("O'Brien & <Sons>");
    airflow().optFilterCartridge.setValue(true);
    form<frmMain>().txtMultiplier.setText("0.5");
    DocxWordKit kit(ProgramFolder(), [](const std::string& path) { return ShellOpen(path); });
    setWordKit(&kit);
    event([] { engineering().lblMenuQuote.userClick(); });
    // The kit is a local of this test, so the recording one is put back before the checks, where a
    // failed ASSERT could leave the test early with a pointer to the destroyed kit still set.
    setWordKit(&word);

    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    ASSERT_EQ(services.shell.opened.size(), 1u);
    const fs::path letter = services.shell.opened[0];
    EXPECT_EQ(letter.parent_path(), folder.path());
    const std::string xml = readPart(letter, "word/document.xml");
    // A raw "<Sons>" would be read as an XML element and not as part of the name.
    EXPECT_EQ(xml.find("<Sons>"), std::string::npos);
    const auto p = documentParagraphs(xml);
    // The paragraphs are compared with their entities still in place, which is why the name is
    // expected as &apos;, &amp;, &lt; and &gt;. The total is again 0.5 x 10000, for one unit
    // without freight.
    for (const std::string& expected : {
             std::string("\tO&apos;Brien &amp; &lt;Sons&gt;"),
             std::string("(1)\tKorvane model TMA-350-HHL indirect-fired make-up air unit capable of "),
             std::string("\t337,500 BTUH Input, and complete with:"),
             std::string("\t- Filter Section with High Efficiency 90-95% Cartridge Filters"),
             std::string("\t  (Includes 30% Pleated Pre-filter)"),
             std::string("\t- White Paint"),
             std::string("Total Quotation                          \t$5,000"),
             std::string("Lead time: 6 weeks."),
         })
        EXPECT_NE(std::find(p.begin(), p.end(), expected), p.end()) << expected;
}

} // namespace
} // namespace korvane
