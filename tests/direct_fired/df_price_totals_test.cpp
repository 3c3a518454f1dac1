/*
 * Checks how the prices and weights of each candidate are added up into its two totals, list price
 * in field 200 and weight in field 199. A test fills rows of the shared choice table and the
 * supplemental items on the specials form, calls TotalDFPrices(), and reads the totals back from
 * the table. Both stores keep their contents between calls, so the table is erased and the items
 * are written anew before a result is compared.
 */
#include "direct_fired/df_pricing.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

class DFPriceTotalsTest : public testing::KorvaneTest {
protected:
    // A priced candidate: every pricing field 0, as the pricing's reset leaves it, then the given prices.
    static void priced(int row, const std::vector<std::pair<int, double>>& fields) {
        ChoiceTable(row, 1) = "T-2000";
        ChoiceTable(row, 2) = "GOOD";
        // The zeros come first and the given prices after them, since the other order would wipe
        // the prices. The loop also clears fields 199 and 200, so an old total cannot pass for a
        // new one.
        for (int f = 8; f <= 400; ++f)
            ChoiceTable(row, f) = 0;
        for (const auto& [f, value] : fields)
            ChoiceTable(row, f) = value;
    }
    static void items(const std::vector<std::pair<std::string, std::string>>& pricesAndWeights) {
        auto& specials = form<frmSpecials>();
        // Writes all 20 item rows and blanks those not given, so items from an earlier case do not
        // add to the next total.
        for (int n = 1; n <= 20; ++n) {
            const bool given = n <= static_cast<int>(pricesAndWeights.size());
            specials.itemRow(n).listPrice.setText(given ? pricesAndWeights[n - 1].first : "");
            specials.itemRow(n).weight.setText(given ? pricesAndWeights[n - 1].second : "");
        }
    }
    static double listTotal(int row = 1) { return ChoiceTable(row, 200).toDouble(); }
    static double weightTotal(int row = 1) { return ChoiceTable(row, 199).toDouble(); }
};

TEST_F(DFPriceTotalsTest, ListPrice) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> fields;
        std::vector<std::pair<std::string, std::string>> items; // supplemental price, weight
        double total;
    };
    // The always-counted fields hold powers of two, 1 to 524288, so a field left out or counted
    // twice changes the sum of 1048575 in a way that points to it. Among the items, "$200" and "x"
    // add nothing and "-50" subtracts: 1000 + 1500 - 50 + 12.5 = 2462.5.
    const std::vector<Case> cases = {
        {"base, motor and white paint", {{10, 10000}, {12, 500}, {51, 300}}, {}, 10800},
        {"unpainted, a credit", {{10, 10000}, {12, 500}, {51, -150}}, {}, 10350},
        {"unpainted at no charge", {{10, 10000}, {12, 500}, {51, 0}}, {}, 10500},
        {"every if-positive field counts once, a negative one not at all",
         {{10, 10000}, {11, 100}, {42, 200}, {57, -40}, {71, 50}, {175, 60}, {183, 185}, {176, -1}},
         {},
         10595},
        {"every always field counts, a credit subtracts",
         {{10, 1000},    {280, 1},      {285, 2},      {286, 4},     {296, 8},     {297, 16},
          {298, 32},     {299, 64},     {300, 128},    {338, 256},   {339, 512},   {340, 1024},
          {341, 2048},   {342, 4096},   {343, 8192},   {344, 16384}, {345, 32768}, {346, 65536},
          {347, 131072}, {348, 262144}, {349, 524288}, {350, -100}},
         {},
         1000 + 1048575 - 100},
        {"fields outside the price lists add nothing",
         {{10, 1000}, {150, 900}, {198, 2}, {201, 5}, {400, 7}},
         {},
         1000},
        {"supplemental items",
         {{10, 1000}},
         {{"1,500", ""}, {"$200", ""}, {"-50", ""}, {"12.5", ""}, {"x", ""}},
         2462.5},
        // "Contact factory" is no amount: it neither adds nor subtracts, wherever it stands.
        {"contact factory",
         {{10, 1000}, {12, -9}, {57, -9}, {285, -9}, {286, -9}, {51, -9}, {349, -9}},
         {},
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChoiceTable.erase();
        priced(1, c.fields);
        items(c.items);
        TotalDFPrices();
        EXPECT_EQ(listTotal(), c.total);
    }
}

// The item weights, 2000 + 0 + 12.5, are added to each passing candidate. The second candidate
// also has values in fields 10 and 156, which must not enter its weight of 5437.
TEST_F(DFPriceTotalsTest, Weight) {
    ChoiceTable.erase();
    priced(1, {{150, 1800}});
    priced(2, {{150, 2204},
               {154, 276},
               {155, 319},
               {157, 131},
               {158, 116},
               {277, 276},
               {278, 102},
               {279, 0.5},
               {10, 5000},
               {156, 1000}});
    items({{"", "2,000"}, {"", "x"}, {"", "12.5"}});
    TotalDFPrices();
    EXPECT_EQ(weightTotal(1), 1800 + 2012.5);
    EXPECT_EQ(weightTotal(2), 2204 + 276 + 319 + 131 + 116 + 276 + 102 + 0.5 + 2012.5);

    // Totalling again without items must give 1800, which shows that a total is rebuilt from the
    // fields and not added to the one before.
    items({});
    TotalDFPrices();
    EXPECT_EQ(weightTotal(1), 1800);
}

// Candidate 1 passes, candidate 2 is marked BAD, and row 3 holds old totals but no candidate. Rows
// 2 and 3 must come out as 0, not keep what they had.
TEST_F(DFPriceTotalsTest, OnlyPassingRowsOneToTenAreTotalled) {
    ChoiceTable.erase();
    priced(1, {{10, 1000}, {150, 100}});
    priced(2, {{10, 2000}, {150, 200}});
    ChoiceTable(2, 2) = "BAD";
    ChoiceTable(3, 199) = 5;
    ChoiceTable(3, 200) = 5;
    // Row 11 is a passing candidate beyond the totalled range, so its 77 must stay as it is,
    // neither recalculated nor cleared.
    priced(11, {{10, 3000}});
    ChoiceTable(11, 200) = 77;
    items({{"10", "1"}});
    TotalDFPrices();

    EXPECT_EQ(ChoiceTable(1, 200), Variant(1010));
    EXPECT_EQ(ChoiceTable(1, 199), Variant(101));
    for (int row : {2, 3}) {
        EXPECT_EQ(ChoiceTable(row, 200), Variant(0)) << row;
        EXPECT_EQ(ChoiceTable(row, 199), Variant(0)) << row;
    }
    EXPECT_EQ(ChoiceTable(11, 200), Variant(77));
}

} // namespace
} // namespace korvane
