/*
 * Keeps the direct-fired models in one static table, built on the first call of DFModels, which
 * hands it out as a span. FindDFModel searches it by exact name, and the pointer it returns stays
 * good until the program ends.
 */
#include "direct_fired/df_models.h"

namespace korvane {

namespace {

std::vector<int> steps(int first, int last, int by) {
    std::vector<int> result;
    // The last value is included when a step lands on it: steps(4000, 10000, 1000) gives seven
    // values, 4000 to 10000.
    for (int cfm = first; cfm <= last; cfm += by)
        result.push_back(cfm);
    return result;
}

} // namespace

int DFModel::motorStepFor(double cfm) const {
    // The steps must ascend and not be empty: for T-2000, 22500 CFM takes 25000, and 26000 falls
    // through to the last step, also 25000.
    for (int step : motorSteps)
        if (step >= cfm) return step;
    return motorSteps.back();
}

std::span<const DFModel> DFModels() {
    // clang-format off
    static const std::vector<DFModel> models = {
        // model     CFM window       ISP   filter section       hood, 1" permanent   motor-size CFM steps
        {"T-350",    1000,  4000,     1,    {2000, 0.25, 0.5},   {2000, 0.25, 0.4},   {1000, 2000, 3000, 4000}},
        {"T-650",    4000,  10000,    1,    {6000, 0.25, 0.5},   {6000, 0.25, 0.4},   steps(4000, 10000, 1000)},
        {"T-1000",   7000,  14000,    1,    {10000, 0.25, 0.5},  {10000, 0.25, 0.4},  steps(7000, 14000, 1000)},
        {"T-2000",   12000, 25000,    1.25, {16000, 0.25, 0.5},  {16000, 0.25, 0.4},
                                                                  {12000, 14000, 16000, 18000, 20000, 22000, 25000}},
        {"T-3000",   25000, 40000,    1,    {30000, 0.75, 0.85}, {30000, 0.35, 0.4},  steps(25000, 40000, 2500)},
        {"T-4000",   35000, 47500,    1.1,  {40000, 0.25, 0.5},  {40000, 0.25, 0.4},  steps(35000, 47500, 2500)},
        {"T-5000",   45000, 60000,    1.2,  {50000, 0.25, 0.5},  {50000, 0.25, 0.4},  steps(45000, 60000, 2500)},
    };
    // clang-format on
    return models;
}

const DFModel* FindDFModel(std::string_view name) {
    for (const DFModel& model : DFModels())
        if (model.name == name) return &model;
    return nullptr;
}

} // namespace korvane
