/*
 * Drives the screen dispatcher by number and checks the window that results: which form is
 * visible, its page, caption, position and markers, the button bar, the choice buttons and any
 * message. Each test writes a number into the global CurrentScreen and calls ShowScreen, which may
 * rewrite that number, so the tests read it back. Screens 7, 36 and 54 also run a model selection,
 * so tests that expect a choice page there enter jobs first. The outcome depends on shared state
 * such as ChoiceTable, ChoiceCount, SavedChoice and ChosenColumn, which the tests set up before
 * dispatching.
 */
#include "air_turnover/at_passing_job.h"
#include "air_turnover/frm_at.h"
#include "direct_fired/df_passing_job.h"
#include "direct_fired/df_product_line.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_df_engineering.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_passing_job.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "navigation/screen_form.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "shell/new_selection.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The visibility checks look only at the names listed here, so a screen form left out could stay
// open unnoticed. frmElimination is not in the list because it may stand beside a screen; tests
// check it separately.
const std::vector<std::string> ScreenFormNames = {"frmMain",
                                                  "frmAirflow",
                                                  "frmControls",
                                                  "frmHousing",
                                                  "frmConfiguration",
                                                  "frmDFEngineering",
                                                  "frmIDEngineering",
                                                  "frmIDConfiguration",
                                                  "frmIDAirflow",
                                                  "frmIDControls",
                                                  "frmIDHousing",
                                                  "frmShipping",
                                                  "frmAT",
                                                  "frmSpecials"};

// Compared with the message box character for character, including the double space between the
// sentences. The two literals join into one string, so the blank at the end of the first is part
// of the text.
const std::string NoModels =
    "No Korvane Models have met your Criteria.  Please contact Korvane at (555) 014-3300 "
    "for a customized selection.";

class ShellDispatcherTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    // Number and dispatch share one event, so nothing else runs between them. The cast matches the
    // 16-bit global, and negative numbers such as -1 pass through unchanged.
    void go(int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    }

    // Gives access to the marker shapes of a form known only by name. The cast is to a reference,
    // so a form of another type throws std::bad_cast instead of yielding a null pointer.
    static ScreenForm& screenForm(const std::string& name) {
        return dynamic_cast<ScreenForm&>(Runtime::instance().form(name));
    }

    // Returning the whole set lets one comparison prove both that the expected form is shown and
    // that every other listed form is hidden.
    static std::set<std::string> visibleScreenForms() {
        std::set<std::string> names;
        for (const auto& name : ScreenFormNames)
            if (Runtime::instance().form(name).Visible()) names.insert(name);
        return names;
    }

    // The other lines' empty selections leave the candidate table as they find it, so a passing row put
    // there makes their choice runs show the choice page.
    static void passingCandidate(int row) {
        ChoiceTable(row, 1) = "T-" + std::to_string(row);
        ChoiceTable(row, 2) = "GOOD";
    }

    // The page in front of its form: the last of the form's own children in stacking order.
    static bool inFront(const Form& f, const std::string& page) {
        auto children = f.childrenOf(nullptr);
        // The emptiness test has to come first, since back() on an empty list is undefined. The
        // comparison is by address, so it is the very control that must be in front, not one that
        // looks like it.
        return !children.empty() && children.back() == &f.control(page);
    }

    // The direct-fired and air-turnover selections run for real: a job of 5,000 CFM gives one model of
    // each line, the T-650 and the TAR-136. The indirect-fired job passes its input checks and its
    // selection runs for real too: 60 degrees give the TMA-35, TMA-45 and TMA-50 their heat at 4,000 and
    // 5,000 CFM.
    void enterJobs(const std::string& cfm = "5000") {
        // One airflow goes to all three lines. A test that needs another figure for a single line
        // enters that job again afterwards, as the choice tests do for air turnover; calling this
        // later would overwrite it.
        event([&] {
            testing::EnterDirectFiredJob(cfm);
            testing::EnterIndirectFiredJob(cfm, "60");
            testing::EnterAirTurnoverJob(cfm);
        });
    }
};

