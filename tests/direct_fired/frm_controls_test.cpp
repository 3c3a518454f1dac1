/*
 * Drives the direct-fired controls screen as a rep does, by clicks, and as the job-file reader
 * does, by setting values in code, and checks that both end in the same state. The rules tested
 * hang on the chosen remote: it decides whether three extra check boxes may stay checked and which
 * of two BMS packages is enabled. The fixture's lists of remotes, extras and package parts are
 * shared by the tests, so a control added to the screen has to be added there to be covered.
 * Changes are made inside event(), and the results are read after it returns.
 */
#include "direct_fired/frm_controls.h"
#include "shell/screen_dispatcher.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// The helpers are static and fetch the form at each call, so they also serve after the form has
// been loaded again.
class ControlsScreen : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    static frmControls& f() { return form<frmControls>(); }

    // The remotes are spread over two pages of the tab strip, five on the first and six on the
    // second, yet only one of all eleven may be set. One left out of this list would go unnoticed
    // by setRemote().
    static std::vector<OptionButton*> remotes() {
        auto& c = f();
        return {&c.optBasicRemote, &c.optStdRemote,   &c.optDeluxeRemote, &c.optBMSReady,
                &c.optBMSAMVAV,    &c.optSprayRemote, &c.optCureRemote,   &c.optDual2Remote,
                &c.optDual1Remote, &c.optDig60Remote, &c.optNEBLORemote};
    }
    // These can stay checked only with optDig60Remote or optNEBLORemote; any other remote clears
    // them or refuses them.
    static std::vector<CheckBox*> extras() {
        return {&f().chkBurnerLLT, &f().chkCloggedFL, &f().chkRemoteRK};
    }
    // Everything of a package that can be chosen only while the package is the set remote.
    static std::vector<Control*> bmsReadyParts() {
        // The frames and the label are listed along with the option buttons, since each has its
        // own enabled state and all must change together.
        auto& c = f();
        return {&c.fraBMS,      &c.fraSigCond1,      &c.optBMS120V,         &c.optBMS24VAC,
                &c.optBMS24VDC, &c.optBMSSigCond10V, &c.optBMSSigCond420ma, &c.lblsigcond1};
    }
    static std::vector<Control*> bmsDamperParts() {
        auto& c = f();
        return {&c.fraBMSD,      &c.fraSigCond2,       &c.optBMSD120V,         &c.optBMSD24VAC,
                &c.optBMSD24VDC, &c.optBMSDSigCond10V, &c.optBMSDSigCond420ma, &c.lblSigCond2};
    }
    // True only if every part is in the asked state. A half-enabled package fails with true and
    // with false alike, so asking for false is stricter than negating the answer for true.
    static bool allEnabled(const std::vector<Control*>& parts, bool enabled) {
        for (const Control* part : parts)
            if (part->Enabled() != enabled) return false;
        return true;
    }
    // Joins the names of all set remotes, so two set at once give, for example,
    // "optBasicRemote+optDig60Remote". Comparing with a single name therefore also proves that no
    // other is set; none set gives an empty string.
    static std::string setRemote() {
        std::string set;
        for (const OptionButton* r : remotes())
            if (r->Value()) set += (set.empty() ? "" : "+") + r->Name();
        return set;
    }
    // Checks the title and style of each message on the way and returns the texts in the order
    // shown. It does not clear the record, so a caller that wants one step's messages has to empty
    // it beforehand.
    static std::vector<std::string> refusals(const testing::RecordingMessageBoxes& messages) {
        std::vector<std::string> texts;
        for (const auto& m : messages.shown) {
            EXPECT_EQ(m.title, "Korvane Message");
            EXPECT_EQ(m.style, vbCritical);
            texts.push_back(m.text);
        }
        return texts;
    }
};

