#pragma once
#include "direct_fired/df_price_keys.h"
#include "direct_fired/df_price_lookup.h"
#include "platform/variant.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One candidate row being priced, with the keys the price steps share.
struct DFPricingRow {
    DFPriceBook& book;
    int row = 0;
    std::string model;       // field 1
    Variant motorHP;         // field 7
    std::string orientation; // "H" or "V"
    std::string modelKey;    // PriceModelKey
    std::string baseVoltKey; // BaseVoltKey
    double pricingCfm = 0;   // PricingCfm, the same for every row
    double cfmStep = 0;      // CfmStep of the model
    std::string voltText;    // PriceVoltText
    double manifoldSize = 0; // the gas manifold's pipe size, once the gas train step has found it

    Variant& field(int f) const;
    // The motor HP as a number; nothing when field 7 holds none.
    std::optional<double> motorHPNumber() const;
    // LookupDFPrice into this row.
    void price(const DFLookup& lookup, std::string_view valueField, int targetField,
               double quantity = 1) const;
};

// How an option's criteria name it: by the row's model and the code, or by the code alone.
enum class DFCriteria { ModelAndCode, CodeOnly };

// One row of an option table: the models it applies to, whether its option is chosen for the row, the option
// code in DFOptions and the field its price goes to.
struct DFOptionRule {
    DFModelSet models;
    bool (*chosen)(const DFPricingRow&);
    const char* code;
    int field;
    DFCriteria criteria = DFCriteria::ModelAndCode;
    // How many of the option the price is for (the auxiliary relays); nullptr for one.
    double (*quantity)() = nullptr;
};
// The rules of one option, tested in order: the first that applies to the row's model and whose option is
// chosen is priced; when none is, the option's field keeps its 0.
using DFOptionGroup = std::span<const DFOptionRule>;

void PriceDFOptionGroup(const DFPricingRow& row, DFOptionGroup group);
// The DFOptions lookup of a rule for a model.
DFLookup DFOptionRuleLookup(const DFOptionRule& rule, std::string_view model);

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
