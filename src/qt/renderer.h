#pragma once
#include "platform/runtime.h"
#include "qt/desktop_ledger.h"
#include "qt/services_qt.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class QKeyEvent;
class QWidget;

namespace korvane {

class FocusRing;

// The one front end of the program. It draws every loaded form from its control objects, keeps the
// widgets in step with them after each event, and carries the rep's actions back to the controls
// through the event boundary. It knows no form and no control by name.
//
// Window sizes: a form's Width and Height are its outer frame; the window's client area is that less
// the form's frame (Form::frameWidth and frameHeight), and its place is the outer frame's.
class QtFrontEnd : public QObject, public FormsObserver {
    Q_OBJECT
public:
    // With `installServices` the front end answers the message boxes and opens documents for the program.
    explicit QtFrontEnd(bool installServices = true);
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // Brings every window in line with its form when anything changed since the last time.
    void sync();
    // The same, whether or not anything changed.
    void syncAll();
    // Hands one action of the rep to the forms through the event boundary, then brings the windows in line;
    // the widget the rep acted on is brought back in line with its control in any case.
    void deliver(QWidget* source, const std::function<void()>& action);

    // The window of a loaded form and the widget of one of its controls (nullptr when there is none: a form
    // gets its window when it is first shown).
    QWidget* windowOf(const Form& form) const;
    QWidget* widgetOf(const Control& control) const;

    void formLoaded(Form& form) override;
    void formUnloaded(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void programEnded() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct View;
    struct FormView;

    void build(Form& form);
    QWidget* create(View& view, QWidget* parent);
    void drop(const Form* form);

    void syncForm(FormView& fv);
    void syncWindowGeometry(FormView& fv);
    void syncStacking(FormView& fv);
    void syncTabOrder(FormView& fv);
    // An option group takes one Tab stop: its set button, or its first one while none is set.
    void syncOptionGroups(FormView& fv);
    static bool fits(const View& view);
    void remake(View& view);
    void syncControl(View& view);
    void syncFocusAndActivation();
    QRect syncKind(View& view, QRect place);

    bool windowEvent(FormView& fv, QEvent* event);
    bool controlEvent(View& view, QWidget* widget, QEvent* event);
    bool keyPress(View& view, QWidget* widget, QKeyEvent* event);
    // The arrow keys move to the next or the previous button of an option group and set it.
    void moveInGroup(View& view, QWidget* widget, int step);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the form's tab strip.
    void turnPage(View& view, QWidget* widget, int step);
    // The focus ring follows the widget that has the focus.
    void ringAround(QWidget* focused);
    void focusIn(View& view, QWidget* widget);
    void textEdited(QWidget* widget);
    // A paste into a multi-line box that may pass its typing limit goes to the box as the whole text it
    // would give, and the widget takes nothing of it itself: false then.
    bool pasteTaken(QWidget* widget, const QString& pasted);
    void caretMoved(QWidget* widget);
    void windowPlaced(FormView& fv);
    void windowActivated(FormView& fv);
    bool desktopEvent(FormView& fv, QEvent* event);
    // Asks the desktop to activate the forms' active window when it is shown and not active yet.
    void askActivation();
    // The desktop activated another window than the forms' own because of the front end's requests: the
    // forms' window is asked for again.
    void reassertActive();
    // The rep acts on the control of a widget: the action runs through the event boundary, and only while
    // the control can be reached (its form shown, it and its containers visible and enabled).
    void act(QWidget* source, const std::function<void(Control&)>& action);
    void scheduleSync();
    // A window has been painted: the work the forms left for after the paint runs next, as an event.
    void painted();
    void quit();

    View* viewOf(const QObject* widget) const { return views_.value(widget, nullptr); }
    View* viewOf(const Control* control) const;
    FormView* formViewOf(const Form* form) const;
    QPixmap picture(const std::string& name);
    QWidget* messageBoxOpening();
    void messageBoxClosed();

    std::unordered_map<const Form*, std::unique_ptr<FormView>> forms_;
    QHash<const QObject*, View*> views_;       // every widget that speaks for a control, inner ones included
    QHash<const QObject*, FormView*> windows_; // the windows
    QHash<const QObject*, FormView*> desktopWindows_; // the window system's side of each window
    QHash<QString, QPixmap> pictures_;
    std::uint64_t syncedRevision_ = ~std::uint64_t{0};
    bool syncing_ = false;
    bool syncPending_ = false;
    bool afterPaintPending_ = false;
    bool afterDoubleClick_ = false;
    int modal_ = 0;
    const Control* appliedFocus_ = nullptr;
    const Form* appliedActive_ = nullptr;
    bool reassert_ = false; // the forms' active window is to be asked for again at the next sync
    QPointer<FocusRing> ring_;
    DesktopLedger ledger_;
    std::unique_ptr<QtMessageBoxService> messageBoxes_;
    std::unique_ptr<QtShellService> shell_;
};

} // namespace korvane
