// The shipped product database against the air-turnover pricing: every lookup the pricing can make finds a
// row with a number in every price and weight column it may read and a part number in every part column, so
// no rep ever meets a missing price.
#include "air_turnover/at_models.h"
#include "air_turnover/at_price_tables.h"
#include "air_turnover/at_pricing_row.h"
#include "platform/database.h"
#include "state/burner_pricing.h"
#include "state/price_lookup.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

const std::vector<std::string> VoltageCodes = {"2081", "2083", "2301", "2303", "4603", "5753"};
const std::vector<std::string> MotorColumns = {"1ODP-Std", "1TEFC-Std", "3ODP-Hi", "3TEFC-Hi", "5753TEFC-Hi"};
class ATPriceDatabaseTest : public testing::KorvaneTest {
protected:
    Database database = Database::open(DataFolder() / "KORVANE.db", true);
};

TEST_F(ATPriceDatabaseTest, EveryLookupThePricingCanMakeFindsItsRow) {
    testing::LookupCoverage coverage;
    const auto check = [&](const PriceLookup& lookup, const std::vector<std::string>& numbers,
                           const std::vector<std::string>& texts = {}) {
        return coverage.check(lookup, numbers, texts);
    };

    // Every model's motor sizes: its variants' sizes, the larger motor each base unit names for a filter
    // section, and the size the larger-motor list offers above each.
    std::map<std::string, std::set<double>> motorSizes;
    for (const ATVariant& v : ATVariants()) {
        const Variant heatType{std::string(v.heatType)};
        const auto base =
            check(ATVariantLookup("ATBaseUnit", v.model, heatType), {"PRICE", "LargerHP"}, {"Part"});
        check(ATVariantLookup("ATOptions", v.model, heatType),
              {"NeoPadPrice", "SpringPadprice", "48ExtPrice", "SSSecondaryPrice"},
              {"PartNeoPad", "PartSpringPad", "Part48Ext", "PartSSSecondary"});
        check(ATVariantLookup("ATWeights", v.model, heatType), {"BaseWeight"});
        auto& sizes = motorSizes[std::string(v.model)];
        sizes.insert(v.motorHP);
        const auto next = NextATMotorSize(v.motorHP);
        if (next) sizes.insert(*next);
        // The larger motor of a filter section is the size the list offers with one.
        if (base && base->field("LargerHP").isNumber()) {
            EXPECT_EQ(std::optional<double>(base->field("LargerHP").toDouble()), next)
                << v.model << " " << v.heatType;
        }
    }

    for (const auto& [model, sizes] : motorSizes) {
        for (const char* sides : {"2", "3", "4"})
            for (const char* type : {"PLTD", "POLY"})
                check(ATFilterLookup(model, sides, type), {"PRICE"}, {"PARTNO"});
        const int motors = ATMotorCount(model);
        for (double hp : sizes) {
            check(ATMotorLookup(hp, motors), MotorColumns);
            check(ATMotorPartsLookup(model, hp), {}, MotorColumns);
            const std::string count = std::to_string(motors);
            for (const std::string& code : VoltageCodes)
                check(ATDisconnectLookup(code, hp),
                      {count + "MtrFusedPriceMounted", count + "MtrFusedPriceSL"},
                      {"Part" + count + "MtrFusedMounted", "Part" + count + "MtrFusedSL"});
        }
    }

    for (ATOptionGroup group : ATControlOptionGroups())
        for (const ATOptionRule& rule : group)
            check(ATControlLookup(rule.code), {"Price_Cntrl"}, {"Part"});

    // The shared burner, train and regulator tables, with this line's part numbers.
    coverage.checkBurnersAndTrains(database, {"ATPARTNO"});

    for (const char* table :
         {"ATBaseUnit", "ATMotors", "ATMotorParts", "ATDisconnect", "ATControls", "ATOptions", "ATFilters",
          "ATWeights", "BurnerGas", "BurnerOil", "BurnerCombo", "ManifoldGas", "ManifoldOil",
          "ManifoldComboGas", "ManifoldComboOil", "PressureRegulators"})
        EXPECT_GT(coverage.made(table), 0) << table;
    coverage.expectComplete();
}

// Bigger blowers, burners, motors and filter sections cost and weigh more; only the smallest On/Off trains
// come with the unit, and nothing of this line's own tables is a marker.
TEST_F(ATPriceDatabaseTest, PricesAndWeightsAreConsistent) {
    for (const char* sql : {
             "SELECT PRICE FROM ATBaseUnit WHERE Model = 'TAR-154' AND HeatType LIKE '100-%' ORDER BY rowid",
             "SELECT BaseWeight FROM ATWeights WHERE HeatType = '45-3.0' ORDER BY rowid",
             "SELECT \"3ODP-Hi\" FROM ATMotors WHERE QtyMotors = 1 ORDER BY rowid",
             "SELECT \"1TEFC-Std\" FROM ATMotors WHERE QtyMotors = 2 ORDER BY rowid",
             "SELECT \"2MtrFusedPriceSL\" FROM ATDisconnect WHERE VoltageHP LIKE '4603HP%' ORDER BY rowid",
             "SELECT PRICE FROM ATFilters WHERE MODEL = 'TAR-248' AND FILTERTYPE = 'POLY' ORDER BY rowid",
         })
        EXPECT_TRUE(testing::RisesStrictly(database, sql)) << sql;
    EXPECT_TRUE(
        database
            .query("SELECT 1 FROM ATMotors a JOIN ATMotors b ON a.HP = b.HP WHERE a.QtyMotors = 1 AND "
                   "b.QtyMotors = 2 AND b.\"3ODP-Hi\" <= a.\"3ODP-Hi\"")
            .empty());
    for (const char* sql : {"SELECT MIN(PRICE), MIN(LargerHP) FROM ATBaseUnit",
                            "SELECT MIN(\"1ODP-Std\"), MIN(\"5753TEFC-Hi\") FROM ATMotors",
                            "SELECT MIN(\"1MtrFusedPriceSL\"), MIN(\"2MtrFusedPriceSL\") FROM ATDisconnect",
                            "SELECT MIN(Price_Cntrl) FROM ATControls WHERE Option <> '1A'",
                            "SELECT MIN(NeoPadPrice), MIN(\"48ExtPrice\") FROM ATOptions",
                            "SELECT MIN(PRICE) FROM ATFilters", "SELECT MIN(BaseWeight) FROM ATWeights"}) {
        const auto least = database.queryFirst(sql);
        for (const Variant& value : least->values())
            EXPECT_GT(value.toDouble(), 0) << sql;
    }
    // The base units are the selection's variants, one row each.
    EXPECT_EQ(database.query("SELECT 1 FROM ATBaseUnit").size(), ATVariants().size());
}

} // namespace
} // namespace korvane
