/*
 * Checks that GetATVoltage answers from the standard voltage options: empty text while optVolOther
 * is chosen, and "230/1/60" once optVol2301 is set.
 */
#include "air_turnover/at_job_texts.h"
#include "air_turnover/frm_at.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

class ATJobTextsTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
};

TEST_F(ATJobTextsTest, TheVoltageTextIsTheLastSetStandardVoltage) {
    auto& f = form<frmAT>();
    f.optVol4603.setValue(false);
    f.optVolOther.setValue(true);
    EXPECT_EQ(GetATVoltage(), "");
    f.optVol2301.setValue(true);
    EXPECT_EQ(GetATVoltage(), "230/1/60");
}

} // namespace
} // namespace korvane
