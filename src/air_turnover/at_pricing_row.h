#pragma once
#include "navigation/heating_rules.h"
#include "state/pricing_row.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// One air-turnover candidate row being priced, with the keys its steps share.
struct ATPricingRow : PricingRow {
    Variant heatType;             // field 8, the variant's key beside the model
    int motorCount = 1;           // blowers and blower motors of the model
    std::string voltageCode;      // "2081" ... "5753"; "" while no voltage is set
    std::optional<Supply> supply; // the supply of that voltage
};

// One row of a control-option table: every model has every control, and each code has one row in
// ATControls.
using ATOptionRule = OptionRule<ATPricingRow, EveryModel>;
using ATOptionGroup = std::span<const ATOptionRule>;

// The steps of one row after the base unit, the motor and the disconnect, in pricing order.
void PriceATControlOptions(const ATPricingRow& row);
void PriceATBurner(const ATPricingRow& row);
void PriceATHousingOptions(const ATPricingRow& row);
void PriceATFilterSection(const ATPricingRow& row);
void WeighATUnit(const ATPricingRow& row);

// Every table of the control step, so that a test can look up every code.
std::vector<ATOptionGroup> ATControlOptionGroups();

// The filter section set on the housing page: the number of sides with filters and the filter type; none
// when no filter section is required.
struct ATFilterSection {
    const char* sides;
    const char* filterType;
};
std::optional<ATFilterSection> ChosenATFilterSection();

} // namespace korvane
