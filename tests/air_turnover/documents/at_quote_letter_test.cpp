/*
 * Creates the air-turnover quote letter for jobs set up in code and compares its paragraphs, taken
 * from the recorded Word calls, with the expected text. Each job starts with freshJob, which opens
 * a new selection, enters the airflow and fills the chosen row; a test may then change options on
 * the screen or variables of the job before it calls CreateATQuoteLetter. Such changes have to
 * come after freshJob, which sets the same things. Tests that create several letters clear the
 * recorded calls before each one.
 */
#include "air_turnover/at_fields.h"
#include "air_turnover/at_passing_job.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "documents/quote_letter.h"
#include "documents/quote_letter_test_fixture.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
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
using testing::ExpectedTyping;
using testing::expectTyping;

frmAT& screen() { return form<frmAT>(); }

// Adds the air-turnover job to the shared letter tests, and the offsets that cut this letter into
// its unit lines and its option lines.
class ATQuoteLetterTest : public testing::QuoteLetterTest {
protected:
    // A new air-turnover job of 4,500 CFM at a rise of 50 and 7 inches W.C. on the screen as designed
    // (natural gas, an FM train, an On/Off burner, ODP premium single-speed motors, no options), a TAR-136
    // "45-1.0" with a 1 HP motor chosen in column 1; `fields` change the chosen row.
    void freshJob(const std::map<int, Variant>& fields = {}) {
        // The new selection comes first: the loops below rely on it to drop the options that the
        // case before set on the screen.
        newSelection("AT");
        testing::EnterAirTurnoverJob("4500");
        // The input that belongs to this job: 4,500 x 50 x 1.08 = 243,000 BTUH of output, and
        // 243,000 / 0.8 = 303,750.
        BtuhInput = 303750;
        // Not 0 although the fuel is gas, so the expected input lines also show that a gas letter
        // leaves the GPH out.
        OilGph = 2;
        using namespace ATField;
        // Model and heat type together make up the name in the letter, TAR-136-45-1.0. ListTotal
        // is the price the multiplier is applied to.
        chooseRow(1, {{Model, "TAR-136"}, {HeatType, "45-1.0"}, {MotorHP, 1}, {ListTotal, 10000}}, fields);
    }

    // The paragraphs from the unit paragraph's first line to the closing's empty paragraph (past the two
    // empty ones of the unit paragraph and the blower line).
    std::vector<std::string> unitLines() const { return unitLinesPast(7); }

    // The option lines: after the unit paragraph and the standard lines with their empty paragraphs.
    std::vector<std::string> optionLines() const { return optionLinesOf(unitLines()); }
};

TEST_F(ATQuoteLetterTest, TheWholeLetterOfADefaultJob) {
    freshJob();
    auto& s = form<frmShipping>();
    s.txtCustContact.setText("Dana Whitfield");
    s.cboCustName.setText("Harbor Street Plant Co.");
    s.txtCustAddress1.setText("1200 Harbor Street");
    s.txtCustCity.setText("Duluth");
    s.txtCustState.setText("MN");
    s.txtCustZip.setText("55802");
    s.txtProject.setText("Harbor Street Plant");
    s.txtRepContact.setText("Sam Ortega");
    s.txtRepName.setText("Brannock & Pell Equipment Co.");
    auto& m = form<frmMain>();
    // The freight is typed with its comma and still counts as 1250: 10,000 x 0.5 = 5,000 for a
    // unit, 5,000 x 3 = 15,000, and 15,000 + 1,250 = 16,250.
    m.txtMultiplier.setText("0.5");
    m.txtQty.setText("3");
    m.txtFreight.setText("1,250");
    CreateATQuoteLetter();

    // GoogleTest evaluates the streamed text only when the check fails, which is when there is a
    // message for front() to return.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    EXPECT_EQ(QuoteRow, 1);
    // After the opening every letter shares: the unit, its standard and option lines, then the shared
    // closing.
    ExpectedTyping e;
    // A second argument of 2 ends the paragraph twice, which leaves one empty paragraph after the
    // line. The number in brackets is the quantity typed on the main screen.
    e.line("(3)\tKorvane model TAR-136-45-1.0 Air Turnover unit capable of ")
        .line("\t4,500 CFM at " + screen().lblBTUH.Caption() + " BTUH Output, ")
        .line("\t303,750 BTUH Input, and complete with:", 2)
        .line("\t- Heat exchanger/blower section - Belt-driven propeller blade fans")
        .line("\t- 1 - 1 HP blower motor(s)", 2)
        .line("\t- On/Off Burner Type")
        .line("\t- Indoor Installation")
        .line("\t- FM Compliant Gas Train - 7 W.C. Gas Pressure - Natural Gas")
        .line("\t- 1 HP Motor - Single Speed - ODP - Premium Efficiency");
    // The closing, right after the motor line: 0.5 x $10,000 for three units and the freight once.
    e.line("");
    expectTyping(ownTyping(), e.calls);
    EXPECT_EQ(priceBlock(), (std::vector<std::string>{"Total Net Price FOB Factory     \t$5,000",
                                                      "Quantity of Units                           \t3",
                                                      "Freight Allowance                         \t$1,250",
                                                      "Total Quotation                          \t$16,250"}));
    // The letter must run on past the prices to its last line.
    EXPECT_EQ(word.paragraphs().back(), "Lead time: 6 weeks.");
    // The expected lines above take the output from the screen, so the figure itself is pinned
    // here: 4,500 x 50 x 1.08 = 243,000.
    EXPECT_EQ(screen().lblBTUH.Caption(), "243,000");
}

