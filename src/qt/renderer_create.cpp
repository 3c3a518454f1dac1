#include "qt/renderer.h"

#include "qt/renderer_text.h"
#include "qt/renderer_views.h"
#include "qt/widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace korvane {

// A multi-line box, a graphical button and a combo box one can type in are other widgets than their
// plain kinds: a control whose properties now call for the other make gets a new widget.
bool QtFrontEnd::fits(const View& view) {
    const Control& c = *view.control;
    const QWidget* w = view.widget;
    switch (c.kind()) {
    case ControlKind::TextBox:
        return static_cast<const TextBox&>(c).MultiLine() == isMultiLine(w);
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        return (static_cast<const ButtonBase&>(c).Style() == 1) ==
               (qobject_cast<const PictureButton*>(w) != nullptr);
    case ControlKind::ComboBox:
        return (static_cast<const ComboBox&>(c).Style() != 2) ==
               static_cast<const QComboBox*>(w)->isEditable();
    default:
        return true;
    }
}

void QtFrontEnd::remake(View& view) {
    QWidget* old = view.widget;
    for (auto it = views_.begin(); it != views_.end();)
        it = it.value() == &view ? views_.erase(it) : std::next(it);
    view.widget = create(view, old->parentWidget());
    view.widget->installEventFilter(this);
    views_.insert(view.widget, &view);
    // Everything is applied afresh to the new widget, its place in the stack and the tab order too.
    view.fresh = true;
    view.font.reset();
    view.picture.reset();
    view.disabledPicture.reset();
    view.downPicture.reset();
    view.folder.reset();
    view.itemsRevision = 0;
    view.appliedText.reset();
    view.appliedSelection.reset();
    view.owner->appliedOrder.erase(view.control->container());
    view.owner->appliedTabOrder.clear();
    if (appliedFocus_ == view.control) appliedFocus_ = nullptr;
    // The old widget may be in the middle of one of its own events: it goes when that is over.
    old->hide();
    old->deleteLater();
}

