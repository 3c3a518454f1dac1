// The shipped product database against the indirect-fired pricing: every lookup the pricing can make finds a
// row with a number in every price and weight column it may read and a part number in every part column, so
// no rep ever meets a missing price.
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "indirect_fired/id_selection.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "state/burner_pricing.h"
#include "state/choice_table.h"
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

// Every motor HP the selection picks, which the larger-motor list offers as well.
const std::vector<Variant> MotorHPs = {1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100};
// Each code is joined to a motor HP to form the VoltageHP key of IDDisconnect, so 4603 at 25 HP is
// looked up as 4603HP25. The coverage test crosses all six codes with all sixteen motor HPs, which
// makes 96 disconnect keys.
const std::vector<std::string> VoltageCodes = {"2081", "2083", "2301", "2303", "4603", "5753"};
// These columns exist under the same names in IDMotors, where they hold prices, and in
// IDMotorParts, where they hold part numbers, so one list serves both checks.
const std::vector<std::string> MotorColumns = {"1ODP-Std", "1TEFC-Std",   "3ODP-Hi",
                                               "3TEFC-Hi", "5753TEFC-Hi", "Adj Drives"};
// The spelling follows the table's own columns, mixed case included. The order matches
// HousingParts entry for entry, so a new housing option needs a line in both lists to have its
// price and its part number covered.
const std::vector<std::string> HousingPrices = {"Curb16Price",
                                                "Curb16extraprice",
                                                "Curb24price",
                                                "Curb24extraprice",
                                                "CurbShipAheadPrice",
                                                "CurbAngleOnlyPrice",
                                                "CurbAngleOnlyExtraPrice",
                                                "ServicePlatformPrice",
                                                "serviceplatformsectionprice",
                                                "InsulPrice",
                                                "InsulExtraPrice",
                                                "NeopreneHangerprice",
                                                "NeopreneHangerExtraPrice",
                                                "SpringHangerprice",
                                                "SpringHangerExtraPrice",
                                                "NeoprenePadprice",
                                                "NeoprenePadExtraPrice",
                                                "SpringPadprice",
                                                "SpringPadExtraPrice",
                                                "WafflePadHEBprice",
                                                "WafflePadFiltPrice",
                                                "WafflePadMixBoxPrice",
                                                "LubeLinesPrice",
                                                "PitchedRoofPrice",
                                                "MountingStandPrice",
                                                "WeatherizingHeatPrice"};
// Part-number counterparts of HousingPrices, in the same order of 26 entries. They are read from
// IDHousingPart, a separate table with one row per model, so a model can have its price row and
// still lack this one.
const std::vector<std::string> HousingParts = {"Curb16",
                                               "Curb16Extra",
                                               "Curb24",
                                               "Curb24Extra",
                                               "CurbShipAhead",
                                               "CurbAngleOnly",
                                               "CurbAngleOnlyExtra",
                                               "ServicePlatform",
                                               "ServicePlatformSection",
                                               "Insul",
                                               "InsulExtra",
                                               "NeopreneHanger",
                                               "NeopreneHangerExtra",
                                               "SpringHanger",
                                               "SpringHangerExtra",
                                               "NeoprenePad",
                                               "NeoprenePadExtra",
                                               "SpringPad",
                                               "SpringPadExtra",
                                               "WafflePadHEB",
                                               "WafflePadFilt",
                                               "WafflePadMixBox",
                                               "LubeLines",
                                               "PitchedRoof",
                                               "MountingStand",
                                               "WeatherizingHeat"};
// The pricing reads just the columns of the options chosen on the airflow screen, but the test
// demands all eleven for each offered model, because any choice can meet any model.
const std::vector<std::string> AirflowPrices = {
    "HoodwBirdscreenPrice",      "InletDampPrice",   "InletDampLowLeakPrice", "DischargeDampPrice",
    "DischargeDampLowLeakPrice", "SSSecondaryPrice", "DDLouverPrice",         "DischPlenum4WayPrice",
    "DischPlenum3WayPrice",      "MixingBoxPrice",   "MixingBoxLLPrice"};
const std::vector<std::string> AirflowParts = {
    "HoodwBirdscreen",      "InletDamp",   "InletDampLowLeak", "DischargeDamp",
    "DischargeDampLowLeak", "SSSecondary", "DDLouver",         "DischPlenum4Way",
    "DischPlenum3Way",      "MixingBox",   "MixingBoxLL"};
// The first three price a filter section and the last three an extra set of filters. The section
// columns lose the ending Price in IDFilterPart, while the extra-set columns keep the same name in
// both tables.
const std::vector<std::string> StandardFilterPrices = {"FilterPermanentPrice", "Filter30PleatedPrice",
                                                       "Filter30PolyPrice",    "FilterExtraPerm",
                                                       "FilterExtrapleat",     "FilterExtraPoly"};
