// The options of the housing screen of a direct-fired candidate.
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

using Row = const DFPricingRow&;

frmHousing& housing() { return form<frmHousing>(); }

// clang-format off
constexpr DFOptionRule Curb[] = {
    {AllDFModels, [](Row) { return housing().optCurb.Value(); }, "CURB", 44}};
constexpr DFOptionRule Insulation[] = {
    {AllDFModels, [](Row) { return housing().optInsulation.Value(); }, "HI", 47}};
constexpr DFOptionRule DoubleWall[] = {
    {AllDFModels, [](Row) { return housing().optDoubleWall.Value(); }, "DW", 16}};
constexpr DFOptionRule GreaseLines[] = {
    {AllDFModels, [](Row) { return housing().optLubeLines.Value(); }, "EGL", 15}};
constexpr DFOptionRule SuspensionFrame[] = {
    {AllDFModels, [](Row) { return housing().optSFrame.Value(); }, "SFRAME", 176}};
constexpr DFOptionRule ServicePlatform[] = {
    {AllDFModels, [](Row) { return housing().optServPlat.Value(); }, "VSP", 46}};

// Each model has one mounting stand under 'VS' (30 inches on the T-350, 72 inches on T-650 to T-3000); the
// 53-inch stand has one price for every model.
constexpr DFOptionRule StandOrLegs[] = {
    {AllDFModels, [](Row) { return housing().opt30Stand.Value(); }, "VS", 52},
    {AllDFModels, [](Row) { return housing().opt53Stand.Value(); }, "VS53", 52, OptionCriteria::CodeOnly},
    {AllDFModels, [](Row) { return housing().opt72Stand.Value(); }, "VS", 52},
    {AllDFModels, [](Row) { return housing().optLegs46.Value(); }, "LEGS46", 52},
    {AllDFModels, [](Row) { return housing().optLegs24.Value(); }, "LEGS24", 52},
    {AllDFModels, [](Row) { return housing().optLegs36.Value(); }, "LEGS36", 52},
    {AllDFModels, [](Row) { return housing().optLegs48.Value(); }, "LEGS48", 52},
    {AllDFModels, [](Row) { return housing().optLegs60.Value(); }, "LEGS60", 52},
    {AllDFModels, [](Row) { return housing().optLegs72.Value(); }, "LEGS72", 52},
    {AllDFModels, [](Row) { return housing().optLegs84.Value(); }, "LEGS84", 52},
    {AllDFModels, [](Row) { return housing().optLegs96.Value(); }, "LEGS96", 52},
};
// clang-format on

} // namespace

void PriceDFHousingOptions(DFPricingRow& row) {
    for (DFOptionGroup group : DFHousingOptionGroups())
        PriceDFOptionGroup(row, group);
}

std::vector<DFOptionGroup> DFHousingOptionGroups() {
    return {Curb, Insulation, DoubleWall, GreaseLines, SuspensionFrame, ServicePlatform, StandOrLegs};
}

} // namespace korvane
