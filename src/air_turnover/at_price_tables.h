#pragma once
#include "platform/variant.h"
#include "state/price_lookup.h"

#include <optional>
#include <span>
#include <string_view>

namespace korvane {

// The lookups of the air-turnover price, part-number and weight tables, each with the keys its table is
// searched by. Every key column holds text but QtyMotors: a motor HP is its plain decimal text ("7.5"), a
// heat type as the selection writes it ("45-1.0").

// A table with one row per model variant (ATBaseUnit, ATOptions, ATWeights).
PriceLookup ATVariantLookup(std::string_view table, std::string_view model, const Variant& heatType);
// The blower motors of a unit with that many motors: "HP = '7.5' AND QtyMotors = 1".
PriceLookup ATMotorLookup(const Variant& hp, int motorCount);
// The blower motors' part numbers of a model.
PriceLookup ATMotorPartsLookup(std::string_view model, const Variant& hp);
// The disconnect of a motor at a voltage: "VoltageHP = '4603HP10'".
PriceLookup ATDisconnectLookup(std::string_view voltageCode, const Variant& hp);
// A control option by its code.
PriceLookup ATControlLookup(std::string_view code);
// A filter section of a model by the number of sides with filters ("2", "3", "4") and the filter type
// ("PLTD", "POLY").
PriceLookup ATFilterLookup(std::string_view model, std::string_view sides, std::string_view filterType);

// The motor sizes of the line in size order: the base sizes of the models and the next size of each.
std::span<const double> ATMotorSizes();
// The next standard motor size above a base size (1 to 2, ..., 10 to 15); none above any other size.
std::optional<double> NextATMotorSize(double hp);

} // namespace korvane
