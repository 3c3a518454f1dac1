// The larger-motor list of the air-turnover choice page, and a pick from it repricing the row.
#include "air_turnover/at_larger_motors.h"
#include "air_turnover/at_passing_job.h"
#include "air_turnover/at_pricing_fixture.h"
#include "air_turnover/at_selection.h"
#include "navigation/frm_main.h"
#include "platform/values.h"
#include "shell/screen_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace ATField;
using testing::ATPricingTest;

class ATLargerMotorsTest : public ATPricingTest {
protected:
    static std::vector<std::string> listed() { return form<frmMain>().cboLargerHP.items(); }
};

TEST_F(ATLargerMotorsTest, TheListOffersTheBaseAndNextSizeOrWithAFilterSectionTheNextAlone) {
    struct Case {
        double base;
        double priced; // the motor the row is priced with
        bool filterSection;
        std::vector<std::string> list;
        std::string text;
    };
    // A base of 10 offers 10 and 15. With a filter section the row is already priced at 15, and 15
    // is then the whole list: the size after the base, not the one after the priced motor.
    const std::vector<Case> cases = {
        {1, 1, false, {"1", "2"}, "1"},
        {7.5, 7.5, false, {"7.5", "10"}, "7.5"},
        {10, 10, false, {"10", "15"}, "10"},
        {10, 15, true, {"15"}, "15"},
        {3, 5, true, {"5"}, "5"},
    };
    for (const Case& c : cases) {
        ChoiceTable.erase();
        // The heat type ends in 7.5 for every base, so the list must follow the base motor given
        // here and not the heat type's text.
        candidate(2, "TAR-254", "150-7.5", c.base);
        ChoiceTable(2, MotorHP) = c.priced;
        (c.filterSection ? screen().optFilterPoly3 : screen().optFilterNo).setValue(true);
        int k = 2;
        ListATLargerMotors(k);
        EXPECT_EQ(listed(), c.list) << c.base;
        EXPECT_EQ(form<frmMain>().cboLargerHP.Text(), c.text) << c.base;
        // The row number goes in as a variable, and the call must leave it unchanged.
        EXPECT_EQ(k, 2);
    }
}

TEST_F(ATLargerMotorsTest, APickedSizeRepricesTheChosenModelAndASizeNotListedIsRefused) {
    startAndAccept();
    auto& main = form<frmMain>();
    event([] {
        UnitType = "AT";
        testing::EnterAirTurnoverJob("4500");
    });
    event([] {
        CurrentScreen = 54;
        ShowScreen();
    });
    const double motorBefore = ChoiceTable(1, MotorPrice).toDouble();
    event([&] { main.optSelect(1).userClick(); });
    // The click on the option button records the column and fills the motor list, so both must be
    // in place before a size is picked.
    ASSERT_EQ(ChosenColumn, 1);
    EXPECT_EQ(listed(), (std::vector<std::string>{"1", "2"}));

    event([&] {
        // The text is set before the click because the click handler works from what the box then
        // holds.
        main.cboLargerHP.setText("2");
        main.cboLargerHP.userClick();
    });
    EXPECT_EQ(ChoiceTable(1, MotorHP), Variant(2));
    EXPECT_GT(ChoiceTable(1, MotorPrice).toDouble(), motorBefore);
    EXPECT_EQ(main.grdKVSelect.TextMatrix(4, 1), "2");
    EXPECT_EQ(main.grdKVSelect.TextMatrix(5, 1),
              FormatNumber(ChoiceTable(1, ChoiceField::ListTotal).toDouble(), "$###,###"));
    EXPECT_TRUE(main.optSelect(1).Value());
    // With no message so far, the single one expected further down can only be the refusal.
    EXPECT_TRUE(services.messages.shown.empty());

    event([&] {
        main.cboLargerHP.setText("12");
        main.cboLargerHP.userClick();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(
        services.messages.shown.front().text,
        "The motor size 12 is not available for this model.  Please select a motor size from the list.");
    // The refusal leaves the row as it was, with the 2 HP motor picked before.
    EXPECT_EQ(ChoiceTable(1, MotorHP), Variant(2));
}

} // namespace
} // namespace korvane
