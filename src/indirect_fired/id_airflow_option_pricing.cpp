// The options of the indirect-fired airflow screen and its filter section: prices and part numbers from
// IDAirFlow and IDAirFlowPart (one row per model), IDFilters and IDFilterPart (a row per model and filter
// model), and the weights of a high-efficiency section from HEFilterWeights.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "platform/runtime.h"
#include "platform/values.h"

#include <array>
#include <optional>

namespace korvane {

namespace {

using namespace IDField;

frmIDAirflow& airflow() { return form<frmIDAirflow>(); }

// The price of a column of one table into a field, and the part number of a column of its parallel table.
struct PricedItem {
    const IDPricingRow& row;
    PriceRecord& prices;
    PriceRecord& parts;

    void operator()(int priceField, const char* priceColumn, int partField, const char* partColumn) const {
        row.field(priceField) = prices.price(priceColumn);
        row.field(partField) = parts.text(partColumn);
    }
};

// A group of options whose first set one is priced: the button, the price column and the part column.
struct Choice {
    ControlRef<OptionButton> button;
    const char* priceColumn;
    const char* partColumn;
};
template <std::size_t N> const Choice* firstSet(const std::array<Choice, N>& choices) {
    for (const Choice& choice : choices)
        if (choice.button().Value()) return &choice;
    return nullptr;
}

constexpr ControlsOf<frmIDAirflow> air;
// clang-format off
constexpr std::array<Choice, 3> Louvers = {{
    {air("optDisLouvDouble"), "DDLouverPrice", "DDLouver"},
    {air("optDisLouv4way"), "DischPlenum4WayPrice", "DischPlenum4Way"},
    {air("optDisLouv3way"), "DischPlenum3WayPrice", "DischPlenum3Way"},
}};
// The standard sections and the high-efficiency ones (whose columns are named alike in both tables).
constexpr std::array<Choice, 3> StandardFilters = {{
    {air("optFiltPerm"), "FilterPermanentPrice", "FilterPermanent"},
    {air("optFiltPleat"), "Filter30PleatedPrice", "Filter30Pleated"},
    {air("optFiltPoly"), "Filter30PolyPrice", "Filter30Poly"},
}};
constexpr std::array<Choice, 3> HighEfficiencyFilters = {{
    {air("optFilterBag60"), "FilterBag60", "FilterBag60"},
    {air("optFilterBag90"), "FilterBag90", "FilterBag90"},
    {air("optFilterCartridge"), "FilterCartridge", "FilterCartridge"},
}};
// clang-format on

// The extra filter set of the standard section chosen.
struct ExtraSet {
    ControlRef<CheckBox> box;
    const char* column;
};
// clang-format off
constexpr std::array<ExtraSet, 3> ExtraSets = {{
    {air("chkFilterExtraPerm"), "FilterExtraPerm"},
    {air("chkFilterExtraPleated"), "FilterExtrapleat"},
    {air("chkFilterExtraPoly"), "FilterExtraPoly"},
}};
// clang-format on

void priceAirflowOptions(const IDPricingRow& row) {
    auto& a = airflow();
    PriceRecord prices(row.book, IDModelLookup("IDAirFlow", row.model));
    PriceRecord parts(row.book, IDModelLookup("IDAirFlowPart", row.model));
    const PricedItem item{row, prices, parts};

    if (a.optHoodBird.Value()) item(InletHoodPrice, "HoodwBirdscreenPrice", InletHoodPart, "HoodwBirdscreen");
    if (a.optInlet.Value())
        item(InletDamperPrice, "InletDampPrice", InletDamperPart, "InletDamp");
    else if (a.optInletLow.Value())
        item(InletDamperPrice, "InletDampLowLeakPrice", InletDamperPart, "InletDampLowLeak");
    if (a.optDisDampMtr.Value())
        item(DischargeDamperPrice, "DischargeDampPrice", DischargeDamperPart, "DischargeDamp");
    else if (a.optDisDampLow.Value())
        item(DischargeDamperPrice, "DischargeDampLowLeakPrice", DischargeDamperPart, "DischargeDampLowLeak");
    if (a.optHeatSS.Value())
        item(StainlessSecondaryPrice, "SSSecondaryPrice", StainlessSecondaryPart, "SSSecondary");
    if (const Choice* louver = firstSet(Louvers))
        item(LouverPrice, louver->priceColumn, LouverPart, louver->partColumn);
    if (a.optMixBoxYes.Value())
        item(MixingBoxPrice, "MixingBoxPrice", MixingBoxPart, "MixingBox");
    else if (a.optMixingBoxLowLeak.Value())
        item(MixingBoxPrice, "MixingBoxLLPrice", MixingBoxPart, "MixingBoxLL");
}

// A high-efficiency section, priced by the filter model of the job's airflow band. It brings an oversize
// hood and an oversize motorized damper, and in a band the three are weighed here. Above the last band the
// model's first filter rows price it and the unit's own weights weigh it.
void priceHighEfficiencySection(IDPricingRow& row, const Choice& section, double cfm) {
    auto& a = airflow();
    const FilterBand* band = HighEfficiencyFilterBand(cfm);
    PriceRecord prices(row.book, band ? IDFilterLookup("IDFilters", row.model, band->priceModel)
                                      : IDModelLookup("IDFilters", row.model));
    PriceRecord parts(row.book, band ? IDFilterLookup("IDFilterPart", row.model, band->priceModel)
                                     : IDModelLookup("IDFilterPart", row.model));
    std::optional<PriceRecord> weights;
    if (band) {
        row.weightFilterModel = band->weightModel;
        weights.emplace(row.book, HEFilterWeightsLookup(band->weightModel));
        row.field(FilterSectionWeight) = weights->number("FilterWeight");
    }
    const PricedItem item{row, prices, parts};
    item(FilterSectionPrice, section.priceColumn, FilterSectionPart, section.partColumn);
    if (a.optHoodBird.Value()) {
        item(InletHoodPrice, "OversizeFAHood", InletHoodPart, "OversizeFAHood");
        if (weights) row.field(InletHoodWeight) = weights->number("OversizeFAHoodWeight");
    }
    // A low-leak inlet damper keeps the airflow table's price and is weighed with the unit.
    if (a.optInlet.Value()) {
        item(InletDamperPrice, "OversizeDamper", InletDamperPart, "OversizeDamper");
        if (weights) row.field(InletDamperWeight) = weights->number("OversizeDamperWeight");
    }
}

void priceFilterSection(IDPricingRow& row) {
    row.weightFilterModel.clear();
    const double cfm = Val(RemoveCommas(form<frmIDEngineering>().txtCFM.Text()));
    // The standard sections and the extra filter sets read the model's first filter rows.
    PriceRecord prices(row.book, IDModelLookup("IDFilters", row.model));
    PriceRecord parts(row.book, IDModelLookup("IDFilterPart", row.model));
    const PricedItem item{row, prices, parts};
    if (const Choice* standard = firstSet(StandardFilters))
        item(FilterSectionPrice, standard->priceColumn, FilterSectionPart, standard->partColumn);
    else if (const Choice* section = firstSet(HighEfficiencyFilters))
        priceHighEfficiencySection(row, *section, cfm);
    for (const ExtraSet& set : ExtraSets) {
        if (set.box().Value() != 1) continue;
        item(ExtraFiltersPrice, set.column, ExtraFiltersPart, set.column);
        break;
    }
}

} // namespace

void PriceIDAirflowOptions(IDPricingRow& row) {
    priceAirflowOptions(row);
    priceFilterSection(row);
}

} // namespace korvane
