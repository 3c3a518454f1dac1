// The list-price and weight totals of the air-turnover candidates.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_pricing.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace ATField;

class ATPriceTotalsTest : public testing::KorvaneTest {
protected:
    // A priced row: every price field as pricing leaves it (0 where nothing is priced).
    static void pricedRow(int row, const char* status = "GOOD") {
        ChoiceTable(row, Status) = status;
        for (int f = FirstCleared; f <= 200; ++f)
            ChoiceTable(row, f) = 0;
        ChoiceTable(row, BaseUnitPrice) = 8000;
        ChoiceTable(row, MotorPrice) = 400;
        ChoiceTable(row, BaseWeight) = 1600;
    }
    static double total(int row) { return ChoiceTable(row, ChoiceField::ListTotal).toDouble(); }
    static double weight(int row) { return ChoiceTable(row, ChoiceField::WeightTotal).toDouble(); }
};

TEST_F(ATPriceTotalsTest, AmountsOfTheRowAndEverySupplementalItemAreAdded) {
    pricedRow(1);
    ChoiceTable(1, TrainPrice) = -9; // a train with the unit: no amount
    ChoiceTable(1, ExhaustInterlockPrice) = 0;
    ChoiceTable(1, FilterPrice) = 1200;
    ChoiceTable(1, ExtensionsPrice) = 1750;
    ChoiceTable(1, 80) = 5;    // the last field of the range
    ChoiceTable(1, 81) = 1000; // beyond it
    ChoiceTable(1, BurnerPrice) = 3200;
    ChoiceTable(1, OilTrainPrice) = 1500;
    ChoiceTable(1, BurnerPart) = "AB-GAS-01";
    TotalATPrices();
    EXPECT_EQ(total(1), 8000 + 400 + 1200 + 1750 + 5 + 3200 + 1500);

    struct Case {
        const char* typed;
        double added;
    };
    // The twentieth box keeps whatever is typed (the others refuse 0 and less).
    auto& specials = form<frmSpecials>();
    for (const Case& c :
         {Case{"1,250", 1250}, Case{"$1250", 0}, Case{"12.5", 12.5}, Case{"-9", -9}, Case{"", 0}}) {
        specials.txtAddPr20.setText(c.typed);
        TotalATPrices();
        EXPECT_EQ(total(1), 8000 + 400 + 1200 + 1750 + 5 + 3200 + 1500 + c.added) << c.typed;
    }
    // Every item counts; a burner or oil train that is no amount adds nothing.
    specials.txtAddPr01.setText("100");
    specials.txtAddPr20.setText("20");
    ChoiceTable(1, OilTrainPrice) = -9;
    ChoiceTable(1, BurnerPrice) = 0;
    TotalATPrices();
    EXPECT_EQ(total(1), 8000 + 400 + 1200 + 1750 + 5 + 120);
}

TEST_F(ATPriceTotalsTest, WeightsAddTheSupplementalItemsAndRowsNotGoodTotalZero) {
    for (int row = 1; row <= 4; ++row)
        pricedRow(row);
    pricedRow(5, "BAD FILTER");
    ChoiceTable(6, ChoiceField::ListTotal) = 999;
    ChoiceTable(11, ChoiceField::ListTotal) = 999;
    auto& specials = form<frmSpecials>();
    specials.txtAddWt01.setText("1,200");
    specials.txtAddWt07.setText("35.5");
    specials.txtAddWt09.setText("lbs");
    TotalATPrices();
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(weight(row), 1600 + 1200 + 35.5) << row;
        EXPECT_EQ(total(row), 8400) << row;
    }
    for (int row = 5; row <= 10; ++row) {
        EXPECT_EQ(ChoiceTable(row, ChoiceField::ListTotal), Variant(0)) << row;
        EXPECT_EQ(ChoiceTable(row, ChoiceField::WeightTotal), Variant(0)) << row;
    }
    EXPECT_EQ(total(11), 999);
}

} // namespace
} // namespace korvane
