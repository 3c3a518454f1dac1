#include "qt/widgets.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTabBar>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>
#include <numeric>

namespace korvane {

// --- Multi-line text boxes ---------------------------------------------------------------------

void PlainTextWidget::insertFromMimeData(const QMimeData* source) {
    if (takes && source->hasText() && !takes(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
}

// --- Captions that fit ------------------------------------------------------------------------

namespace {
constexpr double SmallestCaptionSize = 6;
constexpr double CaptionSizeStep = 0.25;
} // namespace

QFont fittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits, double smallest) {
    if (fits(QFontMetrics(font))) return font;
    const double from = font.pointSizeF();
    if (from <= smallest) return font;
    QFont smaller = font;
    for (double size = from - CaptionSizeStep; size > smallest; size -= CaptionSizeStep) {
        smaller.setPointSizeF(size);
        if (fits(QFontMetrics(smaller))) return smaller;
    }
    smaller.setPointSizeF(smallest);
    return smaller;
}

QFont fittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits) {
    return fittedFont(font, fits, SmallestCaptionSize);
}

QFont narrowFace(const QFont& font) {
    // The face's own narrow cut where the desktop has one ("Liberation Sans Narrow", "DejaVu Sans
    // Condensed"), else the face itself asked for condensed letters.
    QFont narrow = font;
    for (const QString& family : font.families())
        for (const char* width : {" Narrow", " Condensed"})
            if (const QString cut = family + QLatin1String(width); QFontDatabase::hasFamily(cut)) {
                narrow.setFamilies({cut});
                return narrow;
            }
    narrow.setStretch(QFont::Condensed);
    return narrow;
}

CellText cellText(const QFont& font, const QString& text, int room) {
    CellText result{font, text, false};
    if (text.isEmpty()) return result;
    const auto fits = [&](const QFontMetrics& m) { return m.horizontalAdvance(text) <= room; };
    result.font = fittedFont(font, fits, SmallestReadableSize);
    if (fits(QFontMetrics(result.font))) return result;
    // The narrow face before any letter is lost.
    const QFont narrow = narrowFace(font);
    result.font = fittedFont(narrow, fits, SmallestReadableSize);
    if (fits(QFontMetrics(result.font))) return result;
    // A value that misses by a few pixels still, whole a size smaller.
    if (const QFont smaller = fittedFont(narrow, fits, SmallestWholeValueSize); fits(QFontMetrics(smaller))) {
        result.font = smaller;
        return result;
    }
    const QFontMetrics metrics(result.font);
    result.shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
    result.cut = true;
    return result;
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QRect room = contentsRect();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setFont(fittedFont(font(), [&](const QFontMetrics& m) {
        const QRect need = m.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text());
        return need.width() <= room.width() && need.height() <= room.height();
    }));
    style()->drawItemText(&p, room, flags, palette(), isEnabled(), text(), foregroundRole());
}

void CommandButtonWidget::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption keeps a little air on either side of it inside the button's face.
    const QRect room =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    const QFont font = fittedFont(this->font(), [&](const QFontMetrics& m) {
        const QSize need = m.size(Qt::TextShowMnemonic, option.text);
        return need.width() <= room.width() && need.height() <= room.height();
    });
    p.setFont(font);
    option.fontMetrics = QFontMetrics(font);
    p.drawControl(QStyle::CE_PushButton, option);
}

// --- Focus ring -------------------------------------------------------------------------------

FocusRing::FocusRing(int width) : width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget* target) {
    if (target == target_) {
        place();
        return;
    }
    if (target_) target_->removeEventFilter(this);
    disconnect(tabChanged_);
    target_ = target;
    if (!target) {
        hide();
        setParent(nullptr);
        return;
    }
    // A child of the widget it marks: it moves, hides and goes with it.
    setParent(target);
    target->installEventFilter(this);
    if (auto* bar = qobject_cast<QTabBar*>(target))
        tabChanged_ = connect(bar, &QTabBar::currentChanged, this, [this] { place(); });
    place();
    show();
}

