// The shipping weights of a direct-fired candidate and its weighed options.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_price_tables.h"
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"

#include <array>
#include <utility>

namespace korvane {

namespace {

using Button = const OptionButton& (*)();

// The first set button of a list names the weight column; with none set the item weighs nothing.
template <std::size_t N> const char* columnOf(const std::array<std::pair<Button, const char*>, N>& table) {
    for (const auto& [button, column] : table)
        if (button().Value()) return column;
    return nullptr;
}

frmAirflow& airflow() { return form<frmAirflow>(); }
frmHousing& housing() { return form<frmHousing>(); }

// clang-format off
const std::array<std::pair<Button, const char*>, 3> DischargeAccessoryWeights = {{
    {[]() -> const OptionButton& { return airflow().optHead1Way; }, "OneWayHeadWeight"},
    {[]() -> const OptionButton& { return airflow().optHead3Way; }, "ThreeWayHeadWeight"},
    {[]() -> const OptionButton& { return airflow().optHeadSplashPlate; }, "SplashPlateWeight"},
}};

// The 30-inch and the 72-inch stand are the model's own stand.
const std::array<std::pair<Button, const char*>, 11> StandWeights = {{
    {[]() -> const OptionButton& { return housing().opt30Stand; }, "StandWeight"},
    {[]() -> const OptionButton& { return housing().opt53Stand; }, "Stand53Weight"},
    {[]() -> const OptionButton& { return housing().opt72Stand; }, "StandWeight"},
    {[]() -> const OptionButton& { return housing().optLegs46; }, "Legs46Weight"},
    {[]() -> const OptionButton& { return housing().optLegs24; }, "Legs24Weight"},
    {[]() -> const OptionButton& { return housing().optLegs36; }, "Legs36Weight"},
    {[]() -> const OptionButton& { return housing().optLegs48; }, "Legs48Weight"},
    {[]() -> const OptionButton& { return housing().optLegs60; }, "Legs60Weight"},
    {[]() -> const OptionButton& { return housing().optLegs72; }, "Legs72Weight"},
    {[]() -> const OptionButton& { return housing().optLegs84; }, "Legs84Weight"},
    {[]() -> const OptionButton& { return housing().optLegs96; }, "Legs96Weight"},
}};
// clang-format on

} // namespace

void WeighDFUnit(DFPricingRow& row) {
    const DFLookup lookup = DFWeightsLookup(row.model);
    const std::optional<Row> weights = row.book.find(lookup);
    // A weight is stored as the table holds it, in pounds: neither divided nor rounded.
    const auto weigh = [&](int field, const char* column) {
        row.field(field) = 0;
        if (!column || !weights) return;
        const Variant stored = weights->field(column);
        if (stored.isNumber())
            row.field(field) = stored;
        else
            row.book.noteEmptyValue(lookup, column);
    };
    auto& a = airflow();
    weigh(DFField::BaseWeight, "BaseWeight");
    weigh(DFField::FilterSectionWeight, a.optFiltNo.Value() ? nullptr : "FilterWeight");
    weigh(DFField::InletHoodWeight, a.optHoodNo.Value() ? nullptr : "HoodWeight");
    weigh(DFField::InletDamperWeight, a.optInletNo.Value() ? nullptr : "InletDamperWeight");
    weigh(DFField::DischargeDamperWeight, a.optDisDampNo.Value() ? nullptr : "DischargeDamperWeight");
    weigh(DFField::DischargeAccessoryWeight, columnOf(DischargeAccessoryWeights));
    weigh(DFField::SuspensionFrameWeight, housing().optSFrame.Value() ? "SuspensionWeight" : nullptr);
    weigh(DFField::StandWeight, columnOf(StandWeights));
}

} // namespace korvane
