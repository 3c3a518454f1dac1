// The opening every line's quotation letter starts with, asserted here once; the lines' tests check what
// their own letter types between it and the shared closing.
#include "documents/quote_letter.h"

#include "documents/quote_letter_test_fixture.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::ExpectedTyping;
using testing::expectTyping;
using testing::WordCall;

class QuoteLetterOpeningTest : public testing::QuoteLetterTest {
protected:
    void SetUp() override {
        QuoteLetterTest::SetUp();
        kitchenCustomer();
    }

    // The paragraphs from the address block's first line on.
    std::vector<std::string> fromAddress(const std::string& first) const {
        const auto p = word.paragraphs();
        return {std::find(p.begin(), p.end(), first), p.end()};
    }
};

TEST_F(QuoteLetterOpeningTest, TheHeadingTheAddressTheSubjectAndTheSalutation) {
    chooseColumn(2);
    ASSERT_TRUE(OpenQuoteLetter());
    EXPECT_EQ(QuoteRow, 2);

    // The word processor's other calls, in order around the typing.
    std::vector<WordCall> others;
    for (const auto& c : word.calls)
        if (c.member != "TypeText" && c.member != "TypeParagraph") others.push_back(c);
    EXPECT_EQ(others, (std::vector<WordCall>{{"CreateApplication"},
                                             {"Options.Overtype", "False"},
                                             {"Visible", "True"},
                                             {"Activate"},
                                             {"Version"},
                                             {"Documents.Add", ", , 1, True"},
                                             {"Selection"},
                                             {"Document.Activate"},
                                             {"ParagraphFormat.SpaceBefore", "0"},
                                             {"ParagraphFormat.SpaceAfter", "0"},
                                             {"Font.Size", "8"},
                                             {"Font.Size", "10"}}));

    ExpectedTyping e;
    // The heading: the date in the document's own 11 point, the version in 8.
    e.line("", 2, 11)
        .line(TodayShortDate() + std::string(90, ' '), 0, 11)
        .line("Version 13A", 0, 8)
        .line("", 2);
    e.line("To: \tDana Whitfield")
        .line("\tHarbor Street Kitchen Co.")
        .line("\t1200 Harbor Street")
        .line("\tSuite 4")
        .line("\tPortland, OR  97209", 4)
        .line("Re:  Quotation for Project Harbor Street Kitchen", 2)
        .line("Dear Dana Whitfield,", 2)
        .line("We are pleased to offer the following quotation on the project as requested:", 2);
    expectTyping(word.typing(), e.calls);
}

TEST_F(QuoteLetterOpeningTest, AnEmptySecondAddressLineTypesNoLine) {
    form<frmShipping>().txtCustAddress2.setText("");
    ASSERT_TRUE(OpenQuoteLetter());
    const auto p = fromAddress("To: \tDana Whitfield");
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 4),
              (std::vector<std::string>{"To: \tDana Whitfield", "\tHarbor Street Kitchen Co.",
                                        "\t1200 Harbor Street", "\tPortland, OR  97209"}));
}

TEST_F(QuoteLetterOpeningTest, AnEmptyAddressBlockTypesItsFixedWordsOnly) {
    auto& s = form<frmShipping>();
    for (TextBox* box : {&s.txtCustContact, &s.txtCustAddress1, &s.txtCustAddress2, &s.txtCustState,
                         &s.txtCustZip, &s.txtProject})
        box->setText("");
    s.cboCustName.setText("");
    s.txtCustCity.setText("   ");
    ASSERT_TRUE(OpenQuoteLetter());
    const auto p = fromAddress("To: \t");
    ASSERT_GE(p.size(), 11u);
    // No second address line: the city line follows the first directly.
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 11),
              (std::vector<std::string>{"To: \t", "\t", "\t", "\t,   ", "", "", "",
                                        "Re:  Quotation for Project ", "", "Dear ,", ""}));
}

} // namespace
} // namespace korvane