// One past a line's last screen falls back to that last screen: 9 to 8, 38 to 37, 56 to 55. One
// before a line's first screen goes to the start page: -1, 29 and 49 all become 0.
TEST_F(ShellDispatcherTest, FoldsTheNumbersBeyondEachLine) {
    struct Case {
        int asked, shown;
        const char* form;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {9, 8, "frmShipping", " Direct-Fired Complete Order Information"},
        {-1, 0, "frmMain", " Korvane Pricing Program"},
        {29, 0, "frmMain", " Korvane Pricing Program"},
        {38, 37, "frmShipping", " Indirect-Fired Complete Order Information"},
        {49, 0, "frmMain", " Korvane Pricing Program"},
        {56, 55, "frmShipping", " Air-Turnover Complete Order Information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // Passing through the start page hides the previous case's form, so a shipping case cannot
        // succeed on a window that was already open.
        go(0);
        go(c.asked);
        EXPECT_EQ(CurrentScreen, c.shown);
        EXPECT_EQ(visibleScreenForms(), std::set<std::string>{c.form});
        EXPECT_EQ(Runtime::instance().form(c.form).Caption(), c.caption);
    }
}

// 20 lies between the direct-fired screens, which end at 8, and the indirect-fired ones, which
// begin at 30. It is not folded: CurrentScreen keeps the 20 while the form and caption of screen 3
// stay as they were.
TEST_F(ShellDispatcherTest, ANumberOutsideTheTableShowsNothingButSetsTheBar) {
    go(3);
    go(20);
    EXPECT_EQ(CurrentScreen, 20);
    EXPECT_EQ(visibleScreenForms(), std::set<std::string>{"frmAirflow"});
    EXPECT_EQ(form<frmAirflow>().Caption(), " Direct-Fired Airflow");
    for (int k = 0; k <= 12; ++k)
        EXPECT_TRUE(form<frmMain>().cmdM(k).Enabled()) << k;
}

TEST_F(ShellDispatcherTest, MainBarRespondsPerScreen) {
    struct Case {
        int screen;
        // Buttons that must be disabled; those from 0 to 12 not named here must be enabled. For
        // screen 54, button 3 gives a count of 1 and so expects false, while button 4 gives 0 and
        // expects true.
        std::set<int> disabled;
    };
    // The order carries meaning: screen 1 comes last, straight after 55, so its empty set shows
    // that buttons 2, 3 and 5 are enabled again and do not stay off.
    const std::vector<Case> cases = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {7, {}},
        {36, {}},
        {54, {3, 5}},
        {8, {2}},
        {37, {2}},
        {55, {2, 3, 5}},
        {1, {}},
    };
    passingCandidate(1);
    enterJobs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        go(c.screen);
        // A selection that finds no model puts the previous number back. Stopping here keeps the
        // button checks from being made against the wrong screen's row.
        ASSERT_EQ(CurrentScreen, c.screen);
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(form<frmMain>().cmdM(k).Enabled(), !c.disabled.count(k)) << k;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(ShellDispatcherTest, OnlyTheAirTurnoverScreensEnableTheHousingButtonOfItsForm) {
    // This is the bar on frmAT itself, not the one on frmMain. Checking it again after screen 8
    // shows that a direct-fired screen leaves it disabled.
    EXPECT_FALSE(form<frmAT>().cmdM(7).Enabled());
    go(8);
    EXPECT_FALSE(form<frmAT>().cmdM(7).Enabled());
    go(50);
    EXPECT_TRUE(form<frmAT>().cmdM(7).Enabled());
}

TEST_F(ShellDispatcherTest, EveryScreenShowsItsFormPageCaptionAndMarkers) {
    struct Case {
        int screen;
        const char* form;
        const char* page; // "" for a form of one page
        const char* caption;
        // The bar button under which both markers must stand. Marker 4 gives 630 * 4 + 120 = 2640,
        // and marker 9 gives 5790.
        int marker;
    };
    const std::vector<Case> cases = {
        {0, "frmMain", "fraMainBegin", " Korvane Pricing Program", 0},
        {1, "frmConfiguration", "fraMainUnit", " Direct-Fired Arrangement", 3},
        {2, "frmDFEngineering", "fraMainMotor", " Direct-Fired Engineering", 4},
        {3, "frmAirflow", "", " Direct-Fired Airflow", 5},
        {4, "frmControls", "", " Direct-Fired Controls", 6},
        {5, "frmHousing", "", " Direct-Fired Housing", 7},
        {6, "frmSpecials", "fraMainSpecials", " Direct-Fired Supplemental Items", 8},
        {7, "frmMain", "fraMainSelect", " Direct-Fired Choice of Units", 9},
        {8, "frmShipping", "", " Direct-Fired Complete Order Information", 10},
        {30, "frmIDConfiguration", "", " Indirect-Fired Arrangement", 3},
        {31, "frmIDEngineering", "fraIFMainMotor", " Indirect-Fired Engineering", 4},
        {32, "frmIDAirflow", "", " Indirect-Fired Airflow", 5},
        {33, "frmIDControls", "", " Indirect-Fired Controls", 6},
        {34, "frmIDHousing", "", " Indirect-Fired Housing", 7},
        {35, "frmSpecials", "fraMainSpecials", " Indirect-Fired Supplemental Items", 8},
        {36, "frmMain", "fraMainSelect", " Indirect-Fired Choice of Units", 9},
        {37, "frmShipping", "", " Indirect-Fired Complete Order Information", 10},
        {50, "frmAT", "fraMainAT", " Air-Turnover Engineering", 4},
        {51, "frmAT", "fraATcontrols", " Air-Turnover Control Options", 6},
        {52, "frmAT", "fraATHousing", " Air-Turnover Housing Options", 7},
        {53, "frmSpecials", "fraMainSpecials", " Air-Turnover Supplemental Items", 8},
        {54, "frmMain", "fraMainSelect", " Air-Turnover Choice of Units", 9},
        {55, "frmShipping", "", " Air-Turnover Complete Order Information", 10},
    };
    // The walk below includes the three choice screens, and each must find a model. Otherwise a
    // message would appear and the earlier screen would stay, failing the number, form and message
    // checks.
    passingCandidate(1);
    enterJobs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        go(c.screen);
        auto& f = screenForm(c.form);
        EXPECT_EQ(CurrentScreen, c.screen);
        EXPECT_EQ(VisibleScreen, c.screen);
        // The other forms of the line, and on the start page every other screen form, are hidden.
        EXPECT_EQ(visibleScreenForms(), std::set<std::string>{c.form});
        EXPECT_EQ(f.Caption(), c.caption);
        // frmMain serves both the start page and the choice pages, so its height has to change
        // with the screen number, not just with the form.
        EXPECT_EQ(f.Height(), c.screen == 0 ? 6000 : 7700);
        // An empty page name begins with the terminating zero, so the test is false and the
        // stacking check is skipped for one-page forms.
        if (*c.page) {
            EXPECT_TRUE(inFront(f, c.page));
        }
        // Every bar puts button k at 630 * k, so the markers stand 120 past it on every form.
        EXPECT_EQ(f.shpWhere(0).Left(), 630 * c.marker + 120);
        EXPECT_EQ(f.shpWhere(1).Left(), 630 * c.marker + 120);
    }
    EXPECT_EQ(form<frmIDEngineering>().lblpage.Caption(), "Eng");
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(ShellDispatcherTest, ArrangementToEngineering) {
    event([] { DirectFiredLine.startButton().userClick(); });
    // The arrangement window is dragged away from its start position so that the engineering form
    // can only match 2100, 1815 by taking over the position of the window it replaces.
    event([] { form<frmConfiguration>().Move(2100, 1815); });
    go(2);
    auto& engineering = form<frmDFEngineering>();
    EXPECT_EQ(engineering.Left(), 2100);
    EXPECT_EQ(engineering.Top(), 1815);
    EXPECT_TRUE(inFront(engineering, "fraMainMotor"));
    // Ties the fixed 2640 in the next two checks to button 4 of the main bar, which therefore has
    // to stand at 2520.
    EXPECT_EQ(form<frmMain>().cmdM(4).Left() + 120, 2640);
    EXPECT_EQ(engineering.shpWhere(0).Left(), 2640);
    EXPECT_EQ(engineering.shpWhere(1).Left(), 2640);
    EXPECT_EQ(engineering.Caption(), " Direct-Fired Engineering");
    EXPECT_EQ(engineering.Height(), 7700);
    EXPECT_EQ(engineering.Width(), 8295);
    EXPECT_EQ(visibleScreenForms(), std::set<std::string>{"frmDFEngineering"});
    EXPECT_EQ(Runtime::instance().focused(), &engineering.txtCFM);
}

TEST_F(ShellDispatcherTest, EachScreenStandsWhereThePreviousWindowStood) {
    // The first screen after start-up stands at 1440, 1440.
    EXPECT_EQ(form<frmMain>().Left(), 1440);
    EXPECT_EQ(form<frmMain>().Top(), 1440);
    struct Step {
        int screen;
        const char* form;
        Twips movedLeft, movedTop; // where the rep drags it; 0, 0 leaves it
    };
    const std::vector<Step> walk = {
        {1, "frmConfiguration", 3000, 2000},
        {2, "frmDFEngineering", 0, 0},
        {3, "frmAirflow", 45, 60},
        {8, "frmShipping", 0, 0},
        {0, "frmMain", 40000, 35000},
        {50, "frmAT", 0, 0},
        {52, "frmAT", 600, 700},
        {53, "frmSpecials", 0, 0},
        {31, "frmIDEngineering", 0, 0},
        {32, "frmIDAirflow", 0, 0},
    };
    // The position expected of the next screen. It changes only after a drag: screen 1 opens at
    // 1440, 1440 and is moved to 3000, 2000, so screens 2 and 3 must both open at 3000, 2000.
    Twips left = 1440, top = 1440;
    for (const auto& s : walk) {
        SCOPED_TRACE(s.screen);
        go(s.screen);
        Form& f = Runtime::instance().form(s.form);
        EXPECT_EQ(f.Left(), left);
        EXPECT_EQ(f.Top(), top);
        // Both values must be zero to mean no drag, so a move to exactly 0, 0 cannot be written in
        // the table.
        if (s.movedLeft || s.movedTop) {
            event([&] { f.Move(s.movedLeft, s.movedTop); });
            left = s.movedLeft;
            top = s.movedTop;
        }
    }
}

TEST_F(ShellDispatcherTest, ScreensOfALineClearTheChoiceButtonsAndTheLastScreensKeepThem) {
    const std::vector<int> clearing = {1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 34, 35, 36, 50, 51, 52, 53, 54};
    const std::vector<int> keeping = {0, 8, 37, 55};
    auto& main = form<frmMain>();
    for (int screen : clearing) {
        SCOPED_TRACE(screen);
        // Set afresh for each screen, because the previous pass has just cleared it; without this,
        // only the first screen would really be tested.
        event([&] { main.optSelect(3).setValue(true); });
        go(screen);
        EXPECT_FALSE(main.optSelect(3).Value());
    }
    for (int screen : keeping) {
        SCOPED_TRACE(screen);
        event([&] { main.optSelect(3).setValue(true); });
        go(screen);
        EXPECT_TRUE(main.optSelect(3).Value());
    }
}

TEST_F(ShellDispatcherTest, ClearingTheChoiceButtonsRunsNoClickRule) {
    auto& main = form<frmMain>();
    event([&] { main.optSelect(4).setValue(true); });
    // Setting the button from code does run the click rule, which records column 4. Without that
    // starting value, the check after clearing would prove nothing.
    ASSERT_EQ(ChosenColumn, 4);
    event([] { ClearChoiceButtons(); });
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(main.optSelect(i).Value()) << i;
    // A click rule would have found no set button and put ChosenColumn to 0.
    EXPECT_EQ(ChosenColumn, 4);
    // The grid's highlight must survive as well: still column 4, reaching down to the last row,
    // which is Rows() - 1 because rows count from zero.
    EXPECT_EQ(main.grdKVSelect.Col(), 4);
    EXPECT_EQ(main.grdKVSelect.ColSel(), 4);
    EXPECT_EQ(main.grdKVSelect.RowSel(), main.grdKVSelect.Rows() - 1);
}

TEST_F(ShellDispatcherTest, NoModelLeftReportsAndShowsTheEliminations) {
    struct Case {
        int from, choice;
        const char* visible;
    };
    const std::vector<Case> cases = {
        {2, 7, "frmDFEngineering"}, {35, 36, "frmSpecials"}, {55, 54, "frmShipping"}};
    // A direct-fired job that passes the checks, yet no model's window holds 999 CFM.
    enterJobs("999");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Emptied for each case so that exactly one message can be expected; the size check also
        // guards the access to element 0.
        services.messages.shown.clear();
        go(0);
        go(c.from);
        // The window is left open by the case before. Hiding it first means its later visibility
        // comes from this run.
        event([] { form<frmElimination>().Hide(); });
        go(c.choice);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const auto& box = services.messages.shown[0];
        EXPECT_EQ(box.text, NoModels);
        EXPECT_EQ(box.icon(), vbCritical);
        EXPECT_EQ(box.buttons(), vbOKOnly);
        EXPECT_EQ(box.title, "Korvane Message");
        EXPECT_TRUE(form<frmElimination>().Visible());
        // The previous screen stays in front, and the number names it again.
        EXPECT_EQ(visibleScreenForms(), std::set<std::string>{c.visible});
        EXPECT_EQ(CurrentScreen, c.from);
        // The bar must match the restored number, not the one asked for. Button 2 is off on screen
        // 55 but on for screens 2 and 35.
        EXPECT_EQ(form<frmMain>().cmdM(2).Enabled(), c.from != 55);
    }
}