void FocusRing::place() {
    if (!target_) return;
    QRect around = target_->rect();
    if (auto* bar = qobject_cast<QTabBar*>(target_.data()); bar && bar->currentIndex() >= 0)
        around = bar->tabRect(bar->currentIndex());
    // Where controls in front hide the target's edges (the bar's separators and strips over its buttons),
    // the ring stands around the part the rep sees, or it would be hidden with the edges.
    const QRect seen = target_->visibleRegion().boundingRect();
    if (target_->isVisible() && !seen.isEmpty()) around &= seen;
    setGeometry(around);
    raise();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double half = width_ / 2.0;
    p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), width_));
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

// --- Frame ------------------------------------------------------------------------------------

void FrameWidget::setLook(const QString& caption, bool border) {
    if (caption == caption_ && border == border_) return;
    caption_ = caption;
    border_ = border;
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter p(this);
    // The caption stands in the top edge between the corners.
    const QFont font = fittedFont(
        this->font(), [&](const QFontMetrics& m) { return m.horizontalAdvance(caption_) + 16 <= width(); });
    p.setFont(font);
    QFontMetrics fm(font);
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    const QRect r = rect().adjusted(0, top, -1, -1);
    // The etched edge: a dark line with a light one just inside it.
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (caption_.isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    QRect text = fm.boundingRect(QRect(0, 0, width(), fm.height()), flags, caption_);
    text = QRect(8, 0, text.width() + 4, fm.height());
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text.adjusted(2, 0, 0, 0), flags, caption_);
}

// --- Option buttons and check boxes -------------------------------------------------------------

QStringList linesAtBlanks(const QString& text, const QFontMetrics& metrics, int room) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype wrapAt = -1; // the first blank of the last run of blanks after a word
        bool seenWord = false;
        qsizetype i = start;
        for (; i < text.size(); ++i) {
            if (text[i] == QLatin1Char(' ')) {
                if (seenWord && text[i - 1] != QLatin1Char(' ')) wrapAt = i;
            } else {
                seenWord = true;
            }
            if (metrics.horizontalAdvance(text.mid(start, i - start + 1)) > room) break;
        }
        if (i == text.size()) {
            lines << text.mid(start);
            break;
        }
        const qsizetype end = wrapAt >= 0 ? wrapAt : std::max(i, start + 1);
        lines << text.mid(start, end - start);
        start = end;
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
    }
    return lines;
}

QString captionShown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

namespace {
// Draws the mark as the style does, then the caption wrapped in the room the style leaves beside it,
// centred up and down.
void paintWrapped(QWidget* button, QStyleOptionButton option, QStyle::ControlElement mark,
                  QStyle::SubElement room) {
    QStylePainter p(button);
    const QString caption = captionShown(option.text);
    option.text.clear();
    p.drawControl(mark, option);
    const QRect text = button->style()->subElementRect(room, &option, button);
    // The whole caption in the room, each word on one line: a smaller size where the control's is too large.
    const QFont font = fittedFont(button->font(), [&](const QFontMetrics& m) {
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (m.horizontalAdvance(word) > text.width()) return false;
        return linesAtBlanks(caption, m, text.width()).size() * m.height() <= text.height();
    });
    p.setFont(font);
    const QFontMetrics metrics(font);
    const QStringList lines = linesAtBlanks(caption, metrics, text.width());
    const int lineHeight = metrics.height();
    int y = text.top() + (text.height() - lineHeight * static_cast<int>(lines.size())) / 2;
    p.setClipRect(text);
    for (const QString& line : lines) {
        p.drawItemText(QRect(text.left(), y, text.width(), lineHeight), Qt::AlignLeft | Qt::AlignTop,
                       option.palette, option.state & QStyle::State_Enabled, line, QPalette::WindowText);
        y += lineHeight;
    }
}
} // namespace

void OptionButtonWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapped(this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

void CheckBoxWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapped(this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

// --- Shape ------------------------------------------------------------------------------------

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setLook(const ShapeLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int bw = std::max(1, look_.borderWidth);
    QRect r = rect();
    // Squares and circles take the shorter side, centred in the control.
    if (look_.type == 1 || look_.type == 3 || look_.type == 5) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    // The pen is centred on the outline: keep all of it inside the control.
    const QRectF outline = QRectF(r).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    QPen pen(look_.border, bw);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    if (look_.filled)
        p.setBrush(look_.fill);
    else if (look_.opaque)
        p.setBrush(look_.back);
    else
        p.setBrush(Qt::NoBrush);
    switch (look_.type) {
    case 2:
    case 3:
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(outline);
        break;
    case 4:
    case 5: {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal radius = std::min(outline.width(), outline.height()) / 6.0;
        p.drawRoundedRect(outline, radius, radius);
        break;
    }
    default:
        p.drawRect(outline);
    }
}

// --- Line -------------------------------------------------------------------------------------

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::setLook(const LineLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(look_.color, std::max(1, look_.width), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(look_.from, look_.to);
}

// --- Picture ----------------------------------------------------------------------------------

void PictureWidget::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureWidget::setLook(bool stretch, bool border) {
    if (stretch == stretch_ && border == border_) return;
    stretch_ = stretch;
    border_ = border;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int inset = border_ ? 2 : 0;
    const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
    if (!picture_.isNull()) {
        if (stretch_)
            p.drawPixmap(inside, picture_);
        else
            p.drawPixmap(inside.topLeft(), picture_);
    }
    if (border_) qDrawShadePanel(&p, rect(), palette(), true, 2);
}

// --- Graphical button -------------------------------------------------------------------------

void PictureButton::initStyleOption(QStyleOptionToolButton* option) const {
    QToolButton::initStyleOption(option);
    // A command button shows its down picture while it is pressed, as a set option button shows its own.
    if (!isCheckable() && isDown()) option->state |= QStyle::State_On;
}

// --- Grid -------------------------------------------------------------------------------------

namespace {
// The first scrolled row (or column) that still shows the last one in full.
int lastFirst(const QVector<int>& sizes, int fixed, int extent) {
    int avail = extent;
    for (int i = 0; i < fixed && i < sizes.size(); ++i)
        avail -= sizes[i];
    int total = 0;
    for (int i = static_cast<int>(sizes.size()) - 1; i >= fixed; --i) {
        total += sizes[i];
        if (total > avail) return std::min(i + 1 - fixed, static_cast<int>(sizes.size()) - fixed - 1);
    }
    return 0;
}

Qt::Alignment cellAlignment(int flex) {
    // The general alignment (9), like any value beyond the nine placed ones: left, centred up and down.
    if (flex < 0 || flex > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[flex / 3] | vertical[flex % 3];
}
} // namespace

GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
}

void GridView::setLook(const GridLook& look) {
    if (look == look_) return;
    look_ = look;
    fitToView();
    viewport()->update();
}

namespace {
// Sizes a little too large for the room they have are made to fit it, so that a grid whose cells miss
// its box by a few pixels shows every cell whole without scroll bars; sizes that need more room keep
// their own and scroll.
constexpr double FitTolerance = 1.1;

QVector<int> fitted(const QVector<int>& sizes, int room) {
    long long total = 0;
    for (int s : sizes)
        total += s;
    if (total <= room || total > room * FitTolerance) return sizes;
    QVector<int> out;
    long long before = 0;
    int placed = 0;
    for (int s : sizes) {
        before += s;
        const int end = static_cast<int>(before * room / total);
        out << end - placed;
        placed = end;
    }
    return out;
}
} // namespace

void GridView::fitToView() {
    const QSize room = maximumViewportSize();
    rowHeights_ = fitted(look_.rowHeights, room.height());
    // Rows that still need more than the box's height bring the vertical scroll bar: the columns have the
    // room beside it.
    int width = room.width();
    if (std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0) > room.height())
        width = std::max(0, width - verticalScrollBar()->sizeHint().width());
    colWidths_ = fitted(look_.colWidths, width);
    widenToTexts(width);
    updateScrollBars();
}

void GridView::widenToTexts(int room) {
    int spare = room - std::accumulate(colWidths_.begin(), colWidths_.end(), 0);
    if (spare <= 0) return;
    const QFontMetrics metrics(font());
    for (int col = 0; col < colWidths_.size() && spare > 0; ++col) {
        if (colWidths_[col] <= 0) continue; // a column hidden on purpose stays so
        int need = colWidths_[col];
        for (int row = 0; row < look_.rows; ++row) {
            const int at = row * look_.cols + col;
            if (at < look_.cells.size() && !look_.cells[at].isEmpty())
                need = std::max(need, metrics.horizontalAdvance(look_.cells[at]) + TextAir);
        }
        const int grow = std::min(need - colWidths_[col], spare);
        colWidths_[col] += grow;
        spare -= grow;
    }
}

void GridView::updateScrollBars() {
    // Cells that fit the grid's whole room need no scroll bar, though one may still be standing.
    const QSize room = maximumViewportSize();
    const bool fits = std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0) <= room.height() &&
                      std::accumulate(colWidths_.begin(), colWidths_.end(), 0) <= room.width();
    const int rowMax = fits ? 0 : lastFirst(rowHeights_, look_.fixedRows, viewport()->height());
    const int colMax = fits ? 0 : lastFirst(colWidths_, look_.fixedCols, viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, rowMax));
    verticalScrollBar()->setPageStep(std::max(1, look_.rows - look_.fixedRows - rowMax));
    horizontalScrollBar()->setRange(0, std::max(0, colMax));
    horizontalScrollBar()->setPageStep(std::max(1, look_.cols - look_.fixedCols - colMax));
}

