#include "qt/renderer.h"

#include "qt/renderer_text.h"
#include "qt/renderer_views.h"
#include "qt/widgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace korvane {

bool reachable(const Control& c) {
    const Form* f = c.form();
    return f && Runtime::instance().loadedForm(f->Name()) == f && f->reachable(c);
}

namespace {

bool clickable(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::PictureBox ||
           kind == ControlKind::Frame;
}

// A key pressed without Ctrl, Alt or Meta (Shift and the keypad's own flag aside).
bool plainKey(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The keys an open drop-down takes.
std::optional<Frame::Key> dropDownKeyOf(const QKeyEvent* event) {
    if (!plainKey(event)) return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Up:
        return Frame::Key::Up;
    case Qt::Key_Down:
        return Frame::Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return Frame::Key::Choose;
    case Qt::Key_Escape:
        return Frame::Key::Close;
    default:
        return std::nullopt;
    }
}

} // namespace

// --- The rep to the forms -----------------------------------------------------------------------

void QtFrontEnd::deliver(QWidget* source, const std::function<void()>& action) {
    QPointer<QWidget> acted(source);
    auto& rt = Runtime::instance();
    rt.dispatch(action);
    sync();
    if (acted && !rt.ended()) {
        if (View* v = viewOf(acted.data())) {
            Flag quiet(syncing_);
            syncControl(*v);
        }
    }
    // A program whose last form has been unloaded has ended.
    if (!rt.ended() && rt.loadedForms().empty()) quit();
}

void QtFrontEnd::act(QWidget* source, const std::function<void(Control&)>& action) {
    View* v = viewOf(source);
    if (!v || syncing_ || modal_ > 0) return;
    Control* c = v->control;
    deliver(source, [c, &action] {
        if (reachable(*c)) action(*c);
    });
}

bool QtFrontEnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) painted();
    if (FormView* fv = windows_.value(watched, nullptr)) return windowEvent(*fv, event);
    if (FormView* fv = desktopWindows_.value(watched, nullptr)) return desktopEvent(*fv, event);
    if (View* v = viewOf(watched)) return controlEvent(*v, static_cast<QWidget*>(watched), event);
    return false;
}

bool QtFrontEnd::controlEvent(View& view, QWidget* widget, QEvent* event) {
    if (syncing_ || modal_ > 0) return false;
    Control& c = *view.control;
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(view, widget);
        return false;
    case QEvent::KeyPress:
        return keyPress(view, widget, static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        // The wheel over a closed list would change its pick behind the forms' back.
        return qobject_cast<QComboBox*>(widget) != nullptr;
    case QEvent::MouseMove:
        if (c.onMouseMove) act(widget, [](Control& control) { control.userMouseMove(); });
        return false;
    case QEvent::MouseButtonDblClick:
        if (clickable(c.kind())) {
            afterDoubleClick_ = true;
            act(widget, raiseDblClick);
        }
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!clickable(c.kind()) || mouse->button() != Qt::LeftButton) return false;
        // The release that ends a double click is not another click.
        if (std::exchange(afterDoubleClick_, false)) return false;
        if (widget->rect().contains(mouse->position().toPoint()))
            act(widget, [](Control& control) { control.userClick(); });
        return false;
    }
    default:
        return false;
    }
}

void QtFrontEnd::focusIn(View& view, QWidget* widget) {
    Control* c = view.control;
    if (!c->canTakeFocus()) return;
    appliedFocus_ = c; // the widget has it already
    if (Runtime::instance().focused() == c) return;
    // The focus a window gets when it first shows comes before its first paint: the forms hear of it once
    // the work they left for after the paint is done (painted()).
    if (Runtime::instance().workLeftForPaint()) return;
    act(widget, [](Control& control) { Runtime::instance().focus(&control); });
}

