/*
 * Holds the model table of the indirect-fired line and translates between designations, indices
 * and airflow ranges. An index is a row's position plus one, so the order of the rows is part of
 * the data: a row inserted or moved changes the index of others. LastDirectFiredIndex and the 34
 * to 51 loop of the motor eliminations would then have to follow. The lookups by index go through
 * IDModelAt, which does the range check for them; only ModelNameToIndex writes the shared
 * ModelIndex.
 */
#include "indirect_fired/id_models.h"

#include "state/job_state.h"

#include <array>

namespace korvane {

namespace {

// The VLTT rows keep the table's own order, not the order of their numbers.
// clang-format off
constexpr std::array<IDModelRow, 51> Models = {{
    // designation   CFM range         fan type  fans
    {"VLE-112",     {1500, 4000},     101, 1},
    {"VLE-115",     {2000, 6000},     102, 1},
    {"VLE-118",     {5000, 10000},    103, 1},
    {"VLE-121",     {8000, 16000},    105, 1},
    {"VLTT-112",    {1600, 4000},     101, 1},
    {"VLTT-115",    {2250, 6000},     102, 1},
    {"VLTT-212",    {3600, 8000},     101, 2},
    {"VLTT-118",    {5000, 10000},    103, 1},
    {"VLTT-215",    {5000, 12000},    102, 2},
    {"VLTT-218",    {9000, 20000},    103, 2},
    {"VLTT-221",    {10000, 30000},   104, 2},
    {"VLTT-224",    {25000, 45000},   106, 2},
    {"VLTT-230",    {30000, 60000},   107, 2},
    {"VLTT-233",    {40000, 75000},   108, 2},
    {"VLTT-236",    {50000, 85000},   109, 2},
    {"VLMDF-115",   {4000, 7000},     102, 1},
    {"VLMDF-118",   {6000, 10500},    103, 1},
    {"VLMDF-121",   {7500, 13500},    105, 1},
    {"VLMDF-124",   {10000, 18500},   106, 1},
    {"VLMDF-127",   {13000, 20000},   106, 1},
    {"VLMDF-130",   {16000, 28000},   107, 1},
    {"VLMDF-133",   {19000, 34000},   108, 1},
    {"VLMDF-136",   {24000, 42000},   109, 1},
    {"VLMDF-140",   {28000, 51000},   110, 1},
    {"VLMDF-215",   {8000, 14000},    102, 2},
    {"VLMDF-218",   {12000, 21000},   103, 2},
    {"VLMDF-221",   {15000, 27000},   105, 2},
    {"VLMDF-224",   {21000, 37000},   106, 2},
    {"VLMDF-227",   {25000, 45000},   106, 2},
    {"VLMDF-230",   {32000, 56000},   107, 2},
    {"VLMDF-233",   {38000, 68000},   108, 2},
    {"VLMDF-236",   {48000, 84000},   109, 2},
    {"VLMDF-240",   {57000, 100000},  111, 2},
    {"TMA-35",      {3500, 12000},    102, 1},
    {"TMA-45",      {3500, 12000},    102, 1},
    {"TMA-50",      {3500, 12000},    101, 2},
    {"TMA-65",      {3500, 12000},    101, 2},
    {"TMA-75",      {3500, 12000},    102, 2},
    {"TMA-85",      {6000, 12000},    102, 2},
    {"TMA-100",     {6000, 12000},    102, 2},
    {"TMA-125",     {10000, 18000},   103, 2},
    {"TMA-150",     {13000, 24000},   105, 2},
    {"TMA-175",     {13000, 24000},   105, 2},
    {"TMA-200",     {21000, 37000},   106, 2},
    {"TMA-225",     {21000, 37000},   106, 2},
    {"TMA-250",     {21000, 45000},   106, 2},
    {"TMA-275",     {21000, 45000},   106, 2},
    {"TMA-300",     {21000, 45000},   106, 2},
    {"TMA-350",     {35000, 57000},   107, 2},
    {"TMA-400",     {35000, 57000},   107, 2},
    {"TMA-450",     {35000, 57000},   107, 2},
}};
// clang-format on

constexpr std::int16_t LastDirectFiredIndex = 33;

} // namespace

// The bounds are checked before the subtraction, so index 0 cannot reach the array. The pointer
// leads into the constant table and stays valid for the whole run.
const IDModelRow* IDModelAt(std::int16_t index) {
    if (index < 1 || index > static_cast<std::int16_t>(Models.size())) return nullptr;
    return &Models[static_cast<std::size_t>(index - 1)];
}

std::int16_t ModelNameToIndex(std::string_view designation) {
    // Cleared first, so that a failed search leaves 0 and not the model of an earlier call.
    // "TMA-35" is found at i = 33 and gives 34.
    ModelIndex = 0;
    for (std::size_t i = 0; i < Models.size(); ++i) {
        if (Models[i].designation != designation) continue;
        ModelIndex = static_cast<std::int16_t>(i + 1);
        break;
    }
    return ModelIndex;
}

// The row check has to come first: without it, 0 or a negative index would pass the comparison
// below and count as direct-fired.
std::optional<bool> IsDirectFiredIndex(std::int16_t index) {
    if (!IDModelAt(index)) return std::nullopt;
    return index <= LastDirectFiredIndex;
}

// The empty range for an unknown index has no width, which PercentOfCFMRange tests for before it
// divides.
CFMRange GetModelCFMRange(std::int16_t index) {
    const IDModelRow* model = IDModelAt(index);
    return model ? model->range : CFMRange{};
}

} // namespace korvane