const std::vector<std::string> StandardFilterParts = {"FilterPermanent",  "Filter30Pleated",
                                                      "Filter30Poly",     "FilterExtraPerm",
                                                      "FilterExtrapleat", "FilterExtraPoly"};
// Named alike in IDFilters (prices) and IDFilterPart (part numbers).
const std::vector<std::string> HighEfficiencyColumns = {"FilterBag60", "FilterBag90", "FilterCartridge",
                                                        "OversizeFAHood", "OversizeDamper"};
// All of these come from the model's one IDWeights row. Of the three burner weights the pricing
// takes the one for the fuel, and VBFilterWeight, HoodWeight and InletDamperWeight also serve a
// high-efficiency section whose airflow is above the last band.
const std::vector<std::string> ModelWeights = {
    "HeatExchWeight",  "BlowerWeight",        "CoilSectionWeight",       "VBFilterWeight",
    "HoodWeight",      "WeatherizeWeight",    "InletDamperWeight",       "DischargeDamperWeight",
    "CurbWeight",      "CurbExtraWeight",     "ServicePlatformWeight",   "ServicePlatformAddWeight",
    "MixingBoxWeight", "MountingStandWeight", "DDDischargeLouverWeight", "DischargePlenumWeight",
    "GasBurnerWeight", "OilBurnerWeight",     "CombBurnerWeight"};

// Joins two views of the product database: the lookups the pricing code would build, generated
// from the real candidate fill and option lists, and plain SQL over the tables themselves.
class IDPriceDatabaseTest : public testing::KorvaneTest {
protected:
    // The tests' own handle on the database file in the data folder, used for the burner and train
    // check and for the consistency queries.
    Database database = Database::open(DataFolder() / "KORVANE.db", true);

    // The models the candidate fill can offer, each with the high-efficiency filter model of every band it
    // is offered in ("" for a CFM above the last band). Every bound of the windows and bands is a multiple
    // of 50 CFM, so a step of 50 meets every change.
    static std::map<std::string, std::set<std::string>> offeredModelsAndBands() {
        // The map and its sets fold repeats together: a model offered at hundreds of airflows in
        // the same band ends up with a single entry for that band.
        std::map<std::string, std::set<std::string>> offered;
        // The sweep makes 60000 / 50 = 1200 fills. It must run past the last filter band, which
        // still holds 51000 CFM but not 52000, or the empty band name would not be collected.
        for (int cfm = 50; cfm <= 60000; cfm += 50) {
            // The table is shared program state. Emptying it before each fill keeps a row of the
            // previous airflow from being counted under the band of this one.
            ChoiceTable.erase();
            // The candidate fill takes no argument and reads the airflow from the engineering
            // screen, so the sweep has to go through its text box.
            form<frmIDEngineering>().txtCFM.setText(std::to_string(cfm));
            FillIDCandidates();
            // A null pointer means the airflow is above the last band; the insert below turns it
            // into an empty name.
            const FilterBand* band = HighEfficiencyFilterBand(cfm);
            // Reading stops at the first row that is not good, so this relies on the candidates
            // standing without gaps from row 1. Row 10 is the last one that can hold a candidate.
            for (int row = 1; row <= 10 && ChoiceTable.isGood(row); ++row)
                offered[ChoiceTable(row, IDField::Model).toText()].insert(band ? band->priceModel : "");
        }
        // The last fill's candidates must not stay behind for the code that runs after the sweep.
        ChoiceTable.erase();
        return offered;
    }
};

