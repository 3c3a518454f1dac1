// What the rep sees and does with the keyboard: captions that fit their boxes, grids that show their cells
// whole, the focus plainly marked on every kind, option groups and tab strips worked by keys.
#include "platform/grid.h"
#include "qt/renderer_fixture.h"
#include "qt/renderer_text.h"
#include "qt/widgets.h"

#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvane {
namespace {

class frmLook : public Form {
public:
    static constexpr const char* Name = "frmLook";
    frmLook()
        : Form(Name, {.caption = "Look",
                      .width = 9600,
                      .height = 7200,
                      .left = 600,
                      .top = 600,
                      .settings = {.borderStyle = vbFixedSingle, .startUpPosition = vbStartUpManual}}) {}

    // clang-format off
    TextBox& txtFirst = textBox("txtFirst", {120, 120, 1200, 300});
    Frame& fraVoltage = frame("fraVoltage", {120, 540, 2400, 1200}).caption("Voltage");
    OptionButton& optLow = optionButton("optLow", {120, 240, 1800, 240}).in(fraVoltage).caption("208/3/60");
    OptionButton& optMid = optionButton("optMid", {120, 540, 1800, 240}).in(fraVoltage).caption("230/3/60");
    OptionButton& optHigh = optionButton("optHigh", {120, 840, 1800, 240}).in(fraVoltage).caption("460/3/60");
    TextBox& txtLast = textBox("txtLast", {120, 1860, 1200, 300});
    TabStrip& tsPages = tabStrip("tsPages", {2700, 120, 3600, 1200}).tabs({"First", "Second", "Third"});
    // Boxes too small for their captions in the face the desktop has.
    CheckBox& chkFreezestat = checkBox("chkFreezestat", {120, 2400, 3885, 255}).font("Tahoma", 8.25, true)
                                  .caption("Low-Limit Stat (Freezestat) with Bypass Timer");
    CommandButton& cmdEliminated = commandButton("cmdEliminated", {120, 2880, 1770, 450})
                                       .caption("View Eliminated Models");
    Label& lblLong = label("lblLong", {2400, 2880, 1500, 255}).caption("Requested Ship Date of the Unit:");
    CommandButton& cmdBar = commandButton("cmdBar", {6600, 120, 600, 450}).graphical().picture("none.jpg");
    // A grid a few pixels short of its cells, the way the job summary was, and one far too short.
    Grid& grdSummary = grid("grdSummary", {120, 3480, 2205, 3435}).gridSize(13, 2, 0, 0)
                           .font("Tahoma", 8.25, true);
    Grid& grdLong = grid("grdLong", {2700, 3480, 3000, 1500}).gridSize(40, 3);
    // The choice page's grid, shown only where a case asks for it: more rows than its box holds.
    Grid& grdChoices = grid("grdChoices", {3800, 1500, 5715, 4350}).gridSize(30, 4).font("Tahoma", 8.25, true)
                           .hidden();
    // A box as narrow as the coil's static pressure, in its large face.
    TextBox& txtNarrow = textBox("txtNarrow", {7200, 1200, 570, 345}).font("Tahoma", 12, true).alignRight();
    // clang-format on

    void Form_Load() override {
        grdSummary.setColWidth(0, 1200);
        grdSummary.setColWidth(1, 1000);
        for (int r = 0; r < 12; ++r)
            grdSummary.setRowHeight(r, 270);
        grdSummary.setTextMatrix(10, 0, "Motor Type:");
        grdSummary.setTextMatrix(10, 1, " ODP-PREM");
        grdSummary.setTextMatrix(4, 1, " 4,536,000");
        grdSummary.setTextMatrix(12, 0, "Location:");
    }

    Rules rules() override {
        return {on(optLow).click(&frmLook::count), on(optMid).click(&frmLook::count),
                on(optHigh).click(&frmLook::count)};
    }
    void count() { ++clicks; }

    int clicks = 0;
};

// The bounds of the pixels of a widget drawn in a colour close to the given one.
QRect inkOf(QWidget* w, QColor ink) {
    const QImage image = w->grab().toImage();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                    std::abs(c.blue() - ink.blue()) <
                90)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

class RendererLookTest : public testing::RendererFixture {
protected:
    static void SetUpTestSuite() {
        RendererFixture::SetUpTestSuite();
        registerForm<frmLook>();
    }

