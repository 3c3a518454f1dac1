// The list-price and weight totals of the direct-fired candidates.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_pricing.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "state/price_lookup.h"

#include <array>

namespace korvane {

namespace {

// The price fields added whatever their value, in the order they are added. A credit (a negative price)
// lowers the total; the marker -9 is no amount and adds nothing.
using namespace DFField;
// clang-format off
constexpr std::array<int, 22> AlwaysAdded = {
    VavDrive, EnclosureHeater, CO2Detector, CODetector, COInterlock, GfiReceptacle, LightingBox,
    SignalConditioner, SmokeDetector, CanadianDestination, BurnerLockoutLight, CloggedFilterLight,
    RemoteResetKit, ExhaustVfd, ExhaustVfdKit, UnitVfd, SingleAuxStarter, DualAuxStarters, CO2Interlock,
    RoomOverrideStat, ManualPotentiometer, Paint};
// clang-format on
// The weights of the unit's options, added to the base unit's in this order.
constexpr std::array<int, 7> OptionWeights = {
    FilterSectionWeight,      InletHoodWeight,       InletDamperWeight, DischargeDamperWeight,
    DischargeAccessoryWeight, SuspensionFrameWeight, StandWeight};

// A field of the candidate table as a number; an empty field is 0.
double numberIn(const Variant& value) { return value.isNumber() ? value.toDouble() : 0; }

} // namespace

void TotalDFPrices() {
    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ChoiceField::ListTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;
        double total = 0;
        // The paint is always added, below.
        const auto addIfPositive = [&](int first, int last) {
            for (int f = first; f <= last; ++f) {
                const double price = numberIn(ChoiceTable(row, f));
                if (f != Paint && price > 0) total += price;
            }
        };
        addIfPositive(BaseUnit, OppositeHandControls);
        addIfPositive(DischargeAccessory, Remote);
        for (int f : AlwaysAdded) {
            const double price = numberIn(ChoiceTable(row, f));
            if (price != MarkerPrice) total += price;
        }
        for (int n = 1; n <= 20; ++n)
            total += SupplementalItemPrice(n);
        ChoiceTable(row, ChoiceField::ListTotal) = total;
    }

    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ChoiceField::WeightTotal) = 0;
        if (!ChoiceTable.isGood(row)) continue;
        double weight = numberIn(ChoiceTable(row, BaseWeight));
        for (int f : OptionWeights)
            weight += numberIn(ChoiceTable(row, f));
        for (int n = 1; n <= 20; ++n)
            weight += SupplementalItemWeight(n);
        ChoiceTable(row, ChoiceField::WeightTotal) = weight;
    }
}

} // namespace korvane
