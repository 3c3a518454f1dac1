#include "qt/renderer.h"

#include "qt/font_configuration.h"
#include "qt/renderer_text.h"
#include "qt/renderer_views.h"
#include "qt/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace korvane {

namespace {

Qt::WindowFlags windowFlags(const Form& f) {
    // A window kept off the taskbar is a tool window of the program.
    Qt::WindowFlags flags = f.ShowInTaskbar() ? Qt::Window : Qt::Tool;
    if (f.BorderStyle() == vbBSNone) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!f.ControlBox()) return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.BorderStyle() != vbFixedDialog) {
        if (f.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (f.MaxButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace

// --- Life of the front end ---------------------------------------------------------------------

QtFrontEnd::QtFrontEnd(bool installServices) {
    auto& rt = Runtime::instance();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        rt.setScreenSize(twips(area.width()), twips(area.height()));
    }
    if (installServices) {
        messageBoxes_ = std::make_unique<QtMessageBoxService>([this] { return messageBoxOpening(); },
                                                              [this] { messageBoxClosed(); });
        shell_ = std::make_unique<QtShellService>();
        rt.setMessageBoxService(messageBoxes_.get());
        rt.setShellService(shell_.get());
    }
    rt.addObserver(this);
    rt.setHoldWorkForPaint(true);
    // The raster engine hands a fill of about a hundred lines or more (a scroll bar's shaded groove, say) to
    // the pool's threads, as many at once as it cuts the fill into: for controls of a form's size, starting
    // those threads costs milliseconds against microseconds of filling, and the first paint waits for them.
    // One thread does all such fills, one after the other; the pixels are the same.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The rep always sees which control the keyboard acts on; tool tips speak in the forms' face.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ringAround(now); });
    QToolTip::setFont(qfont(Font{}));
}

QtFrontEnd::~QtFrontEnd() {
    auto& rt = Runtime::instance();
    rt.removeObserver(this);
    rt.setHoldWorkForPaint(false);
    if (messageBoxes_ && rt.messageBoxService() == messageBoxes_.get()) rt.setMessageBoxService(nullptr);
    if (shell_ && rt.shellService() == shell_.get()) rt.setShellService(nullptr);
    syncing_ = true; // nothing the teardown stirs up reaches the forms
    views_.clear();
    windows_.clear();
    desktopWindows_.clear();
    for (auto& [form, fv] : forms_)
        delete fv->window;
    forms_.clear();
    delete ring_; // when no window holds it any more
}

QWidget* QtFrontEnd::windowOf(const Form& form) const {
    const FormView* fv = formViewOf(&form);
    return fv ? fv->window : nullptr;
}

QWidget* QtFrontEnd::widgetOf(const Control& control) const {
    const FormView* fv = formViewOf(control.form());
    if (!fv) return nullptr;
    auto it = fv->byControl.find(&control);
    return it == fv->byControl.end() ? nullptr : it->second->widget;
}

QtFrontEnd::FormView* QtFrontEnd::formViewOf(const Form* form) const {
    auto it = forms_.find(form);
    return it == forms_.end() ? nullptr : it->second.get();
}

QtFrontEnd::View* QtFrontEnd::viewOf(const Control* control) const {
    if (!control) return nullptr;
    FormView* fv = formViewOf(control->form());
    if (!fv) return nullptr;
    auto it = fv->byControl.find(control);
    return it == fv->byControl.end() ? nullptr : it->second;
}

// --- Observing the forms ------------------------------------------------------------------------

// A window is built when its form is first shown: the forms loaded hidden at start-up, and those that are
// never shown, cost no widgets.
void QtFrontEnd::formLoaded(Form&) { scheduleSync(); }

void QtFrontEnd::formUnloaded(Form& form) { drop(&form); }

void QtFrontEnd::formShown(Form&) { scheduleSync(); }

void QtFrontEnd::formHidden(Form&) { scheduleSync(); }

void QtFrontEnd::programEnded() {
    std::vector<const Form*> all;
    for (const auto& [form, fv] : forms_)
        all.push_back(form);
    for (const Form* form : all)
        drop(form);
    quit();
}

void QtFrontEnd::quit() {
    // Only a running event loop is told to end: told while none runs, the application would leave the
    // next one, a message box's say, at once.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtFrontEnd::scheduleSync() {
    if (syncPending_) return;
    syncPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncPending_ = false;
            sync();
        },
        Qt::QueuedConnection);
}

