#pragma once
// The keyboard on the program's own screens, as a rep who works without the mouse meets them: the program
// started on the renderer, the screens stacked as the dispatcher stacks them, and the keys sent to the
// control with the focus.
#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "navigation/screen_form.h"
#include "platform/runtime.h"
#include "qt/renderer_fixture.h"
#include "qt/widgets.h"
#include "shell/frm_splash.h"
#include "shell/screen_dispatcher.h"
#include "shell/startup.h"
#include "state/job_state.h"
#include "support/passing_jobs.h"
#include "support/recording_services.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace korvane::testing {

class KeyboardReachTest : public RendererFixture {
protected:
    void SetUp() override {
        RendererFixture::SetUp();
        services_ = std::make_unique<ServicesFixture>();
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

    // The line opened from its start-page button (hidden or not), a job entered that passes its checks.
    void openLine(const ProductLine& l) {
        byCode([&] { l.startButton().userClick(); });
        byCode([&] { EnterPassingJob(l); });
    }

    void go(Screen screen) {
        byCode([screen] {
            setCurrentScreen(screen);
            ShowScreen();
        });
    }

    // Shows the start page and then each line's screens in the order a rep walks them, the start page again
    // after each line, and visits each as it stands: the index is the screen's place in that order, the
    // start page's 0.
    void walkEveryScreen(const std::function<void(std::size_t)>& visit) {
        activate(form<frmMain>());
        visit(0);
        std::size_t at = 1;
        for (const ProductLine* l : productLines()) {
            openLine(*l);
            for (const LineScreen& s : l->screens) {
                go(s.number);
                ASSERT_EQ(visibleScreen(), s.number) << s.caption;
                visit(at++);
            }
            go(StartPage);
            activate(form<frmMain>());
            visit(0);
        }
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

    std::unique_ptr<ServicesFixture> services_;
};

inline bool inside(const Control* c, const Control& container) {
    for (const Control* up = c ? c->container() : nullptr; up; up = up->container())
        if (up == &container) return true;
    return false;
}

// The state of every control of a page the keys could change.
inline std::map<std::string, std::string> stateOf(const Form& f, const Control& page) {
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

} // namespace korvane::testing
