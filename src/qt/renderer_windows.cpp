#include "qt/renderer.h"

#include "qt/renderer_views.h"

#include <QWindow>

#include <algorithm>
#include <utility>

namespace korvane {

// --- The windows and the desktop ------------------------------------------------------------------

bool QtFrontEnd::windowEvent(FormView& fv, QEvent* event) {
    const bool quiet = syncing_ || modal_ > 0;
    switch (event->type()) {
    case QEvent::Close: {
        // The forms decide whether the window goes; when it does, the unload takes it away.
        event->ignore();
        // Only a window with a close button in its title bar can be closed by the rep.
        const Form& f = *fv.form;
        if (!quiet && f.Visible() && f.ControlBox() && f.BorderStyle() != vbBSNone) {
            const std::string name = fv.form->Name();
            deliver(nullptr, [name] { Runtime::instance().userClose(name); });
        }
        return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (!quiet && fv.window->isVisible()) windowPlaced(fv);
        return false;
    case QEvent::WindowActivate:
        // Its own activations are told apart from the rep's by the ledger, in a sync as well.
        if (modal_ == 0) windowActivated(fv);
        return false;
    default:
        return false;
    }
}

void QtFrontEnd::windowPlaced(FormView& fv) {
    // Heard once the work the forms left for after the paint is done (painted()).
    if (Runtime::instance().workLeftForPaint()) return;
    Form* f = fv.form;
    const Rect was = f->rect();
    Rect now = was;
    const QPoint at = fv.window->pos();
    if (px(was.left) != at.x()) now.left = twips(at.x());
    if (px(was.top) != at.y()) now.top = twips(at.y());
    if (f->BorderStyle() == vbSizable) {
        const QSize client = fv.window->size();
        if (std::max(1, px(was.width - f->frameWidth())) != client.width())
            now.width = twips(client.width()) + f->frameWidth();
        if (std::max(1, px(was.height - f->frameHeight())) != client.height())
            now.height = twips(client.height()) + f->frameHeight();
    }
    if (now == was) return;
    // The rep moved the window: the form stands there from now on.
    deliver(nullptr, [this, f, now] {
        f->Move(now.left, now.top, now.width, now.height);
        if (FormView* view = formViewOf(f)) view->appliedRect = f->rect();
    });
}

void QtFrontEnd::windowActivated(FormView& fv) {
    Form* f = fv.form;
    auto& rt = Runtime::instance();
    const FormView* wanted = formViewOf(rt.activeForm());
    switch (ledger_.activated(fv.window, wanted ? wanted->window : nullptr)) {
    case DesktopLedger::Verdict::Wanted:
    case DesktopLedger::Verdict::OnItsWay:
        return;
    case DesktopLedger::Verdict::Desktops:
        reassertActive();
        return;
    case DesktopLedger::Verdict::Reps:
        break;
    }
    // Whatever the desktop does while the front end brings the windows in line is its answer to them.
    if (syncing_) {
        reassertActive();
        return;
    }
    if (!f->Visible()) return;
    deliver(nullptr, [this, f] {
        auto& runtime = Runtime::instance();
        if (runtime.loadedForm(f->Name()) != f || !f->Visible()) return;
        runtime.activate(f);
        appliedActive_ = f;
    });
}

bool QtFrontEnd::desktopEvent(FormView& fv, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
        ledger_.exposed(fv.window, fv.window->windowHandle()->isExposed());
        return false;
    case QEvent::MouseButtonPress: {
        // The rep pressed a button in a window: the rep chose it, whichever window the desktop has active
        // and whether the desktop activates it before the press, after it or not at all.
        Form* f = fv.form;
        if (syncing_ || modal_ > 0 || !f->Visible() || Runtime::instance().activeForm() == f) return false;
        deliver(nullptr, [f] {
            auto& runtime = Runtime::instance();
            if (runtime.loadedForm(f->Name()) == f && f->Visible()) runtime.activate(f);
        });
        return false;
    }
    default:
        return false;
    }
}

void QtFrontEnd::askActivation() {
    FormView* fv = formViewOf(appliedActive_);
    if (!fv || !fv->window->isVisible() || fv->window->isActiveWindow()) {
        ledger_.asked(nullptr);
        return;
    }
    // A window shown by this sync comes to the front by itself.
    if (!fv->justShown) fv->window->raise();
    fv->window->activateWindow();
    ledger_.asked(fv->window);
}

void QtFrontEnd::reassertActive() {
    if (syncing_) {
        reassert_ = true;
        scheduleSync();
        return;
    }
    askActivation();
}

void QtFrontEnd::syncFocusAndActivation() {
    auto& rt = Runtime::instance();
    const Form* active = rt.activeForm();
    if (active != appliedActive_ || std::exchange(reassert_, false)) {
        appliedActive_ = active;
        askActivation();
    }
    for (auto& [form, fv] : forms_)
        fv->justShown = false;
    // A focus the forms gave a control whose window is not on the screen yet is given when it is.
    const Control* focused = rt.focused();
    if (focused != appliedFocus_) {
        View* v = viewOf(focused);
        if (!focused) {
            appliedFocus_ = nullptr;
        } else if (v && v->widget->isVisible() && v->widget->isEnabled()) {
            v->widget->setFocus(Qt::OtherFocusReason);
            appliedFocus_ = focused;
        }
    }
}

// --- Message boxes ------------------------------------------------------------------------------

QWidget* QtFrontEnd::messageBoxOpening() {
    // The forms changed just before their message: the rep sees that behind the box.
    sync();
    ++modal_;
    if (FormView* fv = formViewOf(Runtime::instance().activeForm()); fv && fv->window->isVisible())
        return fv->window;
    return nullptr;
}

void QtFrontEnd::messageBoxClosed() {
    --modal_;
    // The desktop hands the activation back when the box has gone, in its own time and to a window of its
    // choosing: the forms' window is asked for at the next sync.
    ledger_.modalClosed();
    reassert_ = true;
    scheduleSync();
}

} // namespace korvane