    frmLook& showLook() {
        frmLook& f = show<frmLook>();
        QWidget* window = front_->windowOf(f);
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        return f;
    }

    static void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(w, &event);
    }
};

TEST_F(RendererLookTest, ACaptionTooLargeForItsBoxIsDrawnWholeInASmallerSize) {
    auto& f = showLook();
    byCode([&] {
        f.chkFreezestat.setForeColor(RGB(255, 0, 0));
        f.lblLong.setForeColor(RGB(255, 0, 0));
    });
    // Cut text reaches the edge of its box; a caption drawn whole leaves air around it.
    const auto whole = [](QWidget* w, QRect ink) {
        SCOPED_TRACE(w->metaObject()->className());
        ASSERT_TRUE(ink.isValid());
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.bottom(), w->height() - 1);
        EXPECT_LT(ink.right(), w->width() - 1);
    };
    whole(front_->widgetOf(f.chkFreezestat), inkOf(front_->widgetOf(f.chkFreezestat), Qt::red));
    whole(front_->widgetOf(f.lblLong), inkOf(front_->widgetOf(f.lblLong), Qt::red));
    QWidget* button = front_->widgetOf(f.cmdEliminated);
    const QRect ink = inkOf(button, Qt::black);
    whole(button, ink);
    EXPECT_GT(ink.left(), 2);
    // The boxes stay as the design has them.
    EXPECT_EQ(button->size(), QSize(118, 30));
    EXPECT_EQ(front_->widgetOf(f.chkFreezestat)->size(), QSize(259, 17));
}

TEST_F(RendererLookTest, AGridShowsItsCellsWholeAndScrollsOnlyWhenItMust) {
    auto& f = showLook();
    auto* summary = widget<GridView>(f, "grdSummary");
    EXPECT_FALSE(summary->verticalScrollBar()->isVisible());
    EXPECT_FALSE(summary->horizontalScrollBar()->isVisible());
    // Every row and column stands inside the grid.
    const QRect last = summary->cellRect(12, 1);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), summary->viewport()->height() - 1);
    EXPECT_LE(last.right(), summary->viewport()->width() - 1);
    // A value longer than its column is drawn smaller, whole: its ink stays inside the cell.
    const QRect cell = summary->cellRect(4, 1);
    const QImage image = summary->viewport()->grab().toImage();
    int rightmost = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, cell.left());
    EXPECT_LT(rightmost, cell.right() - 1);

    // Text in a column without an alignment stands in the middle of its row, up and down.
    const QRect motor = summary->cellRect(10, 0);
    int top = -1, bottom = -1;
    for (int y = motor.top() + 1; y < motor.bottom(); ++y)
        for (int x = motor.left(); x < motor.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0) top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    EXPECT_LE(std::abs((top + bottom) / 2 - motor.center().y()), 2);

    // Forty rows in a grid for a handful: it scrolls.
    EXPECT_TRUE(widget<GridView>(f, "grdLong")->verticalScrollBar()->isVisible());
}

