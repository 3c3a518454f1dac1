// The keyboard on the program's own screens, as a rep who works without the mouse meets them: every screen of
// the three lines and the start and choice pages, stacked as the dispatcher stacks them.
#include "air_turnover/frm_at.h"
#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "navigation/screen_form.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "qt/renderer_fixture.h"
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
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

TEST_F(KeyboardReachTest, EveryScreenTakesOnlyWhatTheRepSeesAndTheBarLast) {
    // Every screen, in the order a rep walks them, and the start page between the lines.
    auto& main = form<frmMain>();
    std::vector<ShownScreen> screens = {{"start page", &main, &main.fraMainBegin}};
    for (const ProductLine* l : productLines())
        for (const LineScreen& s : l->screens) {
            const Frame* page = s.page ? &s.page() : nullptr;
            screens.push_back({s.caption, &s.form(), page});
        }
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