// Instead of pricing sample jobs, this builds each key the pricing can form: offered models with
// their filter bands, motor HPs with voltages, control codes, and burner and train brackets. A gap
// in the data then shows up even for a combination that no other test prices.
TEST_F(IDPriceDatabaseTest, EveryLookupThePricingCanMakeFindsItsRow) {
    testing::LookupCoverage coverage;
    // The first list names columns that must hold a number, the second those that must hold a part
    // number. A table with part numbers alone passes an empty first list.
    const auto check = [&](const PriceLookup& lookup, const std::vector<std::string>& numbers,
                           const std::vector<std::string>& texts = {}) {
        coverage.check(lookup, numbers, texts);
    };

    const auto offered = offeredModelsAndBands();
    // Guards the loop below: if the candidate fill offered no models, or fewer than expected, the
    // loop would check too little and still pass. A model added to or dropped from the selection
    // changes this count.
    EXPECT_EQ(offered.size(), 18u);
    for (const auto& [model, bands] : offered) {
        // Both part columns are required because the unit arrangement, not the model, decides
        // which one is read.
        check(IDModelLookup("IDBaseUnit", model), {"HeatExchanger", "Blower"},
              {"PartHorizontal", "PartVertical"});
        check(IDModelLookup("IDHousing", model), HousingPrices);
        check(IDModelLookup("IDHousingPart", model), {}, HousingParts);
        check(IDModelLookup("IDAirFlow", model), AirflowPrices);
        check(IDModelLookup("IDAirFlowPart", model), {}, AirflowParts);
        check(IDModelLookup("IDWeights", model), ModelWeights);
        // The model's first filter rows price its standard sections, its extra sets and a high-efficiency
        // section above the last band.
        std::vector<std::string> firstRowPrices = StandardFilterPrices;
        // A lookup by model alone can be asked for standard and for high-efficiency columns, so
        // the first row must satisfy both lists, 6 + 5 = 11 columns.
        firstRowPrices.insert(firstRowPrices.end(), HighEfficiencyColumns.begin(),
                              HighEfficiencyColumns.end());
        std::vector<std::string> firstRowParts = StandardFilterParts;
        firstRowParts.insert(firstRowParts.end(), HighEfficiencyColumns.begin(), HighEfficiencyColumns.end());
        check(IDModelLookup("IDFilters", model), firstRowPrices);
        check(IDModelLookup("IDFilterPart", model), {}, firstRowParts);
        for (const std::string& filterModel : bands) {
            // An empty name is an airflow above the last band. The pricing then searches by model
            // alone, which the first-row checks above have already covered.
            if (filterModel.empty()) continue;
            // Here both keys count: a filter model may exist for one unit model and be missing for
            // another, so each pair that the sweep found is checked.
            check(IDFilterLookup("IDFilters", model, filterModel), HighEfficiencyColumns);
            check(IDFilterLookup("IDFilterPart", model, filterModel), {}, HighEfficiencyColumns);
        }
    }
    // Filter weights are keyed by the band's weight model alone, which can differ from its price
    // model: at 3000 CFM the price is found under FQS-04 and the weight under FQS-07. That is why
    // this loop goes over the bands and not over the unit models.
    for (const FilterBand& band : HighEfficiencyFilterBands())
        check(HEFilterWeightsLookup(band.weightModel),
              {"FilterWeight", "OversizeFAHoodWeight", "OversizeDamperWeight"});

    // Each HP needs three motor lookups and six disconnect lookups, one per voltage code, so the
    // sixteen sizes make 16 * 9 = 144 in all.
    for (const Variant& hp : MotorHPs) {
        check(IDMotorLookup("IDMotors", hp), MotorColumns);
        check(IDMotorLookup("IDMotorParts", hp), {}, MotorColumns);
        check(IDMotorLookup("IDMotorWeight", hp), {"Weight"});
        // Mounted columns are required at every HP, although the pricing turns a mounted
        // disconnect into a loose one from 20 HP up.
        for (const std::string& code : VoltageCodes)
            check(IDDisconnectLookup(code, hp), {"FusedPriceMounted", "FusedPriceSL"},
                  {"PartMounted", "PartSL"});
    }

    // The codes come from the option rules of the pricing itself, so a control added to those
    // rules is checked here without a change to this test.
    for (IDOptionGroup group : IDControlOptionGroups())
        for (const IDOptionRule& rule : group)
            check(IDControlLookup(rule.code), {"Price_Cntrl"}, {"PartCtrl"});

    coverage.checkBurnersAndTrains(database, {"IDPARTNO", "ATPARTNO"});

    // Catches a table that dropped out of the checks altogether, which would otherwise look the
    // same as a table without faults. The list is kept by hand: a table newly used by the pricing
    // has to be added.
    for (const char* table :
         {"IDBaseUnit",       "IDMotors",         "IDMotorParts",       "IDDisconnect", "IDControls",
          "BurnerGas",        "BurnerOil",        "BurnerCombo",        "ManifoldGas",  "ManifoldOil",
          "ManifoldComboGas", "ManifoldComboOil", "PressureRegulators", "IDHousing",    "IDHousingPart",
          "IDAirFlow",        "IDAirFlowPart",    "IDFilters",          "IDFilterPart", "HEFilterWeights",
          "IDWeights",        "IDMotorWeight"})
        EXPECT_GT(coverage.made(table), 0) << table;
    // Has to stay last, after all lookups have been handed to the coverage.
    coverage.expectComplete();
}