// A value is drawn whole where it can be read (the narrow face, and for a few pixels more a size smaller
// still), and cut only at eight points.
TEST_F(RendererLookTest, AGridValueTakesTheNarrowFaceAndASizeLessBeforeItIsCutAtEightPoints) {
    const QFont face = qfont(Font{.name = "Tahoma", .size = 8.25, .bold = true});
    const QString item = "Roof curb adaptor, 16 ga";
    const int whole = QFontMetrics(face).horizontalAdvance(item);
    QFont eight = face;
    eight.setPointSizeF(8);
    const int wholeAtEight = QFontMetrics(eight).horizontalAdvance(item);
    QFont narrowEight = narrowFace(face);
    narrowEight.setPointSizeF(8);
    const int narrowAtEight = QFontMetrics(narrowEight).horizontalAdvance(item);
    ASSERT_LT(narrowAtEight, wholeAtEight) << "no narrow face";
    QFont narrowSeven = narrowEight;
    narrowSeven.setPointSizeF(7);
    const int narrowAtSeven = QFontMetrics(narrowSeven).horizontalAdvance(item);
    ASSERT_LT(narrowAtSeven, narrowAtEight);
    const struct {
        const char* what;
        QString text;
        int room;
        bool smaller;
        bool narrow;
        bool cut;
    } cases[] = {
        {"room enough: as it is", item, whole, false, false, false},
        {"room for 8 points: a smaller size, whole", item, wholeAtEight, wholeAtEight < whole, false, false},
        {"a pixel short of 8 points: the narrow face, whole", item, wholeAtEight - 1, false, true, false},
        {"a pixel short of the narrow face at 8 points: whole a size smaller", item, narrowAtEight - 1, true,
         true, false},
        {"a pixel short of the narrow face at 7 points: cut at 8", item, narrowAtSeven - 1, true, true, true},
        {"far too short: cut at 8 points", item, whole / 3, true, true, true},
        {"a short value in a narrow cell: cut", " Comb Nat Gas/Oil", 30, true, true, true},
        {"nothing to show", "", 10, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CellText shown = cellText(face, c.text, c.room);
        EXPECT_GE(shown.font.pointSizeF(), c.cut ? 8.0 : 7.0);
        EXPECT_EQ(shown.font.pointSizeF() < face.pointSizeF(), c.smaller);
        EXPECT_EQ(shown.font.families() != face.families(), c.narrow);
        EXPECT_EQ(shown.cut, c.cut);
        if (c.cut) {
            EXPECT_TRUE(shown.shown.endsWith(QChar(0x2026))) << shown.shown.toStdString();
            EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.shown), c.room);
        } else {
            EXPECT_EQ(shown.shown, c.text);
            EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.shown), c.room);
        }
    }
}

TEST_F(RendererLookTest, AGridColumnTakesTheBoxsRoomAndACutValueShowsWholeInItsTip) {
    const QFont face = qfont(Font{.name = "Tahoma", .size = 8.25, .bold = true});
    const QString item = "Roof curb adaptor, 16 ga";
    // A grid whose box leaves its cells so many pixels across.
    const auto look = [&](int room) {
        auto* grid = new GridView;
        grid->setFont(face);
        grid->resize(room + 2 * grid->frameWidth(), 60);
        GridLook l;
        l.rows = 2;
        l.cols = 2;
        l.cells = {"Model", "TAR-136", item, "$1,200"};
        l.colWidths = {60, 60};
        l.rowHeights = {18, 18};
        l.back = l.backFixed = l.backSel = l.backBkg = Qt::white;
        grid->setLook(l);
        return std::unique_ptr<GridView>(grid);
    };
    const int whole = QFontMetrics(face).horizontalAdvance(item);
    // Room in the box: the label column widens to its longest text and the value column keeps its width.
    const auto roomy = look(whole + 200);
    EXPECT_GE(roomy->cellRect(1, 0).width(), whole);
    EXPECT_EQ(roomy->cellRect(1, 1).width(), 60);
    // No room: the column keeps its width and the value it cuts shows whole in the cell's tool tip.
    const auto tight = look(120);
    const QRect cell = tight->cellRect(1, 0);
    EXPECT_EQ(cell.width(), 60);
    QHelpEvent help(QEvent::ToolTip, cell.center(), tight->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(tight->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), item);
    QToolTip::hideText();
}

