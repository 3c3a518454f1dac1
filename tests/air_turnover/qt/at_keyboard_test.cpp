// The keyboard on the air-turnover screens: the one form's pages, taken in reading order, and the pages it
// covers left alone.
#include "air_turnover/at_product_line.h"
#include "air_turnover/frm_at.h"
#include "qt/keyboard_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::KeyboardReachTest;

TEST_F(KeyboardReachTest, TheAirTurnoverEngineeringPageIsTakenInReadingOrder) {
    // The air-turnover engineering page column by column, each top to bottom: airflow, then voltage, fuel,
    // gas train and burner, then inlet gas, motor type and disconnect; the bar after them.
    const ProductLine& at = AirTurnoverLine;
    openLine(at);
    go(at.screen(ScreenKind::Engineering)->number);
    auto& f = form<frmAT>();
    activate(f);
    const std::vector<const Control*> expected = {&f.txtCFM,        &f.txtTempRise,     &f.optVol4603,
                                                  &f.optGasNat,     &f.optGasTrainFM,   &f.optBurnOnOff,
                                                  &f.txtInletGas,   &f.optInletWC,      &f.optInletHighRegNo,
                                                  &f.optMtrODPHigh, &f.optDisconnectNo, &f.cmdM(0)};
    auto round = tabRound(f);
    round.resize(std::min(round.size(), expected.size()));
    EXPECT_EQ(round, expected);
}

TEST_F(KeyboardReachTest, TabAndArrowsOnOneAirTurnoverPageChangeNothingOnTheCoveredOnes) {
    const ProductLine& at = AirTurnoverLine;
    openLine(at);
    auto& f = form<frmAT>();
    const struct {
        ScreenKind shown;
        Control* from;
    } cases[] = {{ScreenKind::Engineering, &f.txtTempRise}, {ScreenKind::Controls, nullptr}};
    for (const auto& c : cases) {
        go(at.screen(c.shown)->number);
        const Frame& page = at.screen(c.shown)->page();
        SCOPED_TRACE(page.path());
        std::map<std::string, std::string> before;
        for (const Frame* covered : {&f.fraMainAT, &f.fraATcontrols, &f.fraATHousing})
            if (covered != &page) before.merge(testing::stateOf(f, *covered));
        activate(f);
        byCode([&] { (c.from ? c.from : f.tabStops().front())->SetFocus(); });
        // Round the whole chain and more, the bar's buttons among it, which take no arrow.
        for (int n = 0; n < 60; ++n) {
            press(Qt::Key_Tab);
            press(Qt::Key_Down);
        }
        EXPECT_EQ(visibleScreen(), at.screen(c.shown)->number);
        std::map<std::string, std::string> after;
        for (const Frame* covered : {&f.fraMainAT, &f.fraATcontrols, &f.fraATHousing})
            if (covered != &page) after.merge(testing::stateOf(f, *covered));
        EXPECT_EQ(after, before);
    }
}

} // namespace
} // namespace korvane
