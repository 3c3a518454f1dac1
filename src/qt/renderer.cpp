#include "qt/renderer.h"

#include "platform/file_lists.h"
#include "platform/grid.h"
#include "qt/widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace korvane {

struct QtFrontEnd::View {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    FormView* owner = nullptr;
    bool fresh = true; // not yet synced once
    std::optional<Font> font;
    std::optional<std::string> picture; // the picture names shown
    std::optional<std::string> disabledPicture;
    std::optional<std::string> downPicture;
    std::optional<std::string> folder; // the folder a folder list shows
};

struct QtFrontEnd::FormView {
    Form* form = nullptr;
    QWidget* window = nullptr;
    std::vector<std::unique_ptr<View>> views; // containers before the controls they hold
    std::unordered_map<const Control*, View*> byControl;
    std::optional<Rect> appliedRect;
    std::map<const Control*, std::vector<const Control*>> appliedOrder; // stacking per container
    std::vector<const Control*> appliedTabOrder;
    bool justShown = false; // shown by the sync under way: it comes to the front by itself
};

namespace {

int px(Twips t) { return static_cast<int>(std::lround(t / static_cast<double>(TwipsPerPixel))); }
Twips twips(int pixels) { return pixels * TwipsPerPixel; }

QRect placeOf(const Rect& r) {
    const int left = px(r.left), top = px(r.top);
    return {left, top, std::max(0, px(r.left + r.width) - left), std::max(0, px(r.top + r.height) - top)};
}

QColor qcolor(Color c) { return {redOf(c), greenOf(c), blueOf(c)}; }

// The forms end lines with CR LF; the widgets with LF.
QString shown(const std::string& text) {
    QString q = QString::fromStdString(text);
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

// A multi-line box shows its line ends as lines; a single-line box holds its text as it is.
QString boxText(const std::string& text, bool multiLine) {
    return multiLine ? shown(text) : QString::fromStdString(text);
}

std::string modelText(const QString& text, bool multiLine) {
    if (!multiLine) return text.toStdString();
    QString q = text;
    q.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return q.toStdString();
}

// Caret places: the forms count bytes of their text, the widgets characters of theirs.
int shownIndex(const std::string& text, int offset, bool multiLine) {
    offset = std::clamp(offset, 0, static_cast<int>(text.size()));
    return static_cast<int>(boxText(text.substr(0, offset), multiLine).size());
}
int modelOffset(const QString& text, int index, bool multiLine) {
    return static_cast<int>(modelText(text.left(index), multiLine).size());
}

bool isMultiLine(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) != nullptr; }

QString textOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        // The plain-text form would turn a no-break space (a code-page text's 0xA0) into a blank.
        QString text = e->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    return {};
}

struct Selection {
    int start = 0;
    int length = 0;
};

Selection selectionOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (e->hasSelectedText()) return {e->selectionStart(), e->selectionLength()};
        return {e->cursorPosition(), 0};
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        const QTextCursor c = e->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
    return {};
}

// The widget's selection in the form's terms.
Selection modelSelection(const QWidget* w) {
    const QString text = textOf(w);
    const Selection s = selectionOf(w);
    const bool multi = isMultiLine(w);
    const int start = modelOffset(text, s.start, multi);
    return {start, modelOffset(text, s.start + s.length, multi) - start};
}

void applySelection(QWidget* w, const TextBox& box) {
    const bool multi = isMultiLine(w);
    const int start = shownIndex(box.Text(), box.SelStart(), multi);
    const int end = shownIndex(box.Text(), box.SelStart() + box.SelLength(), multi);
    const Selection now = selectionOf(w);
    if (now.start == start && now.length == end - start) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (end > start)
            e->setSelection(start, end - start);
        else
            e->setCursorPosition(start);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = e->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
}