void QtFrontEnd::painted() {
    if (afterPaintPending_ || !Runtime::instance().workLeftForPaint()) return;
    afterPaintPending_ = true;
    // Queued, so the paint is on the screen before the work starts.
    QMetaObject::invokeMethod(
        this,
        [this] {
            afterPaintPending_ = false;
            auto& rt = Runtime::instance();
            if (!rt.workLeftForPaint()) return;
            deliver(nullptr, [] {});
            if (rt.ended()) return;
            // What the desktop did to the windows meanwhile (the place it gave them, the control it gave the
            // focus) reaches the forms now, after the work.
            std::vector<FormView*> shown;
            for (const auto& [form, fv] : forms_)
                if (fv->window->isVisible()) shown.push_back(fv.get());
            for (FormView* fv : shown)
                if (formViewOf(fv->form) == fv) windowPlaced(*fv);
            if (QWidget* focused = QApplication::focusWidget())
                if (View* v = viewOf(focused)) focusIn(*v, focused);
        },
        Qt::QueuedConnection);
}

// --- Building a window --------------------------------------------------------------------------

void QtFrontEnd::build(Form& form) {
    if (forms_.count(&form)) return;
    // The widgets measure their texts as they are made: the fonts are read once, not beside a reading
    // already under way.
    AwaitFontConfiguration();
    auto fv = std::make_unique<FormView>();
    fv->form = &form;
    auto* window = new QWidget(nullptr, windowFlags(form));
    window->setAutoFillBackground(true);
    window->setFont(qfont(form.font()));
    setColors(window, {{QPalette::Window, form.BackColor()}}, true);
    window->installEventFilter(this);
    fv->window = window;
    windows_.insert(window, fv.get());

    // Containers first, so that each control is made inside its container's widget.
    std::vector<Control*> order;
    std::function<void(const Control*)> walk = [&](const Control* container) {
        for (Control* c : form.childrenOf(container)) {
            order.push_back(c);
            walk(c);
        }
    };
    walk(nullptr);
    for (Control* c : order) {
        auto view = std::make_unique<View>();
        view->control = c;
        view->owner = fv.get();
        QWidget* parent = c->container() ? fv->byControl.at(c->container())->widget : window;
        view->widget = create(*view, parent);
        view->widget->installEventFilter(this);
        views_.insert(view->widget, view.get());
        fv->byControl[c] = view.get();
        fv->views.push_back(std::move(view));
    }

    syncTabOrder(*fv);
    forms_[&form] = std::move(fv);
}

