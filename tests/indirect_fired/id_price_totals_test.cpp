// The list-price and weight totals of the indirect-fired candidates.
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_pricing.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using namespace IDField;
using Fields = std::vector<std::pair<int, Variant>>;
using Items = std::vector<std::pair<std::string, std::string>>; // supplemental price, weight

// Fills the choice table by hand and runs the totalling alone, without the pricing or the product
// database, so each expected sum follows from the numbers in the test.
class IDPriceTotalsTest : public testing::KorvaneTest {
protected:
    // A priced candidate: every pricing field 0, as the pricing's clearing leaves it, then the given values.
    static void priced(int row, const Fields& fields) {
        ChoiceTable(row, Model) = "TMA-150";
        ChoiceTable(row, Status) = "GOOD";
        // Fields above 200, such as the combination oil train's 353 and 355, are not zeroed here.
        // They stay empty unless a case sets them.
        for (int f = 8; f <= 200; ++f)
            ChoiceTable(row, f) = 0;
        // Written after the zeros so that a case can put Null or an empty value in place of a 0.
        for (const auto& [f, value] : fields)
            ChoiceTable(row, f) = value;
    }
    // Rewrites all twenty supplemental rows and blanks those not given, so amounts typed for one
    // case do not leak into the next.
    void items(const Items& pricesAndWeights) {
        event([&] {
            auto& specials = form<frmSpecials>();
            for (int n = 1; n <= 20; ++n) {
                const bool given = n <= static_cast<int>(pricesAndWeights.size());
                specials.itemRow(n).listPrice.setText(given ? pricesAndWeights[n - 1].first : "");
                specials.itemRow(n).weight.setText(given ? pricesAndWeights[n - 1].second : "");
            }
        });
    }
    void total() { event(TotalIDPrices); }
};

TEST_F(IDPriceTotalsTest, ListPriceAndWeight) {
    // The cases mark out the field ranges: 11 to 80 count as prices and 151 to 174 as weights,
    // while 10, 81, 150 and 175 do not. In the second case 100 + 9000 + 2500 + 7 + 4200 + 1300 =
    // 17107. Unlike the price fields, where a credit of -250 is ignored, a weight of -30 is added
    // as it stands.
    struct Case {
        const char* what;
        Fields fields;
        Items items;
        double list, weight;
    };
    const std::vector<Case> cases = {
        {"nothing priced, no item", {}, {}, 0, 0},
        {"the first and last price fields, the burner and a combination burner's oil train",
         {{11, 100}, {72, 9000}, {73, 2500}, {80, 7}, {353, 4200}, {355, 1300}},
         {},
         17107,
         0},
        {"0, a credit and the marker of an item that comes with the unit add nothing",
         {{72, 9000}, {12, 0}, {14, -250}, {42, -9}, {353, 0}, {355, -9}},
         {},
         9000,
         0},
        {"fields outside the price lists: the sizes, the totals' own, the part numbers, the selection",
         {{10, 500}, {81, 500}, {150, 500}, {198, 500}, {7, 25}, {0, 20}, {202, 500}},
         {},
         0,
         0},
        {"every weight field counts, a negative one too",
         {{151, 180}, {152, 240}, {170, 2100}, {172, 95}, {174, 10}, {160, -30}, {150, 999}, {175, 999}},
         {},
         0,
         2595},
        {"a weight field that holds nothing counts 0",
         {{151, 180}, {152, Variant::Null()}, {153, Variant()}},
         {},
         0,
         180},
        {"supplemental amounts as typed, commas removed, any sign",
         {{72, 1000}},
         {{"2,500", "1,250"}, {"-75", "-5"}, {"99.99", "0.5"}, {"", ""}, {"abc", "$40"}, {"1,250.50", ""}},
         1000 + 2500 - 75 + 99.99 + 1250.5,
         1250 - 5 + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for each case, because the helper does not reset fields outside 8 to 200 and a
        // 4200 left in 353 would be counted again.
        ChoiceTable.erase();
        priced(1, c.fields);
        items(c.items);
        total();
        EXPECT_DOUBLE_EQ(ChoiceTable(1, ListTotal).toDouble(), c.list);
        EXPECT_DOUBLE_EQ(ChoiceTable(1, WeightTotal).toDouble(), c.weight);
    }
}

// The supplemental item is added to each passing row: 9000 + 100 and 100 + 10 in row 1, 7000 + 100
// and 80 + 10 in row 3. Row 2 holds prices but failed the selection, so its totals are 0 and not
// the 100 and 10 of the item.
TEST_F(IDPriceTotalsTest, OnlyPassingRowsOneToTenAreTotalled) {
    priced(1, {{72, 9000}, {151, 100}});
    priced(2, {{72, 8000}, {151, 90}});
    ChoiceTable(2, Status) = "BAD BTUH";
    priced(3, {{72, 7000}, {151, 80}});
    // Rows the table does not use on this line keep what they hold.
    ChoiceTable(0, ListTotal) = 5;
    ChoiceTable(11, ListTotal) = 5;
    // Row 11 is marked good so that its row number, not its status, is what keeps it out.
    ChoiceTable(11, Status) = "GOOD";
    items({{"100", "10"}});
    total();
    const std::vector<std::pair<double, double>> expected = {{9100, 110}, {0, 0}, {7100, 90}, {0, 0}, {0, 0},
                                                             {0, 0},      {0, 0}, {0, 0},     {0, 0}, {0, 0}};
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(ChoiceTable(row, ListTotal), Variant(expected[row - 1].first)) << row;
        EXPECT_EQ(ChoiceTable(row, WeightTotal), Variant(expected[row - 1].second)) << row;
    }
    EXPECT_EQ(ChoiceTable(0, ListTotal), Variant(5));
    EXPECT_EQ(ChoiceTable(11, ListTotal), Variant(5));
    EXPECT_TRUE(ChoiceTable(11, WeightTotal).isEmpty());
}

} // namespace
} // namespace korvane