TEST_F(ATQuoteLetterTest, TheUnitParagraphAndStandardLinesOfEachFuelAndMotor) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::map<int, Variant> fields;
        std::vector<std::string> lines; // from the input line to the motor line
    };
    // TAR-248 has two blowers, so its blower line counts 2 and its motor line turns to the plural,
    // "(2) 7.5 HP Motors". TAR-136 has one, and its motor line carries no count.
    const Case cases[] = {
        {"oil: the GPH on the input line, a blank before it on the fuel line, no gas train and no gas "
         "pressure",
         [] {
             screen().optGasOil.setValue(true);
             // Replaces the 2 that freshJob set, so the 3 GPH expected on both the input line and
             // the fuel line comes from this value.
             OilGph = 3;
         },
         {{ATField::Model, "TAR-248"}, {ATField::HeatType, "250-7.5"}, {ATField::MotorHP, 7.5}},
         {"\t303,750 BTUH Input, 3 GPH, and complete with:", "",
          "\t- Heat exchanger/blower section - Belt-driven propeller blade fans",
          "\t- 2 - 7.5 HP blower motor(s)", "", "\t- On/Off Burner Type", "\t- Indoor Installation",
          "\t-  3 GPH - Oil", "\t- (2) 7.5 HP Motors - Single Speed - ODP - Premium Efficiency"}},
        {"a combination fuel in PSI with an XL train, two speeds, TEFC, a 10:1 burner",
         [] {
             // The inlet pressure prints with the unit chosen for it: "2 PSI" here against "7
             // W.C." in the default job. The input line stays without GPH although oil is one of
             // the two fuels, and the train option set here prints as XL.
             screen().optGasLPOil.setValue(true);
             screen().txtInletGas.setText("2");
             screen().optInletPSI.setValue(true);
             screen().optGasTrainIRI.setValue(true);
             screen().optBlower2sp.setValue(true);
             screen().optMtrTEFCStd.setValue(true);
             screen().optBurnFull101.setValue(true);
         },
         {},
         {"\t303,750 BTUH Input, and complete with:", "",
          "\t- Heat exchanger/blower section - Belt-driven propeller blade fans",
          "\t- 1 - 1 HP blower motor(s)", "", "\t- Full Modulating 10:1 Turndown Burner Type",
          "\t- Indoor Installation", "\t- XL Compliant Gas Train - 2 PSI Gas Pressure - Combo LP Gas/Oil",
          "\t- 1 HP Motor - 2 Speed - TEFC - Std Efficiency"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the paragraphs read back would still include those of the case before.
        word.calls.clear();
        freshJob(c.fields);
        // The setup has to follow freshJob, which would otherwise undo the options and the GPH it
        // sets.
        c.setup();
        CreateATQuoteLetter();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
        const auto lines = unitLines();
        // The comparison starts at index 2, past the model line and the airflow line, so the
        // letter needs at least two lines more than the case lists. The assertion keeps the
        // iterators below in range.
        ASSERT_GE(lines.size(), c.lines.size() + 2);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2,
                                           lines.begin() + 2 + static_cast<long>(c.lines.size())),
                  c.lines);
    }
}

