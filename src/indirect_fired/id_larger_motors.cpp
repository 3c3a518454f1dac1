#include "indirect_fired/id_larger_motors.h"

#include "indirect_fired/id_fields.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/product_database.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace {

// The motor sizes the list offers, in ascending order: the selection's sizes without 100.
constexpr std::array<double, 15> ListedSizes = {1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75};
// The largest motors for which a list is built; 25 and any size above 75 have none.
constexpr std::array<double, 11> MaximumSizes = {3, 5, 7.5, 10, 15, 20, 30, 40, 50, 60, 75};

bool isOneOf(double value, const auto& sizes) {
    return std::find(sizes.begin(), sizes.end(), value) != sizes.end();
}

// The largest motor the model can carry; none when the table has no number for it.
std::optional<double> maxMotorHP(const Variant& model) {
    ProductDatabaseReading reading;
    const Row* found = reading.lookups().find("MaxMotorSize", {"Model"}, {model});
    if (!found) return std::nullopt;
    const Variant maxHP = found->field("MaxHP");
    if (!maxHP.isNumber()) return std::nullopt;
    return maxHP.toDouble();
}

} // namespace

void ListIDLargerMotors(int& k) {
    const double base = CellNumber(k, IDField::BaseMotorHP);
    const std::string baseText = ShortestDecimal(base);
    std::vector<std::string> sizes;
    const std::optional<double> maxHP = maxMotorHP(ChoiceTable(k, IDField::Model));
    if (!maxHP || base >= *maxHP) {
        sizes.push_back(baseText);
    } else if (isOneOf(*maxHP, MaximumSizes) && isOneOf(base, ListedSizes)) {
        // A 1 HP model that can carry 15 HP or more skips the sizes just above it.
        const bool skipsSmallSteps = base == 1 && *maxHP >= 15;
        for (double size : ListedSizes) {
            if (size < base || size > *maxHP) continue;
            if (skipsSmallSteps && (size == 1.5 || size == 2)) continue;
            sizes.push_back(ShortestDecimal(size));
        }
    }
    form<frmMain>().ListLargerMotors(baseText, sizes);
}

} // namespace korvane
