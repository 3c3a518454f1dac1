#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

// One air-turnover model variant: the model, its heat type (the burner size and the motor HP joined by
// "-"), the motor HP and the airflow window it serves, both ends included.
struct ATVariant {
    std::string_view model;
    std::string_view heatType;
    double motorHP;
    int lowestCFM;
    int highestCFM;

    bool holds(double cfm) const { return cfm >= lowestCFM && cfm <= highestCFM; }
};

// The variants in the order a selection enters them (so also the order of the choice page's columns).
std::span<const ATVariant> ATVariants();

// The number of blowers, and so of blower motors, of a model: its fifth character, TAR-1xx one, else two.
// Pricing, the submittal's amperage and the letter's motor line all count them so.
int ATMotorCount(std::string_view model);

// The filter sections by the number of sides of the unit with filters; a filter limit names the ones it
// holds for.
namespace FilterSides {
inline constexpr unsigned Two = 1;
inline constexpr unsigned Three = 2;
inline constexpr unsigned Four = 4;
inline constexpr unsigned Any = Two | Three | Four;
} // namespace FilterSides

// The most air, in SCFM, that a model takes through the filter sections named.
struct ATFilterLimit {
    std::string_view model;
    unsigned sides;
    int maxSCFM;
};

std::span<const ATFilterLimit> ATFilterLimits();
// The limit of that model for a filter section with that many sides (one of FilterSides' values, 0 for no
// filter section), or nullptr. A model's limits name disjoint sides, so at most one holds.
const ATFilterLimit* FindATFilterLimit(std::string_view model, unsigned sides);

// The heating-output window, in MBH (both ends included), of a model with one of the heat types listed.
struct ATCapacityWindow {
    std::string_view model;
    std::vector<std::string_view> heatTypes;
    int lowMbh;
    int highMbh;
};

std::span<const ATCapacityWindow> ATCapacityWindows();
// The window of that model and heat type (exact texts), or nullptr when the table has none.
const ATCapacityWindow* FindATCapacityWindow(std::string_view model, std::string_view heatType);

} // namespace korvane
