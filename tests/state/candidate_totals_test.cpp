#include "state/candidate_totals.h"

#include "platform/errors.h"
#include "state/choice_table.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

class CandidateTotalsTest : public ::testing::Test {
protected:
    void SetUp() override { ChoiceTable.erase(); }
    void TearDown() override { ChoiceTable.erase(); }

    // Amounts before the items, credits before the items, one amount after them, and two weights.
    static CandidateTotals line() {
        return {.pricesBeforeItems = {{FieldsFromTo(10, 12), PriceCount::IfAmount},
                                      {{20, 21}, PriceCount::UnlessMarker}},
                .pricesAfterItems = {{{30}, PriceCount::IfAmount}},
                .weights = {150, 151}};
    }
};

TEST_F(CandidateTotalsTest, FieldsCountByTheirRuleAndTheItemsAsTyped) {
    ChoiceTable(1, ChoiceField::Status) = "GOOD";
    ChoiceTable(1, 10) = 100;
    ChoiceTable(1, 11) = -5;  // a credit among the amounts: nothing
    ChoiceTable(1, 12) = -9;  // the marker: nothing
    ChoiceTable(1, 20) = -50; // a credit that counts
    ChoiceTable(1, 21) = -9;  // the marker: nothing, even here
    ChoiceTable(1, 30) = "250";
    ChoiceTable(1, 40) = 1000; // no field of the line's
    ChoiceTable(1, 150) = Variant::Null();
    ChoiceTable(1, 151) = "12.5";
    // A row that is not "GOOD" totals 0; a row outside 1 to 10 keeps what it holds.
    ChoiceTable(2, ChoiceField::Status) = "BAD HP";
    ChoiceTable(2, 10) = 100;
    ChoiceTable(2, ChoiceField::ListTotal) = 77;
    ChoiceTable(11, ChoiceField::Status) = "GOOD";
    ChoiceTable(11, ChoiceField::ListTotal) = 77;

    SupplementalAmounts items;
    items.prices[0] = 1.5;
    items.prices[19] = -1;
    items.weights[4] = 2;
    TotalCandidates(line(), items);

    EXPECT_EQ(ChoiceTable(1, ChoiceField::ListTotal), Variant(100 - 50 + 1.5 - 1 + 250));
    EXPECT_EQ(ChoiceTable(1, ChoiceField::WeightTotal), Variant(12.5 + 2));
    EXPECT_EQ(ChoiceTable(2, ChoiceField::ListTotal), Variant(0));
    EXPECT_EQ(ChoiceTable(2, ChoiceField::WeightTotal), Variant(0));
    EXPECT_EQ(ChoiceTable(11, ChoiceField::ListTotal), Variant(77));
}

// Credits beyond the price of the unit would quote a negative price on every document: the models whose
// list price comes out below 0 are named in one message, as the prices missing from the product database
// are; a list price of 0 is no credit beyond the price.
TEST_F(CandidateTotalsTest, ListPricesBelowZeroAreNamedInOneMessage) {
    testing::ServicesFixture services;
    const auto good = [](int row, const char* model, double price) {
        ChoiceTable(row, ChoiceField::Status) = "GOOD";
        ChoiceTable(row, ChoiceField::Model) = model;
        ChoiceTable(row, 10) = price;
    };
    good(1, "T-350", 9540);
    good(2, "T-650", 12000);
    good(3, "T-1000", 1000000);
    good(4, "T-1500", 1200000);
    ChoiceTable(5, ChoiceField::Status) = "BAD HP"; // not offered: never named
    ChoiceTable(5, ChoiceField::Model) = "T-2000";
    SupplementalAmounts items;
    items.prices[0] = -1000000;
    TotalCandidates(line(), items);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(
        services.messages.shown[0].text,
        "The list price of these models is below 0, so their documents would quote a negative price:\r\n"
        "\r\nT-350: -$990,460\r\nT-650: -$988,000\r\n\r\n"
        "Please check the credits among your Supplemental Items.");
    EXPECT_EQ(services.messages.shown[0].style, vbCritical);
    EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");

    services.messages.shown.clear();
    items.prices[0] = -9540;
    TotalCandidates(line(), items);
    EXPECT_TRUE(services.messages.shown.empty());
}

// A text that states no number in a price field is the program's fault: it stops the totals instead of
// leaving the quote silently short by counting 0.
TEST_F(CandidateTotalsTest, ATextThatIsNoNumberFailsInsteadOfCountingZero) {
    ChoiceTable(1, ChoiceField::Status) = "GOOD";
    ChoiceTable(1, 11) = "AB-12";
    try {
        TotalCandidates(line(), {});
        FAIL() << "no failure";
    } catch (const RuntimeFailure& failure) {
        EXPECT_STREQ(failure.what(), "Type mismatch");
    }
}

} // namespace
} // namespace korvane