TEST_F(ShellDispatcherTest, ChoiceRunShowsTheChoicePage) {
    struct Case {
        int from, choice;
        const char* caption;
        bool largerMotorShown;
        const char* model;
    };
    const std::vector<Case> cases = {
        // The air-turnover line looks at twenty rows: at 24,000 CFM and 50 degrees only the TAR-248 variants
        // of rows 13 and 14 can give the output.
        {53, 54, " Air-Turnover Choice of Units", true, "TAR-248"},
        {35, 36, " Indirect-Fired Choice of Units", true, "TMA-35"},
        // Last: nothing shows the larger-motor list again once the direct-fired page has hidden it.
        {6, 7, " Direct-Fired Choice of Units", false, "T-650"},
    };
    enterJobs();
    event([] { testing::EnterAirTurnoverJob("24000"); });
    auto& main = form<frmMain>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Removes the previous case's rows, so the model found in row 1 at the end comes from this
        // run.
        ChoiceTable.erase();
        go(c.from);
        event([&] {
            // A leftover entry, planted so that a list count of 0 shows that the run emptied the
            // list.
            main.cboLargerHP.AddItem("10");
            // Screens 53, 35 and 6 all use frmSpecials, so this is the window whose position
            // frmMain must take over.
            form<frmSpecials>().Move(900, 800);
        });
        go(c.choice);
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_EQ(visibleScreenForms(), std::set<std::string>{"frmMain"});
        EXPECT_EQ(main.Left(), 900);
        EXPECT_EQ(main.Top(), 800);
        EXPECT_EQ(main.Caption(), c.caption);
        EXPECT_EQ(main.Height(), 7700);
        EXPECT_EQ(main.lblpage.Caption(), "Select");
        EXPECT_TRUE(inFront(main, "fraMainSelect"));
        EXPECT_EQ(main.shpWhere(0).Left(), 5790);
        EXPECT_EQ(main.shpWhere(1).Left(), 5790);
        EXPECT_EQ(Runtime::instance().focused(), &main.txtQty);
        EXPECT_EQ(main.cboLargerHP.Visible(), c.largerMotorShown);
        EXPECT_EQ(main.lblShipMisc(5).Visible(), c.largerMotorShown);
        if (c.largerMotorShown) {
            EXPECT_EQ(main.cboLargerHP.ListCount(), 0);
        }
        // The passing candidate is compacted into row 1.
        EXPECT_EQ(ChoiceTable(1, 1), Variant(c.model));
        EXPECT_EQ(CurrentScreen, c.choice);
    }
}

