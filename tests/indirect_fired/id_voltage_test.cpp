/*
 * Checks the text GetIDVoltage returns for the indirect-fired engineering screen, first before
 * that screen is opened and then with each listed voltage button set in turn.
 */
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_voltage.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace korvane {
namespace {

class IDVoltageTest : public testing::KorvaneTest {};

TEST_F(IDVoltageTest, AnUnopenedScreenGivesTheDesignVoltage) { EXPECT_EQ(GetIDVoltage(), "460/3/60"); }

TEST_F(IDVoltageTest, EachVoltageButtonGivesItsTextWithoutTheCaptionsBlank) {
    auto& e = form<frmIDEngineering>();
    const std::pair<OptionButton*, const char*> voltages[] = {
        {&e.optVol2081, "208/1/60"}, {&e.optVol2083, "208/3/60"}, {&e.optVol2301, "230/1/60"},
        {&e.optVol2303, "230/3/60"}, {&e.optVol4603, "460/3/60"}, {&e.optVol5753, "575/3/60"},
    };
    for (const auto& [button, voltage] : voltages) {
        button->setValue(true);
        EXPECT_EQ(GetIDVoltage(), voltage);
    }
    // Clearing the last button set leaves none on, which gives an empty text, not the 460/3/60 of
    // an unopened screen.
    e.optVol5753.setValue(false);
    EXPECT_EQ(GetIDVoltage(), "");
}

} // namespace
} // namespace korvane
