#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

// An internal-static-pressure adder that depends on the job's CFM: the lower value up to and including
// the threshold, the higher one above it.
struct DFPressureAdder {
    int thresholdCFM;
    double atOrBelow;
    double above;

    double at(double cfm) const { return cfm <= thresholdCFM ? atOrBelow : above; }
};

// One direct-fired model with its constants: the airflow window it builds (both ends included), its
// internal static pressure before options, the adders of the filter section and of the hood with 1-inch
// permanent filters, and the CFM steps at which table DFSelection holds its motor sizes.
struct DFModel {
    std::string_view name;
    int minCFM;
    int maxCFM;
    double ispBase;
    DFPressureAdder filterSection;
    DFPressureAdder permanentFilterHood;
    std::vector<int> motorSteps;

    bool holds(double cfm) const { return cfm >= minCFM && cfm <= maxCFM; }
    // The smallest motor step not below the CFM; the last step for a CFM beyond it.
    int motorStepFor(double cfm) const;
};

// The direct-fired models in the order a selection enters them.
std::span<const DFModel> DFModels();
// The model of that designation, or nullptr for any other text.
const DFModel* FindDFModel(std::string_view name);

// The adders every model takes for these airflow options.
inline constexpr double MotorizedInletDamperISP = 0.1;
inline constexpr double MotorizedDischargeDamperISP = 0.1;
inline constexpr double MoistureLimiterHoodISP = 0.04;

} // namespace korvane