// Replaces only the part that differs, so a long text keeps its scroll place while the rep types.
void replaceText(QPlainTextEdit* e, const QString& text) {
    const QString old = textOf(e);
    const int common = static_cast<int>(std::min(old.size(), text.size()));
    int head = 0;
    while (head < common && old[head] == text[head])
        ++head;
    int tail = 0;
    while (tail < common - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    QTextCursor c(e->document());
    c.setPosition(head);
    c.setPosition(static_cast<int>(old.size()) - tail, QTextCursor::KeepAnchor);
    c.insertText(text.mid(head, text.size() - head - tail));
}

// The character a key gives as the forms see it: 8 Backspace, 13 Enter, 27 Escape or a printable ASCII
// character; -2 for a character beyond ASCII; -1 for keys the widget handles itself (moves, shortcuts).
int keyAsciiOf(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = e->text();
    if (text.size() != 1) return -1;
    const char16_t ch = text.at(0).unicode();
    if (ch < 32 || ch == 127) return -1;
    return ch < 127 ? static_cast<int>(ch) : -2;
}

// A tooltip is shown as plain text too: one that looks like markup is escaped.
QString plainTip(const std::string& tip) {
    const QString t = QString::fromStdString(tip);
    if (!Qt::mightBeRichText(t)) return t;
    return QLatin1String("<p style='white-space:pre'>") + t.toHtmlEscaped() + QLatin1String("</p>");
}

QFont qfont(const Font& f) {
    // The designs name the desktop faces of their day; these stand in for them with the same metrics.
    static const std::pair<const char*, const char*> faces[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    QString family = QString::fromStdString(f.name).trimmed();
    for (const auto& [from, to] : faces)
        if (family.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) family = QLatin1String(to);
    QFont q(family);
    q.setFamilies({family, QStringLiteral("DejaVu Sans")});
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

Qt::Alignment horizontal(int alignment) {
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight;
    case vbCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// Sets colours of the active and inactive states. A disabled control keeps the desktop's grey in its edit
// field, but stands on its own back colour as the old controls did, with its text in the desktop's grey
// text colour, which reads on the screens' panel grey.
void setColors(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, Color>> roles, bool force) {
    static const QColor grayText(128, 128, 128);
    QPalette p = w->palette();
    bool changed = force;
    for (const auto& [role, color] : roles) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QColor q = qcolor(color);
            if (group == QPalette::Disabled) {
                const bool text =
                    role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
                if (text)
                    q = grayText;
                else if (role != QPalette::Window)
                    continue;
            }
            if (!force && p.color(group, role) == q) continue;
            p.setColor(group, role, q);
            changed = true;
        }
    }
    if (changed) w->setPalette(p);
}

void setAutoFill(QWidget* w, bool fill) {
    if (w->autoFillBackground() != fill) w->setAutoFillBackground(fill);
}

template <class List> void setItems(List* list, const QStringList& items) {
    bool same = list->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) {
        if constexpr (std::is_same_v<List, QComboBox>)
            same = list->itemText(i) == items[i];
        else
            same = list->item(i)->text() == items[i];
    }
    if (same) return;
    list->clear();
    list->addItems(items);
}

QStringList shownList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items)
        list << shown(item);
    return list;
}

void setCurrentRow(QListWidget* list, int row) {
    if (list->currentRow() != row) list->setCurrentRow(row);
    if (row < 0 && !list->selectedItems().isEmpty()) list->clearSelection();
}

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

// The control still belongs to a loaded form, and the rep can reach it there.
bool reachable(const Control& c) {
    const Form* f = c.form();
    return f && Runtime::instance().loadedForm(f->Name()) == f && f->reachable(c);
}

bool clickable(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::PictureBox ||
           kind == ControlKind::Frame;
}

// The controls know a double click only as the event their rules bind to.
void raiseDblClick(Control& c) {
    if (c.onDblClick) c.onDblClick();
}

