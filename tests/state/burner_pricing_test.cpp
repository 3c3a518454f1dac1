// The brackets and lookups of the burner, train and regulator tables both fuel-fired lines share.
#include "state/burner_pricing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// A value goes to the bracket whose upper bound is the first not below it. The labels leave gaps
// that the brackets do not: 700 is in "300-700", and 700.001 is already in "701-1075" although
// that label begins at 701.
TEST(BurnerPricing, ABracketHoldsItsUpperBoundAndNotItsLowerOne) {
    struct Case {
        CapacityBrackets brackets;
        double value;
        const char* label;
    };
    // The bounds depend on the fuel: the first burner bracket ends at 625 for oil, 700 for natural
    // gas and 980 for natural gas with oil. A value above the last bound keeps the last bracket,
    // so 9000 gives "5251-5600".
    const std::vector<Case> cases = {
        {BurnerBrackets(FuelKind::NaturalGas), 700, "300-700"},
        {BurnerBrackets(FuelKind::LPGas), 700.001, "701-1075"},
        {BurnerBrackets(FuelKind::NaturalGas), 1075, "701-1075"},
        {BurnerBrackets(FuelKind::NaturalGas), 9000, "5251-5600"},
        {BurnerBrackets(FuelKind::Oil), 625, "300-625"},
        {BurnerBrackets(FuelKind::Oil), 3125.001, "3126-5000"},
        {BurnerBrackets(FuelKind::NaturalGasOil), 980, "300-980"},
        {BurnerBrackets(FuelKind::LPGasOil), 980.001, "981-1260"},
        {GasTrainBrackets(FuelKind::NaturalGas), 400, "300-400"},
        {GasTrainBrackets(FuelKind::NaturalGasOil), 400.001, "401-938"},
        {GasTrainBrackets(FuelKind::LPGas), 260, "195-260"},
        {GasTrainBrackets(FuelKind::LPGas), 650, "610-650"},
        {GasTrainBrackets(FuelKind::LPGasOil), 650.5, "651-812"},
        {GasTrainBrackets(FuelKind::LPGas), 3250.001, "3251-3640"},
        {OilTrainBrackets(FuelKind::Oil), 4, "2.5-4.5"},
        {OilTrainBrackets(FuelKind::Oil), 8, "6.8-8.9"},
        {OilTrainBrackets(FuelKind::Oil), 9, "9.0-13.4"},
        {OilTrainBrackets(FuelKind::Oil), 23, "22.1-36.0"},
        {OilTrainBrackets(FuelKind::NaturalGasOil), 7, "2.2-7.0"},
        {OilTrainBrackets(FuelKind::LPGasOil), 30, "22.1-30.0"},
        {OilTrainBrackets(FuelKind::LPGasOil), 31, "30.1-33.7"},
        {OilTrainBrackets(FuelKind::LPGasOil), 38, "37.6-40.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BracketLabel(c.brackets, c.value), c.label) << c.value;
}

// The text from describe fixes the table, the key columns with their spelling, and the order of
// the keys. The bracket is passed as its label, so the labels checked above are the very texts a
// lookup searches for.
TEST(BurnerPricing, TheBurnerTypeKeyIsTheFuelsOwnAndOnlyTheBurnerTakesTheFiveSeventyFiveForm) {
    struct Case {
        PriceLookup lookup;
        const char* line;
    };
    // The flag differs by function: in BurnerLookup it puts "575-" before the burner type, while
    // in the two train lookups it chooses FM over XL, standing third for gas and last for oil. The
    // same burner type can have a key for one fuel and none for another: FullModulating gives
    // "MOD" for the combination burners but no key for a natural gas burner, and then the 575 form
    // adds nothing either.
    const std::vector<Case> cases = {
        {BurnerLookup(FuelKind::NaturalGas, "1076-1260", BurnerKind::OnOff, false),
         "BurnerGas: CAPACITY = '1076-1260' AND BTYPE = 'ONOFF'"},
        {BurnerLookup(FuelKind::LPGas, "300-700", BurnerKind::FullModulating101, true),
         "BurnerGas: CAPACITY = '300-700' AND BTYPE = '575-MOD101'"},
        {GasTrainLookup(FuelKind::NaturalGas, "300-400", false, BurnerKind::FullModulating101),
         "ManifoldGas: GASCAPACITY = '300-400' AND FMORXL = 'XL' AND BTYPE = 'MOD101'"},
        // A burner type the fuel's burners have not adds no key: the bracket's first row is taken.
        {BurnerLookup(FuelKind::NaturalGas, "300-700", BurnerKind::FullModulating, true),
         "BurnerGas: CAPACITY = '300-700'"},
        {GasTrainLookup(FuelKind::LPGas, "195-260", true, BurnerKind::FullModulating),
         "ManifoldGas: LPCAPACITY = '195-260' AND FMORXL = 'FM'"},
        {BurnerLookup(FuelKind::Oil, "300-625", BurnerKind::FullModulating81, false),
         "BurnerOil: CAPACITY = '300-625'"},
        {BurnerLookup(FuelKind::NaturalGasOil, "300-980", std::nullopt, false),
         "BurnerCombo: Capacity = '300-980'"},
        {BurnerLookup(FuelKind::LPGasOil, "300-980", BurnerKind::FullModulating, true),
         "BurnerCombo: Capacity = '300-980' AND BTYPE = '575-MOD'"},
        {GasTrainLookup(FuelKind::LPGasOil, "195-260", true, BurnerKind::HighLowOff),
         "ManifoldComboGas: LPCAPACITY = '195-260' AND FMORXL = 'FM' AND BTYPE = 'HILOWOFF'"},
        {OilTrainLookup(FuelKind::Oil, "9.0-13.4", BurnerKind::HighLowOff, false),
         "ManifoldOil: GPH = '9.0-13.4' AND BTYPE = 'HILOWOFF' AND FMORXL = 'XL'"},
        {OilTrainLookup(FuelKind::NaturalGasOil, "2.2-7.0", BurnerKind::FullModulating, true),
         "ManifoldComboOil: GPH = '2.2-7.0' AND BTYPE = 'MOD' AND FMORXL = 'FM'"},
        {RegulatorLookup("1.25"), "PressureRegulators: GTSIZE = '1.25'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup.describe(), c.line);
}

} // namespace
} // namespace korvane
