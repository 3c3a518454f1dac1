// The weights of an indirect-fired candidate's components and weighed options, in pounds as stored: IDWeights
// by model, IDMotorWeight by motor HP. A high-efficiency filter section priced in a band is weighed by the
// filter step, with its oversize hood and damper.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "platform/runtime.h"
#include "state/job_state.h"

namespace korvane {

void WeighIDUnit(const IDPricingRow& row) {
    using namespace IDField;
    auto& e = form<frmIDEngineering>();
    auto& a = form<frmIDAirflow>();
    auto& h = form<frmIDHousing>();
    const bool bandWeighed = !row.weightFilterModel.empty();
    PriceRecord weights(row.book, IDModelLookup("IDWeights", row.model));
    const auto weigh = [&](int field, const char* column) { row.field(field) = weights.number(column); };
    const auto weighWithSections = [&](int field, const char* column, const char* perSection) {
        row.field(field) = weights.number(column) + ExtraSectionCount * weights.number(perSection);
    };

    weigh(HeatExchangerWeight, "HeatExchWeight");
    weigh(BlowerWeight, "BlowerWeight");
    if (h.optCoilHousing.Value()) weigh(CoilSectionWeight, "CoilSectionWeight");
    if (!a.optFiltNo.Value() && !bandWeighed) weigh(FilterSectionWeight, "VBFilterWeight");
    if (a.optHoodBird.Value() && !bandWeighed) weigh(InletHoodWeight, "HoodWeight");
    if (e.optLocateOut.Value()) weigh(WeatherizingWeight, "WeatherizeWeight");
    // A low-leak inlet damper is the unit's own damper, also beside a high-efficiency section.
    if ((a.optInlet.Value() && !bandWeighed) || (!a.optInlet.Value() && a.optInletLow.Value()))
        weigh(InletDamperWeight, "InletDamperWeight");
    if (!a.optDisDampNo.Value()) weigh(DischargeDamperWeight, "DischargeDamperWeight");
    // A curb by others or on the burner/blower section alone weighs as the full-perimeter curb.
    if (!h.optCurbNo.Value()) weighWithSections(CurbWeight, "CurbWeight", "CurbExtraWeight");
    if (h.optPlatformVertical.Value() || h.optPlatformBBOnly.Value())
        weigh(PlatformWeight, "ServicePlatformWeight");
    else if (h.optPlatformAll.Value())
        weighWithSections(PlatformWeight, "ServicePlatformWeight", "ServicePlatformAddWeight");
    if (a.optMixBoxYes.Value() || a.optMixingBoxLowLeak.Value()) weigh(MixingBoxWeight, "MixingBoxWeight");
    if (h.optVerticalMount.Value()) weigh(MountingStandWeight, "MountingStandWeight");
    if (a.optDisLouvDouble.Value())
        weigh(LouverWeight, "DDDischargeLouverWeight");
    else if (a.optDisLouv3way.Value() || a.optDisLouv4way.Value())
        weigh(LouverWeight, "DischargePlenumWeight");
    if (e.optGasLP.Value() || e.optGasNat.Value()) weigh(BurnerWeight, "GasBurnerWeight");
    if (e.optGasOil.Value()) weigh(BurnerWeight, "OilBurnerWeight");
    if (e.optGasNatOil.Value() || e.optGasLPOil.Value()) weigh(BurnerWeight, "CombBurnerWeight");

    PriceRecord motor(row.book, IDMotorLookup("IDMotorWeight", row.motorHP));
    row.field(MotorWeight) = motor.number("Weight");
}

} // namespace korvane
