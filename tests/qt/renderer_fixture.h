#pragma once
#include "platform/runtime.h"
#include "qt/renderer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvane::testing {

// The renderer driven off the screen: one application object for all tests, a fresh front end and
// runtime for each.
class RendererFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Always off the screen, whatever the desktop the tests run on.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "korvane_qt_tests";
        static char* argv[] = {name, nullptr};
        // Lives as long as the test program: Qt wants one application object for all tests.
        if (!QApplication::instance()) new QApplication(argc, argv);
    }

    void SetUp() override {
        Runtime::instance().reset();
        front_ = std::make_unique<QtFrontEnd>(false);
    }

    void TearDown() override {
        Runtime::instance().reset();
        front_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The form loaded and shown, its window in line with it.
    template <class F> F& show() {
        F* f = nullptr;
        Runtime::instance().dispatch([&] {
            f = &form<F>();
            f->Show();
        });
        front_->sync();
        return *f;
    }

    // Changes made by the forms' code, as one event.
    void byCode(const std::function<void()>& code) { front_->deliver(nullptr, code); }

    template <class W> W* widget(const Form& f, const char* name) {
        auto* w = qobject_cast<W*>(front_->widgetOf(f.control(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void type(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    static void click(QWidget* w, QPoint at = {-1, -1}) {
        if (at.x() < 0) at = w->rect().center();
        leftClick(w, QPointF(at));
    }

    // A press and a release of the left button at a point of a widget or of the desktop's side of a window.
    template <class Target> static void leftClick(Target* w, QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    std::unique_ptr<QtFrontEnd> front_;
};

} // namespace korvane::testing
