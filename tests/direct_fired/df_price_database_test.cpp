// The shipped product database against the direct-fired pricing: every lookup the pricing can make finds a
// row with a number in every column it may read, so no rep ever meets a missing price.
#include "direct_fired/df_price_keys.h"
#include "direct_fired/df_price_tables.h"
#include "direct_fired/df_pricing_row.h"
#include "platform/database.h"
#include "platform/services.h"
#include "state/price_lookup.h"
#include "support/korvane_fixture.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The standard motor sizes: every model's motor tables hold them all.
const std::vector<double> StandardMotorHPs = {1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75};
// The horsepower lists of the airflow screen.
const std::vector<std::string> ExhaustVfdHPs = {"1", "2", "3", "5", "7.5", "10", "15", "20", "25", "30"};
const std::vector<std::string> AuxStarterHPs = {"1", "1.5", "2", "3", "5", "7.5"};

// Works on the real database file in the data folder, so a failure here can come from the data as
// well as from the code. The member connection serves the direct queries, while the lookup test
// gives its price book a connection of its own.
class DFPriceDatabaseTest : public testing::KorvaneTest {
protected:
    Database database = Database::open(DataFolder() / "KORVANE.db", true);

    // The motor HPs each model can be priced with: the standard sizes, and every HP the selection table gives
    // for the model once that table is in the database. An empty cell there gives no motor to price.
    std::map<std::string, std::set<double>> motorHPs() {
        // The sizes are held in sets, so an HP that is both a standard size and in the selection
        // table is looked up only once.
        std::map<std::string, std::set<double>> hps;
        for (std::string_view model : DFModels)
            hps[std::string(model)].insert(StandardMotorHPs.begin(), StandardMotorHPs.end());
        // The selection table is optional. Asking sqlite_master first lets the test run on the
        // standard sizes alone while the table is absent.
        if (database.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'DFSelection'")
                .empty())
            return hps;
        // Each of the five columns can hold a motor HP. A model that stands only in this table
        // gets an entry as well, and its sizes then reach the lookups that run over all
        // horsepowers.
        for (const Row& row : database.table("DFSelection"))
            for (const char* column : {"TSP0", "TSP25", "TSP5", "TSP75", "TSP1"})
                if (const Variant hp = row.field(column); hp.isNumber())
                    hps[row.field("Model").toText()].insert(hp.toDouble());
        return hps;
    }
};

