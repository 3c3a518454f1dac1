/*
 * Checks that the arrangement code and the voltage text of a direct fired job follow the option
 * button that is set on the configuration and engineering forms, and that both are empty when no
 * button is set.
 */
#include "direct_fired/df_job_texts.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace korvane {
namespace {

class DFJobTextsTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
};

TEST_F(DFJobTextsTest, ArrangementAndVoltageComeFromTheirButtons) {
    auto& c = form<frmConfiguration>();
    const std::pair<OptionButton*, const char*> arrangements[] = {
        {&c.OptUnitHBL, "HBL"}, {&c.optUnitHHL, "HHL"}, {&c.OptUnitHTL, "HTL"},
        {&c.optUnitVT, "VT"},   {&c.optUnitVTL, "VTL"}, {&c.optUnitVTR, "VTR"},
    };
    for (const auto& [button, code] : arrangements) {
        button->setValue(true);
        EXPECT_EQ(GetDFArrangement(), code);
    }
    // The loop sets one button after another without clearing the one before, so an empty code
    // here also shows that the earlier buttons went off by themselves.
    c.optUnitVTR.setValue(false);
    EXPECT_EQ(GetDFArrangement(), "");

    auto& e = form<frmDFEngineering>();
    const std::pair<OptionButton*, const char*> voltages[] = {
        {&e.optVol2081, "208/1/60"}, {&e.optVol2083, "208/3/60"}, {&e.optVol2301, "230/1/60"},
        {&e.optVol2303, "230/3/60"}, {&e.optVol4603, "460/3/60"}, {&e.optVol5753, "575/3/60"},
    };
    for (const auto& [button, voltage] : voltages) {
        button->setValue(true);
        EXPECT_EQ(GetDFVoltage(), voltage);
    }
    e.optVol5753.setValue(false);
    EXPECT_EQ(GetDFVoltage(), "");
}

} // namespace
} // namespace korvane
