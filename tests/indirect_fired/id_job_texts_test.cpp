#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_job_texts.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

class IDJobTextsTest : public testing::KorvaneTest {};

TEST_F(IDJobTextsTest, UnopenedScreensGiveNoArrangementAndTheDesignVoltage) {
    EXPECT_EQ(GetIDArrangement(), "");
    form<frmIDConfiguration>().chkOppHand.setValue(1);
    EXPECT_EQ(GetIDArrangement(), "");
    EXPECT_EQ(GetIDVoltage(), "460/3/60");
}

TEST_F(IDJobTextsTest, TheOppositeHandTurnsOnlyTheHorizontalCodes) {
    auto& c = form<frmIDConfiguration>();
    struct Case {
        OptionButton& button;
        const char* code;
        const char* oppositeHand;
    };
    const Case cases[] = {
        {c.OptUnitHBL, "HBL", "HBR"}, {c.optUnitHHL, "HHL", "HHR"}, {c.OptUnitHTL, "HTL", "HTR"},
        {c.optUnitVB, "VB", "VB"},    {c.optUnitVBL, "VBL", "VBL"}, {c.optUnitVBR, "VBR", "VBR"},
        {c.optUnitVT, "VT", "VT"},    {c.optUnitVTL, "VTL", "VTL"}, {c.optUnitVTR, "VTR", "VTR"},
    };
    for (const Case& k : cases) {
        k.button.setValue(true);
        c.chkOppHand.setValue(0);
        EXPECT_EQ(GetIDArrangement(), k.code);
        c.chkOppHand.setValue(1);
        EXPECT_EQ(GetIDArrangement(), k.oppositeHand);
    }
}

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
    e.optVol5753.setValue(false);
    EXPECT_EQ(GetIDVoltage(), "");
}

} // namespace
} // namespace korvane
