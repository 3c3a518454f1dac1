// The keyboard on every screen of every line and on the start and choice pages, stacked as the dispatcher
// stacks them. What one line's screens alone show is tested in the line's own folder.
#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "navigation/screen_form.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "qt/keyboard_fixture.h"
#include "support/passing_jobs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace korvane {
namespace {

using testing::inside;
using testing::KeyboardReachTest;

// A screen as the test looks at it: its form, the page it brings to the front, and the pages stacked with it.
struct ShownScreen {
    std::string name;
    ScreenForm* form;
    const Frame* page;
};

// The pages every row of the table brings to the front of the form, so: the pages stacked at one place.
std::map<const Form*, std::set<const Control*>> stackedPages(const std::vector<ShownScreen>& screens) {
    std::map<const Form*, std::set<const Control*>> pages;
    for (const ShownScreen& s : screens)
        if (s.page) pages[s.form].insert(s.page);
    return pages;
}

void expectTabRoundOnThePageShown(const ShownScreen& screen, const std::set<const Control*>& stacked,
                                  const std::vector<const Control*>& round) {
    SCOPED_TRACE(screen.name);
    const ScreenForm& f = *screen.form;
    ASSERT_FALSE(round.empty()) << "no control has the focus";
    std::set<const Control*> seen;
    for (const Control* stop : round) {
        ASSERT_NE(stop, nullptr) << "a stop that is no control of the form";
        SCOPED_TRACE(stop->path());
        EXPECT_TRUE(seen.insert(stop).second) << "taken twice in one round";
        EXPECT_TRUE(stop->Visible() && f.reachable(*stop));
        // Never a control of a page stacked behind the one shown.
        for (const Control* page : stacked) {
            if (page != screen.page) {
                EXPECT_FALSE(inside(stop, *page)) << "on the covered page " << page->path();
            }
        }
    }
    // Every control the rep can reach is in the round.
    for (const Control* stop : f.tabStops())
        EXPECT_TRUE(seen.count(stop)) << stop->path() << " is never reached";

    // Round the chain from the first stop after the bar: the page's own controls, then the bar left to
    // right, Exit Program last.
    const auto onBar = [&](const Control* c) { return inside(c, f.fraButtons); };
    auto first = std::find_if(round.begin(), round.end(), onBar);
    ASSERT_NE(first, round.end()) << "the bar is never reached";
    std::vector<const Control*> ordered(round.begin(), round.end());
    const auto afterBar = std::find_if_not(ordered.begin() + (first - round.begin()), ordered.end(), onBar);
    std::rotate(ordered.begin(), afterBar, ordered.end());
    const auto barStart = std::find_if(ordered.begin(), ordered.end(), onBar);
    EXPECT_TRUE(std::all_of(barStart, ordered.end(), onBar)) << "the bar's stops are not in one run";
    EXPECT_TRUE(std::is_sorted(barStart, ordered.end(), [](const Control* a, const Control* b) {
        return a->Left() < b->Left();
    })) << "the bar is not taken left to right";
    EXPECT_EQ(ordered.back(), &f.cmdM(12)) << "Exit Program is not the last stop";
}

// The first line the start page offers, whose button is the page's first stop; nullptr when it offers none.
const ProductLine* firstOfferedLine() {
    for (const ProductLine* line : productLines())
        if (line->startPage.offered) return line;
    return nullptr;
}

// Every screen, in the order a rep walks them: the start page, then each line's screens.
std::vector<ShownScreen> everyScreen() {
    auto& main = form<frmMain>();
    std::vector<ShownScreen> screens = {{"start page", &main, &main.fraMainBegin}};
    for (const ProductLine* l : productLines())
        for (const LineScreen& s : l->screens) {
            const Frame* page = s.page ? &s.page() : nullptr;
            screens.push_back({s.caption, &s.form(), page});
        }
    return screens;
}

TEST_F(KeyboardReachTest, EveryScreenTakesOnlyWhatTheRepSeesAndTheBarLast) {
    // Every screen, and the start page between the lines.
    auto& main = form<frmMain>();
    const std::vector<ShownScreen> screens = everyScreen();
    const auto stacked = stackedPages(screens);
    const auto check = [&](const ShownScreen& screen) {
        activate(*screen.form);
        const auto round = tabRound(*screen.form);
        const auto pages = stacked.count(screen.form) ? stacked.at(screen.form) : std::set<const Control*>{};
        expectTabRoundOnThePageShown(screen, pages, round);
    };

    // The start page: its first stop is the button of the first line it offers.
    const ProductLine* offered = firstOfferedLine();
    ASSERT_NE(offered, nullptr);
    activate(main);
    EXPECT_EQ(focusedControl(main), &offered->startButton());
    walkEveryScreen([&](std::size_t at) { check(screens[at]); });
}

TEST_F(KeyboardReachTest, WithTheMenuOpenNoKeyReachesWhatItCovers) {
    // On every screen the rep opens the program menu from the keyboard: the menu has the keyboard, a ring
    // marks its first entry, and the tab key goes round the menu and what stands beside it, never a
    // control the menu covers or leaves no more of than a ring; Escape closes it and gives the focus back.
    const std::vector<ShownScreen> screens = everyScreen();
    const auto stacked = stackedPages(screens);
    const int ring = FocusRingWidth / TwipsPerPixel;
    const auto check = [&](const ShownScreen& screen) {
        SCOPED_TRACE(screen.name);
        ScreenForm& f = *screen.form;
        openMenuByKeys(f);
        EXPECT_EQ(focusedControl(f), &f.fraMenu);
        EXPECT_EQ(f.fraMenu.markedEntry(), &f.lblMenuNewSelection);
        EXPECT_NE(ringOn(f.lblMenuNewSelection), nullptr);
        const auto round = tabRound(f);
        const auto pages = stacked.count(&f) ? stacked.at(&f) : std::set<const Control*>{};
        expectTabRoundOnThePageShown(screen, pages, round);
        EXPECT_NE(std::find(round.begin(), round.end(), &f.fraMenu), round.end());
        for (const Control* stop : round) {
            if (!stop) continue;
            SCOPED_TRACE(stop->path());
            EXPECT_FALSE(f.covered(*stop));
            // What the rep sees of it is more than the ring that would mark it.
            const QRect seen = front_->widgetOf(*stop)->visibleRegion().boundingRect();
            EXPECT_GT(seen.width(), 2 * ring);
            EXPECT_GT(seen.height(), 2 * ring);
        }
        for (int b = 0; b <= 2; ++b)
            EXPECT_EQ(std::find(round.begin(), round.end(), &f.cmdM(b)), round.end()) << b;
        // Closed by Escape, the menu leaves everything as it was before it opened.
        ASSERT_EQ(focusedControl(f), &f.fraMenu);
        press(Qt::Key_Escape);
        EXPECT_FALSE(f.fraMenu.Visible());
        EXPECT_EQ(f.fraMenu.markedEntry(), nullptr);
        EXPECT_EQ(focusedControl(f), &f.cmdM(0));
        EXPECT_NE(ringOn(f.cmdM(0)), nullptr);
    };

    walkEveryScreen([&](std::size_t at) { check(screens[at]); });
}

TEST_F(KeyboardReachTest, EachLinesJobReachesItsDocumentsByKeys) {
    // The documents go into a program folder of the test's own, beside the shipped data.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("korvane-keys-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::create_directory_symlink(fs::absolute(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data"),
                                 folder / "data");
    Runtime::instance().setProgramFolder(folder);
    auto& main = form<frmMain>();
    // The tab key until the focus is on the control; false when a round of the window never reaches it.
    const auto tabTo = [&](const Control& c) {
        for (int n = 0; n < 200 && focusedControl(main) != &c; ++n)
            press(Qt::Key_Tab);
        return focusedControl(main) == &c;
    };
    for (const ProductLine* l : productLines()) {
        SCOPED_TRACE(l->unitType);
        openLine(*l);
        go(l->screen(ScreenKind::ChoiceOfUnits)->number);
        activate(main);
        // The first model chosen by keys, then the menu's PRINT WKSHEET.
        ASSERT_TRUE(tabTo(main.optSelect(1)));
        press(Qt::Key_Return);
        ASSERT_TRUE(main.optSelect(1).Value());
        ASSERT_TRUE(tabTo(main.cmdM(0)));
        press(Qt::Key_Return);
        for (int n = 0; n < 4; ++n)
            press(Qt::Key_Down);
        ASSERT_EQ(main.fraMenu.markedEntry(), &main.lblMenuPrwksht);
        services_->shell.opened.clear();
        press(Qt::Key_Return);
        EXPECT_TRUE(services_->messages.shown.empty());
        ASSERT_EQ(services_->shell.opened.size(), 1u);
        EXPECT_EQ(fs::path(services_->shell.opened.front()).filename(), "KorvaneOutput.pdf");
        go(StartPage);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST_F(KeyboardReachTest, EnterPressesTheFocusedButton) {
    auto& main = form<frmMain>();
    // The start page's line button.
    const ProductLine* offered = firstOfferedLine();
    ASSERT_NE(offered, nullptr);
    const ProductLine& line = *offered;
    activate(main);
    ASSERT_EQ(focusedControl(main), &line.startButton());
    press(Qt::Key_Return);
    EXPECT_EQ(visibleScreen(), line.first().number);
    byCode([&] { testing::EnterPassingJob(line); });

    // A bar button: Forward, on the supplemental items as on any screen.
    const LineScreen& specials = *line.screen(ScreenKind::SupplementalItems);
    go(specials.number);
    activate(specials.form());
    focusOn(specials.form().cmdM(2));
    press(Qt::Key_Return);
    EXPECT_EQ(visibleScreen(), line.screen(ScreenKind::ChoiceOfUnits)->number);

    // A choice button on the choice page: Enter chooses the model, its column lit.
    activate(main);
    ASSERT_TRUE(main.optSelect(1).Visible());
    focusOn(main.optSelect(1));
    press(Qt::Key_Return);
    EXPECT_TRUE(main.optSelect(1).Value());
    EXPECT_EQ(main.grdKVSelect.ColSel(), 1);
    // And a plain command button: the eliminated models.
    focusOn(main.cmdEliminatedModels);
    press(Qt::Key_Return);
    EXPECT_TRUE(Runtime::instance().isLoaded("frmElimination") &&
                Runtime::instance().form("frmElimination").Visible());
}

TEST_F(KeyboardReachTest, CtrlTabLeavesTheFocusOnThePageShown) {
    // Every screen with a tab strip: from a control of its page, Ctrl+Tab turns to the next page and the
    // focus goes along to that page's first stop.
    int strips = 0;
    for (const ProductLine* l : productLines()) {
        openLine(*l);
        for (const LineScreen& s : l->screens) {
            if (s.kind == ScreenKind::ChoiceOfUnits) continue;
            go(s.number);
            ScreenForm& f = s.form();
            activate(f);
            const auto stops = f.tabStops();
            const auto strip = std::find_if(stops.begin(), stops.end(), [](const Control* c) {
                return c->kind() == ControlKind::TabStrip;
            });
            if (strip == stops.end()) continue;
            ++strips;
            SCOPED_TRACE(s.caption);
            const Rect area = placeOnForm(**strip);
            const auto onPage = [&](const Control* c) {
                return c && c != *strip && holds(area, placeOnForm(*c));
            };
            const auto firstOnPage = std::find_if(stops.begin(), stops.end(), onPage);
            ASSERT_NE(firstOnPage, stops.end());
            byCode([&] { (*firstOnPage)->SetFocus(); });
            const int pages = static_cast<const TabStrip&>(**strip).tabCount();
            for (int turn = 0; turn < pages; ++turn) {
                press(Qt::Key_Tab, Qt::ControlModifier);
                const Control* now = focusedControl(f);
                ASSERT_NE(now, nullptr);
                EXPECT_TRUE(f.reachable(*now)) << now->path();
                EXPECT_EQ(Runtime::instance().focused(), now);
                if (now != *strip) {
                    EXPECT_TRUE(onPage(now)) << now->path();
                }
            }
        }
        go(StartPage);
    }
    EXPECT_GT(strips, 0);
}

} // namespace
} // namespace korvane