TEST_F(ControlsScreen, LoadsWithTheDesignDefaultsAndTheRemotesPage) {
    auto& c = f();
    EXPECT_EQ(setRemote(), "optBasicRemote");
    EXPECT_TRUE(allEnabled(bmsReadyParts(), false));
    EXPECT_TRUE(allEnabled(bmsDamperParts(), false));
    // The sub-options have their defaults set even though both packages are still disabled.
    for (const OptionButton* set : {&c.optBMS120V, &c.optBMSSigCond10V, &c.optBMSD120V, &c.optBMSDSigCond10V})
        EXPECT_TRUE(set->Value()) << set->Name();
    // The count makes sure the loop met every check box: 19 on the third page and the 3 extras on
    // the second make 22. A box added to the screen changes this number.
    int checkBoxes = 0;
    for (const auto& control : c.controls())
        if (const auto* box = dynamic_cast<const CheckBox*>(control.get())) {
            EXPECT_EQ(box->Value(), 0) << box->Name();
            ++checkBoxes;
        }
    EXPECT_EQ(checkBoxes, 22);
    EXPECT_EQ(c.txtAuxiliaryRelay.Text(), "");
    EXPECT_EQ(c.txtAuxiliaryRelay.MaxLength(), 2);

    // Every page stands on the strip's client area; only the first shows and takes clicks.
    EXPECT_TRUE(c.tsControls.Visible());
    // Tabs count from 1, so this is the Remotes page, fratb1.
    EXPECT_EQ(c.tsControls.SelectedIndex(), 1);
    // All three pages must fill exactly this area, so that changing tabs swaps one page for
    // another in the same place.
    const Rect client{c.tsControls.ClientLeft(), c.tsControls.ClientTop(), c.tsControls.ClientWidth(),
                      c.tsControls.ClientHeight()};
    for (const Frame* page : {&c.fratb1, &c.fratb2, &c.fratb3}) {
        EXPECT_EQ(page->rect(), client) << page->Name();
        EXPECT_EQ(page->Visible(), page == &c.fratb1) << page->Name();
        EXPECT_EQ(page->Enabled(), page == &c.fratb1) << page->Name();
    }
    // The second layout of the load leaves the controls bar in panel grey, and the colour procedure the
    // first page.
    EXPECT_EQ(c.fratb1.BackColor(), RGB(192, 192, 192));
    EXPECT_EQ(c.fraButtons.BackColor(), RGB(192, 192, 192));
    EXPECT_EQ(c.shpWhere(1).Top(), -45);
}

// Pages two and three are hidden and disabled after loading, yet their controls are listed here
// without selecting a tab first. The lists are compared whole, so a control added, removed or
// moved in the order fails the test.
TEST_F(ControlsScreen, TabGoesDownEachPageLeftColumnFirst) {
    auto& c = f();
    auto order = [&](const Frame& page) {
        std::vector<std::string> names;
        for (const Control* control : c.childrenOf(&page))
            if (control->canTakeFocus()) names.push_back(control->Name());
        return names;
    };
    EXPECT_EQ(order(c.fratb1), (std::vector<std::string>{"optBasicRemote", "optStdRemote", "optDeluxeRemote",
                                                         "optBMSReady", "optBMSAMVAV"}));
    EXPECT_EQ(order(c.fratb2), (std::vector<std::string>{"optSprayRemote", "optCureRemote", "optDual2Remote",
                                                         "optDual1Remote", "optDig60Remote", "optNEBLORemote",
                                                         "chkBurnerLLT", "chkCloggedFL", "chkRemoteRK"}));
    EXPECT_EQ(order(c.fratb3), (std::vector<std::string>{"txtAuxiliaryRelay",
                                                         "chkCDDetector",
                                                         "chkCDInterlock",
                                                         "chkCMDetector",
                                                         "chkCMInterlock",
                                                         "chkLightingBox",
                                                         "chkCEHeater",
                                                         "chkFailSafe",
                                                         "chkGFI",
                                                         "chkGFIWired",
                                                         "chkFreezestat",
                                                         "chkPotentJB",
                                                         "chkPotentCE",
                                                         "chkOutsideAirStat",
                                                         "chkLowFireStart",
                                                         "chkPropaneSwitchKit",
                                                         "chkROS",
                                                         "chkSigCond10V",
                                                         "chkSigCond420ma",
                                                         "chkSmokeDet"}));
}

