#include "documents/quote_letter_closing.h"

#include "documents/quote_letter.h"
#include "documents/quote_letter_test_fixture.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/errors.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::ExpectedTyping;
using testing::expectTyping;

std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(WrapLetterNotes, WrapsAtTheNinetiethCharacterAndAtEveryLineEnd) {
    const std::string word10 = "abcdefghi "; // nine letters and the closing blank
    const struct {
        const char* name;
        std::string notes;
        std::vector<std::string> typed;
    } cases[] = {
        {"empty notes", "", {}},
        {"a few words, no line end, no closing blank", "Crane on site", {"Crane on site"}},
        {"a closing blank is kept", "two words ", {"two words "}},
        {"CR LF parts two lines", "Roof unit.\r\nCrane on site.", {"Roof unit.", "Crane on site."}},
        {"an empty line is an empty paragraph", "Roof unit.\r\n\r\nCrane.", {"Roof unit.", "", "Crane."}},
        {"a closing line end adds nothing", "Roof unit.\r\n", {"Roof unit."}},
        {"a word whose blank is the 89th character stays on the line",
         repeat(word10, 8) + "abcdefgh " + "tail",
         {repeat(word10, 8) + "abcdefgh ", "tail"}},
        {"a word whose blank is the 90th character starts the next line",
         repeat(word10, 9) + "tail",
         {repeat(word10, 8), "abcdefghi tail"}},
        {"a word under way at the 90th character starts the next line, which runs past 90 by it",
         repeat(word10, 8) + "abcdefghijklmnop " + repeat(word10, 8) + "end",
         {repeat(word10, 8), "abcdefghijklmnop " + repeat(word10, 8), "end"}},
        {"a 120-letter word: an empty paragraph at 90, then the word whole",
         std::string(120, 'x'),
         {"", std::string(120, 'x')}},
        {"a 200-letter word: an empty paragraph at 90 and at 180",
         std::string(200, 'y'),
         {"", "", std::string(200, 'y')}},
        {"a line end starts the count again",
         "abcde\r\n" + repeat(word10, 8) + "abcdefgh",
         {"abcde", repeat(word10, 8) + "abcdefgh"}},
        {"a 100-character line of words", repeat(word10, 10), {repeat(word10, 8), repeat(word10, 2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapLetterNotes(c.notes), c.typed);
    }
}

// The closing typed on its own into a letter document that is open at 10 point.
class QuoteLetterClosingTest : public testing::QuoteLetterTest {
protected:
    void SetUp() override {
        QuoteLetterTest::SetUp();
        WordApp = wordKit().CreateApplication();
        WordDoc = WordApp->Documents().Add({.DocumentType = 1, .Visible = true});
        WordSelection = WordApp->Selection();
        WordSelection->Font().setSize(10);
        QuoteRow = 3;
        ChoiceTable(3, ChoiceField::ListTotal) = 10000;
        auto& m = form<frmMain>();
        m.txtMultiplier.setText("0.5");
        m.txtQty.setText("3");
        m.txtFreight.setText("1,250");
        auto& s = form<frmShipping>();
        s.txtRepContact.setText("Sam Ortega");
        s.txtRepName.setText("Brannock & Pell Equipment Co.");
        RepCanMult = 1;
        word.calls.clear();
    }

    // The paragraphs the closing typed, the last one the insertion point's.
    std::vector<std::string> closingParagraphs() const { return word.paragraphs(); }
};

TEST_F(QuoteLetterClosingTest, TheWholeClosingOfALetterWithItemsAndNotes) {
    auto& sp = form<frmSpecials>();
    sp.txtAdd01.setText("Roof curb adapter");
    sp.txtAdd03.setText("Spare filter set");
    sp.txtAdd20.setText("Last row item");
    form<frmShipping>().txtNotes.setText("Roof unit over the kitchen line.\r\nCrane on site May 4.");

    WriteQuoteLetterClosing();

    ExpectedTyping e;
    e.line("\tRoof curb adapter").line("\tSpare filter set").line("\tLast row item");
    e.line("").line("Notes:").line("Roof unit over the kitchen line.").line("Crane on site May 4.");
    e.line("");
    e.pricesToNotes("$5,000", "3", "$1,250", "$16,250");
    expectTyping(word.typing(), e.calls);
    // Typing only: no size, spacing or document call of its own, and the letter is not shown.
    EXPECT_EQ(word.typing().size(), word.calls.size());
}

TEST_F(QuoteLetterClosingTest, NoItemsAndNoNotesLeaveOneEmptyParagraphBeforeThePrices) {
    WriteQuoteLetterClosing();
    const auto p = closingParagraphs();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[0], "");
    EXPECT_TRUE(p[1].starts_with("Total Net Price FOB Factory")) << p[1];
}

TEST_F(QuoteLetterClosingTest, PriceBlockCases) {
    const struct {
        const char* name;
        const char *multiplier, *quantity, *freight;
        Variant listTotal;
        std::vector<std::string> block;
    } cases[] = {
        {"the worked example", "0.5", "3", "1,250", 10000, {"$5,000", "3", "$1,250", "$16,250"}},
        {"no freight: a lone dollar sign", "0.5", "3", "", 10000, {"$5,000", "3", "$", "$15,000"}},
        {"a quantity with a comma counts whole and is typed as entered",
         "0.5",
         "1,000",
         "0",
         10000,
         {"$5,000", "1,000", "$", "$5,000,000"}},
        // An amount that rests on a multiplier its box refuses is left blank, never typed as nothing.
        {"a multiplier with a comma prices nothing", "0,5", "2", "350", 10000, {"", "2", "$350", ""}},
        {"rounded to whole dollars", "0.555", "1", "99.5", 1001, {"$556", "1", "$100", "$655"}},
        {"no list price in the row", "0.5", "2", "100", Variant(), {"$", "2", "$100", "$100"}},
        {"letters where numbers belong price nothing", "abc", "x", "y", 10000, {"", "x", "$", ""}},
    };
    const std::string labels[] = {
        "Total Net Price FOB Factory     \t", "Quantity of Units" + std::string(27, ' ') + "\t",
        "Freight Allowance" + std::string(25, ' ') + "\t", "Total Quotation" + std::string(26, ' ') + "\t"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        word.calls.clear();
        auto& m = form<frmMain>();
        m.txtMultiplier.setText(c.multiplier);
        m.txtQty.setText(c.quantity);
        m.txtFreight.setText(c.freight);
        // The choice page's own rules may refuse an entry; the closing reads what the boxes hold.
        ChoiceTable(QuoteRow, ChoiceField::ListTotal) = c.listTotal;
        WriteQuoteLetterClosing();
        std::vector<std::string> expected;
        for (int i = 0; i < 4; ++i)
            expected.push_back(labels[i] + (i == 1 ? m.txtQty.Text() : c.block[i]));
        EXPECT_EQ(priceBlock(), expected);
    }
}

TEST_F(QuoteLetterClosingTest, TheCurrencyLineFollowsTheRepsDivisor) {
    for (const double divisor : {1.0, 1.35, 0.98}) {
        SCOPED_TRACE(divisor);
        word.calls.clear();
        RepCanMult = divisor;
        WriteQuoteLetterClosing();
        const auto p = word.paragraphs();
        const auto heading = std::find(p.begin(), p.end(), "Important Notes:");
        ASSERT_GE(std::distance(heading, p.end()), 3);
        EXPECT_EQ(*(heading + 2), divisor == 1.0 ? "Prices are in U.S. dollars, F.O.B. Korvane Plant."
                                                 : "Prices are in Canadian dollars, F.O.B. Korvane Plant.");
    }
}

TEST_F(QuoteLetterClosingTest, ImportantNotesFileCases) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> typedAfterCurrency; // the paragraphs after the currency line's
    } cases[] = {
        {"lines run on; an empty line parts paragraphs; nothing after END OF TEXT",
         {"One. ", "Two.", "Three.", "END OF TEXT", "Four."},
         {"", "One. Two.Three."}},
        {"every empty line is two paragraph breaks",
         {"A", "", "", "B", "END OF TEXT"},
         {"", "A", "", "", "", "B"}},
        {"END OF TEXT with a blank after it does not end the reading",
         {"A", "END OF TEXT ", "B"},
         {"", "AEND OF TEXT B"}},
        {"the first 100 lines only", std::vector<std::string>(120, "x"), {"", std::string(100, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNotesFile(c.lines);
        word.calls.clear();
        WriteQuoteLetterClosing();
        const auto p = word.paragraphs();
        const auto currency =
            std::find(p.begin(), p.end(), "Prices are in U.S. dollars, F.O.B. Korvane Plant.");
        ASSERT_NE(currency, p.end());
        EXPECT_EQ(std::vector<std::string>(currency + 1, p.end()), c.typedAfterCurrency);
    }
}

TEST_F(QuoteLetterClosingTest, AMissingNotesFileFailsAfterTheCurrencyLine) {
    std::filesystem::remove(folder / "data" / "KORVANE-QX-OP.FIL");
    try {
        WriteQuoteLetterClosing();
        ADD_FAILURE() << "the closing went on without its notes";
    } catch (const RuntimeFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("KORVANE-QX-OP.FIL"), std::string::npos) << failure.what();
    }
    const auto p = word.paragraphs();
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[p.size() - 3], "Prices are in U.S. dollars, F.O.B. Korvane Plant.");
}

} // namespace
} // namespace korvane
