#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

// The sizing code of the indirect-fired line knows a model by an index: 1 to 33 the VLE, VLTT and VLMDF
// series, 34 to 51 the TMA-Series.

// The airflow range of a model in CFM (not its candidate window, which can be narrower).
struct CFMRange {
    std::int32_t MinCFM = 0;
    std::int32_t MaxCFM = 0;
};

// One row of the model table: the designation, the airflow range and the fans that serve the model (the
// fan maker's type code 101 to 111 and how many fans of that type).
struct IDModelRow {
    std::string_view designation;
    CFMRange range;
    int fanType;
    std::int16_t fanCount;
};

// The row of an index 1 to 51; nullptr for any other index.
const IDModelRow* IDModelAt(std::int16_t index);

// Sets ModelIndex to the index of the designation, compared character for character, or to 0 for a
// designation the table does not hold; returns the same index.
std::int16_t ModelNameToIndex(std::string_view designation);
// True for the indices 1 to 33, false for 34 to 51, no value for any other index.
std::optional<bool> IsDirectFiredIndex(std::int16_t index);
// The airflow range of the index; 0 to 0 for an index outside 1 to 51.
CFMRange GetModelCFMRange(std::int16_t index);

} // namespace korvane
