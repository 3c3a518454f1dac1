// The heating section, the housing options, the filter section and the base weight of an air-turnover
// candidate.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_price_tables.h"
#include "air_turnover/at_pricing_row.h"
#include "air_turnover/frm_at.h"
#include "navigation/burner_job.h"
#include "platform/runtime.h"
#include "platform/values.h"

namespace korvane {

namespace {

frmAT& screen() { return form<frmAT>(); }

using namespace ATField;
constexpr BurnerFields Fields = {BurnerPrice,    BurnerPart,    TrainPrice,    TrainPart,   GasTrainSize,
                                 RegulatorPrice, RegulatorPart, OilTrainPrice, OilTrainPart};

} // namespace

// The burner, its trains and the regulator, from the tables the line shares with the indirect-fired line,
// with the air-turnover part numbers.
void PriceATBurner(const ATPricingRow& row) {
    PriceBurnerAndTrains(row, BurnerJobOf(screen()), Fields, "ATPARTNO");
}

// Pads, field-assembled extensions and the stainless secondary heat exchanger, all from the variant's one
// row of ATOptions.
void PriceATHousingOptions(const ATPricingRow& row) {
    auto& s = screen();
    PriceRecord options(row.book, ATVariantLookup("ATOptions", row.model, row.heatType));
    if (s.optPadNeo.Value()) {
        row.field(PadsPrice) = options.price("NeoPadPrice");
        row.field(PadsPart) = options.text("PartNeoPad");
    } else if (s.optPadSpring.Value()) {
        row.field(PadsPrice) = options.price("SpringPadprice");
        row.field(PadsPart) = options.text("PartSpringPad");
    }
    // The price of all the extensions, rounded once.
    const double extensions = FieldExtensionCount();
    if (extensions != 0) {
        const auto each = options.stored("48ExtPrice");
        row.field(ExtensionsPrice) = each ? RepPrice(*each, extensions) : 0;
        row.field(ExtensionsPart) = options.text("Part48Ext");
    }
    if (s.optHeatSS.Value()) {
        row.field(SSSecondaryPrice) = options.price("SSSecondaryPrice");
        row.field(SSSecondaryPart) = options.text("PartSSSecondary");
    }
}

std::optional<ATFilterSection> ChosenATFilterSection() {
    auto& s = screen();
    if (s.optFilterNo.Value()) return std::nullopt;
    const char* sides = s.optFilterPleat2.Value() || s.optFilterPoly2.Value()   ? "2"
                        : s.optFilterPleat3.Value() || s.optFilterPoly3.Value() ? "3"
                                                                                : "4";
    const bool pleated = s.optFilterPleat2.Value() || s.optFilterPleat3.Value() || s.optFilterPleat4.Value();
    return ATFilterSection{sides, pleated ? "PLTD" : "POLY"};
}

void PriceATFilterSection(const ATPricingRow& row) {
    const auto section = ChosenATFilterSection();
    if (!section) return;
    PriceRecord filters(row.book, ATFilterLookup(row.model, section->sides, section->filterType));
    row.field(FilterPrice) = filters.price("PRICE");
    row.field(FilterPart) = filters.text("PARTNO");
}

void WeighATUnit(const ATPricingRow& row) {
    PriceRecord weights(row.book, ATVariantLookup("ATWeights", row.model, row.heatType));
    row.field(BaseWeight) = weights.number("BaseWeight");
}

} // namespace korvane
