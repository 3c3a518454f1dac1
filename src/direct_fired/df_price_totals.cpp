// The list-price and weight totals of the direct-fired candidates.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_pricing.h"
#include "order/frm_specials.h"
#include "state/candidate_totals.h"

#include <vector>

namespace korvane {

namespace {

using namespace DFField;

// The price fields in the order they are added: the option prices that count when they are amounts (the
// paint is not among them: it counts always), then those added whatever their value, so a credit lowers the
// total while the marker -9 is no amount and adds nothing. The weights of the base unit and its options
// follow in the order they are added.
const CandidateTotals& dfTotals() {
    static const CandidateTotals totals = [] {
        std::vector<int> ifAmount = FieldsFromTo(BaseUnit, Paint - 1);
        for (const int field : FieldsFromTo(Paint + 1, OppositeHandControls))
            ifAmount.push_back(field);
        for (const int field : FieldsFromTo(DischargeAccessory, Remote))
            ifAmount.push_back(field);
        // clang-format off
        const std::vector<int> always = {
            VavDrive, EnclosureHeater, CO2Detector, CODetector, COInterlock, GfiReceptacle, LightingBox,
            SignalConditioner, SmokeDetector, CanadianDestination, BurnerLockoutLight, CloggedFilterLight,
            RemoteResetKit, ExhaustVfd, ExhaustVfdKit, UnitVfd, SingleAuxStarter, DualAuxStarters, CO2Interlock,
            RoomOverrideStat, ManualPotentiometer, Paint};
        // clang-format on
        return CandidateTotals{
            .pricesBeforeItems = {{ifAmount, PriceCount::IfAmount}, {always, PriceCount::UnlessMarker}},
            .pricesAfterItems = {},
            .weights = {BaseWeight, FilterSectionWeight, InletHoodWeight, InletDamperWeight,
                        DischargeDamperWeight, DischargeAccessoryWeight, SuspensionFrameWeight, StandWeight}};
    }();
    return totals;
}

} // namespace

void TotalDFPrices() { TotalCandidates(dfTotals(), SupplementalItemAmounts()); }

std::vector<int> DFCreditFields() { return CreditFields(dfTotals()); }

} // namespace korvane