// The model names the catalog row the base unit is priced from; the blower and motor lines name the motor
// the unit is priced with (a filter section's larger motor, or one the rep picked).
TEST_F(ATQuoteLetterTest, TheModelNamesThePricedRowAndTheMotorLinesThePricedMotor) {
    // In both cases the heat type and the motor disagree, 1.0 against 2 HP and 7.5 against 10 HP,
    // so each expected line shows which of the two fields it is built from.
    const struct {
        const char* model;
        Variant heatType, motorHP;
        std::vector<std::string> lines; // the model line, the blower line and the motor line
    } cases[] = {
        {"TAR-136",
         "45-1.0",
         2,
         {"(1)\tKorvane model TAR-136-45-1.0 Air Turnover unit capable of ", "\t- 1 - 2 HP blower motor(s)",
          "\t- 2 HP Motor - Single Speed - ODP - Premium Efficiency"}},
        {"TAR-272",
         "250-7.5",
         10,
         {"(1)\tKorvane model TAR-272-250-7.5 Air Turnover unit capable of ", "\t- 2 - 10 HP blower motor(s)",
          "\t- (2) 10 HP Motors - Single Speed - ODP - Premium Efficiency"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        word.calls.clear();
        freshJob({{ATField::Model, c.model}, {ATField::HeatType, c.heatType}, {ATField::MotorHP, c.motorHP}});
        CreateATQuoteLetter();
        const auto lines = unitLines();
        ASSERT_GE(lines.size(), 10u);
        // Index 0 is the model line. The airflow line, the input line, an empty paragraph and the
        // heat exchanger line come before the blower line at 5; another empty paragraph and the
        // burner, location and gas train lines come before the motor line at 10.
        EXPECT_EQ((std::vector<std::string>{lines[0], lines[5], lines[10]}), c.lines);
    }
}

TEST_F(ATQuoteLetterTest, OptionLineCases) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> lines;
    };
    // The lines are listed without their leading tab, which the loop adds. The whole list is
    // compared in order, so a case also fails on a line too many.
    const Case cases[] = {
        {"the screen's design: no option line", [] {}, {}},
        {"the first way of each group",
         [] {
             // Twenty settings give twenty lines, one each. The two receptacle options don't
             // exclude each other, and both print.
             auto& f = screen();
             f.optInletHighReg.setValue(true);
             f.optDisconnectMount.setValue(true);
             f.optHeatSS.setValue(true);
             f.optSetbackSwitch.setValue(true);
             f.optYesExhaustFan1A.setValue(true);
             f.optRP81bo.setValue(true);
             f.optYesRoomTherm.setValue(true);
             f.optYesUnitToggle.setValue(true);
             f.optYesPostPurge.setValue(true);
             f.optYesPrePurge.setValue(true);
             f.optYesAlarm.setValue(true);
             f.optYesUL.setValue(true);
             f.OptYesReceptacleBO.setValue(true);
             f.OptYesReceptacleWU.setValue(true);
             f.OptYesSmokeDetector.setValue(true);
             f.OptYesCODetector.setValue(true);
             f.optYesCO2.setValue(true);
             f.optFilterPleat2.setValue(true);
             f.optPadNeo.setValue(true);
             f.txtFieldQty.setText("2");
         },
         {"- High Gas Pressure Regulator",
          "- Disconnect Mounted",
          "- SS Secondary Heat Exchanger",
          "- Night Setback with Occ/Unocc Switch",
          "- Exhaust Fan Interlock (Exh Sts Unit)",
          "- 8.1 Remote Panel Discharge Temperature Control with Temp Ctrl By Others",
          "- Room Thermostat",
          "- Unit Mounted On/Off Toggle Switch",
          "- Post-Purge Timer & Relay",
          "- Pre-Purge Timer & Relay",
          "- Audible Alarm",
          "- UL Listed Control Panel",
          "- Serv Recpt w/Power Supplied BO",
          "- Serv Recpt Power by Korvane",
          "- Smoke Detector Shipped Loose",
          "- CO Detector Shipped Loose",
          "- CO2 Detector Shipped Loose",
          "- Filter Section Pleated 2 Sides",
          "- Pad Mount Neoprene Type",
          "- Field Extensions, Qty 2"}},
        {"later ways; extensions typed as entered",
         [] {
             // Other options of the same groups, each with wording of its own. The text of the
             // remote panel is long but stays a single paragraph.
             auto& f = screen();
             f.optInletHighRegOther.setValue(true);
             f.optDisconnectSL.setValue(true);
             f.optSetback7day.setValue(true);
             f.optYesExhaustFan1B.setValue(true);
             f.optRP85mod.setValue(true);
             f.optFilterPoly4.setValue(true);
             f.optPadSpring.setValue(true);
             f.txtFieldQty.setText("3");
         },
         {"- High Gas Pressure Regulator (by others)", "- Disconnect Shipped Loose",
          "- Night Setback with 7-Day TimeClk", "- Exhaust Fan Interlock (Unit Sts Exh)",
          "- 8.5 Remote Panel Room Temperature Control with Room Sensor (remote panel mounted outside the "
          "heated space; sensor shipped loose for field mounting.)",
          "- Filter Section Poly 4 Sides", "- Pad Mount Spring Type", "- Field Extensions, Qty 3"}},
        {"the middle ways",
         [] {
             // optSetbackSkip is the option behind the line for the mechanical 7-day clock.
             auto& f = screen();
             f.optSetbackSkip.setValue(true);
             f.optRP81SL.setValue(true);
             f.optFilterPleat4.setValue(true);
         },
         {"- Night Setback with 7-Day Mech TimeClk",
          "- 8.1 Remote Panel Discharge Temp Control with Duct Sensor Shipped Loose",
          "- Filter Section Pleated 4 Sides"}},
        {"extensions that read as no number or as 0 type nothing",
         [] {
             // The panel option is set as well, to show that an unreadable quantity drops only its
             // own line. The "00" of the next case reads as 0 and drops the line too.
             screen().optRP85RS.setValue(true);
             screen().txtFieldQty.setText("x2");
         },
         {"- 8.5 Remote Panel Room Temperature Control with Room Sensor Mounted to Remote Panel"}},
        {"extensions \"00\"", [] { screen().txtFieldQty.setText("00"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        word.calls.clear();
        freshJob();
        c.setup();
        CreateATQuoteLetter();
        std::vector<std::string> expected;
        for (const auto& line : c.lines)
            expected.push_back("\t" + line);
        EXPECT_EQ(optionLines(), expected);
    }
}

TEST_F(ATQuoteLetterTest, AMissingNotesFileShowsWhatWasTypedAndSaysWhy) {
    freshJob();
    // Gives the last check a line that is typed before the letter needs the notes file.
    screen().optPadSpring.setValue(true);
    // Removed after the job is set up and before the letter is created, so that it is the letter
    // that runs into the missing file.
    fs::remove(folder / "data" / "KORVANE-QX-OP.FIL");
    // Run through event(), unlike the other letters here: the failure is expected as one critical
    // message, with the program still running.
    event(CreateATQuoteLetter);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].style, vbCritical);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANE-QX-OP.FIL"), std::string::npos);
    EXPECT_FALSE(Runtime::instance().ended());
    // Show is the last call made to Word, so the user gets to see the unfinished letter.
    EXPECT_EQ(word.members().back(), "Show");
    const auto p = word.paragraphs();
    // The search compares whole paragraphs, so the option line must be there complete with its
    // tab.
    EXPECT_NE(std::find(p.begin(), p.end(), "\t- Pad Mount Spring Type"), p.end());
}

} // namespace
} // namespace korvane
