// The rules of the indirect-fired airflow, controls and housing screens: the extra filter sets, the tab
// strip, the exhaust-fan interlocks, the special sequence, the curb sub-options and the coil's static
// pressure.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_housing.h"
#include "shell/screen_dispatcher.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

class IDOptionScreens : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
    // Acts as the user does, through userClick() inside an event, where setValue() stands for a
    // choice made by code.
    void click(Control& c) {
        event([&] { c.userClick(); });
    }
    // ShowScreen() takes no argument and goes by CurrentScreen, so the number is set first, in the
    // same event.
    void showScreen(int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    }
};

TEST_F(IDOptionScreens, OnlyTheChosenMediumsExtraSetCanBeChecked) {
    auto& a = form<frmIDAirflow>();
    struct Case {
        OptionButton* section;
        CheckBox* offered; // nullptr: none
    };
    // The permanent filter comes twice: the second time it follows three sections that offer no
    // extra set, and the closing No then finds its extra set checked.
    const std::vector<Case> cases = {
        {&a.optFiltPerm, &a.chkFilterExtraPerm},
        {&a.optFiltPleat, &a.chkFilterExtraPleated},
        {&a.optFiltPoly, &a.chkFilterExtraPoly},
        {&a.optFilterBag60, nullptr},
        {&a.optFilterBag90, nullptr},
        {&a.optFilterCartridge, nullptr},
        {&a.optFiltPerm, &a.chkFilterExtraPerm},
        {&a.optFiltNo, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section->Name());
        // Whatever extra set was checked before the new choice is unchecked by it.
        event([&] {
            // Only an enabled box is checked, as a user could do it. On the way from permanent to
            // pleated, the permanent set is thus checked and must end both unchecked and disabled.
            for (CheckBox* box : {&a.chkFilterExtraPerm, &a.chkFilterExtraPleated, &a.chkFilterExtraPoly})
                if (box->Enabled()) box->setValue(1);
        });
        click(*c.section);
        for (CheckBox* box : {&a.chkFilterExtraPerm, &a.chkFilterExtraPleated, &a.chkFilterExtraPoly}) {
            // A null in offered matches no box, so such a section must leave all three disabled.
            EXPECT_EQ(box->Enabled(), box == c.offered) << box->Name();
            EXPECT_EQ(box->Value(), 0) << box->Name();
        }
    }
    // The bag and the cartridge filter of 90-95% share a caption and stay two choices.
    click(a.optFilterCartridge);
    EXPECT_TRUE(a.optFilterCartridge.Value());
    EXPECT_FALSE(a.optFilterBag90.Value());
}

TEST_F(IDOptionScreens, TheTabShowsItsPageAndTheScreenReopensOnIt) {
    auto& c = form<frmIDControls>();
    showScreen(33);
    // Chosen before the tabs change, to see below that hiding the page keeps the choice.
    click(c.optRP81SL);
    event([&] { c.tsControls.userSelectTab(2); });
    EXPECT_FALSE(c.fraRemotePanels.Visible());
    EXPECT_TRUE(c.fraRemotePanels.Enabled()); // the remote panels only hide
    EXPECT_TRUE(c.fraMainControl.Visible() && c.fraMainControl.Enabled());
    EXPECT_FALSE(c.fraSOO.Visible() || c.fraSOO.Enabled());
    event([&] { c.tsControls.userSelectTab(1); });
    EXPECT_TRUE(c.fraRemotePanels.Visible());
    EXPECT_FALSE(c.fraMainControl.Visible() || c.fraMainControl.Enabled());
    EXPECT_TRUE(c.optRP81SL.Value());

    event([&] { c.tsControls.userSelectTab(3); });
    showScreen(34);
    // Screen 33 was left on its third tab; coming back must show that page again.
    showScreen(33);
    EXPECT_EQ(c.tsControls.SelectedIndex(), 3);
    EXPECT_TRUE(c.fraSOO.Visible() && c.fraSOO.Enabled());
    EXPECT_FALSE(c.fraRemotePanels.Visible());
}

TEST_F(IDOptionScreens, TheTwoExhaustFanInterlocksExcludeEachOther) {
    auto& c = form<frmIDControls>();
    click(c.optYesExhaustFan1A);
    // The later Yes wins: it sets 1A to No, and the same holds the other way round.
    click(c.optYesExhaustFan1B);
    EXPECT_TRUE(c.optNoExhaustFan1A.Value());
    EXPECT_TRUE(c.optYesExhaustFan1B.Value());
    click(c.optYesExhaustFan1A);
    EXPECT_TRUE(c.optNoExhaustFan1B.Value());
    // "No" on either leaves the other alone.
    click(c.optNoExhaustFan1B);
    EXPECT_TRUE(c.optYesExhaustFan1A.Value());
    click(c.optNoExhaustFan1A);
    EXPECT_TRUE(c.optNoExhaustFan1A.Value() && c.optNoExhaustFan1B.Value());
}

