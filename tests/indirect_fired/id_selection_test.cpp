#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_choice_fields.h"
#include "indirect_fired/id_selection.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

class IDSelectionTest : public testing::KorvaneTest {
protected:
    static std::vector<std::string> models() {
        std::vector<std::string> names;
        for (int row = 1; row <= 20; ++row)
            if (!ChoiceTable(row, IDField::Model).isEmpty())
                names.push_back(ChoiceTable(row, IDField::Model).toText());
        return names;
    }
};

TEST_F(IDSelectionTest, CandidatesAreTheModelsWhoseWindowHoldsTheCFM) {
    struct Case {
        const char* cfm;
        std::vector<std::string> models;
    };
    const std::vector<Case> cases = {
        {"3499", {}},
        {"3500", {"TMA-35", "TMA-45"}},
        // Windows see the CFM unrounded.
        {"5000.5", {"TMA-35", "TMA-45", "TMA-50", "TMA-65"}},
        {"6000", {"TMA-35", "TMA-45", "TMA-50", "TMA-65", "TMA-75", "TMA-85", "TMA-100"}},
        {"36000", {"TMA-200", "TMA-225", "TMA-250", "TMA-275", "TMA-300", "TMA-350", "TMA-400", "TMA-450"}},
        {"37,000", {"TMA-200", "TMA-225", "TMA-250", "TMA-275", "TMA-300", "TMA-350", "TMA-400", "TMA-450"}},
        {"57000", {"TMA-350", "TMA-400", "TMA-450"}},
        {"57001", {}},
        {"", {}},
        {"abc", {}},
        {"9e99", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfm);
        ChoiceTable.erase();
        form<frmIDEngineering>().txtCFM.setText(c.cfm);
        FillIDCandidates();
        EXPECT_EQ(models(), c.models);
        for (int row = 1; row <= static_cast<int>(c.models.size()); ++row)
            EXPECT_TRUE(ChoiceTable.isGood(row)) << row;
    }
}

TEST_F(IDSelectionTest, TheMotorIsTheSmallestStandardSizeWhoseBracketHoldsTheBrakeHP) {
    struct Case {
        double bhp;
        Variant motor; // Empty: no size
    };
    const std::vector<Case> cases = {
        {-3, 1},
        {0.2, 1},
        {1, 1},
        {1.0001, 1.5},
        {1.5, 1.5},
        {1.5001, 2},
        {7.5, 7.5},
        {7.6, 10},
        {75.01, 100},
        {100, 100},
        {100.01, Variant()},
        {std::numeric_limits<double>::quiet_NaN(), Variant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bhp);
        ChoiceTable.erase();
        ChoiceTable(3, IDField::BrakeHP) = c.bhp;
        PickMotorHP(3);
        EXPECT_EQ(ChoiceTable(3, IDField::MotorHP), c.motor);
        EXPECT_EQ(ChoiceTable(3, IDField::BaseMotorHP), c.motor);
    }
}

} // namespace
} // namespace korvane