// Walks through the combinations of model, airflow step, style, motor and voltage that the pricing
// can ask for, and sends each through check(). Failures are gathered and reported at the end, so
// one run shows every gap in the data.
TEST_F(DFPriceDatabaseTest, EveryLookupThePricingCanMakeFindsItsRow) {
    PriceBook book(Database::open(DataFolder() / "KORVANE.db", true));
    std::vector<std::string> problems;
    std::map<std::string, int> made; // lookups per table
    // Sorts the failures into two kinds. A lookup without a row is left to the book, which lists
    // it in missing(). A row that is found but has no number in a needed column goes into
    // problems, with the lookup and the column named.
    const auto check = [&](const PriceLookup& lookup, const std::vector<std::string>& columns) {
        ++made[lookup.table];
        const auto row = book.find(lookup);
        if (!row) return; // the book keeps it
        for (const auto& column : columns)
            if (!row->field(column).isNumber()) problems.push_back(lookup.describe() + ": " + column);
    };

    const auto hps = motorHPs();
    // The drive lookups take a horsepower but no model, so they are tried with the union of all
    // models' sizes.
    std::set<double> everyHP;
    for (const auto& [model, sizes] : hps)
        everyHP.insert(sizes.begin(), sizes.end());

    for (std::string_view model : DFModels) {
        const std::string name(model);
        for (double step : DFPriceCfmSteps(model)) {
            for (std::string_view suffix : AirflowStyleSuffixes) {
                const std::string key = name + std::string(suffix);
                // The base price of a larger model depends on style and airflow step only.
                // Horsepower is passed empty and voltage as an empty text, and one lookup per step
                // is enough.
                if (LargerDFModels.has(model)) {
                    check(DFBaseUnitLookup(model, key, Variant(), step, ""), {"HPrice", "VPrice"});
                    continue;
                }
                // For the other models the base price includes the motor, so each HP is tried.
                // Voltage matters only for the "-VAV" style: a "-MUA" key is looked up with "NA"
                // alone, and a "-VAV" key with each of BaseVoltKeys.
                for (double hp : hps.at(name))
                    for (std::string_view volt : BaseVoltKeys)
                        if (suffix == "-VAV" || volt == "NA")
                            check(DFBaseUnitLookup(model, key, hp, step, volt), {"HPrice", "VPrice"});
            }
            // These motor prices depend on horsepower, airflow step and model together, which is
            // why they are checked inside the step loop.
            if (SmallerDFModels.has(model))
                for (double hp : hps.at(name))
                    check(DFMotors40to410Lookup(hp, step, model),
                          {"3TEFC-Hi", "5753ODP-HI", "5753TEFC-Hi", "1ODP-Std"});
        }
        check(DFWeightsLookup(model),
              {"BaseWeight", "FilterWeight", "HoodWeight", "InletDamperWeight", "DischargeDamperWeight",
               "OneWayHeadWeight", "ThreeWayHeadWeight", "SplashPlateWeight", "SuspensionWeight",
               "StandWeight", "Stand53Weight", "Legs24Weight", "Legs36Weight", "Legs46Weight", "Legs48Weight",
               "Legs60Weight", "Legs72Weight", "Legs84Weight", "Legs96Weight"});
    }

    for (std::string_view volt : DFVoltageTexts) {
        // The motors of these two models are priced by horsepower and voltage, without an airflow
        // step, so they are checked here and not in the model loop above.
        for (const std::string& model : {std::string("T-4000"), std::string("T-5000")})
            for (double hp : hps.at(model))
                check(DFMotors700Lookup(hp, volt), {"3ODP-Hi", "3TEFC-Hi"});
        for (double hp : everyHP)
            check(DFVFDUnitLookup(hp, volt), {"PRICE"});
        for (const auto& exhaust : ExhaustVfdHPs) {
            check(DFVFDKitPBOLookup(exhaust, volt), {"PRICE"});
            // The PBO kit is found by exhaust HP and voltage, while the PBU kit also needs the
            // unit's HP and a voltage key. A voltage without such a key, for example 575/3/60, has
            // no PBU lookup to check.
            if (const auto voltKey = ExhaustVfdVoltKey(volt))
                for (double hp : everyHP)
                    check(DFVFDKitPBULookup(hp, exhaust, *voltKey), {"PRICE"});
        }
        for (const auto& starter : AuxStarterHPs)
            for (const char* type : {"SINGLE", "DUAL"})
                check(DFAuxMotorStartersLookup(starter, volt, type), {"PRICE"});
    }

    // Collects the option groups of all five steps into one list, so that each rule is then tried
    // with exactly the models it applies to.
    std::vector<DFOptionGroup> groups;
    for (const auto& step : {DFVavDriveOptionGroups(), DFGasTrainOptionGroups(), DFAirflowOptionGroups(),
                             DFHousingOptionGroups(), DFControlOptionGroups()})
        groups.insert(groups.end(), step.begin(), step.end());
    for (DFOptionGroup group : groups)
        for (const DFOptionRule& rule : group)
            for (std::string_view model : DFModels)
                if (rule.models.has(model)) check(DFOptionRuleLookup(rule, model), {"PRICE"});

    // Guards against a check that passes because it did nothing: if a model set or an HP list
    // became empty, its table would have no lookups and no failures either.
    for (const char* table : {"DFBaseUnit", "DFMotors700", "DFMotors40to410", "DFVFDUnit", "DFVFDKitPBO",
                              "DFVFDKitPBU", "DFAuxMotorStarters", "DFOptions", "DFWeights"})
        EXPECT_GT(made[table], 0) << table;
    std::string missing;
    for (const auto& line : book.missing())
        missing += "\n" + line;
    EXPECT_TRUE(book.missing().empty()) << book.missing().size() << " lookups find no row:" << missing;
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.size() << " values are no number, the first "
                                  << problems.front();
}

