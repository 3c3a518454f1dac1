// The pieces every line's submittal is drawn with, each asserted here once, place by place; the lines'
// tests check what their own submittal puts into them.
#include "documents/submittal_sheet.h"

#include "documents/document_state.h"
#include "documents/important_notes.h"
#include "documents/page_frame.h"
#include "documents/submittal_test_fixture.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::centred;
using testing::left;
using testing::listHeading;
using testing::listRow;
using testing::RecordedPage;
using testing::RecordedTextArea;

constexpr PdfFont Helvetica = PdfFont::Helvetica;
constexpr PdfFont Bold = PdfFont::HelveticaBold;
constexpr PdfFont BoldOblique = PdfFont::HelveticaBoldOblique;

class SubmittalSheetTest : public testing::SubmittalTest {
protected:
    void SetUp() override {
        SubmittalTest::SetUp();
        ChoiceTable.erase();
        AltitudeRatio = 1;
        AccessoryISP = 0;
    }

    static void project(const std::string& title, const std::string& tag) {
        form<frmShipping>().txtProject.setText(title);
        form<frmShipping>().txtTag.setText(tag);
    }

    const RecordedPage& page(std::size_t index = 0) const { return document().pages.at(index); }
};

TEST_F(SubmittalSheetTest, TheCoverShowsTheJobItsSiteTheDateAndWhoSubmitsIt) {
    kitchenJobOrder();
    StartPdfDocument();
    DrawSubmittalCover();

    ASSERT_GE(page().items.size(), 2u);
    EXPECT_EQ(std::get<testing::RecordedImage>(page().items[0]),
              (testing::RecordedImage{PageHeaderPicture(), 0, -20, 100}));
    EXPECT_EQ(std::get<testing::RecordedLine>(page().items[1]),
              (testing::RecordedLine{0, 50, 504, 50, 1, {}, LineStyle::Solid}));
    EXPECT_EQ(page().images().size(), 1u);
    EXPECT_EQ(page().lines().size(), 1u);
    EXPECT_TRUE(page().rectangles().empty());
    // The version and the address line, no page label, then the job.
    EXPECT_EQ(page().textAreas(),
              (std::vector<RecordedTextArea>{
                  left("Version 13A", 0, 40, 200, 20, Helvetica, 6),
                  left(MakerAddressLine(), 0, 50, 504, 20, Helvetica, 9),
                  left("SUBMITTAL", 140, 70, 240, 40, BoldOblique, 40),
                  left("Job Title:", 30, 120, 60, 20, Bold, 12),
                  left("Harbor Street Kitchen", 90, 120, 250, 50, Helvetica, 12),
                  left("Job Site:", 30, 150, 60, 80, Bold, 12),
                  left("Harbor Street Kitchen LLC\r\n1200 Harbor St\r\nDuluth, MN  55802", 90, 150, 250, 120,
                       Helvetica, 12),
                  left("Date:", 30, 230, 60, 20, Bold, 12),
                  left(TodayShortDate(), 70, 230, 100, 20, Helvetica, 12),
                  left("Submitted By:", 30, 260, 100, 20, Bold, 12),
                  left("Dana Pell\r\nNorth Shore Air Sales\r\n88 Lakeview Rd\r\nTwo Harbors, MN  55616", 120,
                       260, 300, 100, Helvetica, 12),
              }));
}

TEST_F(SubmittalSheetTest, TheDataSheetHeaderWithAndWithoutTheJobTitle) {
    project("Harbor Street Kitchen", "MAU-1");
    StartPdfDocument();
    DrawSubmittalPageHeader("Make-Up Air");
    AppendPdfPage();
    DrawSubmittalPageHeader("Air Turnover", false);

    for (std::size_t p : {0u, 1u}) {
        ASSERT_GE(page(p).items.size(), 2u);
        EXPECT_EQ(std::get<testing::RecordedImage>(page(p).items[0]),
                  (testing::RecordedImage{PageHeaderPicture(), 0, -20, 100}));
        EXPECT_EQ(std::get<testing::RecordedLine>(page(p).items[1]),
                  (testing::RecordedLine{0, 50, 504, 50, 1, {}, LineStyle::Solid}));
    }
    // The job title stands on one line above the unit tag; the line's title under the rule.
    EXPECT_EQ(page(0).textAreas(),
              (std::vector<RecordedTextArea>{
                  left("Version 13A", 0, 40, 200, 20, Helvetica, 6),
                  left("Job Title: Harbor Street Kitchen", 300, 40, 200, 10.8, Helvetica, 9),
                  left("Make-Up Air", 0, 50, 504, 20, Helvetica, 9),
                  left("Unit Tag: MAU-1", 300, 52, 204, 22, Helvetica, 9),
              }));
    EXPECT_EQ(page(1).textAreas(), (std::vector<RecordedTextArea>{
                                       left("Version 13A", 0, 40, 200, 20, Helvetica, 6),
                                       left("Air Turnover", 0, 50, 504, 20, Helvetica, 9),
                                       left("Unit Tag: MAU-1", 300, 52, 204, 22, Helvetica, 9),
                                   }));
}

