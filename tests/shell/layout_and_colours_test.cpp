/*
 * Checks how the screen forms look once laid out: where the button bar, its separators and strips,
 * the position markers and the page frames sit, which colours they carry, and which control lies
 * in front. The first test calls each form's layout procedure directly on a form it has just
 * disarranged and compares the result with a table row. The remaining tests read forms as their
 * loading leaves them, apart from one that repeats a layout to see that nothing moves. GoogleTest
 * builds a new fixture for each test, and its SetUp must have run before a form is asked for.
 */
#include "air_turnover/frm_at.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "navigation/frm_main.h"
#include "navigation/screen_form.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

constexpr Color PanelGrey = RGB(192, 192, 192);
constexpr Color MenuGrey = RGB(224, 224, 224);

class ShellLayoutTest : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }

    // The cast is to a reference, so a form that is no ScreenForm throws std::bad_cast and fails
    // the test instead of handing back a null.
    static ScreenForm& screenForm(const std::string& name) {
        return dynamic_cast<ScreenForm&>(Runtime::instance().form(name));
    }
};

TEST_F(ShellLayoutTest, EveryLaidOutFormFollowsTheOneBarRule) {
    // A page frame differs between forms only in name and height; its left, top and width are
    // fixed in the check below.
    struct Page {
        const char* frame;
        Twips height;
    };
    // Holds what may vary from form to form. Whatever is not a field here, such as button size and
    // spacing, is written once in the loop and so must hold for all the rows.
    struct Case {
        const char* form;
        void (*layout)();
        Color colour;
        // True when the bar takes the form's own colour; false expects the pale yellow RGB(255,
        // 255, 192) behind the buttons.
        bool colouredBar;
        // In order: the width of a separator, the height of the upper strip, and the top of
        // shpWhere(1), which is negative because the marker starts above its container's edge.
        Twips separator, topStrip, bottomMarkerTop;
        // May be empty, as for frmControls; the page check then compares nothing.
        std::vector<Page> pages;
    };
    // frmControls expects MenuGrey here because its procedure is called on its own; after a normal
    // load the same bar is PanelGrey, which a later test checks.
    const std::vector<Case> cases = {
        {"frmMain",
         SetFramesMain,
         PanelGrey,
         true,
         150,
         170,
         -45,
         {{"fraMainBegin", 7000}, {"fraMainSelect", 7500}}},
        {"frmAirflow", SetFramesAirflow, PanelGrey, true, 150, 170, -135, {{"fraMainAir", 7500}}},
        {"frmControls", SetFramesControls, MenuGrey, true, 150, 170, -135, {}},
        {"frmHousing", SetFramesHousing, PanelGrey, true, 150, 170, -135, {{"fraMainHousing", 6401}}},
        {"frmIDEngineering",
         SetFramesIDEngineering,
         PanelGrey,
         false,
         160,
         180,
         -45,
         {{"fraIFMainMotor", 6001}}},
        {"frmIDAirflow", SetFramesIDAirflow, PanelGrey, false, 160, 180, -45, {{"fraMainAir", 6001}}},
        {"frmIDControls", SetFramesIDControls, PanelGrey, false, 160, 180, -45, {{"fraMainControl", 6001}}},
        {"frmIDHousing", SetFramesIDHousing, PanelGrey, false, 160, 180, -45, {{"fraMainHousing", 6001}}},
        {"frmAT",
         SetFramesAT,
         PanelGrey,
         false,
         160,
         180,
         -45,
         {{"fraMainAT", 6001}, {"fraATcontrols", 6001}, {"fraATHousing", 6001}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto& f = screenForm(c.form);
        event([&] {
            // Moved and coloured otherwise first, so that every value below comes from the procedure.
            f.Move(500, 500, 100, 100);
            f.shpWhere(1).Move(1, 1);
            f.fraMenu.Move(1, 1);
            for (int k = 0; k <= 12; ++k)
                f.cmdM(k).setBackColor(RGB(1, 2, 3));
            // Separators run to 13, one more than the buttons, so a procedure that stopped at 12
            // would leave this colour behind and fail.
            f.fraV(13).setBackColor(RGB(1, 2, 3));
            f.fraT(0).setBackColor(RGB(1, 2, 3));
            c.layout();
        });
        EXPECT_EQ(f.rect(), (Rect{0, 0, 8295, 6000}));
        EXPECT_EQ(f.fraButtons.rect(), (Rect{0, 0, 8296, 847}));
        EXPECT_EQ(f.fraButtons.BackColor(), c.colouredBar ? c.colour : RGB(255, 255, 192));
        for (int k = 0; k <= 12; ++k) {
            // Buttons start 630 apart but are 639 wide, so neighbours overlap by 9: button 0 ends
            // at 639 while button 1 starts at 630.
            EXPECT_EQ(f.cmdM(k).rect(), (Rect{630 * k, 0, 639, 847})) << "button " << k;
            EXPECT_EQ(f.cmdM(k).BackColor(), c.colour) << "button " << k;
        }
        EXPECT_EQ(f.cmdM(12).Left() + f.cmdM(12).Width(), 8199);
        for (int k = 0; k <= 13; ++k) {
            const auto& separator = f.fraV(k);
            // Thirteen buttons need fourteen separators, one at each outer edge. Number 13 starts
            // at 630 * 13 - 75 = 8115; with width 150 it is centred on 8190, where a fourteenth
            // button would begin.
            EXPECT_EQ(separator.rect(), (Rect{630 * k - 75, -1, c.separator, 849})) << "separator " << k;
            EXPECT_EQ(separator.BackColor(), c.colour);
        }
        EXPECT_EQ(f.fraT(0).rect(), (Rect{-1, -1, 8300, c.topStrip}));
        // The lower strip ends at 650 + 190 = 840, exactly where the page frames begin.
        EXPECT_EQ(f.fraT(1).rect(), (Rect{-1, 650, 8300, 190}));
        EXPECT_EQ(f.fraT(0).BackColor(), c.colour);
        EXPECT_EQ(f.fraT(1).BackColor(), c.colour);
        EXPECT_EQ(f.shpWhere(0).Top(), 105);
        EXPECT_EQ(f.shpWhere(1).Top(), c.bottomMarkerTop);
        EXPECT_EQ(f.shpWhere(0).Left(), 120);
        EXPECT_EQ(f.shpWhere(1).Left(), 120);
        EXPECT_EQ(f.shpWhere(0).Width(), 375);
        EXPECT_EQ(f.fraMenu.Left(), 0);
        EXPECT_EQ(f.fraMenu.Top(), 75);
        EXPECT_EQ(f.fraMisc.Left(), 15);
        EXPECT_EQ(f.fraMisc.Top(), 0);
        for (const auto& page : c.pages)
            EXPECT_EQ(f.control(page.frame).rect(), (Rect{0, 840, 8296, page.height})) << page.frame;

        // Separators and strips lie in front of every button; button k in front of button k + 1.
        for (int k = 0; k <= 12; ++k) {
            const int button = f.cmdM(k).zIndex();
            // Button 12 has no right-hand neighbour to compare with.
            if (k < 12) {
                EXPECT_GT(button, f.cmdM(k + 1).zIndex()) << k;
            }
            EXPECT_LT(button, f.fraV(0).zIndex());
            EXPECT_LT(button, f.fraT(1).zIndex());
        }
    }
}

// A procedure that shifted controls relative to their present place, instead of setting absolute
// positions, would drift on the second run and show up here.
TEST_F(ShellLayoutTest, LayingOutTwiceGivesTheSameForm) {
    auto& housing = form<frmHousing>();
    std::vector<Rect> before;
    for (const auto& c : housing.controls())
        before.push_back(c->rect());
    event([] { SetFramesHousing(); });
    std::vector<Rect> after;
    for (const auto& c : housing.controls())
        after.push_back(c->rect());
    // Vector equality also compares length and order, so a control added, dropped or reordered by
    // the layout fails too.
    EXPECT_EQ(after, before);
}

TEST_F(ShellLayoutTest, ControlsFormKeepsTheBarOfItsOwnSecondLayout) {
    auto& controls = form<frmControls>();
    // Its load lays the bar out once more after the layout procedure, in panel grey.
    EXPECT_EQ(controls.fraButtons.BackColor(), PanelGrey);
    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(controls.cmdM(k).BackColor(), PanelGrey) << k;
    EXPECT_EQ(controls.fraT(1).BackColor(), PanelGrey);
    // The last button stands at 630 * 12 = 7560, the same place the layout table expects, so the
    // second layout changes colours without moving it.
    EXPECT_EQ(controls.cmdM(12).rect(), (Rect{7560, 0, 639, 847}));
    // The menu keeps the place the layout procedure gave it.
    EXPECT_EQ(controls.fraMenu.Left(), 0);
    EXPECT_EQ(controls.fraMenu.Top(), 75);
}

TEST_F(ShellLayoutTest, ScreenFormsShowThePanelGreyLook) {
    // No layout or colour procedure is called in this test; the values are those the forms have
    // after start-up and loading.
    auto& main = form<frmMain>();
    EXPECT_EQ(main.fraMainSelect.BackColor(), PanelGrey); // designed pale yellow
    EXPECT_EQ(main.fraMainBegin.BackColor(), PanelGrey);
    EXPECT_EQ(main.Frame1.BackColor(), PanelGrey);
    EXPECT_EQ(main.BackColor(), RGB(64, 64, 64));
    EXPECT_EQ(main.grdStaticInfo.BackColor(), PanelGrey);
    EXPECT_EQ(form<frmAirflow>().BackColor(), PanelGrey); // designed RGB(128,128,128)
    EXPECT_EQ(form<frmDFEngineering>().control("fraMainMotor").BackColor(), PanelGrey);

    // The program menu panel: grey where a colour procedure runs, its design colour elsewhere.
    struct Menu {
        const char* form;
        Color panel;
    };
    const std::vector<Menu> menus = {{"frmMain", PanelGrey},         {"frmAirflow", PanelGrey},
                                     {"frmControls", PanelGrey},     {"frmIDHousing", PanelGrey},
                                     {"frmAT", PanelGrey},           {"frmConfiguration", MenuGrey},
                                     {"frmDFEngineering", MenuGrey}, {"frmSpecials", MenuGrey},
                                     {"frmShipping", MenuGrey},      {"frmIDConfiguration", MenuGrey}};
    for (const auto& m : menus) {
        EXPECT_EQ(screenForm(m.form).fraMenu.BackColor(), m.panel) << m.form;
        // fraMisc is PanelGrey on all the listed forms, including those whose menu panel keeps
        // MenuGrey, so the two panels are checked separately.
        EXPECT_EQ(screenForm(m.form).fraMisc.BackColor(), PanelGrey) << m.form;
    }
}

TEST_F(ShellLayoutTest, ChoiceGridColoursMarkTheChosenModel) {
    const auto& grid = form<frmMain>().grdKVSelect;
    EXPECT_EQ(grid.BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(grid.BackColorBkg(), PanelGrey);
    EXPECT_EQ(grid.BackColorFixed(), PanelGrey);
    EXPECT_EQ(grid.ForeColorFixed(), RGB(64, 0, 0));
    // The chosen row stands out by MenuGrey against the white cells, and shares its dark red text
    // with the fixed cells.
    EXPECT_EQ(grid.BackColorSel(), MenuGrey);
    EXPECT_EQ(grid.ForeColorSel(), RGB(64, 0, 0));
    EXPECT_EQ(grid.GridColorFixed(), MenuGrey);
    EXPECT_EQ(grid.GridLinesFixed(), 1);
}

} // namespace
} // namespace korvane