// Bigger models, larger CFM steps and larger motors cost more; the contact-factory marker is the only price
// below 0 besides the credit of an unpainted cabinet.
TEST_F(DFPriceDatabaseTest, PricesAreConsistent) {
    const auto ascending = [&](const std::string& sql, std::vector<Variant> params = {}) {
        return testing::RisesStrictly(database, sql, std::move(params));
    };
    // The smallest MUA unit of each model, in model order.
    EXPECT_TRUE(ascending("SELECT MIN(HPrice) FROM DFBaseUnit WHERE Model LIKE '%-MUA' GROUP BY Model "
                          "ORDER BY MIN(HPrice)"));
    // Sorts the models by their cheapest MUA unit. The result must equal DFModels with "-MUA"
    // added, so the order of DFModels is itself part of what is tested.
    const std::vector<std::string> orderedModels = [&] {
        std::vector<std::string> models;
        for (const Row& row :
             database.query("SELECT Model FROM DFBaseUnit WHERE Model LIKE '%-MUA' GROUP BY Model "
                            "ORDER BY MIN(HPrice)"))
            models.push_back(row.field("Model").toText());
        return models;
    }();
    std::vector<std::string> expectedOrder;
    for (std::string_view model : DFModels)
        expectedOrder.push_back(std::string(model) + "-MUA");
    EXPECT_EQ(orderedModels, expectedOrder);
    // Samples three model and style pairs, first at a fixed CFM with rising HP, then at 10 HP with
    // rising CFM. Holding VOLT at 'NA' keeps the rows of the other voltage classes of a VAV unit
    // out of the series.
    for (std::string_view model : {"T-350-FR", "T-1000-VAV", "T-3000-SC2"}) {
        const std::string m(model);
        const int cfm = m == "T-350-FR" ? 2000 : m == "T-1000-VAV" ? 9000 : 30000;
        EXPECT_TRUE(
            ascending("SELECT HPrice FROM DFBaseUnit WHERE Model = ? AND CFM = ? AND VOLT = 'NA' ORDER BY HP",
                      {m, cfm}))
            << m;
        EXPECT_TRUE(ascending(
            "SELECT HPrice FROM DFBaseUnit WHERE Model = ? AND HP = 10 AND VOLT = 'NA' ORDER BY CFM", {m}))
            << m;
    }
    // The column name starts with a digit and contains a hyphen, so SQL accepts it only in double
    // quotes.
    EXPECT_TRUE(ascending("SELECT \"3ODP-Hi\" FROM DFMotors700 WHERE VOLT = '460/3/60' ORDER BY HP"));
    for (const char* code : {"OHC", "PAINTWHITE", "CURB", "HI", "FP", "IH", "TDHC"}) {
        std::vector<double> prices;
        // Follows the order of DFModels and dereferences the row directly, so each of these codes
        // must exist for every model.
        for (std::string_view model : DFModels)
            prices.push_back(database
                                 .queryFirst("SELECT PRICE FROM DFOptions WHERE Model = ? AND OPTION = ?",
                                             {std::string(model), code})
                                 ->field("PRICE")
                                 .toDouble());
        // Sorted and without equal neighbours means strictly rising: 100, 100, 200 is sorted, but
        // adjacent_find stops at the first pair and the check fails.
        EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()) &&
                    std::adjacent_find(prices.begin(), prices.end()) == prices.end())
            << code;
    }
    // A price of -9 passes for any option, while another negative price, such as -150, passes only
    // under NOPAINT.
    for (const Row& row : database.query("SELECT Model, OPTION, PRICE FROM DFOptions WHERE PRICE < 0"))
        EXPECT_TRUE(row.field("PRICE").toDouble() == -9 || row.field("OPTION").isText("NOPAINT"))
            << row.field("Model").toText() << " " << row.field("OPTION").toText();
}

} // namespace
} // namespace korvane