TEST_F(SubmittalSheetTest, ThePerformanceMotorAndHeatingTablesCellByCell) {
    chooseColumn(2);
    ChoiceTable(2, ChoiceField::TotalSP) = 1.1;
    ChoiceTable(2, ChoiceField::InternalSP) = 0.35;
    ChoiceTable(2, ChoiceField::MotorHP) = 10;
    ChoiceTable(2, ChoiceField::BrakeHP) = 8.4567;
    ChoiceTable(2, ChoiceField::FanRPM) = 987;
    // Both pressures carry the altitude; the internal one the supplemental items' added pressure too.
    AccessoryISP = 0.2;
    AltitudeRatio = 0.9;
    StartPdfDocument();
    DrawSheetRows({
        PerformanceSheetRow("12000", "0.5", "208/3/60"),
        MotorSheetRow("TEFC-HIGH", "208/3/60"),
        HeatingSheetRow(
            {"Indirect", "LP Gas\r\n11 PSI", 7, "100", {"1,296.", "1,620."}, "80%", std::nullopt}),
    });

    std::vector<RecordedTextArea> expected;
    auto heading = [&](const char* text, double y) {
        expected.push_back(left(text, 0, y, 100, 20, Helvetica, 9));
    };
    auto cell = [&](std::vector<RecordedTextArea> texts) {
        expected.insert(expected.end(), texts.begin(), texts.end());
    };
    heading("Performance:", 195);
    cell({centred("Volume\r\n(CFM)", 0, 210, 50, 30), centred("12,000", 0, 245, 50, 20)});
    cell({centred("Total SP\r\n(in wg)", 50, 210, 50, 30), centred("1.1", 50, 245, 50, 20)});
    cell({centred("External SP\r\n(in wg)", 100, 210, 65, 30), centred(".56", 100, 245, 65, 20)});
    cell({centred("Internal SP\r\n(in wg)", 165, 210, 65, 30), centred(".61", 165, 245, 65, 20)});
    cell({centred("Voltage", 230, 210, 70, 30), centred("208/3/60", 230, 245, 70, 20)});
    heading("Motor Specs:", 280);
    cell({centred("HP", 0, 295, 30, 30), centred("10", 0, 330, 30, 20)});
    cell({centred("BHP", 30, 295, 35, 30), centred("8.46", 30, 330, 35, 20)});
    cell({centred("RPM", 65, 295, 35, 30), centred("987", 65, 330, 35, 20)});
    cell({centred("Enclosure", 100, 295, 60, 30), centred("TEFC-HIGH", 100, 330, 60, 20)});
    // 10 x 1.25 x 2 x 1.1 = 27.5 A; 27.5 x 1.25 + 2.4 = 36.775.
    cell({centred("Name Plate\r\nAmperage", 160, 295, 70, 30), centred("27.5", 160, 330, 70, 20)});
    cell({centred("MCA", 230, 295, 30, 30), centred("36.8", 230, 330, 30, 20)});
    heading("Heating:", 365);
    cell({centred("Heating", 0, 380, 50, 30), centred("Indirect", 0, 415, 50, 20)});
    // The fuel in the size the line gives it.
    cell(
        {centred("Gas Type/\r\nPressure", 50, 380, 60, 30), centred("LP Gas\r\n11 PSI", 50, 415, 60, 20, 7)});
    cell({centred("Temp.\r\nRise", 110, 380, 40, 30), centred("100", 110, 415, 40, 20)});
    // The output's column is drawn before the input's, right of it.
    cell({centred("Output\r\nMBH", 190, 380, 45, 30), centred("1,296.", 190, 415, 45, 20)});
    cell({centred("Input\r\nMBH", 150, 380, 40, 30), centred("1,620.", 150, 415, 40, 20)});
    cell({centred("Burner\r\nEfficiency", 235, 380, 60, 30), centred("80%", 235, 415, 60, 20)});
    // A cell without a value keeps its frame and holds no text.
    cell({centred("Insurance", 295, 380, 55, 30)});
    EXPECT_EQ(page().textAreas(), expected);

    // Each text's box ends with its cell, so a text too long for the cell is set smaller inside it.
    // Every cell is framed: a header cell over a value cell, outlines only.
    EXPECT_EQ(
        page().rectangles(),
        testing::sheetFrames({
            {205, 35, 240, 25, {{0, 50}, {50, 50}, {100, 65}, {165, 65}, {230, 70}}},
            {290, 35, 325, 25, {{0, 30}, {30, 35}, {65, 35}, {100, 60}, {160, 70}, {230, 30}}},
            {375, 35, 410, 25, {{0, 50}, {50, 60}, {110, 40}, {190, 45}, {150, 40}, {235, 60}, {295, 55}}},
        }));

    // The insurance text stands a point below the top of its value cell.
    StartPdfDocument();
    DrawSheetRows({HeatingSheetRow({"Direct", std::nullopt, 9, "", {}, "100%", "XL Compliant"})});
    EXPECT_EQ(page().findText("XL Compliant"), centred("XL Compliant", 295, 411, 55, 24));
}