QWidget* QtFrontEnd::create(View& view, QWidget* parent) {
    Control& c = *view.control;
    // Inner widgets that also speak for the control (an edit field, a tab bar).
    auto inner = [&](QWidget* w) {
        w->installEventFilter(this);
        views_.insert(w, &view);
    };
    switch (c.kind()) {
    case ControlKind::TextBox: {
        if (static_cast<TextBox&>(c).MultiLine()) {
            auto* e = new PlainTextWidget(parent);
            e->setTabChangesFocus(true);
            e->takes = [this, e](const QString& pasted) { return pasteTaken(e, pasted); };
            connect(e, &QPlainTextEdit::textChanged, this, [this, e] { textEdited(e); });
            connect(e, &QPlainTextEdit::cursorPositionChanged, this, [this, e] { caretMoved(e); });
            connect(e, &QPlainTextEdit::selectionChanged, this, [this, e] { caretMoved(e); });
            return e;
        }
        auto* e = new QLineEdit(parent);
        connect(e, &QLineEdit::textEdited, this, [this, e] { textEdited(e); });
        connect(e, &QLineEdit::cursorPositionChanged, this, [this, e] { caretMoved(e); });
        connect(e, &QLineEdit::selectionChanged, this, [this, e] { caretMoved(e); });
        return e;
    }
    case ControlKind::Label: {
        auto* l = new LabelWidget(parent);
        l->setTextFormat(Qt::PlainText);
        // A bordered label shows its caption from the border on, as wide as it sizes itself.
        l->setIndent(0);
        l->setMouseTracking(true);
        return l;
    }
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        QAbstractButton* b = nullptr;
        if (static_cast<ButtonBase&>(c).Style() == 1) {
            auto* t = new PictureButton(parent);
            // A graphical option or check box stays down while it is set.
            t->setCheckable(c.kind() != ControlKind::CommandButton);
            b = t;
        } else if (c.kind() == ControlKind::CommandButton) {
            auto* p = new CommandButtonWidget(parent);
            p->setAutoDefault(true); // Enter presses the button that has the focus
            b = p;
        } else if (c.kind() == ControlKind::OptionButton) {
            auto* r = new OptionButtonWidget(parent);
            r->setAutoExclusive(false); // the forms keep their groups themselves, and may leave one unset
            b = r;
        } else {
            b = new CheckBoxWidget(parent);
        }
        // An option button or check box is filled with its BackColor, which the renderer gives the Window
        // role; a button's own background role would keep the desktop's button colour.
        if (c.kind() != ControlKind::CommandButton && static_cast<ButtonBase&>(c).Style() != 1)
            b->setBackgroundRole(QPalette::Window);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setMouseTracking(true);
        connect(b, &QAbstractButton::clicked, this, [this, b] {
            act(b, [](Control& c) {
                if (c.canTakeFocus()) Runtime::instance().focus(&c);
                if (reachable(c)) c.userClick();
            });
        });
        return b;
    }
    case ControlKind::ComboBox:
    case ControlKind::DriveList: {
        auto* box = new QComboBox(parent);
        const bool editable = c.kind() == ControlKind::ComboBox && static_cast<ComboBox&>(c).Style() != 2;
        box->setEditable(editable);
        box->setInsertPolicy(QComboBox::NoInsert);
        // A list of many thousand names: the box keeps its design size and never measures the entries, and
        // its drop-down lays out rows of one height without asking each for its size.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (auto* rows = qobject_cast<QListView*>(box->view())) rows->setUniformItemSizes(true);
        if (editable) {
            box->setCompleter(nullptr);
            inner(box->lineEdit());
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box](const QString& text) {
                act(box, [t = text.toStdString()](Control& c) { static_cast<ComboBox&>(c).userSetText(t); });
            });
        }
        connect(box, &QComboBox::activated, this, [this, box](int i) {
            act(box, [i](Control& c) {
                if (c.kind() == ControlKind::ComboBox) {
                    static_cast<ComboBox&>(c).userPick(i);
                } else {
                    auto& drives = static_cast<DriveListBox&>(c);
                    const auto all = drives.drives();
                    if (i >= 0 && i < static_cast<int>(all.size())) drives.setDrive(all[i]);
                }
            });
        });
        return box;
    }
    case ControlKind::ListBox:
    case ControlKind::FileList:
    case ControlKind::DirList: {
        auto* list = new QListWidget(parent);
        if (c.kind() == ControlKind::DirList) {
            // A double click opens a folder; a single click only marks it.
            connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem* item) {
                act(list, [path = item->data(Qt::UserRole).toString().toStdString()](Control& c) {
                    static_cast<DirListBox&>(c).setPath(path);
                });
            });
            return list;
        }
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
            if (row < 0) return;
            act(list, [row](Control& c) {
                if (c.kind() == ControlKind::ListBox)
                    static_cast<ListBox&>(c).userPick(row);
                else
                    static_cast<FileListBox&>(c).userPick(row);
            });
        });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list](QListWidgetItem*) { act(list, raiseDblClick); });
        return list;
    }
    case ControlKind::Frame: {
        auto* f = new FrameWidget(parent);
        f->setMouseTracking(true);
        return f;
    }
    case ControlKind::Shape:
        return new ShapeWidget(parent);
    case ControlKind::Line:
        return new LineWidget(parent);
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        auto* p = new PictureWidget(parent);
        p->setMouseTracking(true);
        return p;
    }
    case ControlKind::Grid: {
        auto* grid = new GridView(parent);
        connect(grid, &GridView::cellClicked, this, [this, grid](int row, int col) {
            act(grid, [row, col](Control& c) {
                Runtime::instance().focus(&c);
                if (reachable(c)) static_cast<Grid&>(c).userClickCell(row, col);
            });
        });
        return grid;
    }
    case ControlKind::TabStrip: {
        auto* strip = new TabStripWidget(px(TabStrip::TabHeight), parent);
        inner(strip->bar());
        connect(strip->bar(), &QTabBar::currentChanged, this, [this, strip](int i) {
            if (i < 0) return;
            act(strip->bar(), [i](Control& c) { static_cast<TabStrip&>(c).userSelectTab(i + 1); });
        });
        return strip;
    }
    }
    return new QWidget(parent);
}

} // namespace korvane
