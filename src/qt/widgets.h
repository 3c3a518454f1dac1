#pragma once
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVector>
#include <QWidget>

#include <functional>

class QTabBar;

namespace korvane {

// The widgets the toolkit has no ready equivalent for. Each holds a copy of what it draws (never a
// pointer into the forms), so it paints safely even after its form has gone.

// A multi-line text box. A text put in at once (a paste, a drop) is first offered to `takes`, which may
// take it over: the widget then lays out nothing of it, so a paste of megabytes that the box refuses
// costs no layout of megabytes.
class PlainTextWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // False when the pasted text was dealt with and the widget is to put nothing in.
    std::function<bool(const QString& pasted)> takes;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// A frame: an etched border with the caption set into its top edge, or nothing but its background.
class FrameWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setLook(const QString& caption, bool border);
    const QString& caption() const { return caption_; }
    bool border() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool border_ = true;
};

// The font, or a smaller size of its face, in which a caption fits its room: the largest size, in steps
// of a quarter point down to 6 points, at which `fits` holds for the metrics; the smallest when none does.
// The controls keep their boxes; a caption too large for the face the desktop has is drawn smaller.
QFont fittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits);
// The same down to another smallest size.
QFont fittedFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits, double smallest);

// Values the rep reads (a grid's cells, an entry box's text) are never drawn smaller than this.
inline constexpr double SmallestReadableSize = 8;
// Save for a short value that the narrow face at that size still misses by a few pixels: it is drawn whole
// down to this, since a short value cut to its first word and "…" says less than all of it a size smaller.
inline constexpr double SmallestWholeValueSize = 7;
// The air an edit field leaves on either side of its text.
inline constexpr int LineEditMargin = 2;

// A label's caption, drawn in a smaller size of its font where the whole caption would not fit the label.
class LabelWidget : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A command button's caption, drawn in a smaller size of its font where it would not fit the button.
class CommandButtonWidget : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain outline around the control that has the keyboard focus, whatever its kind: the desktop's own
// marks are faint on some kinds. On a tab strip it stands around the current tab.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    // A ring of so many pixels, drawn just inside the edges of what it marks.
    explicit FocusRing(int width);
    // Stands around this widget from now on; none hides the ring.
    void follow(QWidget* target);
    QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    int width_;
    QPointer<QWidget> target_;
    QMetaObject::Connection tabChanged_;
};

// The lines of a caption set into a room so many pixels wide, broken at blanks only as the old controls
// broke them ("(Burner/Blower" stays whole): a line ends at the last run of blanks that fits, the blanks
// being dropped; a word wider than the room is broken where it overflows.
QStringList linesAtBlanks(const QString& text, const QFontMetrics& metrics, int room);

// A caption as the old controls showed it: "&&" is one ampersand, a lone "&" marks the access key and is
// not shown itself.
QString captionShown(const QString& caption);

// Standard option buttons and check boxes as the old controls drew them: the caption wraps at the
// control's width over as many lines as its height holds, centred up and down beside the mark, and a
// press anywhere on the control counts.
class OptionButtonWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBoxWidget : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

struct ShapeLook {
    int type = 0; // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    QColor border;
    int borderWidth = 1;
    bool opaque = false; // filled with the back colour
    QColor back;
    bool filled = false; // filled with the fill colour
    QColor fill;
    bool operator==(const ShapeLook&) const = default;
};

// A drawn shape; the mouse passes through it to what lies beneath.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent = nullptr);
    void setLook(const ShapeLook& look);
    const ShapeLook& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeLook look_;
};

struct LineLook {
    QPoint from; // inside the widget
    QPoint to;
    QColor color;
    int width = 1;
    bool operator==(const LineLook&) const = default;
};

// A drawn line; the widget covers the line's bounding box and lets the mouse through.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineWidget(QWidget* parent = nullptr);
    void setLook(const LineLook& look);
    const LineLook& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LineLook look_;
};

// An image or a picture box: its picture at its own size or stretched over the control, with an optional
// sunken border.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setLook(bool stretch, bool border);
    bool stretch() const { return stretch_; }
    bool border() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool border_ = false;
};

// A graphical button: its picture, another while it is down (pressed, or set for an option or check box),
// another while it is disabled; the pictures are the icon's normal off, normal on and disabled pixmaps.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
};

struct GridLook {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    QVector<QString> cells; // rows * cols, row by row
    QVector<bool> selected; // rows * cols: a range the rules selected, highlighted
    int currentRow = -1;    // the current cell, outlined while the grid has the focus
    int currentCol = -1;
    QVector<int> colWidths;     // pixels
    QVector<int> rowHeights;    // pixels
    QVector<int> colAlignments; // the grid's own values: 0-2 left, 3-5 centre, 6-8 right; top, centre, bottom
    QColor back, fore;          // ordinary cells
    QColor backFixed, foreFixed; // fixed rows and columns
    QColor backSel, foreSel;     // the selected range
    QColor backBkg;              // beyond the last cell
    QColor gridColor, gridColorFixed;
    int gridLinesFixed = 2; // 1 flat, 2 inset
    bool operator==(const GridLook&) const = default;
};

// The narrow cut of a font's face, at the font's size.
QFont narrowFace(const QFont& font);

// How a grid cell shows its text in a room so many pixels wide: in the grid's font, or a smaller size of
// it down to 8 points where that fits the whole text, else the narrow face of the font in its size or a
// smaller one down to 8 points; below that the text is never drawn, but cut with "…" in the narrow face
// at 8 points, and the cell shows the whole text in its tool tip.
struct CellText {
    QFont font;
    QString shown;
    bool cut = false;
};
CellText cellText(const QFont& font, const QString& text, int room);

// The flex grid: fixed rows and columns stay in place while the others scroll by whole cells. Rows or
// columns that miss the box by no more than a tenth are made to fit it rather than scroll; a column too
// narrow for its texts takes what room the box has beyond the columns; a value still too long for its cell
// is drawn smaller, or cut with its whole text in the tool tip (cellText).
class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    void setLook(const GridLook& look);
    const GridLook& look() const { return look_; }
    // The cell under a point of the viewport as (column, row), or (-1, -1).
    QPoint cellAt(const QPoint& pos) const;
    // The place of a cell in the viewport; empty when it is scrolled out of sight.
    QRect cellRect(int row, int col) const;

signals:
    void cellClicked(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Span {
        int index;
        int start;
        int size;
    };
    std::vector<Span> spans(const QVector<int>& sizes, int fixed, int first, int extent) const;
    void fitToView();
    // Widens the columns too narrow for their texts by the room the box has beyond all columns.
    void widenToTexts(int room);
    void updateScrollBars();
    // The room a cell leaves its text: a pixel of air on either side (values carry a leading blank of their
    // own where they sit beside a label).
    static constexpr int TextAir = 2;
    static QRect textRoom(const QRect& cell) { return cell.adjusted(TextAir / 2, 0, -TextAir / 2, 0); }
    GridLook look_;
    // The row heights and column widths as drawn: the look's, or made to fit a box they nearly fit.
    QVector<int> rowHeights_;
    QVector<int> colWidths_;
    QPoint pressed_{-1, -1};
};

// A strip of tabs over a panel; the pages themselves are other controls of the form.
class TabStripWidget : public QWidget {
    Q_OBJECT
public:
    TabStripWidget(int tabHeight, QWidget* parent = nullptr);
    QTabBar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
    int tabHeight_;
};

} // namespace korvane