std::vector<GridView::Span> GridView::spans(const QVector<int>& sizes, int fixed, int first,
                                            int extent) const {
    std::vector<Span> result;
    int pos = 0;
    for (int i = 0; i < fixed && i < sizes.size() && pos < extent; ++i) {
        result.push_back({i, pos, sizes[i]});
        pos += sizes[i];
    }
    for (int i = fixed + first; i < sizes.size() && pos < extent; ++i) {
        result.push_back({i, pos, sizes[i]});
        pos += sizes[i];
    }
    return result;
}

QPoint GridView::cellAt(const QPoint& pos) const {
    QPoint cell(-1, -1);
    for (const auto& s :
         spans(colWidths_, look_.fixedCols, horizontalScrollBar()->value(), viewport()->width()))
        if (s.size > 0 && pos.x() >= s.start && pos.x() < s.start + s.size) cell.setX(s.index);
    for (const auto& s :
         spans(rowHeights_, look_.fixedRows, verticalScrollBar()->value(), viewport()->height()))
        if (s.size > 0 && pos.y() >= s.start && pos.y() < s.start + s.size) cell.setY(s.index);
    if (cell.x() < 0 || cell.y() < 0) return {-1, -1};
    return cell;
}

QRect GridView::cellRect(int row, int col) const {
    QRect r;
    for (const auto& s :
         spans(colWidths_, look_.fixedCols, horizontalScrollBar()->value(), viewport()->width()))
        if (s.index == col) r.setLeft(s.start), r.setWidth(s.size);
    for (const auto& s :
         spans(rowHeights_, look_.fixedRows, verticalScrollBar()->value(), viewport()->height()))
        if (s.index == row) r.setTop(s.start), r.setHeight(s.size);
    return r;
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), look_.backBkg);
    const auto cols = spans(colWidths_, look_.fixedCols, horizontalScrollBar()->value(), viewport()->width());
    const auto rows = spans(rowHeights_, look_.fixedRows, verticalScrollBar()->value(), viewport()->height());
    for (const auto& row : rows) {
        for (const auto& col : cols) {
            if (row.size <= 0 || col.size <= 0) continue;
            const int at = row.index * look_.cols + col.index;
            if (at >= look_.cells.size()) continue;
            const QRect cell(col.start, row.start, col.size, row.size);
            const bool fixed = row.index < look_.fixedRows || col.index < look_.fixedCols;
            const bool selected = !fixed && look_.selected.value(at);
            p.fillRect(cell, fixed ? look_.backFixed : selected ? look_.backSel : look_.back);
            p.setPen(fixed ? look_.foreFixed : selected ? look_.foreSel : look_.fore);
            const Qt::Alignment align = cellAlignment(look_.colAlignments.value(col.index, 0));
            p.save();
            p.setClipRect(cell);
            // A value too long for its cell is drawn smaller, or cut with its whole text in the tool tip.
            const QRect room = textRoom(cell);
            const CellText shown = cellText(font(), look_.cells[at], room.width());
            p.setFont(shown.font);
            p.drawText(room, static_cast<int>(align) | Qt::TextSingleLine, shown.shown);
            p.restore();
            // The current cell is outlined only while the grid has the focus: it shows where the keyboard
            // acts, never a choice.
            if (hasFocus() && !fixed && row.index == look_.currentRow && col.index == look_.currentCol) {
                QPen focus(selected ? look_.foreSel : look_.fore);
                focus.setStyle(Qt::DotLine);
                p.setPen(focus);
                p.drawRect(cell.adjusted(1, 1, -2, -2));
            }
            const QPoint bottomLeft(cell.left(), cell.bottom());
            const QPoint topRight(cell.right(), cell.top());
            if (fixed && look_.gridLinesFixed == 2) {
                // The inset look of fixed cells: light above and left, dark below and right.
                p.setPen(Qt::white);
                p.drawLine(cell.topLeft(), topRight);
                p.drawLine(cell.topLeft(), bottomLeft);
                p.setPen(look_.gridColorFixed);
                p.drawLine(bottomLeft, cell.bottomRight());
                p.drawLine(topRight, cell.bottomRight());
            } else {
                p.setPen(fixed ? look_.gridColorFixed : look_.gridColor);
                p.drawLine(bottomLeft, cell.bottomRight());
                p.drawLine(topRight, cell.bottomRight());
            }
        }
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : QPoint(-1, -1);
    QAbstractScrollArea::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the same cell.
    const QPoint cell = cellAt(event->position().toPoint());
    const QPoint pressed = pressed_;
    pressed_ = {-1, -1};
    if (event->button() == Qt::LeftButton && cell.x() >= 0 && cell == pressed)
        emit cellClicked(cell.y(), cell.x());
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    fitToView();
}

void GridView::scrollContentsBy(int, int) { viewport()->update(); }

void GridView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // The columns' widening follows the texts' face.
    if (event->type() == QEvent::FontChange) {
        fitToView();
        viewport()->update();
    }
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Over a cut value the tool tip shows it whole; elsewhere the grid's own tip, if any.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint cell = cellAt(help->pos());
        QString tip = toolTip();
        if (cell.x() >= 0) {
            const int at = cell.y() * look_.cols + cell.x();
            const QRect room = textRoom(cellRect(cell.y(), cell.x()));
            if (at < look_.cells.size()) {
                const CellText shown = cellText(font(), look_.cells[at], room.width());
                if (shown.cut) tip = look_.cells[at];
            }
        }
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// --- Tab strip --------------------------------------------------------------------------------

TabStripWidget::TabStripWidget(int tabHeight, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), tabHeight_(tabHeight) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    // The focus given to the strip is its bar's, where the tab key finds it again.
    setFocusProxy(bar_);
}

void TabStripWidget::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), tabHeight_); }

void TabStripWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, tabHeight_ - 1, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->sizeHint();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

} // namespace korvane
