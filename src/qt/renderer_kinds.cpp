/*
 * Brings a control's widget into line with the control's current properties. syncControl does the
 * common part and calls syncKind in the middle for what is particular to the control's kind;
 * syncKind also answers with the rectangle the widget is to take. What a widget was last given
 * (font, picture, folder, text, list revision) is remembered in its View, so that an unchanged
 * property costs a comparison and not a repaint or a reload. A view marked fresh has its colours
 * written whatever they were before. Pictures come through picture(), which keeps what it has
 * loaded by path.
 */
#include "qt/renderer.h"

#include "platform/file_contents.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/picture_file.h"
#include "qt/renderer_text.h"
#include "qt/renderer_views.h"
#include "qt/widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace korvane {

// Works on a copy of the widget's palette and sets it back at most once, and only if a colour
// differs or force is given. In the disabled group the text roles turn grey, Window and Button
// keep the given colour, and other roles such as Base are left as the palette had them.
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
                // A disabled button keeps its face: its disabled picture says it is unavailable, and a
                // brighter face would make it stand out more than the live ones.
                if (text)
                    q = grayText;
                else if (role != QPalette::Window && role != QPalette::Button)
                    continue;
            }
            // A colour that merely matches may have been inherited from the parent and would
            // change with it; force writes it into the widget's own palette all the same, which a
            // new widget needs.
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

namespace {

// Compares entry by entry up to the first difference and refills the whole list if there is one.
// Refilling loses the current row, so callers set the row after this call, and they block the
// widget's signals around both.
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

// A row of -1 means that nothing is picked. Qt keeps the current item and the selection apart, so
// the selection is cleared as well, or an entry could stay highlighted with no current row.
void setCurrentRow(QListWidget* list, int row) {
    if (list->currentRow() != row) list->setCurrentRow(row);
    if (row < 0 && !list->selectedItems().isEmpty()) list->clearSelection();
}

} // namespace

// The order matters. A remake comes first because it replaces v.widget, which is read only
// afterwards; the font comes before syncKind, which measures captions with the widget's font; the
// geometry comes after it, because syncKind may change the rectangle.
void QtFrontEnd::syncControl(View& v) {
    if (!fits(v)) remake(v);
    const Control& c = *v.control;
    QWidget* w = v.widget;
    // The comparison is with the font last taken from the control, not with the widget's own:
    // syncKind may have given a text box a smaller one, which would otherwise be undone and redone
    // at each sync.
    if (!v.font || *v.font != c.font()) {
        w->setFont(qfont(c.font()));
        v.font = c.font();
    }
    const QString tip = plainTip(c.ToolTipText());
    if (w->toolTip() != tip) w->setToolTip(tip);
    const QRect place = syncKind(v, placeOf(c.rect()));
    if (w->geometry() != place) w->setGeometry(place);
    const bool shown = c.Visible() && !v.owner->covered.count(&c);
    // isHidden() tells of the widget's own state. isVisible() would also be false under a hidden
    // parent, and the two sides would then seem to differ at each sync.
    if (w->isHidden() == shown) w->setVisible(shown);
    // The attribute is the widget's own disabled state; isEnabled() would also be false for a live
    // control inside a disabled container.
    if (w->testAttribute(Qt::WA_ForceDisabled) == c.Enabled()) w->setEnabled(c.Enabled());
    // Cleared last, since syncKind reads it to decide whether the colours are forced.
    v.fresh = false;
}

