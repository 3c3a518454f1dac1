// The keyboard on the indirect-fired screens: the program menu worked by keys, and the housing screen's
// first stop.
#include "indirect_fired/id_product_line.h"
#include "qt/keyboard_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::KeyboardReachTest;

TEST_F(KeyboardReachTest, TheMenuIsWorkedByKeysAndChangesNothingWhenClosed) {
    const ProductLine& id = IndirectFiredLine;
    openLine(id);
    const LineScreen& engineering = *id.screen(ScreenKind::Engineering);
    go(engineering.number);
    ScreenForm& f = engineering.form();
    std::vector<Color> colours;
    for (const Label* item : f.menuItems())
        colours.push_back(item->BackColor());
    openMenuByKeys(f);

    // Down and Up move the mark over the entries, top to bottom, and round past either end; the ring
    // goes with it.
    const std::vector<const Control*> entries = {
        &f.lblMenuNewSelection, &f.lblMenuOpen,           &f.lblMenuSave,  &f.lblMenuData,
        &f.lblMenuPrwksht,      &f.lblMenuPrwkshtnoprice, &f.lblMenuQuote, &f.lblMenuExit};
    for (std::size_t n = 1; n <= entries.size(); ++n) {
        press(Qt::Key_Down);
        const Control* marked = entries[n % entries.size()];
        EXPECT_EQ(f.fraMenu.markedEntry(), marked) << n;
        EXPECT_NE(ringOn(*marked), nullptr) << n;
    }
    press(Qt::Key_Up);
    EXPECT_EQ(f.fraMenu.markedEntry(), &f.lblMenuExit);
    // The keys leave the entries' hover colours alone: the pointer's light is the pointer's.
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(f.menuItems()[i]->BackColor(), colours[i]) << f.menuItems()[i]->path();

    // Enter runs the marked entry: PRINT WKSHEET, which asks for a model on this screen, and the menu
    // closes with the keyboard back where it was before the menu opened.
    for (int n = 0; n < 3; ++n)
        press(Qt::Key_Up);
    ASSERT_EQ(f.fraMenu.markedEntry(), &f.lblMenuPrwksht);
    press(Qt::Key_Return);
    EXPECT_EQ(services_->messages.texts(),
              std::vector<std::string>{"You must make a Model Selection before attempting to print!"});
    EXPECT_FALSE(f.fraMenu.Visible());
    EXPECT_EQ(focusedControl(f), &f.cmdM(0));
    EXPECT_NE(ringOn(f.cmdM(0)), nullptr);

    // Closed, the menu takes no key: Up and Down on the control the focus went back to change nothing.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_FALSE(f.fraMenu.Visible());
    EXPECT_EQ(f.fraMenu.markedEntry(), nullptr);
    EXPECT_EQ(visibleScreen(), engineering.number);
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(f.menuItems()[i]->BackColor(), colours[i]) << f.menuItems()[i]->path();

    // Space runs the marked entry too: SAVE brings the job-file dialog.
    openMenuByKeys(f);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(f.fraMenu.markedEntry(), &f.lblMenuSave);
    press(Qt::Key_Space);
    EXPECT_FALSE(f.fraMenu.Visible());
    ASSERT_TRUE(Runtime::instance().isLoaded("DialogSave"));
    EXPECT_TRUE(Runtime::instance().form("DialogSave").Visible());
    EXPECT_EQ(Runtime::instance().form("DialogSave").Caption(), "Save Selection");
}

TEST_F(KeyboardReachTest, TheIndirectFiredHousingScreenStartsWithTheCurb) {
    // The curb is the first group of the screen's left column.
    const ProductLine& id = IndirectFiredLine;
    openLine(id);
    const LineScreen& housing = *id.screen(ScreenKind::Housing);
    go(housing.number);
    activate(housing.form());
    EXPECT_EQ(focusedControl(housing.form()), &housing.form().control("optCurbNo"));
}

} // namespace
} // namespace korvane