void QtFrontEnd::syncTabOrder(FormView& fv) {
    // The tab key goes through the controls in the form's tab order.
    std::vector<const Control*> order;
    std::vector<QWidget*> widgets;
    for (const Control* c : fv.form->tabOrder()) {
        auto it = fv.byControl.find(c);
        if (it == fv.byControl.end()) continue;
        order.push_back(c);
        widgets.push_back(it->second->widget);
    }
    if (order == fv.appliedTabOrder) return;
    for (size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    fv.appliedTabOrder = std::move(order);
}

void QtFrontEnd::syncOptionGroups(FormView& fv) {
    // An option group takes the tab key at its stop only; the rep reaches its other buttons by the arrows.
    const std::vector<Control*> stops = fv.form->tabStops();
    const std::set<const Control*> stop(stops.begin(), stops.end());
    for (const auto& v : fv.views) {
        if (v->control->kind() != ControlKind::OptionButton) continue;
        const Qt::FocusPolicy policy = stop.count(v->control) ? Qt::StrongFocus : Qt::ClickFocus;
        if (v->widget->focusPolicy() != policy) v->widget->setFocusPolicy(policy);
    }
}

void QtFrontEnd::drop(const Form* form) {
    auto it = forms_.find(form);
    if (it == forms_.end()) return;
    FormView& fv = *it->second;
    for (auto w = views_.begin(); w != views_.end();) {
        if (w.value()->owner == &fv)
            w = views_.erase(w);
        else
            ++w;
    }
    windows_.remove(fv.window);
    if (QWindow* handle = fv.window->windowHandle()) desktopWindows_.remove(handle);
    if (fv.byControl.count(appliedFocus_)) appliedFocus_ = nullptr;
    if (appliedActive_ == form) appliedActive_ = nullptr;
    if (fv.window->isVisible()) ledger_.hiding(fv.window, fv.window->isActiveWindow());
    ledger_.forget(fv.window);
    {
        // The window may be in the middle of one of its own events: it goes when that is over.
        Flag quiet(syncing_);
        fv.window->hide();
    }
    fv.window->deleteLater();
    forms_.erase(it);
}

// --- Forms to widgets ---------------------------------------------------------------------------

void QtFrontEnd::sync() {
    if (syncing_ || Runtime::instance().ended()) return;
    if (Runtime::instance().revision() != syncedRevision_) {
        syncAll();
        return;
    }
    Flag quiet(syncing_);
    syncFocusAndActivation();
}

void QtFrontEnd::syncAll() {
    auto& rt = Runtime::instance();
    if (syncing_ || rt.ended()) return;
    Flag quiet(syncing_);
    try {
        for (Form* f : rt.loadedForms()) {
            if (!formViewOf(f)) {
                if (!f->Visible()) continue;
                build(*f);
            }
            syncForm(*formViewOf(f));
        }
        syncFocusAndActivation();
        // What the forms changed may have moved the control under the ring (a tab strip's current tab, a
        // drop-down's mark).
        if (ring_) ringAround(QApplication::focusWidget());
    } catch (const std::exception& e) {
        qWarning("Korvane: a window could not be brought in line with its form: %s", e.what());
    }
    syncedRevision_ = rt.revision();
}

void QtFrontEnd::syncForm(FormView& fv) {
    const Form& f = *fv.form;
    QWidget* window = fv.window;
    const QString title = shown(f.Caption());
    if (window->windowTitle() != title) window->setWindowTitle(title);
    setColors(window, {{QPalette::Window, f.BackColor()}}, false);
    if (!fv.appliedRect || *fv.appliedRect != f.rect()) {
        syncWindowGeometry(fv);
        fv.appliedRect = f.rect();
    }
    // A hidden window is brought in line when it is shown again.
    if (!f.Visible() && window->isHidden()) return;
    fv.covered = f.coveredFocusTakers();
    for (const auto& v : fv.views)
        syncControl(*v);
    syncStacking(fv);
    syncTabOrder(fv);
    syncOptionGroups(fv);
    if (f.Visible() == window->isHidden()) {
        // The desktop answers in its own time; the ledger keeps what it owes.
        if (f.Visible())
            ledger_.showing(window, &f != Runtime::instance().activeForm());
        else
            ledger_.hiding(window, window->isActiveWindow());
        window->setVisible(f.Visible());
        fv.justShown = f.Visible();
        // The window system tells of the window's mapping through its own side of the window.
        if (QWindow* handle = window->windowHandle(); handle && !desktopWindows_.contains(handle)) {
            handle->installEventFilter(this);
            desktopWindows_.insert(handle, &fv);
            connect(handle, &QObject::destroyed, this, [this, handle] { desktopWindows_.remove(handle); });
        }
    }
}

void QtFrontEnd::syncWindowGeometry(FormView& fv) {
    const Form& f = *fv.form;
    QWidget* window = fv.window;
    const QSize client(std::max(1, px(f.Width() - f.frameWidth())),
                       std::max(1, px(f.Height() - f.frameHeight())));
    if (f.BorderStyle() == vbSizable) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (window->size() != client) window->resize(client);
    } else if (window->size() != client || window->minimumSize() != client ||
               window->maximumSize() != client) {
        window->setFixedSize(client);
    }
    // The place is the outer frame's, as the window system's own place of a window is.
    const QPoint at(px(f.Left()), px(f.Top()));
    if (f.placed() && window->pos() != at) window->move(at);
}

void QtFrontEnd::syncStacking(FormView& fv) {
    std::set<const Control*> containers{nullptr};
    for (const auto& v : fv.views)
        containers.insert(v->control->container());
    for (const Control* container : containers) {
        const auto children = fv.form->childrenOf(container);
        std::vector<const Control*> order(children.begin(), children.end());
        auto& applied = fv.appliedOrder[container];
        if (applied == order) continue;
        // Raised back to front, the last one ends up in front.
        for (const Control* c : order)
            if (View* v = fv.byControl.at(c)) v->widget->raise();
        applied = std::move(order);
    }
}

} // namespace korvane
