#pragma once
#include "platform/variant.h"
#include "state/price_lookup.h"

#include <span>
#include <string_view>

namespace korvane {

// The lookups of the indirect-fired price, part-number and weight tables, each with the keys its table is
// searched by. Every key column holds text: a motor HP is its plain decimal text ("7.5").

// A table with one row per model (IDBaseUnit, IDHousing, IDHousingPart, IDAirFlow, IDAirFlowPart,
// IDWeights); IDFilters and IDFilterPart give the model's first row, whatever its filter model.
PriceLookup IDModelLookup(std::string_view table, std::string_view model);
// A row of IDFilters or IDFilterPart by model and filter model.
PriceLookup IDFilterLookup(std::string_view table, std::string_view model, std::string_view filterModel);
// The weights of a high-efficiency filter model.
PriceLookup HEFilterWeightsLookup(std::string_view filterModel);
// A table with one row per motor HP (IDMotors, IDMotorParts, IDMotorWeight).
PriceLookup IDMotorLookup(std::string_view table, const Variant& hp);
// The disconnect of a motor at a voltage: "VoltageHP = '4603HP25'".
PriceLookup IDDisconnectLookup(std::string_view voltageCode, const Variant& hp);
// A control option by its code.
PriceLookup IDControlLookup(std::string_view code);

// A high-efficiency filter section is priced by the filter model of the job's airflow band and weighed by
// the band's weight filter model. A band holds its upper bound, not its lower one.
struct FilterBand {
    double upToCfm;
    const char* priceModel;  // IDFilters, IDFilterPart
    const char* weightModel; // HEFilterWeights
};
std::span<const FilterBand> HighEfficiencyFilterBands();
// The band of the CFM; nothing above the last band (51,000 CFM).
const FilterBand* HighEfficiencyFilterBand(double cfm);

} // namespace korvane