// Applies the properties that belong to the control's kind. The rectangle comes back as it was
// given except for a label that sizes itself, an image that takes its picture's size, and a line,
// whose rectangle is worked out from its end points.
QRect QtFrontEnd::syncKind(View& v, QRect place) {
    Control& c = *v.control;
    QWidget* w = v.widget;
    const bool fresh = v.fresh;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        const auto& box = static_cast<const TextBox&>(c);
        const Qt::Alignment align = horizontal(box.Alignment());
        // A multi-line box may hold megabytes: its text and selection are brought over only when they
        // differ from what it was last given, which costs one comparison of the forms' own texts.
        const bool sameText = v.appliedText && *v.appliedText == box.Text();
        const std::pair selection{box.SelStart(), box.SelLength()};
        // New text upsets the widget's selection, so an equal selection counts as applied only
        // while the text is unchanged too. appliedText is filled in for the multi-line box alone;
        // a single-line box therefore has its selection applied at each sync.
        const bool sameSelection = sameText && v.appliedSelection == selection;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString text = boxText(box.Text(), false);
            // The forms keep the typing limit: a key beyond it goes to them as a key, and a paste comes to
            // them whole, to be refused rather than cut where it goes in. The edit field's own limit would
            // cut it first, so it keeps its default, set before the text, which a lower one would cut.
            constexpr int NoLimit = 32767; // the edit field's own default
            // A text of 40000 characters raises the limit to 40000; a shorter one than the default
            // leaves it at 32767.
            const int limit = std::max(NoLimit, static_cast<int>(text.size()));
            if (e->maxLength() != limit) e->setMaxLength(limit);
            if (e->text() != text) e->setText(text);
            if (e->isReadOnly() != box.Locked()) e->setReadOnly(box.Locked());
            if (e->alignment() != (align | Qt::AlignVCenter)) e->setAlignment(align | Qt::AlignVCenter);
            // A text too long for the box at its size is drawn smaller, down to a readable size, so that a
            // value as short as "0.375" is seen whole in the narrow box the design gives it.
            const int frame = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            // The width left for the text once the frame on both sides and the margin on both
            // sides are taken off. A frame 2 pixels wide, for example, costs 4.
            const int room = place.width() - frame - 2 * LineEditMargin;
            const QFont fitted = fittedFont(
                qfont(c.font()), [&](const QFontMetrics& m) { return m.horizontalAdvance(text) <= room; },
                SmallestReadableSize);
            if (e->font() != fitted) e->setFont(fitted);
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            if (!sameText) {
                const QString text = boxText(box.Text(), true);
                // After the user has typed, textEdited() has reset appliedText though the widget
                // already shows the right text. This second comparison then leaves the widget
                // alone and only records the text as applied.
                if (textOf(e) != text) replaceText(e, text);
                v.appliedText = box.Text();
            }
            if (e->isReadOnly() != box.Locked()) {
                // Must come before the interaction flags are set: setReadOnly() chooses flags of
                // its own, and for a read-only widget those leave out selecting by keyboard.
                // Unlocking needs no more than this call, which brings back the editing flags.
                e->setReadOnly(box.Locked());
                // A locked box is still read, selected and scrolled with the keyboard.
                if (box.Locked())
                    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            }
            // Two bits: 1 is the horizontal bar and 2 the vertical one, so 3 shows both and 0
            // none.
            const int bars = box.ScrollBars();
            const auto across = (bars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            const auto down = (bars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            if (e->horizontalScrollBarPolicy() != across) e->setHorizontalScrollBarPolicy(across);
            if (e->verticalScrollBarPolicy() != down) e->setVerticalScrollBarPolicy(down);
            // Without a horizontal scroll bar the lines wrap at the box's edge.
            const auto wrap = (bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
            if (e->lineWrapMode() != wrap) e->setLineWrapMode(wrap);
            // The option is read, changed and set back as a whole, so that its other settings stay
            // as they are.
            QTextOption option = e->document()->defaultTextOption();
            if (option.alignment() != align) {
                option.setAlignment(align);
                e->document()->setDefaultTextOption(option);
            }
        }
        // Comes after the text, because the positions count in the new text. Only the multi-line
        // box records what was applied, as only there is the record consulted.
        if (!sameSelection) {
            applySelection(w, box);
            if (isMultiLine(w)) v.appliedSelection = selection;
        }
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
        // The measuring relies on the font set by syncControl and on the frame style set above:
        // edge is 2 for a bordered label with its line of 1 pixel and 0 for a plain one. The top
        // left corner stays put.
        if (label.AutoSize()) {
            const QFontMetrics fm(l->font());
            const int edge = 2 * l->frameWidth();
            if (label.WordWrap()) {
                // The width stays as designed and only the height follows the text; the rectangle
                // of 1 << 20 pixels is just tall enough not to limit it. At least 1 pixel of width
                // is kept for the wrapping, and an empty caption still gets the height of one
                // line.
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
            // The three pictures share one icon, so a change of any name builds it anew. After a
            // remake the remembered names are unset and differ from every name, which fills the
            // new button. Without a disabled picture Qt derives one from the normal picture.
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
            // A picture is shrunk to fit but never enlarged. A 32 by 32 picture on a button of 60
            // by 40 with a font 15 high has a room of 52 by 15 (40 - 8 - 17), and is drawn at 15
            // by 15.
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
        // The state set below comes from the forms, so the widget must not announce it as a change
        // of its own.
        QSignalBlocker quiet(b);
        if (c.kind() == ControlKind::OptionButton) {
            const bool set = static_cast<const OptionButton&>(c).Value();
            if (b->isChecked() != set) b->setChecked(set);
        } else if (c.kind() == ControlKind::CheckBox) {
            // The value 2 is the third, half-set state. A graphical check box is only up or down,
            // so there 1 and 2 both show as down.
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
        // A list of many thousand entries is looked at only when its entries changed, and shown through
        // the one model of its entries, which boxes offering the same entries share.
        if (v.itemsRevision != combo.itemsRevision()) {
            auto model = SharedListModel::of(combo.sharedItems());
            if (box->model() != model.get()) box->setModel(model.get());
            // The combo box does not own this model, so the view holds on to it. The former model
            // is let go only here, when the box already uses the new one.
            v.listModel = std::move(model);
            v.itemsRevision = combo.itemsRevision();
        }
        // Has to follow the model: a combo box given a new model picks an entry by itself, which
        // this line corrects, with -1 for no pick.
        if (box->currentIndex() != combo.ListIndex()) box->setCurrentIndex(combo.ListIndex());
        if (box->isEditable()) {
            // Comes after the index, since changing the index also writes that entry into the edit
            // field, while the control's text may be one that is not in the list.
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
        // A drive that is not among those listed leaves the box with nothing picked.
        const int index = at == all.end() ? -1 : static_cast<int>(at - all.begin());
        if (box->currentIndex() != index) box->setCurrentIndex(index);
        setColors(box, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::ListBox: {
        const auto& listBox = static_cast<const ListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        // currentRowChanged leads to userPick() in create(). Blocked here, the clearing, refilling
        // and row setting below do not look like picks of the user.
        QSignalBlocker quiet(list);
        if (v.itemsRevision != listBox.itemsRevision()) {
            setItems(list, shownList(listBox.items()));
            v.itemsRevision = listBox.itemsRevision();
        }
        setCurrentRow(list, listBox.ListIndex());
        setColors(list, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::FileList: {
        const auto& files = static_cast<const FileListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        QSignalBlocker quiet(list);
        // There is no revision number to consult for this kind, so the names are compared at each
        // sync.
        setItems(list, shownList(files.files()));
        setCurrentRow(list, files.ListIndex());
        setColors(list, {{QPalette::Base, c.BackColor()}, {QPalette::Text, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::DirList: {
        const auto& dirs = static_cast<const DirListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        // The rows are rebuilt only when the open folder changes; until then the row marked with a
        // single click stays marked.
        if (v.folder != dirs.Path()) {
            // The folders above the open one, each a step further in, then the folders inside it.
            QSignalBlocker quiet(list);
            list->clear();
            namespace fs = std::filesystem;
            fs::path path(dirs.Path());
            // A path with a closing separator, such as "/data/work/", has an empty file name and
            // would add a nameless row. Its parent is "/data/work", which is used instead; a root
            // is left as it is.
            if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
                path = path.parent_path();
            std::vector<fs::path> chain;
            // Walks upwards and puts each folder in front, so "/data/work" gives "/", "/data",
            // "/data/work". A root is its own parent, which the break catches; a relative path
            // ends when its parent is empty.
            for (fs::path p = path; !p.empty(); p = p.parent_path()) {
                chain.insert(chain.begin(), p);
                if (p == p.parent_path()) break;
            }
            const QIcon open = list->style()->standardIcon(QStyle::SP_DirOpenIcon);
            const QIcon closed = list->style()->standardIcon(QStyle::SP_DirClosedIcon);
            int depth = 0;
            for (const auto& p : chain) {
                // The topmost folder is shown by its whole path, because a root has no file name
                // to show.
                const std::string name = depth == 0 ? p.string() : p.filename().string();
                auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) +
                                                           QString::fromStdString(name));
                // The row's text is indented and shortened, so the full path travels with the
                // item; a double click hands it to setPath().
                item->setData(Qt::UserRole, QString::fromStdString(p.string()));
                list->addItem(item);
                ++depth;
            }
            // The last row so far is the open folder itself. The folders inside it follow one step
            // further in, as depth has already been moved on.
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
        // A drop-down is reached by the tab key while it is open; a click on it leaves the focus alone.
        const Qt::FocusPolicy policy = frame.DropDown() ? Qt::TabFocus : Qt::NoFocus;
        if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
        setAutoFill(w, true);
        setColors(w, {{QPalette::Window, c.BackColor()}, {QPalette::WindowText, c.ForeColor()}}, fresh);
        return place;
    }
    case ControlKind::Shape: {
        const auto& shape = static_cast<const Shape&>(c);
        // The two styles count in opposite ways: a BackStyle of 1 is opaque, while a FillStyle of
        // 0 is filled.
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
        // The margin keeps a thick stroke from being cut and gives a level or upright line some
        // area. From (10,20) to (40,20) with width 2 the box starts at (8,18) and is 35 by 5, and
        // the ends become (2,2) and (32,2) inside it.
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
            // A picture of 100 by 50 with a border gives 104 by 54. When the picture could not be
            // loaded, the designed size stays.
            place.setSize(p->picture().deviceIndependentSize().toSize() + QSize(edge, edge));
        }
        return place;
    }
    case ControlKind::Grid: {
        const auto& grid = static_cast<const Grid&>(c);
        // The whole look is gathered anew at each sync and handed over in one piece.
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
        // Cells and their selected marks are appended row by row, so cell (r, col) stands at r *
        // cols + col: with 3 columns, cell (2,1) is number 7. Both lists depend on this order.
        for (int r = 0; r < look.rows; ++r) {
            look.rowHeights << std::max(0, px(grid.RowHeight(r)));
            for (int col = 0; col < look.cols; ++col) {
                look.cells << shown(grid.TextMatrix(r, col));
                look.selected << (range && grid.isSelected(r, col));
            }
        }
        // With no rows the column lists stay empty although look.cols keeps its count, so they
        // must not be indexed by that count alone.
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
        // currentChanged leads to userSelectTab() in create(), and removing or adding tabs moves
        // the current one. Unblocked, a rebuild could pass for the user turning pages.
        QSignalBlocker quiet(bar);
        // The strip counts its tabs from 1 and the bar from 0, hence the shifts by one in the
        // comparison, the rebuild and the selection.
        bool same = bar->count() == strip.tabCount();
        for (int i = 0; same && i < bar->count(); ++i)
            same = bar->tabText(i) == shown(strip.tabCaption(i + 1));
        if (!same) {
            while (bar->count() > 0)
                bar->removeTab(0);
            for (int i = 1; i <= strip.tabCount(); ++i)
                bar->addTab(shown(strip.tabCaption(i)));
        }
        // A SelectedIndex of 0 names no tab, and the bar then keeps the one it has.
        if (strip.SelectedIndex() > 0 && bar->currentIndex() != strip.SelectedIndex() - 1)
            bar->setCurrentIndex(strip.SelectedIndex() - 1);
        return place;
    }
    }
    return place;
}

// Gives the picture for a name relative to the data folder, or a null pixmap for an empty name or
// a file that cannot be shown. Each path is read once: the result is kept even when it is null, so
// a missing file is not looked for again, and a file changed later is not noticed.
QPixmap QtFrontEnd::picture(const std::string& name) {
    if (name.empty()) return {};
    std::string relative = name;
    // Done before the path is used as the key, so "a\b.bmp" and "a/b.bmp" share one entry.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const QString path = QString::fromStdString((DataFolder() / relative).string());
    if (auto it = pictures_.constFind(path); it != pictures_.constEnd()) return *it;
    QPixmap loaded;
    // A missing file, or anything but a regular file, gives no picture. The kind is told by the file's
    // leading bytes and named to the reader, which would otherwise load every picture plugin to ask each.
    const FileContents read = ReadRegularFile(DataFolder() / relative);
    if (read.ok()) {
        const auto* data = reinterpret_cast<const uchar*>(read.bytes.data());
        const auto size = static_cast<uint>(read.bytes.size());
        // Pixels stored as they are shown go to the window without any picture reader.
        if (const auto pixels = readPpmPixels(read.bytes)) {
            // Written straight into an image of the windows' own pixel format, which the pixmap then keeps
            // as it is: no second copy of the pixels and no conversion (the file's memory is freed).
            QImage image(pixels->width, pixels->height, QImage::Format_RGB32);
            const uchar* from = data + pixels->offset;
            // The source has 3 bytes a pixel and no gap between rows, so from simply runs on from
            // one row to the next: at width 4, the pixel at x 1, y 2 starts 27 bytes after the
            // offset.
            for (int y = 0; y < pixels->height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < pixels->width; ++x, from += 3)
                    row[x] = qRgb(from[0], from[1], from[2]);
            }
            loaded = QPixmap::fromImage(std::move(image));
            // This branch returns early and so has to store its result itself.
            pictures_.insert(path, loaded);
            return loaded;
        }
        switch (readPictureFacts(read.bytes).kind) {
        case PictureKind::Png:
            loaded.loadFromData(data, size, "PNG");
            break;
        case PictureKind::Jpeg:
            loaded.loadFromData(data, size, "JPEG");
            break;
        case PictureKind::Unknown:
            // With no format named, Qt tries to recognise the data itself; if it cannot, the
            // pixmap stays null.
            loaded.loadFromData(data, size);
            break;
        }
    }
    pictures_.insert(path, loaded);
    return loaded;
}

} // namespace korvane