TEST_F(RendererLookTest, TheChoiceGridKeepsEveryModelBesideItsScrollBarAndTheSummaryShowsEveryFuelWhole) {
    auto& f = showLook();
    // Three models, and a supplemental item whose title is far longer than its column.
    byCode([&] {
        Grid& g = f.grdChoices;
        g.setColWidth(0, 1400);
        for (int col = 1; col <= 3; ++col) {
            g.setColWidth(col, 1200);
            g.setTextMatrix(0, col, "TMA-" + std::to_string(100 + 50 * col));
        }
        for (int row = 0; row < 30; ++row) {
            g.setRowHeight(row, 270);
            g.setTextMatrix(row, 0, "Row " + std::to_string(row));
        }
        g.setTextMatrix(24, 0, "Stainless steel roof curb with vibration isolation rails and a 16 ga liner");
        g.setVisible(true);
    });
    auto* choices = widget<GridView>(f, "grdChoices");
    EXPECT_TRUE(choices->verticalScrollBar()->isVisible());
    EXPECT_FALSE(choices->horizontalScrollBar()->isVisible());
    const QRect third = choices->cellRect(0, 3);
    ASSERT_FALSE(third.isEmpty());
    EXPECT_LE(third.right(), choices->viewport()->width() - 1);
    EXPECT_GE(third.width(), 1200 / TwipsPerPixel - 1);
    // The title column took what room there was beside the scroll bar.
    EXPECT_GT(choices->cellRect(0, 0).width(), 1400 / TwipsPerPixel);

    // The fuels the summary names stand whole in their column, in the narrow face where the grid's own is
    // too wide, and the longest a size smaller still: none is cut.
    auto* summary = widget<GridView>(f, "grdSummary");
    const struct {
        const char* fuel;
        bool whole;
    } fuels[] = {{" LP Gas", true},
                 {" Natural Gas", true},
                 {" Combo LP/Oil", true},
                 {" Oil", true},
                 {" Comb Nat Gas/Oil", true}};
    for (const auto& [fuel, whole] : fuels) {
        SCOPED_TRACE(fuel);
        byCode([&] { f.grdSummary.setTextMatrix(7, 1, fuel); });
        const QRect cell = summary->cellRect(7, 1);
        ASSERT_FALSE(cell.isEmpty());
        QHelpEvent help(QEvent::ToolTip, cell.center(), summary->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(summary->viewport(), &help);
        EXPECT_EQ(QToolTip::text() == QString(fuel), !whole);
    }
    QToolTip::hideText();
}

TEST_F(RendererLookTest, ANarrowBoxShowsAShortValueWholeInASmallerSize) {
    auto& f = showLook();
    auto* box = widget<QLineEdit>(f, "txtNarrow");
    byCode([&] { f.txtNarrow.setText("0.375"); });
    const QFont font = box->font();
    EXPECT_GE(font.pointSizeF(), 8.0);
    EXPECT_LT(font.pointSizeF(), 12.0);
    const int frame = 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance("0.375"), box->width() - frame - 2 * LineEditMargin);
    // A value that fits keeps the box's own size.
    byCode([&] { f.txtNarrow.setText("1"); });
    EXPECT_EQ(box->font().pointSizeF(), 12.0);
}

TEST_F(RendererLookTest, TheFocusIsPlainlyMarkedOnEveryKind) {
    auto& f = showLook();
    const auto ringOn = [&](QWidget* target) -> FocusRing* {
        for (auto* ring : target->findChildren<FocusRing*>(Qt::FindDirectChildrenOnly))
            if (ring->isVisible()) return ring;
        return nullptr;
    };
    for (Control* c : std::initializer_list<Control*>{&f.cmdBar, &f.optLow, &f.chkFreezestat, &f.txtFirst,
                                                      &f.grdSummary, &f.cmdEliminated}) {
        SCOPED_TRACE(c->Name());
        byCode([&] { c->SetFocus(); });
        QWidget* w = front_->widgetOf(*c);
        ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
        FocusRing* ring = ringOn(w);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->geometry(), w->rect());
        // Drawn in the desktop's highlight colour along the edge.
        const QImage image = w->grab().toImage();
        EXPECT_EQ(image.pixelColor(1, w->height() / 2),
                  ring->palette().color(QPalette::Active, QPalette::Highlight));
    }
    // On a tab strip the ring stands around the current tab, and follows it.
    QTabBar* bar = widget<TabStripWidget>(f, "tsPages")->bar();
    bar->setFocus(Qt::TabFocusReason);
    FocusRing* ring = ringOn(bar);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->geometry(), bar->tabRect(0));
    byCode([&] { f.tsPages.setSelectedIndex(3); });
    EXPECT_EQ(ring->geometry(), bar->tabRect(2));
    // A control whose focus is gone keeps no ring.
    byCode([&] { f.txtLast.SetFocus(); });
    EXPECT_FALSE(ring->isVisible() && ring->parentWidget() == bar);
}