TEST_F(IDOptionScreens, ASpecialSequenceIsTypedOnlyUnderOther) {
    auto& c = form<frmIDControls>();
    click(c.optSOOOther);
    EXPECT_TRUE(c.txtSOOText.Enabled());
    event([&] { c.txtSOOText.userSetText("Unit runs with the kitchen hood."); });
    // Leaving Other empties the box as well as closing it, so the text does not return when Other
    // is chosen again.
    click(c.optSOOStandard);
    EXPECT_EQ(c.txtSOOText.Text(), "");
    EXPECT_FALSE(c.txtSOOText.Enabled());
    click(c.optSOOOther);
    EXPECT_TRUE(c.txtSOOText.Enabled());
    EXPECT_EQ(c.txtSOOText.Text(), "");
}

TEST_F(IDOptionScreens, TheMainCurbOptionOffersAndPresetsItsSubOptions) {
    auto& h = form<frmIDHousing>();
    const std::vector<OptionButton*> byOthers = {&h.optCurbBOBB, &h.optCurbBOFull};
    const std::vector<OptionButton*> factory = {&h.optUnitCurbBB, &h.optUnitCurbFull,   &h.optUnitCurb16,
                                                &h.optUnitCurb24, &h.optUnitCurbShpUnt, &h.optUnitCurbShpHed};
    // Writes two characters for a button: e or - for enabled or not, then 1 or 0 for chosen or
    // not. So e1e0 means two buttons on offer with the first chosen.
    auto state = [&](const std::vector<OptionButton*>& subs) {
        std::string s;
        for (const OptionButton* o : subs)
            s += std::string(o->Enabled() ? "e" : "-") + (o->Value() ? "1" : "0");
        return s;
    };
    click(h.optCurbByOthers);
    EXPECT_EQ(state(byOthers), "e1e0");
    EXPECT_EQ(state(factory), "-0-0-0-0-0-0");
    click(h.optUnitCurb);
    EXPECT_EQ(state(byOthers), "-0-0");
    // The six factory sub-options are three pairs, each with a choice of its own, and the preset
    // is the first of each pair: optUnitCurbBB, optUnitCurb16 and optUnitCurbShpUnt.
    EXPECT_EQ(state(factory), "e1e0e1e0e1e0");
    // The rep's own choices go when the main option changes, and the presets come back.
    for (OptionButton* o : {&h.optUnitCurbFull, &h.optUnitCurb24, &h.optUnitCurbShpHed})
        click(*o);
    EXPECT_EQ(state(factory), "e0e1e0e1e0e1");
    click(h.optCurbByOthers);
    click(h.optUnitCurb);
    EXPECT_EQ(state(factory), "e1e0e1e0e1e0");
    click(h.optCurbNo);
    EXPECT_EQ(state(byOthers), "-0-0");
    EXPECT_EQ(state(factory), "-0-0-0-0-0-0");
}

TEST_F(IDOptionScreens, TheCoilStaticPressureGoesWithTheCoilHousing) {
    auto& h = form<frmIDHousing>();
    // The screen has to be showing for the click below to move the focus into the box.
    showScreen(34);
    click(h.optCoilHousing);
    EXPECT_TRUE(h.lblESP.Enabled() && h.txtCoilESP.Enabled());
    EXPECT_EQ(Runtime::instance().focused(), &h.txtCoilESP);
    event([&] { h.txtCoilESP.userSetText("0.35"); });
    click(h.optCoilHousingNo);
    // The cleared box holds one blank, not an empty text, and the 0.35 is not brought back when
    // the coil housing is chosen again.
    EXPECT_EQ(h.txtCoilESP.Text(), " ");
    EXPECT_FALSE(h.lblESP.Enabled() || h.txtCoilESP.Enabled());
    click(h.optCoilHousing);
    EXPECT_EQ(h.txtCoilESP.Text(), " ");
    // Chosen by code while the screen is hidden, the box is opened without taking the focus.
    click(h.optCoilHousingNo);
    showScreen(33);
    // Drops any focus left from the earlier clicks, so that finding it on the box afterwards would
    // point to the choice by code.
    event([] { Runtime::instance().leaveFocus(); });
    event([&] { h.optCoilHousing.setValue(true); });
    EXPECT_TRUE(h.txtCoilESP.Enabled());
    EXPECT_NE(Runtime::instance().focused(), &h.txtCoilESP);
}

} // namespace
} // namespace korvane