bool QtFrontEnd::keyPress(View& view, QWidget* widget, QKeyEvent* event) {
    Control& c = *view.control;
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        turnPage(view, widget, back ? -1 : 1);
        return true;
    }
    if (c.kind() == ControlKind::OptionButton &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveInGroup(view, widget, -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveInGroup(view, widget, 1);
            return true;
        default:
            break;
        }
    }
    if (c.kind() == ControlKind::Frame && static_cast<const Frame&>(c).DropDown()) {
        const std::optional<Frame::Key> menuKey = dropDownKeyOf(event);
        if (!menuKey) return false;
        act(widget, [key = *menuKey](Control& control) { static_cast<Frame&>(control).pressKey(key); });
        return true;
    }
    if (pressedByEnter(c) && plainKey(event) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // As Space does, and as the button's click does.
        act(widget, [](Control& control) {
            Runtime::instance().focus(&control);
            if (reachable(control)) control.userClick();
        });
        return true;
    }
    if ((c.kind() == ControlKind::TextBox || c.kind() == ControlKind::ComboBox) &&
        typesRefusedCharacter(event))
        return true;
    const int key = keyAsciiOf(event);
    if (c.kind() == ControlKind::TextBox) {
        if (key == -1) return false;
        if (key == -2) {
            // The widget types a character beyond ASCII itself; the text comes back as an edit. The typing
            // limit still holds.
            const auto& box = static_cast<const TextBox&>(c);
            const Selection s = selectionOf(widget);
            return box.MaxLength() > 0 && textOf(widget).size() - s.length + 1 > box.MaxLength();
        }
        // The caret may have moved since the forms last heard of it: the key goes where the rep sees it.
        const Selection at = modelSelection(widget);
        act(widget, [at, key](Control& control) {
            auto& box = static_cast<TextBox&>(control);
            box.setSelStart(at.start);
            box.setSelLength(at.length);
            box.typeKey(key);
        });
        return true;
    }
    if (c.kind() == ControlKind::ComboBox) {
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            const int step = event->key() == Qt::Key_Down ? 1 : -1;
            act(widget, [step](Control& control) {
                auto& combo = static_cast<ComboBox&>(control);
                if (combo.ListCount() == 0) return;
                const int next = std::clamp(combo.ListIndex() + step, 0, combo.ListCount() - 1);
                if (next != combo.ListIndex()) combo.userPick(next);
            });
            return true;
        }
        if (key < 0) return false;
        act(widget, [key](Control& control) {
            auto& combo = static_cast<ComboBox&>(control);
            combo.typeKey(key);
            if (combo.Style() != 2 || key < 32 || combo.ListCount() == 0) return;
            // A list-only box picks the next entry that starts with the typed character.
            const auto lower = [](char ch) { return std::tolower(static_cast<unsigned char>(ch)); };
            for (int step = 1; step <= combo.ListCount(); ++step) {
                const int i = (combo.ListIndex() + step) % combo.ListCount();
                const std::string& item = combo.List(i);
                if (!item.empty() && lower(item.front()) == lower(static_cast<char>(key))) {
                    combo.userPick(i);
                    return;
                }
            }
        });
        return true;
    }
    return false;
}

void QtFrontEnd::moveInGroup(View& view, QWidget* widget, int step) {
    // The buttons of the group in tab order; the move skips those the rep cannot reach.
    std::vector<Control*> group;
    for (Control* c : view.owner->form->tabOrder())
        if (c->kind() == ControlKind::OptionButton && c->container() == view.control->container())
            group.push_back(c);
    const auto at = std::find(group.begin(), group.end(), view.control);
    if (at == group.end()) return;
    const int count = static_cast<int>(group.size());
    const int from = static_cast<int>(at - group.begin());
    for (int n = 1; n < count; ++n) {
        Control* next = group[static_cast<std::size_t>(((from + step * n) % count + count) % count)];
        if (!reachable(*next)) continue;
        // As on the desktop: the button the arrow reaches takes the focus and is set.
        deliver(widget, [next] {
            if (!reachable(*next)) return;
            Runtime::instance().focus(next);
            next->userClick();
        });
        return;
    }
}

