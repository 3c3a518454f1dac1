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

using Button = ControlRef<OptionButton>;

// The first set button of a list names the weight column; with none set the item weighs nothing.
template <std::size_t N> const char* columnOf(const std::array<std::pair<Button, const char*>, N>& table) {
    for (const auto& [button, column] : table)
        if (button().Value()) return column;
    return nullptr;
}

constexpr ControlsOf<frmAirflow> air;
constexpr ControlsOf<frmHousing> hou;

// clang-format off
constexpr std::array<std::pair<Button, const char*>, 3> DischargeAccessoryWeights = {{
    {air("optHead1Way"), "OneWayHeadWeight"},
    {air("optHead3Way"), "ThreeWayHeadWeight"},
    {air("optHeadSplashPlate"), "SplashPlateWeight"},
}};

// The 30-inch and the 72-inch stand are the model's own stand.
constexpr std::array<std::pair<Button, const char*>, 11> StandWeights = {{
    {hou("opt30Stand"), "StandWeight"},
    {hou("opt53Stand"), "Stand53Weight"},
    {hou("opt72Stand"), "StandWeight"},
    {hou("optLegs46"), "Legs46Weight"},
    {hou("optLegs24"), "Legs24Weight"},
    {hou("optLegs36"), "Legs36Weight"},
    {hou("optLegs48"), "Legs48Weight"},
    {hou("optLegs60"), "Legs60Weight"},
    {hou("optLegs72"), "Legs72Weight"},
    {hou("optLegs84"), "Legs84Weight"},
    {hou("optLegs96"), "Legs96Weight"},
}};
// clang-format on

} // namespace

void WeighDFUnit(DFPricingRow& row) {
    const PriceLookup lookup = DFWeightsLookup(row.model);
    const Row* weights = row.book.find(lookup);
    // A weight is stored as the table holds it, in pounds: neither divided nor rounded.
    const auto weigh = [&](int field, const char* column) {
        row.field(field) = 0;
        if (!column || !weights) return;
        const Variant& stored = weights->field(column);
        if (stored.isNumber())
            row.field(field) = stored;
        else
            row.book.noteEmptyValue(lookup, column);
    };
    auto& a = form<frmAirflow>();
    weigh(DFField::BaseWeight, "BaseWeight");
    weigh(DFField::FilterSectionWeight, a.optFiltNo.Value() ? nullptr : "FilterWeight");
    weigh(DFField::InletHoodWeight, a.optHoodNo.Value() ? nullptr : "HoodWeight");
    weigh(DFField::InletDamperWeight, a.optInletNo.Value() ? nullptr : "InletDamperWeight");
    weigh(DFField::DischargeDamperWeight, a.optDisDampNo.Value() ? nullptr : "DischargeDamperWeight");
    weigh(DFField::DischargeAccessoryWeight, columnOf(DischargeAccessoryWeights));
    weigh(DFField::SuspensionFrameWeight,
          form<frmHousing>().optSFrame.Value() ? "SuspensionWeight" : nullptr);
    weigh(DFField::StandWeight, columnOf(StandWeights));
}

} // namespace korvane