TEST_F(SubmittalSheetTest, TheEntriesSetTheJobsFiguresAndGiveThemInMBH) {
    struct Case {
        const char* cfm;
        const char* rise;
        std::optional<std::string> output, input;
        std::int64_t btuhOutput, btuhInput;
    };
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {"4200", "100", "453.6", "567.", 453600, 567000},
        {"24,000", "50", "1,296.", "1,620.", 1296000, 1620000},
        // A whole thousand keeps its point.
        {"925926", "1", "1,000.", "1,250.", 1000000, 1250000},
        // An input of a half rounds to even.
        {"2", "1", ".", ".", 2, 2},
        // The widest figure the screen shows.
        {"925925925", "1", "1,000,000.", "1,250,000.", 999999999, 1249999999},
        // No figure: no text, and both figures 0.
        {"0", "50", std::nullopt, std::nullopt, 0, 0},
        {"4200", "", std::nullopt, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cfm << " CFM, rise " << c.rise);
        BtuhOutput = -1;
        BtuhInput = -1;
        const HeatingMbh mbh = SetBtuhFromEntries(c.cfm, c.rise);
        EXPECT_EQ(mbh.output, c.output);
        EXPECT_EQ(mbh.input, c.input);
        EXPECT_EQ(BtuhOutput, c.btuhOutput);
        EXPECT_EQ(BtuhInput, c.btuhInput);
    }
    // A rise beyond any whole number stops at the largest.
    SetBtuhFromEntries("1000", "1E999");
    EXPECT_EQ(BtuhOutput, most);
    EXPECT_EQ(BtuhInput, most);
}