// Each remote, chosen by the rep or set by code (as the job-file reader restores a job), from a state in
// which every extra is checked and both packages have other sub-options than their defaults.
TEST_F(ControlsScreen, ChoosingARemoteSettlesTheExtrasAndTheBmsPackages) {
    // The flags give the state after the remote is chosen: whether the extras stay checked, and
    // which package is enabled. No remote enables both packages, and the two that keep the extras
    // enable neither.
    struct Case {
        OptionButton* remote;
        bool keepsExtras;
        bool bmsReadyEnabled;
        bool bmsDampersEnabled;
    };
    auto& c = f();
    const std::vector<Case> cases = {
        {&c.optBasicRemote, false, false, false},  {&c.optStdRemote, false, false, false},
        {&c.optDeluxeRemote, false, false, false}, {&c.optBMSReady, false, true, false},
        {&c.optBMSAMVAV, false, false, true},      {&c.optSprayRemote, false, false, false},
        {&c.optCureRemote, false, false, false},   {&c.optDual2Remote, false, false, false},
        {&c.optDual1Remote, false, false, false},  {&c.optDig60Remote, true, false, false},
        {&c.optNEBLORemote, true, false, false},
    };
    for (const bool byCode : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.remote->Name() + (byCode ? " by code" : " by click"));
            // The starting remote must be one that allows the extras, or checking them would be
            // refused, and must differ from the one under test, or choosing that would change
            // nothing. So optDig60Remote is tested from optNEBLORemote and all others from
            // optDig60Remote. The remote is set before the extras for the same reason.
            event([&] {
                (k.remote == &c.optDig60Remote ? c.optNEBLORemote : c.optDig60Remote).setValue(true);
                for (CheckBox* extra : extras())
                    extra->setValue(1);
                // Code can set these while both packages are disabled; each differs from its
                // default, so a reset can be told from a value left alone.
                c.optBMS24VDC.setValue(true);
                c.optBMSSigCond420ma.setValue(true);
                c.optBMSD24VAC.setValue(true);
                c.optBMSDSigCond420ma.setValue(true);
            });
            // A separate event, so the preparation has fully settled before the remote is chosen.
            event([&] { byCode ? k.remote->setValue(true) : k.remote->userClick(); });
            EXPECT_EQ(setRemote(), k.remote->Name());
            for (const CheckBox* extra : extras())
                EXPECT_EQ(extra->Value(), k.keepsExtras ? 1 : 0) << extra->Name();
            EXPECT_TRUE(allEnabled(bmsReadyParts(), k.bmsReadyEnabled));
            EXPECT_TRUE(allEnabled(bmsDamperParts(), k.bmsDampersEnabled));
            // An enabled package keeps what was chosen for it; a disabled one is back to 120 V and 0-10V.
            EXPECT_EQ(c.optBMS24VDC.Value(), k.bmsReadyEnabled);
            // With optBMSReady, for example, its own package stays at 24VDC and 120 V is off,
            // while the damper package, still disabled, goes from 24VAC back to 120 V.
            EXPECT_EQ(c.optBMS120V.Value(), !k.bmsReadyEnabled);
            EXPECT_EQ(c.optBMSSigCond10V.Value(), !k.bmsReadyEnabled);
            EXPECT_EQ(c.optBMSD24VAC.Value(), k.bmsDampersEnabled);
            EXPECT_EQ(c.optBMSD120V.Value(), !k.bmsDampersEnabled);
            EXPECT_EQ(c.optBMSDSigCond10V.Value(), !k.bmsDampersEnabled);
        }
    }
    // Unchecking the extras by the rule shows nothing.
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(ControlsScreen, PackagesResetEachOtherAndKeepTheirOwnChoice) {
    auto& c = f();
    // The package has to be chosen first, since its sub-options are enabled only while it is the
    // set remote.
    event([&] { c.optBMSReady.userClick(); });
    event([&] { c.optBMS24VAC.userClick(); });
    event([&] { c.optBMSSigCond420ma.userClick(); });
    // Choosing the same package again keeps its choice.
    event([&] { c.optBMSReady.userClick(); });
    EXPECT_TRUE(c.optBMS24VAC.Value());
    EXPECT_TRUE(c.optBMSSigCond420ma.Value());
    // The other package puts this one back; coming back shows 120 V.
    event([&] { c.optBMSAMVAV.userClick(); });
    event([&] { c.optBMSReady.userClick(); });
    // The 24VAC and 4-20 mA choices made earlier are gone, which shows the reset happened on
    // leaving the package and nothing was remembered for the return.
    EXPECT_TRUE(c.optBMS120V.Value());
    EXPECT_TRUE(c.optBMSSigCond10V.Value());
    EXPECT_TRUE(allEnabled(bmsReadyParts(), true));
    EXPECT_TRUE(allEnabled(bmsDamperParts(), false));
}

// Tries each of the 3 boxes with each of the 11 remotes, by click and by code. A refusal must
// uncheck the box again, show exactly one message and leave the remote as it was.
TEST_F(ControlsScreen, ExtrasOfTheDigitalRemotesRefuseEveryOtherRemote) {
    struct Case {
        CheckBox* box;
        const char* refusal;
    };
    auto& c = f();
    const std::vector<Case> cases = {
        {&c.chkBurnerLLT, "A Burner Lockout Light is not available with this remote."},
        {&c.chkCloggedFL, "A Clogged Filter Light is not available with this remote."},
        {&c.chkRemoteRK, "A Remote Reset Kit is not available with this remote."},
    };
    for (const Case& k : cases) {
        for (OptionButton* remote : remotes()) {
            const bool digital = remote == &c.optDig60Remote || remote == &c.optNEBLORemote;
            for (const bool byCode : {false, true}) {
                SCOPED_TRACE(k.box->Name() + " with " + remote->Name() + (byCode ? " by code" : " by click"));
                // Cleared for each combination, so the comparison below sees only the messages of
                // this one.
                services.messages.shown.clear();
                // The remote restored first, then the box, as the job-file reader does.
                event([&] {
                    remote->setValue(true);
                    // A bystander that has nothing to do with the remotes; it must still be
                    // checked after a refusal.
                    c.chkGFI.setValue(1);
                });
                event([&] { byCode ? k.box->setValue(1) : k.box->userClick(); });
                EXPECT_EQ(k.box->Value(), digital ? 1 : 0);
                // The whole list is compared, so a second message, such as one caused by the
                // rule's own unchecking of the box, would fail.
                EXPECT_EQ(refusals(services.messages),
                          digital ? std::vector<std::string>{} : std::vector<std::string>{k.refusal});
                // Nothing else changes.
                EXPECT_EQ(setRemote(), remote->Name());
                EXPECT_EQ(c.chkGFI.Value(), 1);
                // A click toggles the box. Were it left checked under optDig60Remote, the click
                // under optNEBLORemote, which comes next in the list, would uncheck it, and
                // setting it to 1 by code would change nothing.
                event([&] { k.box->setValue(0); });
            }
        }
    }
}

