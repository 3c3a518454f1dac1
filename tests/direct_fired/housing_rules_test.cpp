// The housing screen's one rule: the double wall includes the insulation, so the two are never set
// together, whichever the rep or a restored job chooses first.
#include "direct_fired/frm_housing.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// Each table row puts the housing form back to both No buttons, applies its choices in order by
// click or by value, then checks the messages and both pairs of buttons. The two ways of choosing
// must end alike.
class HousingRules : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
};

TEST_F(HousingRules, InsulationAndDoubleWallAreNeverSetTogether) {
    struct Case {
        const char* name;
        std::vector<const char*> chosen; // in order
        bool byCode;                     // as the job-file reader sets them, or by the rep's clicks
        bool message;
        bool insulation;
        bool doubleWall;
    };
    // The order decides the outcome: insulation chosen second is refused with a message, while a
    // double wall chosen second clears the insulation silently. In the third row the double wall
    // is taken back first, so insulation is accepted.
    const std::vector<Case> cases = {
        {"insulation under a double wall", {"optDoubleWall", "optInsulation"}, false, true, false, true},
        {"double wall over insulation", {"optInsulation", "optDoubleWall"}, false, false, false, true},
        {"double wall taken back first",
         {"optDoubleWall", "optDoubleWallNo", "optInsulation"},
         false,
         false,
         true,
         false},
        {"restored insulation under a double wall",
         {"optDoubleWall", "optInsulation"},
         true,
         true,
         false,
         true},
        {"restored double wall over insulation",
         {"optInsulation", "optDoubleWall"},
         true,
         false,
         false,
         true},
        {"insulation alone", {"optInsulation"}, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = form<frmHousing>();
        // The form keeps its buttons from one row to the next. Without this reset, the double wall
        // left by the fifth row would make "insulation alone" be refused.
        event([&] {
            f.OptInsulationNo.setValue(true);
            f.optDoubleWallNo.setValue(true);
        });
        // Cleared after the reset, so that only messages raised by the row's own choices count.
        services.messages.shown.clear();
        for (const char* name : c.chosen) {
            // The reference cast throws if a name in the table is not an option button.
            auto& button = dynamic_cast<OptionButton&>(f.control(name));
            event([&] {
                if (c.byCode)
                    button.setValue(true);
                else
                    button.userClick();
            });
        }
        if (c.message) {
            // Must be an ASSERT: front() on an empty list is undefined. A failure here also skips
            // the remaining rows.
            ASSERT_EQ(services.messages.shown.size(), 1u);
            const auto& box = services.messages.shown.front();
            EXPECT_EQ(box.text, "Insulation is included in the Double Wall Selection.");
            EXPECT_EQ(box.title, "Korvane Message");
            EXPECT_EQ(box.icon(), vbCritical);
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
        }
        // Both buttons of each pair are checked, so a pair with neither or both set fails too.
        EXPECT_EQ(f.optInsulation.Value(), c.insulation);
        EXPECT_EQ(f.OptInsulationNo.Value(), !c.insulation);
        EXPECT_EQ(f.optDoubleWall.Value(), c.doubleWall);
        EXPECT_EQ(f.optDoubleWallNo.Value(), !c.doubleWall);
    }
}

} // namespace
} // namespace korvane
