#include "state/candidate_totals.h"

#include "platform/errors.h"
#include "state/choice_table.h"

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
