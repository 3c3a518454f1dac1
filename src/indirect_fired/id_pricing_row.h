#pragma once
#include "state/pricing_row.h"

#include <span>
#include <string>
#include <vector>

namespace korvane {

// One indirect-fired candidate row being priced, with the keys its steps share.
struct IDPricingRow : PricingRow {
    std::string voltageCode; // IDVoltageCode, the same for every row
    // The weight filter model of a high-efficiency filter section priced in an airflow band: the filter step
    // has then weighed the section, its oversize hood and its oversize damper. Empty otherwise.
    std::string weightFilterModel;
};

// One row of a control-option table: every model has every control, and each code has one row in
// IDControls.
using IDOptionRule = OptionRule<IDPricingRow, EveryModel>;
using IDOptionGroup = std::span<const IDOptionRule>;

// The voltage of the engineering screen as the motor and disconnect tables name it: "2081", "2083",
// "2301", "2303", "4603" or "5753"; "" while none is set.
std::string IDVoltageCode();
// The motor column of IDMotors and IDMotorParts for the voltage and the motor type set on the engineering
// screen.
const char* IDMotorColumn();

// The steps of one row after the base unit, motor, drives and disconnect, in pricing order.
void PriceIDControlOptions(const IDPricingRow& row);
void PriceIDBurner(const IDPricingRow& row);
void PriceIDHousingOptions(const IDPricingRow& row);
void PriceIDAirflowOptions(IDPricingRow& row);
void WeighIDUnit(const IDPricingRow& row);

// Every table of the control step, so that a test can look up every code.
std::vector<IDOptionGroup> IDControlOptionGroups();

} // namespace korvane