// Bigger models, motors, burners and filter models cost and weigh more; the no-charge and standard marker -9
// stands only where the choice grid reads it (trains, weatherizing, pitched roof).
TEST_F(IDPriceDatabaseTest, PricesAndWeightsAreConsistent) {
    // The queries sort by rowid because the keys are text and do not sort by size: TMA-100 comes
    // before TMA-35, and 100 before 15. The tables must therefore be stored from the smallest
    // entry to the largest.
    const auto ascending = [&](const std::string& sql) { return testing::RisesStrictly(database, sql); };
    // Where columns are added together, only their sum has to rise from row to row. The burner,
    // train and disconnect queries hold the type, approval or voltage fixed, so that capacity or
    // HP is the one thing that changes between neighbours.
    for (const char* sql : {
             "SELECT HeatExchanger + Blower FROM IDBaseUnit ORDER BY rowid",
             "SELECT Curb16Price + InsulPrice + MountingStandPrice FROM IDHousing ORDER BY rowid",
             "SELECT InletDampPrice + MixingBoxPrice FROM IDAirFlow ORDER BY rowid",
             "SELECT HeatExchWeight + BlowerWeight FROM IDWeights ORDER BY rowid",
             "SELECT \"3ODP-Hi\" FROM IDMotors ORDER BY rowid",
             "SELECT \"1TEFC-Std\" FROM IDMotors ORDER BY rowid",
             "SELECT Weight FROM IDMotorWeight ORDER BY rowid",
             "SELECT FusedPriceMounted FROM IDDisconnect WHERE VoltageHP LIKE '4603HP%' ORDER BY rowid",
             "SELECT PRICE FROM BurnerGas WHERE BTYPE = 'MOD81' ORDER BY rowid",
             "SELECT PRICE FROM BurnerCombo WHERE BTYPE = '575-MOD' ORDER BY rowid",
             "SELECT PRICE FROM ManifoldGas WHERE BTYPE = 'MOD101' AND FMORXL = 'XL' ORDER BY rowid",
             "SELECT PRICE FROM ManifoldComboOil WHERE BTYPE = 'HILOWOFF' AND FMORXL = 'FM' ORDER BY rowid",
             "SELECT FilterBag90 FROM IDFilters WHERE Model = 'TMA-250' ORDER BY rowid",
             "SELECT FilterWeight FROM HEFilterWeights ORDER BY rowid",
         })
        EXPECT_TRUE(ascending(sql)) << sql;
    // Every burner type of a bracket costs more than the On/Off burner.
    EXPECT_EQ(database
                  .query("SELECT a.CAPACITY FROM BurnerGas a JOIN BurnerGas b ON a.CAPACITY = b.CAPACITY "
                         "WHERE b.BTYPE = 'ONOFF' AND a.BTYPE <> 'ONOFF' AND a.PRICE <= b.PRICE")
                  .size(),
              0u);

    // Gathers the names of the tables and housing columns in which the marker occurs at least
    // once.
    std::set<std::string> marked;
    // A table name cannot be bound as an SQL parameter, so it is quoted into the text, while the
    // marker value is bound.
    for (const char* table : {"ManifoldGas", "ManifoldComboGas", "ManifoldOil", "ManifoldComboOil"})
        if (!database.query("SELECT 1 FROM " + QuoteSqlName(table) + " WHERE PRICE = ?", {MarkerPrice})
                 .empty())
            marked.insert(table);
    for (const char* column : {"WeatherizingHeatPrice", "PitchedRoofPrice"})
        if (!database.query("SELECT 1 FROM IDHousing WHERE " + QuoteSqlName(column) + " = ?", {MarkerPrice})
                 .empty())
            marked.insert(column);
    // All six places asked about must contain a marker. One that lost its marker would be missing
    // from the set, and the screens would show a price where they should say standard or no
    // charge.
    EXPECT_EQ(marked,
              (std::set<std::string>{"ManifoldGas", "ManifoldComboGas", "ManifoldOil", "ManifoldComboOil",
                                     "WeatherizingHeatPrice", "PitchedRoofPrice"}));
    // A least value above zero rules out the marker -9, a credit and a zero in these columns.
    // Option 1A is left out because that exhaust interlock is standard and the pricing takes just
    // its part number.
    for (const char* sql :
         {"SELECT MIN(HeatExchanger), MIN(Blower) FROM IDBaseUnit",
          "SELECT MIN(\"1ODP-Std\"), MIN(\"5753TEFC-Hi\"), MIN(\"Adj Drives\") FROM IDMotors",
          "SELECT MIN(PRICE) FROM BurnerGas", "SELECT MIN(PRICE) FROM PressureRegulators",
          "SELECT MIN(Curb16Price), MIN(InsulExtraPrice), MIN(MountingStandPrice) FROM IDHousing",
          "SELECT MIN(FilterPermanentPrice), MIN(OversizeDamper) FROM IDFilters",
          "SELECT MIN(Price_Cntrl) FROM IDControls WHERE Option <> '1A'"}) {
        // An aggregate query without grouping returns exactly one row, so the result can be
        // dereferenced without a check.
        const auto least = database.queryFirst(sql);
        for (const Variant& value : least->values())
            EXPECT_GT(value.toDouble(), 0) << sql;
    }
}

} // namespace
} // namespace korvane
