// The keyboard on the program's own screens, as a rep who works without the mouse meets them: every screen of
// the three lines and the start and choice pages, stacked as the dispatcher stacks them.
#include "air_turnover/frm_at.h"
#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "navigation/screen_form.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "qt/renderer_fixture.h"
#include "qt/widgets.h"
#include "shell/frm_splash.h"
#include "shell/screen_dispatcher.h"
#include "shell/startup.h"
#include "state/job_state.h"
#include "support/air_turnover_job.h"
#include "support/direct_fired_job.h"
#include "support/indirect_fired_job.h"
#include "support/recording_services.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace korvane {
namespace {

class KeyboardReachTest : public testing::RendererFixture {
protected:
    void SetUp() override {
        RendererFixture::SetUp();
        services_ = std::make_unique<testing::ServicesFixture>();
        RegisterKorvaneForms();
        ResetProgramState();
        Runtime::instance().setProgramFolder(KORVANE_TEST_PROGRAM_FOLDER);
        byCode(StartKorvane);
        byCode([] { form<frmSplash>().cmdStart.userClick(); });
        ASSERT_FALSE(Runtime::instance().ended());
    }

    void TearDown() override {
        RendererFixture::TearDown();
        services_.reset();
        ResetProgramState();
    }

    static const ProductLine& line(const char* unitType) {
        const ProductLine* found = lineOfUnitType(unitType);
        EXPECT_NE(found, nullptr) << unitType;
        return *found;
    }

    // The line opened from its start-page button (hidden or not), a job entered that passes its checks.
    void openLine(const ProductLine& l) {
        byCode([&] { l.startButton().userClick(); });
        const std::string type = l.unitType;
        byCode([&] {
            if (type == "DF") testing::EnterDirectFiredJob("5000");
            if (type == "ID") testing::EnterIndirectFiredJob("5000");
            if (type == "AT") testing::EnterAirTurnoverJob("5000");
        });
    }

    void go(Screen screen) {
        byCode([screen] {
            setCurrentScreen(screen);
            ShowScreen();
        });
    }

    // The window of the form made the active one, so that the keyboard works in it.
    QWidget* activate(const Form& f) {
        QWidget* window = front_->windowOf(f);
        EXPECT_NE(window, nullptr) << f.Name();
        if (!window) return nullptr;
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        return window;
    }

    // The control a focused widget speaks for (an inner widget, a tab bar, speaks for its control).
    const Control* controlOf(const Form& f, const QWidget* w) const {
        for (; w; w = w->parentWidget())
            for (const auto& c : f.controls())
                if (front_->widgetOf(*c) == w) return c.get();
        return nullptr;
    }

    const Control* focusedControl(const Form& f) const { return controlOf(f, QApplication::focusWidget()); }

    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(w, &event);
    }

    // The stops the tab key goes through once round from the focus, the focus first.
    std::vector<const Control*> tabRound(const Form& f) {
        std::vector<const Control*> round;
        const QWidget* start = QApplication::focusWidget();
        if (!start) return round;
        for (int n = 0; n < 400; ++n) {
            round.push_back(focusedControl(f));
            press(Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
        }
        return round;
    }

    // The window's control with the focus made the given one, as code does.
    void focusOn(Control& c) {
        byCode([&] { c.SetFocus(); });
    }

    // The rep opens the window's program menu from the keyboard: the bar's Main Menu button, then Enter.
    void openMenuByKeys(ScreenForm& f) {
        activate(f);
        focusOn(f.cmdM(0));
        ASSERT_EQ(focusedControl(f), &f.cmdM(0));
        press(Qt::Key_Return);
        ASSERT_TRUE(f.fraMenu.Visible());
    }

    // The visible ring that marks the focus, on the widget of a control (nullptr: none there).
    const FocusRing* ringOn(const Control& c) const {
        const QWidget* w = front_->widgetOf(c);
        if (!w) return nullptr;
        for (const auto* ring : w->findChildren<FocusRing*>(Qt::FindDirectChildrenOnly))
            if (ring->isVisible()) return ring;
        return nullptr;
    }

    std::unique_ptr<testing::ServicesFixture> services_;
};

bool inside(const Control* c, const Control& container) {
    for (const Control* up = c ? c->container() : nullptr; up; up = up->container())
        if (up == &container) return true;
    return false;
}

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

