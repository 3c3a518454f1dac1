/*
 * Checks how option prices and weights become text and how the option list flows through two
 * columns and on to further pages. The list tests draw into a recorded document: startListPage
 * fills the forms, opens a document and draws the page top, drawRows brings the list to a chosen
 * row, the call under test draws, and where and headsOn read back what landed where. The list's
 * position lives in shared globals (ListColumn, ListY, ListRowCount), so the page top has to be
 * drawn before the rows. Rows stand 13 points apart from y 164, and a column breaks once its 25th
 * row is filled.
 */
#include "documents/document_state.h"
#include "documents/document_test_fixture.h"
#include "documents/option_list.h"
#include "documents/page_frame.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using testing::columnHeads;
using testing::listText;
using testing::Placed;
using testing::placedTexts;
using testing::RecordedPage;

// The rules differ mainly in how they treat an empty field, 0 and -9. Under M, -9 gives C/F and 0
// gives N/C; under N9, -9 gives N/C and 0 a bare dollar sign; under N, -9 is an ordinary number
// and prints as -$9. B shows its fixed text even for 500. Amounts are rounded to whole dollars
// with the half going up, so 1234.5 becomes $1,235, not $1,234.
TEST(OptionPriceText, EachRuleShowsItsFixedTextOrTheFormattedPrice) {
    struct Case {
        PriceRule rule;
        Variant field;
        const char* shown;
    };
    const Case cases[] = {
        {PriceRule::P, 12345, "$12,345"},
        {PriceRule::P, 0, "$"},
        {PriceRule::P, Variant(), "$"},
        {PriceRule::P, 1234.5, "$1,235"},
        {PriceRule::N, 0, "N/C"},
        {PriceRule::N, Variant(), "N/C"},
        {PriceRule::N, 250, "$250"},
        {PriceRule::N, -9, "-$9"},
        {PriceRule::C, 0, "C/F"},
        {PriceRule::C, Variant(), "C/F"},
        {PriceRule::C, 1200, "$1,200"},
        {PriceRule::M, -9, "C/F"},
        {PriceRule::M, 0, "N/C"},
        {PriceRule::M, Variant(), "N/C"},
        {PriceRule::M, 845, "$845"},
        {PriceRule::N9, -9, "N/C"},
        {PriceRule::N9, 0, "$"},
        {PriceRule::N9, 3100, "$3,100"},
        {PriceRule::B, 500, "B/Others"},
        {PriceRule::B, Variant(), "B/Others"},
        // A cell without a value counts as an empty one.
        {PriceRule::N, Variant::Null(), "N/C"},
        {PriceRule::P, Variant::Null(), "$"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptionPriceText(c.field, c.rule), c.shown)
            << "rule " << static_cast<int>(c.rule) << ", field " << c.field.describe();
}

// Unlike a price, a weight gets no separator or rounding: 1450 stays 1450, and a text that already
// has a comma keeps it. An empty or Null field gives an empty text, not 0.
TEST(OptionWeightText, PrintsTheFieldUnchanged) {
    EXPECT_EQ(OptionWeightText(1450), "1450");
    EXPECT_EQ(OptionWeightText(12.5), "12.5");
    EXPECT_EQ(OptionWeightText(Variant()), "");
    EXPECT_EQ(OptionWeightText(Variant::Null()), "");
    EXPECT_EQ(OptionWeightText("1,200"), "1,200");
}

class OptionListTest : public testing::DocumentTest {
protected:
    // A list page as the worksheet starts one: its number "2", the last page to be "3".
    void startListPage() {
        form<frmShipping>().txtProject.setText("Harbor Street Kitchen");
        form<frmShipping>().txtTag.setText("MAU-1");
        form<frmMain>().txtQty.setText("2");
        // A continuation page takes this number and then raises it for the last page. Setting it
        // anew for each case keeps the pages of one case from shifting the numbers of the next.
        FinalPageNumber = "3";
        // Begins a fresh document, so a test that loops over cases sees just the pages of the
        // current case, with the list page as page 0 again.
        StartPdfDocument();
        DrawOptionListPageTop();
    }

    // Row i carries the texts "Row i" and "$i", which lets where find a row or its price by
    // number. The final true asks for the break check after each row, so drawRows(25) already ends
    // at the top of column 2.
    void drawRows(int count) {
        for (int i = 1; i <= count; ++i)
            DrawOptionEntry({"Row " + std::to_string(i)}, std::nullopt, "$" + std::to_string(i), true);
    }

    // Where a text stands: its page (from 0), x and y; none when it was not drawn.
    struct Where {
        int page;
        double x, y;
        bool operator==(const Where&) const = default;
    };
    std::optional<Where> where(const std::string& text) const {
        const auto& pages = document().pages;
        for (std::size_t p = 0; p < pages.size(); ++p)
            if (auto a = pages[p].findText(text)) return Where{static_cast<int>(p), a->x, a->y};
        return std::nullopt;
    }
    // The column heads drawn on a page, by the x of their description head.
    std::vector<double> headsOn(int page) const {
        // Gives one x for each column started on the page, in drawing order: 10 alone means column
        // 1, while 10 and 265 mean that column 2 was opened too. The trailing blank belongs to the
        // head's text and is needed for the match.
        std::vector<double> xs;
        for (const auto& a : document().pages.at(static_cast<std::size_t>(page)).textAreas())
            if (a.text == "Description ") xs.push_back(a.x);
        return xs;
    }
};

TEST_F(OptionListTest, APageStartsWithTheProjectTheFrameAndTheHeadsOfColumnOne) {
    startListPage();
    const RecordedPage& page = document().pages.at(0);
    // The comparison covers the page's texts in drawing order, so it also shows that the top of
    // the list page draws no page header of its own; a continuation page does have one.
    std::vector<Placed> expected{{"Project: Harbor Street Kitchen\r\nTag: MAU-1\r\nQuantity: 2", 0, 70, 504,
                                  45, PdfFont::Helvetica, -1}};
    for (const Placed& head : columnHeads(10))
        expected.push_back(head);
    EXPECT_EQ(placedTexts(page), expected);
    ASSERT_EQ(page.rectangles().size(), 1u);
    EXPECT_EQ(page.rectangles()[0], (testing::RecordedRectangle{
                                        0, 130, 504, 390, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke}));
    EXPECT_EQ(ListDescX, 10);
    EXPECT_EQ(ListWeightX, 160);
    EXPECT_EQ(ListPriceX, 205);
    EXPECT_EQ(ListY, 164);
    EXPECT_EQ(ListRowCount, 0);
    EXPECT_EQ(ListColumn, 1);
}

TEST_F(OptionListTest, RowsFillColumnOneThenColumnTwoThenAContinuationPage) {
    struct Case {
        int rows;
        std::vector<std::pair<int, Where>> placed; // row number and where it stands
        std::size_t pages;
        std::vector<std::vector<double>> heads; // per page
        std::int16_t listColumn, listY, listRowCount;
        const char* finalPage;
    };
    // Row n of a column stands at 164 + 13 * (n - 1), so row 24 is at 463 and row 25 at 476. The
    // expected ListY is the place of the next row: 476 with a count of 24 after 24 rows, but 164
    // with a count of 0 after 25, because the break has already been made.
    const Case cases[] = {
        {24, {{1, {0, 10, 164}}, {24, {0, 10, 463}}}, 1, {{10}}, 1, 476, 24, "3"},
        // The 25th row fills column 1: column 2's heads follow at once, with no row under them.
        {25, {{25, {0, 10, 476}}}, 1, {{10, 265}}, 2, 164, 0, "3"},
        {49, {{26, {0, 265, 164}}, {49, {0, 265, 463}}}, 1, {{10, 265}}, 2, 476, 24, "3"},
        // The 50th fills page 2: the continuation page opens with its heads and no row.
        {50, {{50, {0, 265, 476}}}, 2, {{10, 265}, {10}}, 1, 164, 0, "4"},
        {75, {{51, {1, 10, 164}}, {75, {1, 10, 476}}}, 2, {{10, 265}, {10, 265}}, 2, 164, 0, "4"},
        // A full continuation page opens a further one, numbered in sequence.
        {100, {{76, {1, 265, 164}}, {100, {1, 265, 476}}}, 3, {{10, 265}, {10, 265}, {10}}, 1, 164, 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        startListPage();
        drawRows(c.rows);
        for (const auto& [row, at] : c.placed) {
            EXPECT_EQ(where("Row " + std::to_string(row)), at) << "row " << row;
            const Where price = *where("$" + std::to_string(row));
            EXPECT_EQ(price, (Where{at.page, at.x + 195, at.y})) << "price of row " << row;
        }
        ASSERT_EQ(document().pages.size(), c.pages);
        for (std::size_t p = 0; p < c.pages; ++p)
            EXPECT_EQ(headsOn(static_cast<int>(p)), c.heads[p]) << "page " << p;
        EXPECT_EQ(ListColumn, c.listColumn);
        EXPECT_EQ(ListY, c.listY);
        EXPECT_EQ(ListRowCount, c.listRowCount);
        EXPECT_EQ(FinalPageNumber, c.finalPage);
    }
}

// Row 50 fills column 2, so the further page exists before it has a row: it holds three header
// texts, the project block and three heads. It prints Page 3, the number first meant for the last
// page, and FinalPageNumber moves on to 4.
TEST_F(OptionListTest, AContinuationPageRepeatsTheListPageUnderItsOwnNumber) {
    startListPage();
    drawRows(50);
    const RecordedPage& page = document().pages.at(1);
    ASSERT_FALSE(page.items.empty());
    EXPECT_TRUE(std::holds_alternative<testing::RecordedImage>(page.items.front()));
    EXPECT_EQ(page.texts(),
              (std::vector<std::string>{"Version 13A", MakerAddressLine(), "Page 3",
                                        "Project: Harbor Street Kitchen\r\nTag: MAU-1\r\nQuantity: 2",
                                        "Description ", "Weight", "Price"}));
    EXPECT_EQ(page.rectangles().size(), 1u);
}

// The first line is row 25 at 476, and the other two run on to 489 and 502, past the 25-row limit
// but inside the frame that ends at 520. The limit is checked after the last line; a check after
// each line would tear the entry apart. The price stands beside the first line.
TEST_F(OptionListTest, ARowOfSeveralLinesIsNeverSplitAndBreaksOnceAfterItsLastLine) {
    startListPage();
    drawRows(24);
    DrawOptionEntry({"BMS-Ready Control Package", "  with BMS-Controlled Dampers", "  - 120V; 0-10V Signal"},
                    std::nullopt, "C/F", true);
    const RecordedPage& page = document().pages.at(0);
    EXPECT_EQ(page.findText("BMS-Ready Control Package")->y, 476);
    EXPECT_EQ(page.findText("  with BMS-Controlled Dampers")->y, 489);
    EXPECT_EQ(page.findText("  - 120V; 0-10V Signal")->y, 502);
    EXPECT_EQ(page.findText("C/F")->y, 476);
    EXPECT_EQ(headsOn(0), (std::vector<double>{10, 265}));
    EXPECT_EQ(ListY, 164);
}

// A group of rows that would cross the list frame's bottom edge (y 520) from where it starts moves whole to
// the next column, or from a second column to a continuation page; one that ends inside the frame stays.
TEST_F(OptionListTest, AGroupThatWouldCrossTheFrameMovesWholeToTheNextColumnOrPage) {
    // The curb rows below read these fields: 10 is the price of the first row, and 11 is the part
    // text, printed on a line of its own under each of the other two. That makes five lines out of
    // three rows.
    ChoiceTable(1, 10) = 1450;
    ChoiceTable(1, 11) = "CB-16";
    chooseColumn(1);
    const std::vector<std::string> panel{"8.5 Remote Panel Room Temp Control",
                                         "with Room Sensor (Remote panel mounted",
                                         "Outside the Heated Space;", "Sensor Shipped Loose)"};
    // A curb group: three rows standing together, the break check only after the last.
    const std::vector<OptionRow> curb{
        {1, true, {"16 inch Curb"}, NoField, 10, PriceRule::P, false},
        {2, true, {"- Full Perimeter"}, NoField, NoField, PriceRule::None, false, 11},
        {3, true, {"- Ship Curb with Unit"}, NoField, NoField, PriceRule::None, true, 11},
    };
    struct Case {
        const char* name;
        int rowsBefore;
        std::function<void()> draw;
        const char* first;
        const char* last;
        Where firstAt, lastAt;
    };
    // Five panel lines from 476 would put the last at 476 + 52 = 528, past 520, so the entry
    // starts again at 164 and its part line lands at 216, indented by 10. The five curb lines from
    // 463 would put the last at 515, too low for its text to end inside the frame, so they move as
    // well. Three lines from 476 end with one at 502 and stay.
    const Case cases[] = {
        {"a four-line panel and its part line from row 25 of column 1",
         24,
         [&] { DrawOptionEntry(panel, std::nullopt, "$", true, "-(RP-85)", 140, true); },
         panel[0].c_str(),
         "-(RP-85)",
         {0, 265, 164},
         {0, 275, 216}},
        {"the same from row 25 of column 2",
         49,
         [&] { DrawOptionEntry(panel, std::nullopt, "$", true, "-(RP-85)", 140, true); },
         panel[0].c_str(),
         "-(RP-85)",
         {1, 10, 164},
         {1, 20, 216}},
        {"a curb group of five lines from row 24",
         23,
         [&] { DrawOptionRows(curb); },
         "16 inch Curb",
         "- Ship Curb with Unit",
         {0, 265, 164},
         {0, 265, 203}},
        {"a three-line entry from row 25 ends inside the frame",
         24,
         [&] {
             DrawOptionEntry({"BMS-Ready Control Package", "  with BMS-Controlled Dampers"}, std::nullopt,
                             "C/F", true, "-(BMS)");
         },
         "BMS-Ready Control Package",
         "-(BMS)",
         {0, 10, 476},
         {0, 20, 502}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startListPage();
        drawRows(c.rowsBefore);
        c.draw();
        EXPECT_EQ(where(c.first), c.firstAt);
        EXPECT_EQ(where(c.last), c.lastAt);
        // Nothing of the list stands past the frame's bottom edge.
        for (const auto& page : document().pages)
            for (const auto& a : page.textAreas()) {
                if (a.y > 145) {
                    EXPECT_LE(a.y + a.height, 520) << a.text;
                }
            }
    }
}

// Three rows leave ListY at 203. A blank row takes that place, the heading stands at 216 and the
// items at 229, 242 and 255; slots without a description leave no gap. The count of 8 is 3 rows,
// the blank, the heading and 3 items, and 164 + 8 * 13 = 268.
TEST_F(OptionListTest, SupplementalItemsEndTheListUnderOther) {
    auto& s = form<frmSpecials>();
    s.txtAdd01.setText("Roof curb adapter");
    s.txtAddWt01.setText("85");
    s.txtAddPr01.setText("1,250");
    s.txtAddWt02.setText("40"); // no description: no row, whatever else is filled
    s.txtAddPr02.setText("300");
    s.txtAdd05.setText("Spare filter set"); // no weight, no price
    s.txtAdd20.setText("Start-up visit");
    s.txtAddPr20.setText("2500.6");
    startListPage();
    drawRows(3);
    DrawSupplementalItems();
    const std::vector<Placed> texts = placedTexts(document().pages.at(0));
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(std::vector<Placed>(texts.end() - 7, texts.end()),
              (std::vector<Placed>{
                  {"Other:", 10, 216, 140, 15, PdfFont::HelveticaBold, -1},
                  listText("Roof curb adapter", 10, 229, 140),
                  listText("85", 160, 229, 35),
                  listText("$1,250", 205, 229, 40),
                  listText("Spare filter set", 10, 242, 140),
                  listText("Start-up visit", 10, 255, 140),
                  listText("$2,501", 205, 255, 40),
              }));
    EXPECT_EQ(ListY, 268);
    EXPECT_EQ(ListRowCount, 8);
}

// A price or weight the rep is still typing ("-", "0." so far) prints as the empty box it becomes when the
// focus leaves it: no "$" for a price of nothing.
TEST_F(OptionListTest, AFigureStillBeingTypedPrintsAsNoFigure) {
    auto& s = form<frmSpecials>();
    s.txtAdd01.setText("Roof curb adapter");
    s.txtAddWt01.setText("85");
    s.txtAddPr01.setText("300");
    for (auto [box, keys] : {std::pair{&s.txtAddPr01, "-"}, std::pair{&s.txtAddWt01, "0."}}) {
        SCOPED_TRACE(box->Name());
        // With the whole old text selected, the first key replaces it instead of adding to it. The
        // box then keeps the focus while the list is drawn, which is the state under test.
        box->SetFocus();
        box->setSelStart(0);
        box->setSelLength(static_cast<int>(box->Text().size()));
        for (const char* key = keys; *key; ++key)
            box->typeKey(*key);
        ASSERT_EQ(box->Text(), keys);
        startListPage();
        DrawSupplementalItems();
        const std::vector<Placed> texts = placedTexts(document().pages.at(0));
        ASSERT_GE(texts.size(), 2u);
        // While the price is being typed, the last text is the weight at x 160; while the weight
        // is being typed, it is the price at x 205. With no rows before, the blank takes 164, the
        // heading 177 and the item 190.
        EXPECT_EQ(texts.back(),
                  box == &s.txtAddPr01 ? listText("85", 160, 190, 35) : listText("$300", 205, 190, 40));
        EXPECT_EQ(texts.end()[-2], listText("Roof curb adapter", 10, 190, 140));
        // Left, the box is emptied; the other box of the row gets its figure back for the next case.
        Runtime::instance().leaveFocus();
        EXPECT_EQ(box->Text(), "");
        s.txtAddPr01.setText("300");
        s.txtAddWt01.setText("85");
    }
}

TEST_F(OptionListTest, WithNoSupplementalItemTheListStillEndsWithABlankRowAndOther) {
    startListPage();
    drawRows(1);
    DrawSupplementalItems();
    const std::vector<Placed> texts = placedTexts(document().pages.at(0));
    EXPECT_EQ(texts.back(), (Placed{"Other:", 10, 190, 140, 15, PdfFont::HelveticaBold, -1}));
    EXPECT_EQ(ListY, 203);
    EXPECT_EQ(ListRowCount, 3);
}

// A heading whose break check would leave it alone at a column's foot goes on to the next column with its
// first entry; one that has room for its entry stays. "Other:" with no item under it keeps its place, one
// row lower after 24 rows, and the break follows it.
TEST_F(OptionListTest, AHeadingMovesWithItsFirstEntry) {
    ChoiceTable(1, 10) = 310;
    chooseColumn(1);
    const auto controls = [] {
        DrawOptionRows({
            {1, true, {"Controls:"}, NoField, NoField, PriceRule::None, true, NoField, RowKind::Heading},
            {2, true, {"Room Thermostat"}, NoField, 10, PriceRule::P, true},
        });
    };
    const auto other = [] { DrawSupplementalItems(); };
    const auto otherAtTwentyFive = [] { DrawSupplementalItems({.breakCheckAroundOpening = true}); };
    struct Case {
        const char* name;
        int rowsBefore;
        bool item;
        std::function<void()> draw;
        const char* heading;
        const char* entry;
        Where headingAt, entryAt;
    };
    // A heading that would be row 25 would set off the break itself, so it moves. For "Other:" the
    // blank row before it counts too: after 23 rows the blank is row 24 and the heading row 25.
    // The blank is not repeated in the new column, so the heading starts at 164. After 22 rows the
    // heading is row 24 and its item row 25, which still fits.
    const Case cases[] = {
        {"Controls: as row 25",
         24,
         false,
         controls,
         "Controls:",
         "Room Thermostat",
         {0, 265, 164},
         {0, 265, 177}},
        {"Controls: as row 24",
         23,
         false,
         controls,
         "Controls:",
         "Room Thermostat",
         {0, 10, 463},
         {0, 10, 476}},
        {"Other: as row 26", 24, true, other, "Other:", "Roof curb adapter", {0, 265, 164}, {0, 265, 177}},
        {"Other: as row 25", 23, true, other, "Other:", "Roof curb adapter", {0, 265, 164}, {0, 265, 177}},
        {"Other: as row 24", 22, true, other, "Other:", "Roof curb adapter", {0, 10, 463}, {0, 10, 476}},
        {"Other: as row 25 of a list that never puts it lower",
         23,
         true,
         otherAtTwentyFive,
         "Other:",
         "Roof curb adapter",
         {0, 265, 164},
         {0, 265, 177}},
        {"Other: of column 2 as row 25, on to a continuation page",
         48,
         true,
         other,
         "Other:",
         "Roof curb adapter",
         {1, 10, 164},
         {1, 10, 177}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form<frmSpecials>().txtAdd01.setText(c.item ? "Roof curb adapter" : "");
        startListPage();
        drawRows(c.rowsBefore);
        c.draw();
        EXPECT_EQ(where(c.heading), c.headingAt);
        EXPECT_EQ(where(c.entry), c.entryAt);
    }
}

TEST_F(OptionListTest, AfterTwentyFourRowsOtherWithNoItemStandsOneRowLowerAndTheBreakFollowsIt) {
    startListPage();
    drawRows(24);
    DrawSupplementalItems();
    // The blank is row 25 at 476 and the heading row 26 at 489. A break made right after the blank
    // would have put the heading at the top of column 2 instead.
    EXPECT_EQ(where("Other:"), (Where{0, 10, 489}));
    EXPECT_EQ(headsOn(0), (std::vector<double>{10, 265}));
}

} // namespace
} // namespace korvane
