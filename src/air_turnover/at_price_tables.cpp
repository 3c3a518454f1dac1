/*
 * Describes lookups as a table name plus key conditions without running any of them; the pricing
 * steps pair each one with the price book in a PriceRecord. It also keeps the ladder of motor
 * sizes.
 */
#include "air_turnover/at_price_tables.h"

#include <string>

namespace korvane {

namespace {

// Must stay in rising order, because NextATMotorSize takes the following element as the next size
// up.
constexpr double MotorSizes[] = {1, 2, 3, 5, 7.5, 10, 15};

// A value that is neither text nor number, such as an unfilled field, becomes an empty key.
std::string keyText(const Variant& value) {
    return value.isText() || value.isNumber() ? value.toText() : std::string();
}

} // namespace

PriceLookup ATVariantLookup(std::string_view table, std::string_view model, const Variant& heatType) {
    return {std::string(table),
            {PriceKey::Text("Model", std::string(model)), PriceKey::Text("HeatType", keyText(heatType))}};
}

PriceLookup ATMotorLookup(const Variant& hp, int motorCount) {
    return {"ATMotors", {PriceKey::Size("HP", hp), PriceKey::Number("QtyMotors", motorCount)}};
}

PriceLookup ATMotorPartsLookup(std::string_view model, const Variant& hp) {
    return {"ATMotorParts", {PriceKey::Text("Model", std::string(model)), PriceKey::Size("HP", hp)}};
}

PriceLookup ATDisconnectLookup(std::string_view voltageCode, const Variant& hp) {
    return {"ATDisconnect", {PriceKey::Size("VoltageHP", hp, std::string(voltageCode) + "HP")}};
}

PriceLookup ATControlLookup(std::string_view code) {
    return {"ATControls", {PriceKey::Text("Option", std::string(code))}};
}

PriceLookup ATFilterLookup(std::string_view model, std::string_view sides, std::string_view filterType) {
    return {"ATFilters",
            {PriceKey::Text("MODEL", std::string(model)), PriceKey::Text("QTYSIDES", std::string(sides)),
             PriceKey::Text("FILTERTYPE", std::string(filterType))}};
}

std::span<const double> ATMotorSizes() { return MotorSizes; }

// The loop stops one short of the end, so 15 finds no successor. The match is exact: 7.5 gives 10,
// while 4, not being listed, gives nothing.
std::optional<double> NextATMotorSize(double hp) {
    for (std::size_t i = 0; i + 1 < std::size(MotorSizes); ++i)
        if (MotorSizes[i] == hp) return MotorSizes[i + 1];
    return std::nullopt;
}

} // namespace korvane