// Sets a flag for the length of a scope and puts back what it was.
class Flag {
public:
    explicit Flag(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Flag() { flag_ = before_; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
    bool before_;
};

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
    for (Form* f : rt.loadedForms())
        build(*f);
}

QtFrontEnd::~QtFrontEnd() {
    auto& rt = Runtime::instance();
    rt.removeObserver(this);
    if (messageBoxes_ && rt.messageBoxService() == messageBoxes_.get()) rt.setMessageBoxService(nullptr);
    if (shell_ && rt.shellService() == shell_.get()) rt.setShellService(nullptr);
    syncing_ = true; // nothing the teardown stirs up reaches the forms
    views_.clear();
    windows_.clear();
    desktopWindows_.clear();
    for (auto& [form, fv] : forms_)
        delete fv->window;
    forms_.clear();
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

void QtFrontEnd::formLoaded(Form& form) {
    build(form);
    scheduleSync();
}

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

// --- Building a window --------------------------------------------------------------------------

void QtFrontEnd::build(Form& form) {
    if (forms_.count(&form)) return;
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
    // The tab key goes through the controls in the order of their tab indexes.
    std::vector<View*> focusable;
    for (const auto& v : fv.views)
        if (v->control->canTakeFocus()) focusable.push_back(v.get());
    std::stable_sort(focusable.begin(), focusable.end(), [](const View* a, const View* b) {
        return a->control->TabIndex() < b->control->TabIndex();
    });
    std::vector<const Control*> order;
    for (const View* v : focusable)
        order.push_back(v->control);
    if (order == fv.appliedTabOrder) return;
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->widget, focusable[i]->widget);
    fv.appliedTabOrder = std::move(order);
}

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
            auto* e = new QPlainTextEdit(parent);
            e->setTabChangesFocus(true);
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
        auto* l = new QLabel(parent);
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
            auto* p = new QPushButton(parent);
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
        if (editable) {
            box->setCompleter(nullptr);
            inner(box->lineEdit());
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box](const QString& text) {
                act(box, [t = text.toStdString()](Control& c) { static_cast<ComboBox&>(c).setText(t); });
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
            if (!formViewOf(f)) build(*f);
            syncForm(*formViewOf(f));
        }
        syncFocusAndActivation();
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
    for (const auto& v : fv.views)
        syncControl(*v);
    syncStacking(fv);
    syncTabOrder(fv);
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
        if (!v) {
            appliedFocus_ = focused;
        } else if (v->widget->isVisible() && v->widget->isEnabled()) {
            v->widget->setFocus(Qt::OtherFocusReason);
            appliedFocus_ = focused;
        }
    }
}

void QtFrontEnd::syncControl(View& v) {
    if (!fits(v)) remake(v);
    const Control& c = *v.control;
    QWidget* w = v.widget;
    if (!v.font || *v.font != c.font()) {
        w->setFont(qfont(c.font()));
        v.font = c.font();
    }
    const QString tip = plainTip(c.ToolTipText());
    if (w->toolTip() != tip) w->setToolTip(tip);
    const QRect place = syncKind(v, placeOf(c.rect()));
    if (w->geometry() != place) w->setGeometry(place);
    if (w->isHidden() == c.Visible()) w->setVisible(c.Visible());
    if (w->testAttribute(Qt::WA_ForceDisabled) == c.Enabled()) w->setEnabled(c.Enabled());
    v.fresh = false;
}

