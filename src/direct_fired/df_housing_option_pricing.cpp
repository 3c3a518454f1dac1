// The options of the housing screen of a direct-fired candidate.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_pricing_row.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"

namespace korvane {

namespace {

using Row = const DFPricingRow&;

// The rules below are constants whose conditions capture nothing, so each condition reaches the
// screen through this function when it runs. A price therefore follows the buttons as they stand
// at the moment of pricing.
frmHousing& housing() { return form<frmHousing>(); }

// clang-format off
constexpr DFOptionRule Curb[] = {
    {AllDFModels, [](Row) { return housing().optCurb.Value(); }, "CURB", DFField::RoofCurb}};
constexpr DFOptionRule Insulation[] = {
    {AllDFModels, [](Row) { return housing().optInsulation.Value(); }, "HI", DFField::Insulation}};
constexpr DFOptionRule DoubleWall[] = {
    {AllDFModels, [](Row) { return housing().optDoubleWall.Value(); }, "DW", DFField::DoubleWall}};
constexpr DFOptionRule GreaseLines[] = {
    {AllDFModels, [](Row) { return housing().optLubeLines.Value(); }, "EGL", DFField::GreaseLines}};
// The condition reads the button alone. Checks 17 and 21 of CheckDFInputs are what refuse a frame
// on an outdoor unit or with a V arrangement.
constexpr DFOptionRule SuspensionFrame[] = {
    {AllDFModels, [](Row) { return housing().optSFrame.Value(); }, "SFRAME", DFField::SuspensionFrame}};
// The arrangement is not tested here either; check 22 refuses the platform for H codes.
constexpr DFOptionRule ServicePlatform[] = {
    {AllDFModels, [](Row) { return housing().optServPlat.Value(); }, "VSP", DFField::ServicePlatform}};

// Each model has one mounting stand under 'VS' (30 inches on the T-350, 72 inches on T-650 to T-3000); the
// 53-inch stand has one price for every model.
constexpr DFOptionRule StandOrLegs[] = {
    {AllDFModels, [](Row) { return housing().opt30Stand.Value(); }, "VS", DFField::Stand},
    {AllDFModels, [](Row) { return housing().opt53Stand.Value(); },
     "VS53", DFField::Stand, OptionCriteria::CodeOnly},
    {AllDFModels, [](Row) { return housing().opt72Stand.Value(); }, "VS", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs46.Value(); }, "LEGS46", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs24.Value(); }, "LEGS24", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs36.Value(); }, "LEGS36", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs48.Value(); }, "LEGS48", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs60.Value(); }, "LEGS60", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs72.Value(); }, "LEGS72", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs84.Value(); }, "LEGS84", DFField::Stand},
    {AllDFModels, [](Row) { return housing().optLegs96.Value(); }, "LEGS96", DFField::Stand},
};
// clang-format on

} // namespace

// Walks the same list that DFHousingOptionGroups hands out, so the groups priced and the groups
// reported cannot drift apart.
void PriceDFHousingOptions(DFPricingRow& row) {
    for (DFOptionGroup group : DFHousingOptionGroups())
        PriceDFOptionGroup(row, group);
}

// A new housing group must be added to this list, or PriceDFHousingOptions passes it over. The
// first six groups hold one rule each and write a field of their own. The eleven stand and leg
// rules share DFField::Stand, so a row has room for only one such price.
std::vector<DFOptionGroup> DFHousingOptionGroups() {
    return {Curb, Insulation, DoubleWall, GreaseLines, SuspensionFrame, ServicePlatform, StandOrLegs};
}

} // namespace korvane
