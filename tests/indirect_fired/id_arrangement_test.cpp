// The arrangement code of an indirect-fired job, read from the arrangement screen.
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/id_arrangement.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Checks that the arrangement code follows the option button set on frmIDConfiguration and its
// chkOppHand box. SetUp() starts the program before each test, and arrangement() reads the code
// inside an event, just as the tests enter their choices. The opposite hand turns the final L of
// the three H codes into R, while the six V codes stay as they are.
class IDArrangementTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    // Carries the result out of the event; an empty optional means that no arrangement is chosen.
    std::optional<std::string> arrangement() {
        std::optional<std::string> code;
        event([&] { code = GetIDArrangement(); });
        return code;
    }
};

TEST_F(IDArrangementTest, EachArrangementWithAndWithoutTheOppositeHand) {
    struct Case {
        OptionButton& (*button)(frmIDConfiguration&);
        const char* code;
        const char* oppositeHand;
    };
    using F = frmIDConfiguration;
    const std::vector<Case> cases = {
        {[](F& f) -> OptionButton& { return f.OptUnitHBL; }, "HBL", "HBR"},
        {[](F& f) -> OptionButton& { return f.optUnitHHL; }, "HHL", "HHR"},
        {[](F& f) -> OptionButton& { return f.OptUnitHTL; }, "HTL", "HTR"},
        {[](F& f) -> OptionButton& { return f.optUnitVB; }, "VB", "VB"},
        {[](F& f) -> OptionButton& { return f.optUnitVBL; }, "VBL", "VBL"},
        {[](F& f) -> OptionButton& { return f.optUnitVBR; }, "VBR", "VBR"},
        {[](F& f) -> OptionButton& { return f.optUnitVT; }, "VT", "VT"},
        {[](F& f) -> OptionButton& { return f.optUnitVTL; }, "VTL", "VTL"},
        {[](F& f) -> OptionButton& { return f.optUnitVTR; }, "VTR", "VTR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The box is cleared here because the case before left it at 1; without that, HHL, which
        // follows HBL, would already read HHR.
        event([&] {
            auto& f = form<frmIDConfiguration>();
            c.button(f).setValue(true);
            f.chkOppHand.setValue(0);
        });
        EXPECT_EQ(arrangement(), c.code);
        event([] { form<frmIDConfiguration>().chkOppHand.setValue(1); });
        EXPECT_EQ(arrangement(), c.oppositeHand);
    }
}

TEST_F(IDArrangementTest, NoneChosenOnANewJob) {
    EXPECT_EQ(arrangement(), std::nullopt);
    // The opposite hand makes no code by itself: with no button set, there is nothing for it to
    // change.
    event([] { form<frmIDConfiguration>().chkOppHand.setValue(1); });
    EXPECT_EQ(arrangement(), std::nullopt);
}

} // namespace
} // namespace korvane