QRect QtFrontEnd::syncKind(View& v, QRect place) {
    Control& c = *v.control;
    QWidget* w = v.widget;
    const bool fresh = v.fresh;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        const auto& box = static_cast<const TextBox&>(c);
        const Qt::Alignment align = horizontal(box.Alignment());
        const QString text = boxText(box.Text(), isMultiLine(w));
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The edit field keeps the typing limit itself, so a paste is cut where it goes in; a longer
            // text set by code still shows whole. The limit is set before the text, which it would cut.
            constexpr int NoLimit = 32767; // the edit field's own default
            const int limit =
                std::max(box.MaxLength() > 0 ? box.MaxLength() : NoLimit, static_cast<int>(text.size()));
            if (e->maxLength() != limit) e->setMaxLength(limit);
            if (e->text() != text) e->setText(text);
            if (e->isReadOnly() != box.Locked()) e->setReadOnly(box.Locked());
            if (e->alignment() != (align | Qt::AlignVCenter)) e->setAlignment(align | Qt::AlignVCenter);
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            if (textOf(e) != text) replaceText(e, text);
            if (e->isReadOnly() != box.Locked()) {
                e->setReadOnly(box.Locked());
                // A locked box is still read, selected and scrolled with the keyboard.
                if (box.Locked())
                    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            }
            const int bars = box.ScrollBars();
            const auto across = (bars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            const auto down = (bars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            if (e->horizontalScrollBarPolicy() != across) e->setHorizontalScrollBarPolicy(across);
            if (e->verticalScrollBarPolicy() != down) e->setVerticalScrollBarPolicy(down);
            // Without a horizontal scroll bar the lines wrap at the box's edge.
            const auto wrap = (bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
            if (e->lineWrapMode() != wrap) e->setLineWrapMode(wrap);
            QTextOption option = e->document()->defaultTextOption();
            if (option.alignment() != align) {
                option.setAlignment(align);
                e->document()->setDefaultTextOption(option);
            }
        }
        applySelection(w, box);
        setColors(w, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(c);
        auto* l = static_cast<QLabel*>(w);
        const QString text = shown(label.Caption());
        if (l->text() != text) l->setText(text);
        const Qt::Alignment align = horizontal(label.Alignment()) | Qt::AlignTop;
        if (l->alignment() != align) l->setAlignment(align);
        // A label wraps its caption at its width, except one that grows sideways to fit it.
        const bool wrap = !(label.AutoSize() && !label.WordWrap());
        if (l->wordWrap() != wrap) l->setWordWrap(wrap);
        const int frame =
            label.BorderStyle() == 1 ? int(QFrame::Panel | QFrame::Sunken) : int(QFrame::NoFrame);
        if (l->frameStyle() != frame) {
            l->setFrameStyle(frame);
            l->setLineWidth(1);
        }
        setAutoFill(l, label.BackStyle() == 1);
        setColors(l, {{QPalette::Window, c.BackColor()}, {QPalette::WindowText, c.ForeColor()}}, fresh);
        if (label.AutoSize()) {
            const QFontMetrics fm(l->font());
            const int edge = 2 * l->frameWidth();
            if (label.WordWrap()) {
                const QRect bounds = fm.boundingRect(QRect(0, 0, std::max(1, place.width() - edge), 1 << 20),
                                                     int(Qt::TextWordWrap | align), text);
                place.setHeight(std::max(bounds.height(), fm.height()) + edge);
            } else {
                const QSize size = fm.size(0, text);
                place.setSize(QSize(size.width(), std::max(size.height(), fm.height())) + QSize(edge, edge));
            }
        }
        return place;
    }
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        const auto& button = static_cast<const ButtonBase&>(c);
        auto* b = static_cast<QAbstractButton*>(w);
        const QString text = shown(button.Caption());
        if (b->text() != text) b->setText(text);
        if (auto* t = qobject_cast<QToolButton*>(b)) {
            if (v.picture != button.Picture() || v.disabledPicture != button.DisabledPicture() ||
                v.downPicture != button.DownPicture()) {
                // A missing picture file leaves the caption alone on the button.
                QIcon icon;
                const QPixmap normal = picture(button.Picture());
                const QPixmap disabled = picture(button.DisabledPicture());
                const QPixmap down = picture(button.DownPicture());
                if (!normal.isNull()) icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
                if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
                if (!down.isNull()) icon.addPixmap(down, QIcon::Normal, QIcon::On);
                t->setIcon(icon);
                v.picture = button.Picture();
                v.disabledPicture = button.DisabledPicture();
                v.downPicture = button.DownPicture();
            }
            const QSize natural = t->icon().availableSizes().value(0);
            const int textHeight = text.isEmpty() ? 0 : QFontMetrics(t->font()).height() + 2;
            const QSize room(std::max(1, place.width() - 8), std::max(1, place.height() - 8 - textHeight));
            const QSize iconSize =
                natural.isEmpty() ? QSize() : natural.scaled(natural.boundedTo(room), Qt::KeepAspectRatio);
            if (t->iconSize() != iconSize && !iconSize.isEmpty()) t->setIconSize(iconSize);
            const auto style = t->icon().isNull() ? Qt::ToolButtonTextOnly
                               : text.isEmpty()   ? Qt::ToolButtonIconOnly
                                                  : Qt::ToolButtonTextUnderIcon;
            if (t->toolButtonStyle() != style) t->setToolButtonStyle(style);
            setColors(t, {{QPalette::Button, c.BackColor()}, {QPalette::ButtonText, c.ForeColor()}}, fresh);
        } else if (c.kind() != ControlKind::CommandButton) {
            setAutoFill(b, true);
            setColors(b,
                      {{QPalette::Window, c.BackColor()},
                       {QPalette::WindowText, c.ForeColor()},
                       {QPalette::ButtonText, c.ForeColor()}},
                      fresh);
        }
        QSignalBlocker quiet(b);
        if (c.kind() == ControlKind::OptionButton) {
            const bool set = static_cast<const OptionButton&>(c).Value();
            if (b->isChecked() != set) b->setChecked(set);
        } else if (c.kind() == ControlKind::CheckBox) {
            const int value = static_cast<const CheckBox&>(c).Value();
            if (auto* box = qobject_cast<QCheckBox*>(b)) {
                const auto state = value == 1   ? Qt::Checked
                                   : value == 2 ? Qt::PartiallyChecked
                                                : Qt::Unchecked;
                if (box->checkState() != state) box->setCheckState(state);
            } else if (b->isChecked() != (value != 0)) {
                b->setChecked(value != 0);
            }
        }
        return place;
    }
    case ControlKind::ComboBox: {
        const auto& combo = static_cast<const ComboBox&>(c);
        auto* box = static_cast<QComboBox*>(w);
        QSignalBlocker quiet(box);
        setItems(box, shownList(combo.items()));
        if (box->currentIndex() != combo.ListIndex()) box->setCurrentIndex(combo.ListIndex());
        if (box->isEditable()) {
            const QString text = shown(combo.Text());
            if (box->currentText() != text) box->setEditText(text);
            if (box->lineEdit()->isReadOnly() != combo.Locked()) box->lineEdit()->setReadOnly(combo.Locked());
        }
        setColors(box, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::DriveList: {
        const auto& drives = static_cast<const DriveListBox&>(c);
        auto* box = static_cast<QComboBox*>(w);
        QSignalBlocker quiet(box);
        const auto all = drives.drives();
        setItems(box, shownList(all));
        const auto at = std::find(all.begin(), all.end(), drives.Drive());
        const int index = at == all.end() ? -1 : static_cast<int>(at - all.begin());
        if (box->currentIndex() != index) box->setCurrentIndex(index);
        setColors(box, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::ListBox: {
        const auto& listBox = static_cast<const ListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        QSignalBlocker quiet(list);
        setItems(list, shownList(listBox.items()));
        setCurrentRow(list, listBox.ListIndex());
        setColors(list, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::FileList: {
        const auto& files = static_cast<const FileListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        QSignalBlocker quiet(list);
        setItems(list, shownList(files.files()));
        setCurrentRow(list, files.ListIndex());
        setColors(list, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::DirList: {
        const auto& dirs = static_cast<const DirListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        if (v.folder != dirs.Path()) {
            // The folders above the open one, each a step further in, then the folders inside it.
            QSignalBlocker quiet(list);
            list->clear();
            namespace fs = std::filesystem;
            fs::path path(dirs.Path());
            if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
                path = path.parent_path();
            std::vector<fs::path> chain;
            for (fs::path p = path; !p.empty(); p = p.parent_path()) {
                chain.insert(chain.begin(), p);
                if (p == p.parent_path()) break;
            }
            const QIcon open = list->style()->standardIcon(QStyle::SP_DirOpenIcon);
            const QIcon closed = list->style()->standardIcon(QStyle::SP_DirClosedIcon);
            int depth = 0;
            for (const auto& p : chain) {
                const std::string name = depth == 0 ? p.string() : p.filename().string();
                auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) +
                                                           QString::fromStdString(name));
                item->setData(Qt::UserRole, QString::fromStdString(p.string()));
                list->addItem(item);
                ++depth;
            }
            const int current = list->count() - 1;
            for (const auto& sub : dirs.subfolders()) {
                auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) +
                                                             QString::fromStdString(sub));
                item->setData(Qt::UserRole, QString::fromStdString((path / sub).string()));
                list->addItem(item);
            }
            list->setCurrentRow(current);
            v.folder = dirs.Path();
        }
        setColors(list, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(c);
        static_cast<FrameWidget*>(w)->setLook(shown(frame.Caption()), frame.BorderStyle() != 0);
        setAutoFill(w, true);
        setColors(w, {{QPalette::Window, c.BackColor()}, {QPalette::WindowText, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::Shape: {
        const auto& shape = static_cast<const Shape&>(c);
        static_cast<ShapeWidget*>(w)->setLook({.type = shape.ShapeType(),
                                               .border = qcolor(shape.BorderColor()),
                                               .borderWidth = shape.BorderWidth(),
                                               .opaque = shape.BackStyle() == 1,
                                               .back = qcolor(c.BackColor()),
                                               .filled = shape.FillStyle() == 0,
                                               .fill = qcolor(shape.FillColor())});
        return place;
    }
    case ControlKind::Line: {
        const auto& line = static_cast<const Line&>(c);
        const int width = std::max(1, line.BorderWidth());
        const QPoint from(px(line.X1()), px(line.Y1()));
        const QPoint to(px(line.X2()), px(line.Y2()));
        const QRect box = QRect(from, to).normalized().adjusted(-width, -width, width, width);
        static_cast<LineWidget*>(w)->setLook({.from = from - box.topLeft(),
                                              .to = to - box.topLeft(),
                                              .color = qcolor(line.BorderColor()),
                                              .width = width});
        return box;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        const auto& image = static_cast<const Image&>(c);
        auto* p = static_cast<PictureWidget*>(w);
        if (v.picture != image.Picture()) {
            p->setPicture(picture(image.Picture()));
            v.picture = image.Picture();
        }
        const bool border = image.BorderStyle() == 1;
        p->setLook(image.Stretch(), border);
        if (c.kind() == ControlKind::PictureBox) {
            setAutoFill(p, true);
            setColors(p, {{QPalette::Window, c.BackColor()}, {QPalette::WindowText, c.ForeColor()}}, fresh);
        } else if (!image.Stretch() && !p->picture().isNull()) {
            // An image that does not stretch its picture takes the picture's size.
            const int edge = border ? 4 : 0;
            place.setSize(p->picture().deviceIndependentSize().toSize() + QSize(edge, edge));
        }
        return place;
    }
    case ControlKind::Grid: {
        const auto& grid = static_cast<const Grid&>(c);
        GridLook look;
        look.rows = grid.Rows();
        look.cols = grid.Cols();
        look.fixedRows = grid.FixedRows();
        look.fixedCols = grid.FixedCols();
        // As the flex grid drew it, a selection of the current cell alone is not highlighted: only a range
        // the rules select (the chosen model's column) shows in the selection colours.
        const bool range = grid.Row() != grid.RowSel() || grid.Col() != grid.ColSel();
        look.currentRow = grid.Row();
        look.currentCol = grid.Col();
        for (int r = 0; r < look.rows; ++r) {
            look.rowHeights << std::max(0, px(grid.RowHeight(r)));
            for (int col = 0; col < look.cols; ++col) {
                look.cells << shown(grid.TextMatrix(r, col));
                look.selected << (range && grid.isSelected(r, col));
            }
        }
        for (int col = 0; look.rows > 0 && col < look.cols; ++col) {
            look.colWidths << std::max(0, px(grid.ColWidth(col)));
            look.colAlignments << grid.ColAlignment(col);
        }
        look.back = qcolor(c.BackColor());
        look.fore = qcolor(c.ForeColor());
        look.backFixed = qcolor(grid.BackColorFixed());
        look.foreFixed = qcolor(grid.ForeColorFixed());
        look.backSel = qcolor(grid.BackColorSel());
        look.foreSel = qcolor(grid.ForeColorSel());
        look.backBkg = qcolor(grid.BackColorBkg());
        look.gridColor = QColor(192, 192, 192);
        look.gridColorFixed = qcolor(grid.GridColorFixed());
        look.gridLinesFixed = grid.GridLinesFixed();
        static_cast<GridView*>(w)->setLook(look);
        return place;
    }
    case ControlKind::TabStrip: {
        const auto& strip = static_cast<const TabStrip&>(c);
        QTabBar* bar = static_cast<TabStripWidget*>(w)->bar();
        QSignalBlocker quiet(bar);
        bool same = bar->count() == strip.tabCount();
        for (int i = 0; same && i < bar->count(); ++i)
            same = bar->tabText(i) == shown(strip.tabCaption(i + 1));
        if (!same) {
            while (bar->count() > 0)
                bar->removeTab(0);
            for (int i = 1; i <= strip.tabCount(); ++i)
                bar->addTab(shown(strip.tabCaption(i)));
        }
        if (strip.SelectedIndex() > 0 && bar->currentIndex() != strip.SelectedIndex() - 1)
            bar->setCurrentIndex(strip.SelectedIndex() - 1);
        return place;
    }
    }
    return place;
}

QPixmap QtFrontEnd::picture(const std::string& name) {
    if (name.empty()) return {};
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const QString path = QString::fromStdString((DataFolder() / relative).string());
    if (auto it = pictures_.constFind(path); it != pictures_.constEnd()) return *it;
    QPixmap loaded;
    loaded.load(path); // a missing file gives no picture
    pictures_.insert(path, loaded);
    return loaded;
}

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
    if (FormView* fv = windows_.value(watched, nullptr)) return windowEvent(*fv, event);
    if (FormView* fv = desktopWindows_.value(watched, nullptr)) return desktopEvent(*fv, event);
    if (View* v = viewOf(watched)) return controlEvent(*v, static_cast<QWidget*>(watched), event);
    return false;
}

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
    act(widget, [](Control& control) { Runtime::instance().focus(&control); });
}

bool QtFrontEnd::keyPress(View& view, QWidget* widget, QKeyEvent* event) {
    Control& c = *view.control;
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

void QtFrontEnd::textEdited(QWidget* widget) {
    if (syncing_ || modal_ > 0) return;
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
