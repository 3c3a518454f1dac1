// The high-pressure gas regulator and the options of the airflow screen of a direct-fired candidate.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_price_tables.h"
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "state/job_state.h"

namespace korvane {

namespace {

using Row = const DFPricingRow&;

// The rules call these accessors when they are evaluated, so they see the buttons as they stand at
// pricing time; the constexpr tables themselves hold no form state.
frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
frmAirflow& airflow() { return form<frmAirflow>(); }
bool disposable() { return airflow().optFiltDisposable.Value(); }

// The job's heating output in MBH, as the input checks derived it.
double outputMbh() { return static_cast<double>(BtuhOutput) / 1000; }
bool regulator() { return engineering().optInletHighReg.Value(); }

bool styleMuaOrVav() { return engineering().optMUA.Value() || engineering().optVAV.Value(); }
bool styleMua() { return engineering().optMUA.Value(); }
// These four styles count as one group when the inlet damper is chosen; make-up air and VAV are
// tested separately.
bool styleRecirculating() {
    auto& e = engineering();
    return e.optAM.Value() || e.optFR.Value() || e.optSprayBooth.Value() || e.optSprayBooth2Pos.Value();
}

// The T-3000 has two regulator codes split at 3000 MBH. An output of 3,100,000 BTUH gives 3100 and
// meets the HGPR7000 condition; exactly 3,000,000 gives 3000, which is not above the limit, and
// meets just the HGPR3000 one. Above the limit both conditions hold, so the order of the two rows
// matters.
constexpr DFModelSet T3000 = {"T-3000"};
constexpr DFModelSet AllButT3000 = {"T-350", "T-650", "T-1000", "T-2000", "T-4000", "T-5000"};
constexpr DFModelSet T2000And3000 = {"T-2000", "T-3000"};
constexpr DFModelSet UpToT1000 = {"T-350", "T-650", "T-1000"};

// clang-format off
constexpr DFOptionRule Regulator[] = {
    {T3000, [](Row) { return regulator() && outputMbh() > 3000; }, "HGPR7000", DFField::GasRegulator},
    {T3000, [](Row) { return regulator(); }, "HGPR3000", DFField::GasRegulator},
    {AllButT3000, [](Row) { return regulator(); }, "HGPR", DFField::GasRegulator},
};

// On the larger models the code for disposable filters depends on the candidate's orientation, H
// or V, and any other value matches neither rule. The smaller models use FD whatever the
// orientation.
constexpr DFOptionRule FilterSection[] = {
    {AllDFModels, [](Row) { return airflow().optFiltPerm.Value(); }, "FP", DFField::FilterSection},
    {LargerDFModels, [](Row r) { return disposable() && r.orientation == "H"; },
     "FDH", DFField::FilterSection},
    {LargerDFModels, [](Row r) { return disposable() && r.orientation == "V"; },
     "FDV", DFField::FilterSection},
    {SmallerDFModels, [](Row) { return disposable(); }, "FD", DFField::FilterSection},
};

constexpr DFOptionRule InletHood[] = {
    {AllDFModels, [](Row) { return airflow().optHoodWashable.Value(); }, "IH", DFField::InletHood},
    {AllDFModels, [](Row) { return airflow().optHoodNoFilters.Value() || airflow().optHoodWOF.Value(); },
     "IHNF", DFField::InletHood},
    {AllDFModels, [](Row) { return airflow().optHoodMoistureLimiter.Value(); }, "IFNFML", DFField::InletHood},
};

// VAV goes with make-up air on the two largest models and with the recirculating styles on T-2000 and T-3000.
constexpr DFOptionRule InletDamper[] = {
    {LargerDFModels, [](Row) { return airflow().optInlet.Value() && styleRecirculating(); },
     "IDAMFR", DFField::InletDamper},
    {LargerDFModels, [](Row) { return airflow().optInlet.Value() && styleMuaOrVav(); },
     "IDMUAVAV", DFField::InletDamper},
    {T2000And3000, [](Row) {
         // VAV counts with the recirculating styles here, so a T-2000 with VAV meets the IDFRAMVAV
         // rule, while one of the larger models with VAV meets the IDMUAVAV rule above.
         return airflow().optInlet.Value() && (styleRecirculating() || engineering().optVAV.Value()); },
     "IDFRAMVAV", DFField::InletDamper},
    {T2000And3000, [](Row) { return airflow().optInlet.Value() && styleMua(); },
     "IDMUA", DFField::InletDamper},
    {UpToT1000, [](Row) { return airflow().optInlet.Value(); }, "ID", DFField::InletDamper},
};

constexpr DFOptionRule DischargeDamper[] = {
    {AllDFModels, [](Row) { return airflow().optDisDampMtr.Value(); }, "DD", DFField::DischargeDamper},
};

constexpr DFOptionRule DischargeAccessory[] = {
    {AllDFModels, [](Row) { return airflow().optHead3Way.Value(); }, "DH3", DFField::DischargeAccessory},
    {AllDFModels, [](Row) { return airflow().optHead1Way.Value(); }, "DH1", DFField::DischargeAccessory},
    {AllDFModels, [](Row) { return airflow().optHeadSplashPlate.Value(); },
     "DHSP", DFField::DischargeAccessory},
};
// clang-format on

// The exhaust fan's VFD and, when the unit powers it, the kit for the exhaust control on the unit.
void priceExhaustVfd(Row row) {
    auto& a = airflow();
    if (checked(a.chkVFDExhaust))
        row.price(DFVFDKitPBOLookup(a.cboVFDhp.Text(), row.voltText), "PRICE", DFField::ExhaustVfd);
    if (!checked(a.chkVFDExUnit)) return;

    const Variant exhaustHP = a.cboVFDExHP.Text();
    // This prices the same field as the first checkbox does, so when both boxes are checked the
    // size from cboVFDExHP is priced second.
    row.price(DFVFDKitPBOLookup(exhaustHP, row.voltText), "PRICE", DFField::ExhaustVfd);
    if (const auto voltKey = ExhaustVfdVoltKey(row.voltText))
        row.price(DFVFDKitPBULookup(row.motorHP, exhaustHP, *voltKey), "PRICE", DFField::ExhaustVfdKit);
    else
        row.field(DFField::ExhaustVfdKit) = 0;
    // An exhaust fan at least as big as the unit's motor takes its drive from the unit's kit alone.
    const auto exhaust = PlainDecimalNumber(a.cboVFDExHP.Text());
    // Both sizes must parse as numbers, or the drive price is left alone. An exhaust of 5 or 3
    // against a motor of 3 sets the drive to 0, while 2 against 3 keeps its price. This has to
    // come after the drive is priced, or the price would replace the 0.
    const auto motor = row.motorHPNumber();
    if (exhaust && motor && *exhaust >= *motor) row.field(DFField::ExhaustVfd) = 0;
}

// The two boxes are independent and fill separate fields, so one candidate can carry both a single
// and a dual starter price.
void priceAuxStarters(Row row) {
    auto& a = airflow();
    if (checked(a.chkSAuxMotorStart))
        row.price(DFAuxMotorStartersLookup(a.cboSAuxMotorHP.Text(), row.voltText, "SINGLE"), "PRICE",
                  DFField::SingleAuxStarter);
    if (checked(a.chkDAuxMotorStart))
        row.price(DFAuxMotorStartersLookup(a.cboDAuxMotorHP.Text(), row.voltText, "DUAL"), "PRICE",
                  DFField::DualAuxStarters);
}

} // namespace

// Option groups are priced by rule; the drives and starters follow because their prices come from
// lookups by motor size and voltage text instead.
void PriceDFAirflowOptions(DFPricingRow& row) {
    for (DFOptionGroup group : DFAirflowOptionGroups())
        PriceDFOptionGroup(row, group);
    if (checked(airflow().chkVFDUnit))
        row.price(DFVFDUnitLookup(row.motorHP, row.voltText), "PRICE", DFField::UnitVfd);
    priceExhaustVfd(row);
    priceAuxStarters(row);
}

// Pricing walks this same list, so a group added here is also priced.
std::vector<DFOptionGroup> DFAirflowOptionGroups() {
    return {Regulator, FilterSection, InletHood, InletDamper, DischargeDamper, DischargeAccessory};
}

} // namespace korvane