void QtFrontEnd::turnPage(View& view, QWidget* widget, int step) {
    // The strip that has the focus, else the form's first strip the rep can reach.
    Control* strip = view.control->kind() == ControlKind::TabStrip ? view.control : nullptr;
    for (const auto& v : view.owner->views)
        if (!strip && v->control->kind() == ControlKind::TabStrip && reachable(*v->control))
            strip = v->control;
    if (!strip) return;
    deliver(widget, [strip, step] {
        if (!reachable(*strip)) return;
        auto& tabs = static_cast<TabStrip&>(*strip);
        const int count = tabs.tabCount();
        if (count == 0) return;
        auto& rt = Runtime::instance();
        const Rect area = placeOnForm(tabs);
        const auto onStrip = [&](const Control* c) {
            return c && c->form() == tabs.form() && (c == &tabs || holds(area, placeOnForm(*c)));
        };
        const bool fromPage = onStrip(rt.focused());
        tabs.userSelectTab(((tabs.SelectedIndex() - 1 + step) % count + count) % count + 1);
        // A focus on the strip or its page goes to the first stop of the page now shown, or to the strip
        // itself when that page has none; a focus elsewhere on the form stays where it is.
        if (!fromPage) return;
        for (Control* stop : tabs.form()->tabStops())
            if (stop != &tabs && onStrip(stop)) {
                rt.focus(stop);
                return;
            }
        rt.focus(&tabs);
    });
}

void QtFrontEnd::ringAround(QWidget* focused) {
    QWidget* target = nullptr;
    if (View* v = viewOf(focused)) {
        target = qobject_cast<QTabBar*>(focused) ? focused : v->widget;
        // On a drop-down the ring is its mark: it stands around the marked entry.
        if (v->control->kind() == ControlKind::Frame)
            if (View* entry = viewOf(static_cast<const Frame&>(*v->control).markedEntry()))
                target = entry->widget;
    }
    if (!ring_) {
        if (!target) return;
        ring_ = new FocusRing(px(FocusRingWidth));
    }
    ring_->follow(target);
}

void QtFrontEnd::textEdited(QWidget* widget) {
    if (syncing_ || modal_ > 0) return;
    // The widget holds the rep's text now, whatever it was last given.
    if (View* v = viewOf(widget)) {
        v->appliedText.reset();
        v->appliedSelection.reset();
    }
    const std::string text = modelText(textOf(widget), isMultiLine(widget));
    const Selection at = modelSelection(widget);
    act(widget, [text, at](Control& control) {
        auto& box = static_cast<TextBox&>(control);
        box.userSetText(text);
        // The caret stays where the edit left it, unless the forms changed the text again.
        if (box.Text() == text) {
            box.setSelStart(at.start);
            box.setSelLength(at.length);
        }
    });
}

bool QtFrontEnd::pasteTaken(QWidget* widget, const QString& pasted) {
    View* v = viewOf(widget);
    if (!v || syncing_ || modal_ > 0) return true;
    const auto& box = static_cast<const TextBox&>(*v->control);
    const QString text = textOf(widget);
    const Selection at = selectionOf(widget);
    // The text would hold at least this many characters (the box counts a line end twice).
    if (box.MaxLength() <= 0 || text.size() - at.length + pasted.size() <= box.MaxLength()) return true;
    QString lines = pasted;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString head = text.left(at.start) + lines;
    const std::string whole = modelText(head + text.mid(at.start + at.length), true);
    const int caret = static_cast<int>(modelText(head, true).size());
    act(widget, [&whole, caret](Control& control) {
        auto& box = static_cast<TextBox&>(control);
        box.userSetText(whole);
        // Taken, the caret stands after what was put in, as after a paste the widget made.
        if (box.Text() == whole) box.setSelStart(caret);
    });
    return false;
}

void QtFrontEnd::caretMoved(QWidget* widget) {
    if (syncing_ || modal_ > 0) return;
    View* v = viewOf(widget);
    if (!v) return;
    const auto& box = static_cast<const TextBox&>(*v->control);
    // The multi-line widget tells of the caret of a paste before the paste itself: the edit goes first,
    // or the forms would put their older text back over it.
    if (isMultiLine(widget) && !box.Locked() && textOf(widget) != boxText(box.Text(), true)) {
        textEdited(widget);
        return;
    }
    const Selection at = modelSelection(widget);
    if (at.start == box.SelStart() && at.length == box.SelLength()) return;
    act(widget, [at](Control& control) {
        auto& b = static_cast<TextBox&>(control);
        b.setSelStart(at.start);
        b.setSelLength(at.length);
    });
}

} // namespace korvane