TEST_F(RendererLookTest, TheRingStandsWhereTheButtonIsSeenAndADisabledFaceIsNoBrighter) {
    // A button whose edges lie under controls in front of it, as the bar's buttons lie under its
    // separators and strips: the ring stands around the part that is seen.
    QWidget window;
    window.resize(200, 100);
    auto* button = new QToolButton(&window);
    button->setGeometry(10, 10, 60, 60);
    auto* separator = new QWidget(&window);
    separator->setAutoFillBackground(true);
    separator->setGeometry(0, 0, 15, 100);
    window.show();
    FocusRing ring(2);
    ring.follow(button);
    EXPECT_EQ(ring.geometry(), QRect(5, 0, 55, 60));
    ring.follow(nullptr);

    // A disabled graphical button keeps the face of the live ones.
    auto& f = showLook();
    QWidget* bar = front_->widgetOf(f.cmdBar);
    const auto face = [&] {
        return bar->grab().toImage().pixelColor(bar->width() / 2, bar->height() / 2).lightness();
    };
    const int live = face();
    byCode([&] { f.cmdBar.setEnabled(false); });
    EXPECT_LE(face(), live);
}

TEST_F(RendererLookTest, AnOptionGroupTakesOneTabStopAndTheArrowsMoveWithinIt) {
    auto& f = showLook();
    QWidget* first = front_->widgetOf(f.txtFirst);
    // None set: Tab goes into the group at its first button, then out of it.
    byCode([&] { f.txtFirst.SetFocus(); });
    ASSERT_TRUE(first->hasFocus());
    press(first, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(front_->widgetOf(f.optLow)->hasFocus());
    press(front_->widgetOf(f.optLow), Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(front_->widgetOf(f.txtLast)->hasFocus());

    // The arrows move through the group, setting the button they reach, and wrap at its ends.
    byCode([&] { f.optLow.SetFocus(); });
    press(front_->widgetOf(f.optLow), Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(f.optMid.Value());
    EXPECT_TRUE(front_->widgetOf(f.optMid)->hasFocus());
    EXPECT_EQ(Runtime::instance().focused(), &f.optMid);
    press(front_->widgetOf(f.optMid), Qt::Key_Right, Qt::NoModifier);
    press(front_->widgetOf(f.optHigh), Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(f.optLow.Value());
    press(front_->widgetOf(f.optLow), Qt::Key_Up, Qt::NoModifier);
    EXPECT_TRUE(f.optHigh.Value());
    EXPECT_EQ(f.clicks, 4);
    // A button the rep cannot reach is passed over.
    byCode([&] { f.optLow.setEnabled(false); });
    press(front_->widgetOf(f.optHigh), Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(f.optMid.Value());

    // The set button is the group's Tab stop: Shift+Tab from the box after it comes back to it.
    byCode([&] { f.txtLast.SetFocus(); });
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(front_->widgetOf(f.txtLast), &back);
    EXPECT_TRUE(front_->widgetOf(f.optMid)->hasFocus());
}

TEST_F(RendererLookTest, CtrlTabTurnsTheTabStripsPages) {
    auto& f = showLook();
    byCode([&] { f.txtFirst.SetFocus(); });
    QWidget* box = front_->widgetOf(f.txtFirst);
    press(box, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.tsPages.SelectedIndex(), 2);
    press(box, Qt::Key_Tab, Qt::ControlModifier);
    press(box, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.tsPages.SelectedIndex(), 1) << "past the last page comes the first";
    press(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.tsPages.SelectedIndex(), 3);
    EXPECT_TRUE(box->hasFocus()) << "the focus stays where it was";
    EXPECT_EQ(widget<TabStripWidget>(f, "tsPages")->bar()->currentIndex(), 2);
}

TEST_F(RendererLookTest, MessageBoxesAndToolTipsSpeakInTheFormsFace) {
    front_ = std::make_unique<QtFrontEnd>(true);
    showLook();
    const QString face = qfont(Font{}).family();
    EXPECT_EQ(QToolTip::font().family(), face);
    QString boxFace;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxFace = box->font().family();
        box->button(QMessageBox::Ok)->click();
    });
    front_->deliver(nullptr, [] { MsgBox("Checked.", vbOKOnly, "Korvane Message"); });
    EXPECT_EQ(boxFace, face);
}

} // namespace
} // namespace korvane
