// The shipped product database against the air-turnover pricing: every lookup the pricing can make finds a
// row with a number in every price and weight column it may read and a part number in every part column, so
// no rep ever meets a missing price.
#include "air_turnover/at_models.h"
#include "air_turnover/at_price_tables.h"
#include "air_turnover/at_pricing_row.h"
#include "platform/database.h"
#include "state/burner_pricing.h"
#include "state/price_lookup.h"
#include "support/korvane_fixture.h"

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
const std::vector<FuelKind> Fuels = {FuelKind::NaturalGas, FuelKind::LPGas, FuelKind::Oil,
                                     FuelKind::NaturalGasOil, FuelKind::LPGasOil};
const std::vector<std::optional<BurnerKind>> Burners = {std::nullopt,
                                                        BurnerKind::OnOff,
                                                        BurnerKind::HighLowOff,
                                                        BurnerKind::FullModulating31,
                                                        BurnerKind::FullModulating81,
                                                        BurnerKind::FullModulating101,
                                                        BurnerKind::FullModulating};

class ATPriceDatabaseTest : public testing::KorvaneTest {
protected:
    Database database = Database::open(DataFolder() / "KORVANE.db", true);
};

TEST_F(ATPriceDatabaseTest, EveryLookupThePricingCanMakeFindsItsRow) {
    PriceBook book(Database::open(DataFolder() / "KORVANE.db", true));
    std::vector<std::string> problems;
    std::map<std::string, int> made; // lookups per table
    const auto check = [&](const PriceLookup& lookup, const std::vector<std::string>& numbers,
                           const std::vector<std::string>& texts = {}) -> std::optional<Row> {
        ++made[lookup.table];
        auto row = book.find(lookup);
        if (!row) return row; // the book keeps it
        for (const auto& column : numbers)
            if (!row->field(column).isNumber()) problems.push_back(lookup.describe() + ": " + column);
        for (const auto& column : texts)
            if (!row->field(column).isText() || row->field(column).toText().empty())
                problems.push_back(lookup.describe() + ": " + column);
        return row;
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
        if (base && base->field("LargerHP").isNumber())
            EXPECT_EQ(std::optional<double>(base->field("LargerHP").toDouble()), next)
                << v.model << " " << v.heatType;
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
    const std::vector<std::string> price = {"PRICE"};
    const std::vector<std::string> part = {"ATPARTNO"};
    std::set<std::string> trainSizes;
    for (FuelKind fuel : Fuels) {
        const bool gas = fuel == FuelKind::NaturalGas || fuel == FuelKind::LPGas;
        for (const auto& burner : Burners) {
            for (const CapacityBracket& bracket : BurnerBrackets(fuel))
                for (bool volts575 : {false, true})
                    check(BurnerLookup(fuel, bracket.label, burner, volts575), price, part);
            for (bool fm : {true, false}) {
                if (fuel != FuelKind::Oil)
                    for (const CapacityBracket& bracket : GasTrainBrackets(fuel))
                        if (const auto row = check(GasTrainLookup(fuel, bracket.label, fm, burner), price,
                                                   {"ATPARTNO", "GTSIZE"}))
                            trainSizes.insert(row->field("GTSIZE").toText());
                if (!gas)
                    for (const CapacityBracket& bracket : OilTrainBrackets(fuel))
                        check(OilTrainLookup(fuel, bracket.label, burner, fm), price, part);
            }
        }
    }
    for (const std::string& size : trainSizes)
        check(RegulatorLookup(size), price, part);

    for (const char* table :
         {"ATBaseUnit", "ATMotors", "ATMotorParts", "ATDisconnect", "ATControls", "ATOptions", "ATFilters",
          "ATWeights", "BurnerGas", "BurnerOil", "BurnerCombo", "ManifoldGas", "ManifoldOil",
          "ManifoldComboGas", "ManifoldComboOil", "PressureRegulators"})
        EXPECT_GT(made[table], 0) << table;
    std::string missing;
    for (const auto& line : book.missing())
        missing += "\n" + line;
    EXPECT_TRUE(book.missing().empty()) << book.missing().size() << " lookups find no row:" << missing;
    EXPECT_TRUE(problems.empty()) << problems.size() << " values are missing, the first "
                                  << (problems.empty() ? "" : problems.front());
}

// Bigger blowers, burners, motors and filter sections cost and weigh more; only the smallest On/Off trains
// come with the unit, and nothing of this line's own tables is a marker.
TEST_F(ATPriceDatabaseTest, PricesAndWeightsAreConsistent) {
    const auto ascending = [&](const std::string& sql) {
        std::vector<double> values;
        for (const Row& row : database.query(sql))
            values.push_back(row.values().front().toDouble());
        for (std::size_t i = 1; i < values.size(); ++i)
            if (values[i] <= values[i - 1]) return false;
        return values.size() > 1;
    };
    for (const char* sql : {
             "SELECT PRICE FROM ATBaseUnit WHERE Model = 'TAR-154' AND HeatType LIKE '100-%' ORDER BY rowid",
             "SELECT BaseWeight FROM ATWeights WHERE HeatType = '45-3.0' ORDER BY rowid",
             "SELECT \"3ODP-Hi\" FROM ATMotors WHERE QtyMotors = 1 ORDER BY rowid",
             "SELECT \"1TEFC-Std\" FROM ATMotors WHERE QtyMotors = 2 ORDER BY rowid",
             "SELECT \"2MtrFusedPriceSL\" FROM ATDisconnect WHERE VoltageHP LIKE '4603HP%' ORDER BY rowid",
             "SELECT PRICE FROM ATFilters WHERE MODEL = 'TAR-248' AND FILTERTYPE = 'POLY' ORDER BY rowid",
         })
        EXPECT_TRUE(ascending(sql)) << sql;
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
