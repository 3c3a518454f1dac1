// How a candidate's cell of an option row of a choice grid reads its price field, by its rule.
#include "navigation/option_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

using enum CellRule;

TEST(OptionCell, EachRuleWithItsSentinels) {
    struct Case {
        CellRule rule;
        Variant field;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {Price, 1250, "$1,250"},
        {Price, 0, "$"},
        {Price, Variant(), "$"},
        {Price, -150, "-$150"},
        {Price, 1234.5, "$1,235"},
        {NoCharge, 0, "N/C"},
        {NoCharge, Variant(), "N/C"},
        {NoCharge, 300, "$300"},
        {NoCharge, -150, "-$150"}, // an unpainted finish priced as a credit
        {Arrangement, 0, "N/C"},
        {Arrangement, -9, "N/C"},
        {Arrangement, 450, "$450"},
        {Motor, 0, "N/C"},
        {Motor, -9, "C/F"},
        {Motor, 800, "$800"},
        {ContactFactory, 0, "C/F"},
        {ContactFactory, Variant(), "C/F"},
        {ContactFactory, 2400, "$2,400"},
        {Standard, -9, "Std"},
        {Standard, 0, "$"},
        {Standard, 975, "$975"},
        {NotApplicable, 0, "N/A"},
        {NotApplicable, 5200, "$5,200"},
        {ByOthers, 1000, "By Others"},
        {ByOthers, Variant(), "By Others"},
        // The database's "contact factory" marker never prints as an amount of -$9.
        {Price, -9, "C/F"},
        {NoCharge, -9, "C/F"},
        {ContactFactory, -9, "C/F"},
        {NotApplicable, -9, "C/F"},
        // Only exactly -9 is the marker.
        {Price, -9.4, "-$9"},
        {Motor, -10, "-$10"},
        // An item that comes with the unit, and an amount that is shown only when there is one.
        {MarkerNoCharge, -9, "N/C"},
        {MarkerNoCharge, 0, "$"},
        {MarkerNoCharge, Variant(), "$"},
        {MarkerNoCharge, 1875, "$1,875"},
        {EmptyForZero, 0, ""},
        {EmptyForZero, Variant(), ""},
        {EmptyForZero, Variant::Null(), ""},
        {EmptyForZero, 640, "$640"},
        {EmptyForZero, -9, "C/F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionCell(c.field, c.rule), c.shown)
            << static_cast<int>(c.rule) << " " << c.field.describe();
}

} // namespace
} // namespace korvane
