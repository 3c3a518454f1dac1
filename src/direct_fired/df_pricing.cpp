/*
 * Prices the direct-fired candidates and starts their weighing, one table row at a time.
 * PriceDFUnits reads the airflow once and gives PriceCandidates a callback, which builds a
 * DFPricingRow holding the shared lookup keys and passes it through the steps in a fixed order.
 * The base unit, VAV drive and motor are priced here, the later steps through functions declared
 * in df_pricing_row.h. Options go through rule tables, in which the first rule that applies gives
 * the code and the field; the motor instead picks a column of a motor price table. The voltage
 * text must be in the row before the motor step.
 */
#include "direct_fired/df_pricing.h"

#include "direct_fired/df_fields.h"
#include "direct_fired/df_price_keys.h"
#include "direct_fired/df_price_tables.h"
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/price_lookup.h"
#include "state/pricing_run.h"

#include <array>

namespace korvane {

namespace {

using Row = const DFPricingRow&;

frmDFEngineering& engineering() { return form<frmDFEngineering>(); }

bool vav460() { return engineering().optVAV.Value() && engineering().optVol4603.Value(); }
bool vav208or230() {
    auto& e = engineering();
    return e.optVAV.Value() && (e.optVol2083.Value() || e.optVol2303.Value());
}
// The comparison is exact: a 10 HP row meets no drive rule, and a 20 HP row at 460 volts with VAV
// set meets just the "VFD20-460" one.
bool motorIs(Row row, double hp) { return row.motorHPNumber() == hp; }

// The VAV drive of T-4000 and T-5000 by motor HP and voltage class. Any other motor HP, and any other
// voltage, has no drive of its own: the field keeps 0 and the choice grid shows "N/A".
// clang-format off
constexpr DFOptionRule VavDrives[] = {
    {LargerDFModels, [](Row r) { return vav460() && motorIs(r, 15); }, "VFD15-460", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav460() && motorIs(r, 20); }, "VFD20-460", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav460() && motorIs(r, 25); }, "VFD25-460", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav460() && motorIs(r, 30); }, "VFD30-460", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav460() && motorIs(r, 40); }, "VFD40-460", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav460() && motorIs(r, 50); }, "VFD50-460", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav208or230() && motorIs(r, 15); },
     "VFD15-208/230", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav208or230() && motorIs(r, 20); },
     "VFD20-208/230", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav208or230() && motorIs(r, 25); },
     "VFD25-208/230", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav208or230() && motorIs(r, 30); },
     "VFD30-208/230", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav208or230() && motorIs(r, 40); },
     "VFD40-208/230", DFField::VavDrive},
    {LargerDFModels, [](Row r) { return vav208or230() && motorIs(r, 50); },
     "VFD50-208/230", DFField::VavDrive},
};
// clang-format on

// Which price column of the motor tables the motor option and voltage read; the first row that holds decides,
// and with none the motor has no price of its own (the premium ODP motor is part of the smaller models'
// base).
struct MotorColumn {
    bool (*holds)(std::string_view voltText);
    const char* column;
};
bool tefc() { return engineering().optMtrTEFCHigh.Value(); }
// 575/3/60 is left out on purpose of the test, because SmallerMotorColumns has separate columns
// for that voltage.
bool threePhase(std::string_view volt) {
    return volt == "208/3/60" || volt == "230/3/60" || volt == "460/3/60";
}
// clang-format off
const std::array<MotorColumn, 2> LargerMotorColumns = {{
    {[](std::string_view) { return engineering().optMtrODPHigh.Value(); }, "3ODP-Hi"},
    {[](std::string_view) { return engineering().optMtrTEFCHigh.Value(); }, "3TEFC-Hi"},
}};
// Traced for an ODP high motor: at 575/3/60 the second row holds and gives "5753ODP-HI"; at
// 460/3/60 no row holds, so the motor gets no price.
const std::array<MotorColumn, 4> SmallerMotorColumns = {{
    {[](std::string_view v) { return tefc() && threePhase(v); }, "3TEFC-Hi"},
    {[](std::string_view v) { return engineering().optMtrODPHigh.Value() && v == "575/3/60"; }, "5753ODP-HI"},
    {[](std::string_view v) { return tefc() && v == "575/3/60"; }, "5753TEFC-Hi"},
    {[](std::string_view v) {
         return (engineering().optMtrODPStd.Value() && v == "230/1/60") || v == "208/1/60"; }, "1ODP-Std"},
}};
// clang-format on