TEST_F(SubmittalSheetTest, TheAmperageAndMCAOfEveryVoltage) {
    const struct {
        const char* voltage;
        double hp;
        const char* amperage;
        const char* mca;
    } cases[] = {
        {"460/3/60", 20, "25.0", "32.4"}, {"230/3/60", 20, "50.0", "64.7"}, {"208/3/60", 2, "5.5", "9.3"},
        {"575/3/60", 10, "11.0", "13.2"}, {"230/1/60", 2, "10.0", "12.2"},  {"208/1/60", 2, "11.0", "13.4"},
        {"208/3/60", 3, "8.3", "12.7"},   {"460/3/60", 0.5, ".6", "1.9"},   {"575/3/60", 0, ".0", "1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.voltage) + " " + ShortestDecimal(c.hp));
        const MotorAmperage m = SupplyMotorAmperage(c.voltage, c.hp);
        EXPECT_EQ(FormatNumber(m.amperage, "###.0"), c.amperage);
        EXPECT_EQ(FormatNumber(m.mca, "###.0"), c.mca);
    }
    // The products are worked left to right, as the table writes them.
    EXPECT_EQ(SupplyMotorAmperage("208/1/60", 7.5),
              (MotorAmperage{7.5 * 1.25 * 2 * 1.1 * 2, 7.5 * 1.25 * 2 * 1.1 * 2 + 2.4}));
    EXPECT_EQ(SupplyMotorAmperage("208/3/60", 7.5),
              (MotorAmperage{7.5 * 1.25 * 2 * 1.1, 7.5 * 1.25 * 2 * 1.1 * 1.25 + 2.4}));
    EXPECT_EQ(SupplyMotorAmperage("", 5), (MotorAmperage{0, 0}));
}

TEST_F(SubmittalSheetTest, ConstructionFeaturesStandInTheRightColumn) {
    StartPdfDocument();
    DrawConstructionFeatures("TMA-", "Unit is constructed of heavy gauge steel.");
    EXPECT_EQ(page().textAreas(),
              (std::vector<RecordedTextArea>{
                  left("TMA-", 280, 75, 50, 15, Helvetica, 12),
                  left("Unit is constructed of heavy gauge steel.", 280, 90, 220, 100, Helvetica, 9),
                  left("Standard Construction Features", 320, 75, 300, 15, BoldOblique, 10),
              }));
}

TEST_F(SubmittalSheetTest, TheListTakesTheFirstWayOfEachGroupAndGoesOnUnderTheHeaderOfAFurtherPage) {
    project("Harbor Street Plant", "IF-2");
    StartPdfDocument();
    StartSubmittalList();
    EXPECT_EQ(ListY, 174);
    DrawSubmittalEntries(
        {
            {1, true, {"Base Unit"}},
            // Alternatives: only the first that holds is drawn; a group with none leaves no gap.
            {2, false, {"Not drawn"}},
            {2, true, {"Full Modulating Burner Type", "(10:1 Turndown)"}},
            {2, true, {"Passed over"}},
            {3, false, {"Nothing of this group"}},
            {4, true, {"Roof curb adapter"}},
        },
        "Indirect-Fired Make-Up Air");
    EXPECT_EQ(page().textAreas(), (std::vector<RecordedTextArea>{
                                      listHeading(160),
                                      listRow("Base Unit", 174),
                                      listRow("Full Modulating Burner Type", 183),
                                      listRow("(10:1 Turndown)", 192),
                                      listRow("Roof curb adapter", 201),
                                  }));
    EXPECT_EQ(ListY, 210);

    // Rows reach down to 669 (15 points high, inside the page); an entry that would reach below goes whole
    // onto a further page, under the data sheet's header with the line's title.
    ListY = 669 - 9;
    DrawSubmittalEntries({{1, true, {"Last on the sheet"}}, {2, true, {"First further", "Second further"}}},
                         "Indirect-Fired Make-Up Air");
    ASSERT_EQ(document().pages.size(), 2u);
    EXPECT_EQ(page(0).findText("Last on the sheet"), listRow("Last on the sheet", 660));
    EXPECT_EQ(page(1).images().size(), 1u);
    EXPECT_EQ(page(1).textAreas(),
              (std::vector<RecordedTextArea>{
                  left("Version 13A", 0, 40, 200, 20, Helvetica, 6),
                  left("Job Title: Harbor Street Plant", 300, 40, 200, 10.8, Helvetica, 9),
                  left("Indirect-Fired Make-Up Air", 0, 50, 504, 20, Helvetica, 9),
                  left("Unit Tag: IF-2", 300, 52, 204, 22, Helvetica, 9),
                  listHeading(75),
                  listRow("First further", 89),
                  listRow("Second further", 98),
              }));
    EXPECT_EQ(ListY, 107);
}

TEST_F(SubmittalSheetTest, TheNotesPageHoldsTheCurrencyLineAndTheNotesFile) {
    StartPdfDocument();
    DrawSubmittalNotesPage();
    ASSERT_EQ(document().pages.size(), 2u);
    const RecordedPage& notes = page(1);
    EXPECT_EQ(notes.images().size(), 1u);
    EXPECT_EQ(notes.lines().size(), 1u);
    EXPECT_EQ(notes.textAreas(),
              (std::vector<RecordedTextArea>{
                  left("Version 13A", 0, 40, 200, 20, Helvetica, 6),
                  left(MakerAddressLine(), 0, 50, 504, 20, Helvetica, 9),
                  left("Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Korvane Plant.\r\n\r\n" +
                           ReadImportantNotes(ImportantNotesFile()),
                       0, 80, 475, 670, PdfFont::Default, -1),
              }));
}

} // namespace
} // namespace korvane