    // The start page: its first stop is the first line button.
    activate(main);
    EXPECT_EQ(focusedControl(main), &main.cmdDF);
    check(screens.front());
    std::size_t at = 1;
    for (const ProductLine* l : productLines()) {
        openLine(*l);
        for (const LineScreen& s : l->screens) {
            go(s.number);
            ASSERT_EQ(visibleScreen(), s.number) << s.caption;
            check(screens[at++]);
        }
        go(StartPage);
        check(screens.front());
    }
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

    auto& main = form<frmMain>();
    check(screens.front());
    std::size_t at = 1;
    for (const ProductLine* l : productLines()) {
        openLine(*l);
        for (const LineScreen& s : l->screens) {
            go(s.number);
            ASSERT_EQ(visibleScreen(), s.number) << s.caption;
            check(screens[at++]);
        }
        go(StartPage);
        activate(main);
    }
}

TEST_F(KeyboardReachTest, TheMenuIsWorkedByKeysAndChangesNothingWhenClosed) {
    const ProductLine& id = line("ID");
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
    activate(main);
    ASSERT_EQ(focusedControl(main), &main.cmdDF);
    press(Qt::Key_Return);
    const ProductLine& df = line("DF");
    EXPECT_EQ(visibleScreen(), df.first().number);
    byCode([] { testing::EnterDirectFiredJob("5000"); });

    // A bar button: Forward, on the supplemental items as on any screen.
    const LineScreen& specials = *df.screen(ScreenKind::SupplementalItems);
    go(specials.number);
    activate(specials.form());
    focusOn(specials.form().cmdM(2));
    press(Qt::Key_Return);
    EXPECT_EQ(visibleScreen(), df.screen(ScreenKind::ChoiceOfUnits)->number);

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

TEST_F(KeyboardReachTest, PagesTheDesignLeavesOpenAreTakenInReadingOrder) {
    // The air-turnover engineering page column by column, each top to bottom: airflow, then voltage, fuel,
    // gas train and burner, then inlet gas, motor type and disconnect; the bar after them.
    const ProductLine& at = line("AT");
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

    // The indirect-fired housing screen starts with the curb, the first group of its left column.
    go(StartPage);
    const ProductLine& id = line("ID");
    openLine(id);
    const LineScreen& housing = *id.screen(ScreenKind::Housing);
    go(housing.number);
    activate(housing.form());
    EXPECT_EQ(focusedControl(housing.form()), &housing.form().control("optCurbNo"));
}

// The state of every control of a page the keys could change.
std::map<std::string, std::string> stateOf(const Form& f, const Control& page) {
    std::map<std::string, std::string> state;
    for (const auto& c : f.controls()) {
        if (!inside(c.get(), page)) continue;
        for (const char* property : {"Value", "Text", "ListIndex"})
            if (const auto value = c->property(property))
                state[c->path() + "." + property] = std::visit(
                    [](const auto& v) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            return v;
                        else
                            return std::to_string(v);
                    },
                    *value);
    }
    return state;
}

TEST_F(KeyboardReachTest, TabAndArrowsOnOneAirTurnoverPageChangeNothingOnTheCoveredOnes) {
    const ProductLine& at = line("AT");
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
            if (covered != &page) before.merge(stateOf(f, *covered));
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
            if (covered != &page) after.merge(stateOf(f, *covered));
        EXPECT_EQ(after, before);
    }
}

} // namespace
} // namespace korvane