TEST_F(ControlsScreen, PartnersExcludeEachOtherOnlyWhenChecked) {
    auto& c = f();
    // Each pair is listed in both directions, as each box has to clear its partner by itself.
    const std::vector<std::pair<CheckBox*, CheckBox*>> pairs = {
        {&c.chkGFI, &c.chkGFIWired},
        {&c.chkGFIWired, &c.chkGFI},
        {&c.chkPotentCE, &c.chkPotentJB},
        {&c.chkPotentJB, &c.chkPotentCE},
        {&c.chkSigCond10V, &c.chkSigCond420ma},
        {&c.chkSigCond420ma, &c.chkSigCond10V},
    };
    for (const auto& pair : pairs) {
        CheckBox* const box = pair.first;
        CheckBox* const partner = pair.second;
        SCOPED_TRACE(box->Name());
        event([&] { partner->userClick(); });
        // Fatal, because finding the partner at 0 afterwards proves nothing unless it was checked
        // here.
        ASSERT_EQ(partner->Value(), 1);
        event([&] { box->userClick(); });
        EXPECT_EQ(box->Value(), 1);
        EXPECT_EQ(partner->Value(), 0);
        // Unchecking leaves the partner as it is.
        event([&] { box->userClick(); });
        EXPECT_EQ(box->Value(), 0);
        // Unchecking does not bring the partner back. Both boxes end at 0, which the next pair
        // relies on, since its first click must check and not uncheck.
        EXPECT_EQ(partner->Value(), 0);
    }
    // The other options are chosen independently.
    event([&] {
        c.chkCDDetector.setValue(1);
        c.chkCDInterlock.setValue(1);
    });
    EXPECT_EQ(c.chkCDDetector.Value(), 1);
    EXPECT_EQ(c.chkCDInterlock.Value(), 1);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(ControlsScreen, TabsShowTheirPageAndTheChosenPageStaysUntilTheFormIsLoadedAgain) {
    auto& c = f();
    const std::vector<Frame*> pages = {&c.fratb1, &c.fratb2, &c.fratb3};
    // Writes the number of each page that is both visible and enabled as a digit: 2 means only the
    // second, 13 would mean the first and third together, and 0 none. Comparing with one tab
    // number thus rules out a second page showing.
    auto shown = [&] {
        int page = 0;
        for (int i = 0; i < 3; ++i)
            if (pages[i]->Visible() && pages[i]->Enabled()) page = page * 10 + i + 1;
        return page;
    };
    auto go = [&](int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    };
    go(4);
    // Set before the tabs are changed, to show that moving between pages alters no choice.
    event([&] {
        c.optDig60Remote.setValue(true);
        c.chkSmokeDet.setValue(1);
    });
    // Visits every page and ends on the second, which is not the page shown after loading, so the
    // return to the screen below can tell a remembered page from a reset one.
    for (int tab : {3, 2, 1, 2}) {
        event([&] { c.tsControls.userSelectTab(tab); });
        EXPECT_EQ(shown(), tab);
    }
    EXPECT_TRUE(c.optDig60Remote.Value());
    EXPECT_EQ(c.chkSmokeDet.Value(), 1);
    // Leaving the screen and coming back shows the page last chosen.
    go(5);
    go(4);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(c.tsControls.SelectedIndex(), 2);
    // NEW SELECTION loads the form again: the Remotes page and the defaults.
    event([] { form<frmControls>().lblMenuNewSelection.userClick(); });
    // Fetched again because NEW SELECTION has loaded the form anew; the checks that follow are
    // meant for that form.
    auto& again = f();
    EXPECT_EQ(again.tsControls.SelectedIndex(), 1);
    EXPECT_TRUE(again.fratb1.Visible());
    EXPECT_FALSE(again.fratb2.Visible());
    EXPECT_TRUE(again.optBasicRemote.Value());
    // It was checked before the tabs were changed, so 0 comes from the new load.
    EXPECT_EQ(again.chkSmokeDet.Value(), 0);
}

} // namespace
} // namespace korvane
