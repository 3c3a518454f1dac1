#pragma once
#include "direct_fired/df_price_keys.h"
#include "platform/variant.h"
#include "state/price_lookup.h"
#include "state/pricing_row.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One direct-fired candidate row being priced, with the keys the price steps share.
struct DFPricingRow : PricingRow {
    std::string orientation; // "H" or "V"
    std::string modelKey;    // PriceModelKey
    std::string baseVoltKey; // BaseVoltKey
    double pricingCfm = 0;   // PricingCfm, the same for every row
    double cfmStep = 0;      // CfmStep of the model
    std::string voltText;    // PriceVoltText
    double manifoldSize = 0; // the gas manifold's pipe size, once the gas train step has found it
};

// One row of a direct-fired option table; the options' codes are those of DFOptions.
using DFOptionRule = OptionRule<DFPricingRow, DFModelSet>;
// The rules of one option, tested in order: the first that applies to the row's model and whose option is
// chosen is priced; when none is, the option's field keeps its 0.
using DFOptionGroup = std::span<const DFOptionRule>;

void PriceDFOptionGroup(const DFPricingRow& row, DFOptionGroup group);
// The DFOptions lookup of a rule for a model.
PriceLookup DFOptionRuleLookup(const DFOptionRule& rule, std::string_view model);

// The steps of one row after the base unit, VAV drive and motor, in pricing order.
void PriceDFGasTrain(DFPricingRow& row);
void PriceDFAirflowOptions(DFPricingRow& row);
void PriceDFHousingOptions(DFPricingRow& row);
void PriceDFControlOptions(DFPricingRow& row);
void WeighDFUnit(DFPricingRow& row);

// Every option table of the steps, so that a test can look up every code each model can be priced with.
std::vector<DFOptionGroup> DFVavDriveOptionGroups();
std::vector<DFOptionGroup> DFGasTrainOptionGroups();
std::vector<DFOptionGroup> DFAirflowOptionGroups();
std::vector<DFOptionGroup> DFHousingOptionGroups();
std::vector<DFOptionGroup> DFControlOptionGroups();

} // namespace korvane