TEST_F(ShellDispatcherTest, ADirectFiredRunLooksOnlyAtItsOwnCandidates) {
    // A passing row another line left behind is not a direct-fired model: the selection starts afresh.
    passingCandidate(15);
    enterJobs("999");
    go(6);
    go(7);
    ASSERT_EQ(services.messages.texts(), std::vector<std::string>{NoModels});
    EXPECT_EQ(CurrentScreen, 6);
    // Column 2 held GOOD before the run. Finding it empty shows that the row was wiped, not merely
    // passed over.
    EXPECT_TRUE(ChoiceTable(15, 2).isEmpty());
}

TEST_F(ShellDispatcherTest, TheChoiceRunSetsTheRememberedModelAgain) {
    struct Case {
        int screen;
        // The remembered choice and the number of models from before the run. A choice of 3 with
        // only two models sets no button, and neither does 0, which stands for nothing remembered.
        int saved, count;
        int expectedSet; // 0: none
        Variant motorOfRow;
        const char* largerMotorBox = nullptr; // the text the box shows; nullptr: not looked at
    };
    const std::vector<Case> cases = {
        // The air-turnover selection finds the TAR-136 "45-2.0" at 5,000 CFM: its list offers 2 and 3 HP, not
        // 7.5, so the remembered size is refused and the row keeps its motor.
        {54, 1, 1, 1, Variant(2), "2"},
        {36, 2, 3, 2, Variant(7.5), "7.5"},
        // The direct-fired line finds two models at 4,000 CFM and keeps the motor it selected: it has no
        // larger motor to put back.
        {7, 2, 2, 2, Variant(2.0)},
        {54, 3, 2, 0, Variant()}, // more than the run shows
        {36, 0, 3, 0, Variant()},
    };
    enterJobs("4000");
    // No air-turnover model builds 4,000 CFM at 50 degrees.
    event([] { testing::EnterAirTurnoverJob("5000"); });
    auto& main = form<frmMain>();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << " saved " << c.saved);
        ChoiceTable.erase();
        for (int row = 1; row <= c.count; ++row)
            passingCandidate(row);
        ChoiceCount = static_cast<std::int16_t>(c.count); // the grid fill counts the models
        SavedChoice = static_cast<std::int16_t>(c.saved);
        SavedLargerHP = "7.5";
        // Starts at 0 so that a nonzero value afterwards must come from the run restoring the
        // choice.
        ChosenColumn = 0;
        // This is the line's supplemental screen, 53, 35 or 6. Showing it clears the choice
        // buttons, so one set by the previous case cannot satisfy the check.
        go(c.screen - 1);
        go(c.screen);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(main.optSelect(i).Value(), i == c.expectedSet) << i;
        EXPECT_EQ(ChosenColumn, c.expectedSet);
        if (c.expectedSet) {
            EXPECT_EQ(main.grdKVSelect.Col(), c.expectedSet);
            // Button, grid column and table row share one index, and column 7 of the row holds its
            // motor. In the indirect-fired case, the remembered 7.5 must appear in row 2 as well
            // as in the box.
            EXPECT_EQ(ChoiceTable(c.expectedSet, 7), c.motorOfRow);
            if (c.largerMotorBox) {
                EXPECT_EQ(main.cboLargerHP.Text(), c.largerMotorBox);
            }
        }
    }
}

