// The arrangement code and the voltage text of an indirect-fired job, read from its screens.
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_job_texts.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// GoogleTest builds a new fixture and runs SetUp for each test, and the tests count on the state
// this leaves: no arrangement chosen and a voltage of 460/3/60.
class IDJobTextsTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    // Reads the code inside event() and carries it out through a captured variable, since the
    // event's body returns nothing; the optional stays empty when no arrangement is chosen.
    std::optional<std::string> arrangement() {
        std::optional<std::string> code;
        event([&] { code = GetIDArrangement(); });
        return code;
    }
};

TEST_F(IDJobTextsTest, EachArrangementWithAndWithoutTheOppositeHand) {
    struct Case {
        OptionButton& (*button)(frmIDConfiguration&);
        const char* code;
        const char* oppositeHand;
    };
    using F = frmIDConfiguration;
    // The three codes beginning with H swap their last letter with the opposite hand, as HBL to
    // HBR, while the six beginning with V stay as they are, so VBL does not become VBR.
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
        event([&] {
            auto& f = form<frmIDConfiguration>();
            c.button(f).setValue(true);
            // The case before left the box checked, so it is cleared together with the new choice;
            // otherwise HHL would read HHR.
            f.chkOppHand.setValue(0);
        });
        EXPECT_EQ(arrangement(), c.code);
        event([] { form<frmIDConfiguration>().chkOppHand.setValue(1); });
        EXPECT_EQ(arrangement(), c.oppositeHand);
    }
}

TEST_F(IDJobTextsTest, NoneChosenOnANewJob) {
    EXPECT_EQ(arrangement(), std::nullopt);
    // The hand alone makes no code: without a chosen arrangement the box has nothing to change.
    event([] { form<frmIDConfiguration>().chkOppHand.setValue(1); });
    EXPECT_EQ(arrangement(), std::nullopt);
}

TEST_F(IDJobTextsTest, AnUnopenedScreenGivesTheDesignVoltage) { EXPECT_EQ(GetIDVoltage(), "460/3/60"); }

TEST_F(IDJobTextsTest, EachVoltageButtonGivesItsTextWithoutTheCaptionsBlank) {
    auto& e = form<frmIDEngineering>();
    const std::pair<OptionButton*, const char*> voltages[] = {
        {&e.optVol2081, "208/1/60"}, {&e.optVol2083, "208/3/60"}, {&e.optVol2301, "230/1/60"},
        {&e.optVol2303, "230/3/60"}, {&e.optVol4603, "460/3/60"}, {&e.optVol5753, "575/3/60"},
    };
    for (const auto& [button, voltage] : voltages) {
        button->setValue(true);
        EXPECT_EQ(GetIDVoltage(), voltage);
    }
    // With the last chosen button cleared, the voltage is an empty text, neither the design
    // voltage nor the empty optional the arrangement gives.
    e.optVol5753.setValue(false);
    EXPECT_EQ(GetIDVoltage(), "");
}

} // namespace
} // namespace korvane