template <std::size_t N>
const char* motorColumn(const std::array<MotorColumn, N>& table, std::string_view volt) {
    for (const MotorColumn& row : table)
        if (row.holds(volt)) return row.column;
    // priceMotor takes null as "no price" and skips the lookup, so the motor field stays as it
    // was.
    return nullptr;
}

void priceBaseUnit(Row row) {
    row.price(DFBaseUnitLookup(row.model, row.modelKey, row.motorHP, row.cfmStep, row.baseVoltKey),
              row.orientation == "H" ? "HPrice" : "VPrice", DFField::BaseUnit);
}

void priceMotor(Row row) {
    if (LargerDFModels.has(row.model)) {
        if (const char* column = motorColumn(LargerMotorColumns, row.voltText))
            row.price(DFMotors700Lookup(row.motorHP, row.voltText), column, DFField::Motor);
    } else if (const char* column = motorColumn(SmallerMotorColumns, row.voltText)) {
        // This lookup has no voltage among its keys, so the column carries it. For the larger
        // models the voltage is a key and the column tells just the motor type.
        row.price(DFMotors40to410Lookup(row.motorHP, row.cfmStep, row.model), column, DFField::Motor);
    }
}

} // namespace

// --- The option tables ---

PriceLookup DFOptionRuleLookup(const DFOptionRule& rule, std::string_view model) {
    // A CodeOnly rule finds its price by the code alone, so one table entry serves whichever
    // models the rule allows; other rules need an entry for the model as well.
    return rule.criteria == OptionCriteria::CodeOnly ? DFOptionCodeLookup(rule.code)
                                                     : DFOptionLookup(model, rule.code);
}

void PriceDFOptionGroup(const DFPricingRow& row, DFOptionGroup group) {
    // Later rules of the group are not priced once one applies. A rule without a quantity function
    // counts as one piece.
    if (const DFOptionRule* rule = FirstApplyingRule(group, row))
        row.price(DFOptionRuleLookup(*rule, row.model), "PRICE", rule->field,
                  rule->quantity ? rule->quantity() : 1);
}

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::vector<DFOptionGroup> DFVavDriveOptionGroups() { return {VavDrives}; }

// --- The run ---

void PriceDFUnits() {
    const double cfm = PricingCfm();
    PriceCandidates(
        {DFField::FirstCleared, DFField::LastCleared},
        [&](const PricingRow& row) {
            // The values follow the member order of DFPricingRow. Three neighbours are strings and
            // two are doubles, so swapped ones would still compile. The voltage text and the
            // manifold size start at their defaults and are filled by later steps.
            DFPricingRow priced{row, UnitOrientation(),      PriceModelKey(row.model), BaseVoltKey(),
                                cfm, CfmStep(row.model, cfm)};
            priceBaseUnit(priced);
            PriceDFOptionGroup(priced, VavDrives);
            // The drive rules above read the voltage buttons themselves, but the smaller models'
            // motor columns compare this text, so it must be set before priceMotor.
            priced.voltText = PriceVoltText();
            priceMotor(priced);
            PriceDFGasTrain(priced);
            PriceDFAirflowOptions(priced);
            PriceDFHousingOptions(priced);
            PriceDFControlOptions(priced);
            WeighDFUnit(priced);
        },
        DFCreditFields());
}

} // namespace korvane