TEST_F(ShellDispatcherTest, ARepsOwnClickKeepsTheListsLargerMotor) {
    auto& main = form<frmMain>();
    for (int row = 1; row <= 2; ++row)
        passingCandidate(row);
    ChoiceCount = 2;
    SavedChoice = 1;
    SavedLargerHP = "7.5";
    event([] { testing::EnterAirTurnoverJob("9000", "30"); });
    go(53);
    go(54);
    // The run must already have restored choice 1, so that the click below is a real change from
    // one model to another.
    ASSERT_TRUE(main.optSelect(1).Value());
    // Read before the box is changed, so the last check can show that neither the new text 3 nor
    // the click altered row 2.
    const Variant motor = ChoiceTable(2, 7);
    // Differs from the remembered 7.5, so the box shows whether a click by the rep wrongly repeats
    // the restoring that belongs to the choice run.
    event([&] { main.cboLargerHP.setText("3"); });
    event([&] { main.optSelect(2).userClick(); });
    EXPECT_EQ(ChosenColumn, 2);
    EXPECT_EQ(main.cboLargerHP.Text(), "3");
    EXPECT_EQ(ChoiceTable(2, 7), motor) << "the row keeps its own motor";
}

TEST_F(ShellDispatcherTest, EliminationWindowClosesAndShowsTheSameReasonsAgain) {
    const std::string reasons = "Model T-350 was eliminated because the CFM is too high.\r\n\r\n";
    event([&] {
        form<frmElimination>().txtElimination.setText(reasons);
        form<frmElimination>().Show();
    });
    event([] { form<frmElimination>().cmdClose.userClick(); });
    // Closing only hides the window. It has to stay loaded, because the text of the reasons lives
    // in its text box and the button on frmMain shows that same window again.
    EXPECT_TRUE(isLoaded<frmElimination>());
    EXPECT_FALSE(form<frmElimination>().Visible());
    event([] { form<frmMain>().cmdEliminatedModels.userClick(); });
    EXPECT_TRUE(form<frmElimination>().Visible());
    EXPECT_EQ(form<frmElimination>().txtElimination.Text(), reasons);

    // NEW SELECTION unloads the window; shown again it holds only its design text.
    event([] {
        StartNewSelection();
        CurrentScreen = 0;
        ShowScreen();
    });
    EXPECT_FALSE(isLoaded<frmElimination>());
    event([] { form<frmMain>().cmdEliminatedModels.userClick(); });
    EXPECT_TRUE(form<frmElimination>().Visible());
    EXPECT_EQ(form<frmElimination>().txtElimination.Text(), " \r\n");
}

} // namespace
} // namespace korvane
