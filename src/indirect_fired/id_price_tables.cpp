/*
 * Describes the searches of the indirect-fired price, part and weight tables without running them:
 * each function only pairs a table name with its key columns and values. The filter bands supply
 * the filter model names that IDFilterLookup and HEFilterWeightsLookup take as keys.
 */
#include "indirect_fired/id_price_tables.h"

#include <string>

namespace korvane {

namespace {

// clang-format off
constexpr FilterBand Bands[] = {
    {3300, "FQS-04", "FQS-07"}, // the smallest filter model has no weights of its own
    {5550, "FQS-06", "FQS-06"},
    {6000, "FQS-07", "FQS-07"},
    {10000, "FQS-12", "FQS-12"},
    {12000, "FQS-15", "FQS-15"},
    {16000, "FQS-20", "FQS-20"},
    {20000, "FQS-25", "FQS-25"},
    {22000, "FQS-27", "FQS-27"},
    {29000, "FQS-42", "FQS-42"},
    {37500, "FQS-54", "FQS-54"},
    {51000, "FQS-63", "FQS-63"},
};
// clang-format on

} // namespace

PriceLookup IDModelLookup(std::string_view table, std::string_view model) {
    return {std::string(table), {PriceKey::Text("Model", std::string(model))}};
}

PriceLookup IDFilterLookup(std::string_view table, std::string_view model, std::string_view filterModel) {
    return {std::string(table),
            {PriceKey::Text("Model", std::string(model)),
             PriceKey::Text("FilterModel", std::string(filterModel))}};
}

PriceLookup HEFilterWeightsLookup(std::string_view filterModel) {
    return {"HEFilterWeights", {PriceKey::Text("FilterModel", std::string(filterModel))}};
}

PriceLookup IDMotorLookup(std::string_view table, const Variant& hp) {
    return {std::string(table), {PriceKey::Size("hp", hp)}};
}

// The key joins voltage code, "HP" and motor size into one text, so a single column identifies the
// row.
PriceLookup IDDisconnectLookup(std::string_view voltageCode, const Variant& hp) {
    return {"IDDisconnect", {PriceKey::Size("VoltageHP", hp, std::string(voltageCode) + "HP")}};
}

PriceLookup IDControlLookup(std::string_view code) {
    return {"IDControls", {PriceKey::Text("Option", std::string(code))}};
}

std::span<const FilterBand> HighEfficiencyFilterBands() { return Bands; }

// The first band whose bound is not exceeded wins, so Bands must stay in ascending order. 5,550
// CFM still gets "FQS-06", while 5,551 gets "FQS-07"; above 51,000 callers must expect nullptr.
const FilterBand* HighEfficiencyFilterBand(double cfm) {
    for (const FilterBand& band : Bands)
        if (cfm <= band.upToCfm) return &band;
    return nullptr;
}

} // namespace korvane
