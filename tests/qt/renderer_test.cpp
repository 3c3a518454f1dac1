#include "platform/runtime.h"
#include "qt/renderer.h"
#include "qt/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace korvane {
namespace {

// A form with one control of every kind, counting the events its rules see.
class frmEveryKind : public Form {
public:
    static constexpr const char* Name = "frmEveryKind";
    frmEveryKind()
        : Form(Name, {.caption = "Every Kind",
                      .width = 9600,
                      .height = 7200,
                      .left = 1500,
                      .top = 1200,
                      .settings = {.borderStyle = vbFixedSingle, .startUpPosition = vbStartUpManual}}) {}

    // clang-format off
    TextBox& txtCFM = textBox("txtCFM", {120, 120, 1200, 300}).maxLength(3);
    TextBox& txtNotes = textBox("txtNotes", {1440, 120, 2400, 900}).multiLine().scrollBars(2);
    Frame& fraVoltage = frame("fraVoltage", {120, 1200, 2400, 1000}).caption("Voltage");
    OptionButton& optLow = optionButton("optLow", {120, 240, 1800, 240}).in(fraVoltage).caption("208/3/60").set();
    OptionButton& optHigh = optionButton("optHigh", {120, 600, 1800, 240}).in(fraVoltage).caption("460/3/60");
    CheckBox& chkFilters = checkBox("chkFilters", {2640, 1200, 1800, 240}).caption("Filters");
    CheckBox& chkLong = checkBox("chkLong", {6600, 600, 2400, 600}).caption("Housing Insulation (Burner/Blower Sections Only)");
    OptionButton& optLong = optionButton("optLong", {6600, 1260, 2400, 600}).caption("Double Wall - includes Insulation");
    ComboBox& cboSize = comboBox("cboSize", {2640, 1560, 1800, 300}).style(2).items({"Small", "Medium", "Large"});
    ListBox& lstModels = listBox("lstModels", {4560, 1200, 1800, 900}).items({"DF-100", "DF-200"});
    Label& lblNote = label("lblNote", {120, 2400, 3000, 240}).caption("note");
    Label& lblTotal = label("lblTotal", {3300, 2400, 600, 300}).caption("378,000").autoSize().border(1)
                          .font("Tahoma", 12, true);
    CommandButton& cmdOK = commandButton("cmdOK", {6600, 120, 1200, 400}).caption("OK");
    Grid& grdChoice = grid("grdChoice", {120, 2800, 4800, 1200}).gridSize(4, 3);
    TabStrip& tabPages = tabStrip("tabPages", {5040, 2800, 3600, 1200}).tabs({"First", "Second"});
    Shape& shpBox = shape("shpBox", {120, 4200, 1200, 600});
    Line& linRule = line("linRule", 120, 4900, 3000, 4900);
    Image& imgLogo = image("imgLogo", {1440, 4200, 1200, 600}).picture("no such picture.jpg");
    DirListBox& dirJobs = dirList("dirJobs", {3000, 4200, 1800, 1200});
    FileListBox& filJobs = fileList("filJobs", {5000, 4200, 1800, 1200});
    // clang-format on

    Rules rules() override {
        return {
            on(txtCFM).change([this] { ++changes; }),      on(cmdOK).click([this] { ++okClicks; }),
            on(cboSize).click([this] { ++sizePicks; }),    on(grdChoice).click([this] { ++gridClicks; }),
            on(filJobs).dblClick([this] { ++fileOpens; }),
        };
    }
    void Form_Unload(int& cancel) override { cancel = keepOpen ? 1 : 0; }

    int changes = 0;
    int okClicks = 0;
    int sizePicks = 0;
    int gridClicks = 0;
    int fileOpens = 0;
    bool keepOpen = false;
};

// A window without a close button in its title bar.
class frmNoControlBox : public Form {
public:
    static constexpr const char* Name = "frmNoControlBox";
    frmNoControlBox()
        : Form(Name,
               {.caption = "Conditions", .settings = {.borderStyle = vbFixedSingle, .controlBox = false}}) {}
};

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Always off the screen, whatever the desktop the tests run on.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "korvane_qt_tests";
        static char* argv[] = {name, nullptr};
        // Lives as long as the test program: Qt wants one application object for all tests.
        if (!QApplication::instance()) new QApplication(argc, argv);
        registerForm<frmEveryKind>();
        registerForm<frmNoControlBox>();
    }

    void SetUp() override {
        Runtime::instance().reset();
        front_ = std::make_unique<QtFrontEnd>(false);
    }

    void TearDown() override {
        Runtime::instance().reset();
        front_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmEveryKind& showForm() {
        frmEveryKind* f = nullptr;
        Runtime::instance().dispatch([&] {
            f = &form<frmEveryKind>();
            f->Show();
        });
        front_->sync();
        return *f;
    }

    // Changes made by the forms' code, as one event.
    void byCode(const std::function<void()>& code) { front_->deliver(nullptr, code); }

    template <class W> W* widget(const Form& f, const char* name) {
        auto* w = qobject_cast<W*>(front_->widgetOf(f.control(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static void type(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    static void click(QWidget* w, QPoint at = {-1, -1}) {
        if (at.x() < 0) at = w->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    std::unique_ptr<QtFrontEnd> front_;
};

TEST_F(RendererTest, WindowStandsWhereTheFormSaysWithItsClientArea) {
    auto& f = showForm();
    QWidget* window = front_->windowOf(f);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Every Kind");
    EXPECT_EQ(window->pos(), QPoint(100, 80));
    // The design gives the client area; the form's own size takes in the window's frame.
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(f.Width(), 9600 + f.frameWidth());
    byCode([&] { f.Move(f.Left(), f.Top(), 9000, 7000); });
    EXPECT_EQ(window->size(), QSize(600 - 8, 467 - 34));
    // Children of a frame lie inside the frame's widget, placed relative to it.
    auto* low = widget<QRadioButton>(f, "optLow");
    EXPECT_EQ(low->parentWidget(), front_->widgetOf(f.control("fraVoltage")));
    EXPECT_EQ(low->geometry(), QRect(8, 16, 120, 16));
}

TEST_F(RendererTest, TypedKeysGoThroughTheTextBoxWithItsTypingLimit) {
    auto& f = showForm();
    auto* edit = widget<QLineEdit>(f, "txtCFM");
    for (const char* key : {"1", "2", "3", "4"})
        type(edit, Qt::Key_1 + (key[0] - '1'), QString::fromLatin1(key));
    EXPECT_EQ(f.txtCFM.Text(), "123");
    EXPECT_EQ(f.changes, 3);
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(edit->cursorPosition(), 3);

    // Backspace in the middle takes the character before the caret, where the rep sees it.
    edit->setCursorPosition(2);
    type(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.txtCFM.Text(), "13");
    EXPECT_EQ(edit->text(), "13");
    EXPECT_EQ(edit->cursorPosition(), 1);

    // An edit that is not a single key (Delete here) comes back as the widget's whole text.
    edit->setCursorPosition(0);
    type(edit, Qt::Key_Delete);
    EXPECT_EQ(f.txtCFM.Text(), "3");
    EXPECT_EQ(f.changes, 5);
}

TEST_F(RendererTest, APasteKeepsTheTypingLimit) {
    auto& f = showForm();
    auto& cfm = f.txtCFM;
    auto* edit = widget<QLineEdit>(f, "txtCFM");
    EXPECT_EQ(edit->maxLength(), 3);
    QApplication::clipboard()->setText(QString(330, '9'));
    edit->paste();
    EXPECT_EQ(cfm.Text(), "999");
    EXPECT_EQ(edit->text(), "999");
    EXPECT_EQ(f.changes, 1);

    // Put in at the start, the text there stays and only what fits goes in, as the rep's edit box did.
    byCode([&] { cfm.setText("1"); });
    edit->setCursorPosition(0);
    edit->insert("2345");
    EXPECT_EQ(cfm.Text(), "231");
    EXPECT_EQ(edit->text(), "231");

    // A multi-line box has no limit of its own in the widget: the forms cut the text and it shows cut.
    auto& notes = f.txtNotes;
    byCode([&] {
        notes.setMaxLength(10);
        notes.setText("ab");
    });
    auto* plain = widget<QPlainTextEdit>(f, "txtNotes");
    plain->moveCursor(QTextCursor::End);
    plain->insertPlainText(QString(40, 'x'));
    EXPECT_EQ(notes.Text(), "abxxxxxxxx");
    EXPECT_EQ(plain->toPlainText(), "abxxxxxxxx");
}

TEST_F(RendererTest, ANoBreakSpaceStaysWhatItIsInAMultiLineBox) {
    auto& f = showForm();
    auto& notes = f.txtNotes;
    byCode([&] {
        notes.setText("10\xC2\xA0"
                      "CFM\r\nnext");
    });
    auto* plain = widget<QPlainTextEdit>(f, "txtNotes");
    plain->moveCursor(QTextCursor::End);
    plain->insertPlainText("!");
    EXPECT_EQ(notes.Text(), "10\xC2\xA0"
                            "CFM\r\nnext!");
}

TEST_F(RendererTest, EnterInAMultiLineBoxStartsANewLine) {
    auto& f = showForm();
    auto* notes = widget<QPlainTextEdit>(f, "txtNotes");
    byCode([&] { f.txtNotes.setText("first\r\nsecond"); });
    EXPECT_EQ(notes->toPlainText(), "first\nsecond");
    QTextCursor end = notes->textCursor();
    end.movePosition(QTextCursor::End);
    notes->setTextCursor(end);
    type(notes, Qt::Key_Return, "\r");
    type(notes, Qt::Key_X, "x");
    EXPECT_EQ(f.txtNotes.Text(), "first\r\nsecond\r\nx");
    EXPECT_EQ(notes->toPlainText(), "first\nsecond\nx");
}

TEST_F(RendererTest, ValuesSetByCodeShowAfterTheEvent) {
    auto& f = showForm();
    byCode([&] {
        // Longer than the typing limit: code may set it, and it shows whole.
        f.txtCFM.setText("123456");
        f.lblNote.setCaption("<b>x</b>");
        f.chkFilters.setValue(1);
        f.cboSize.setListIndex(2);
        f.lstModels.setListIndex(1);
        f.lstModels.AddItem("DF-300");
        f.tabPages.setSelectedIndex(2);
        f.grdChoice.setTextMatrix(1, 1, "DF-100");
        f.control("cmdOK").setEnabled(false);
        f.control("shpBox").setVisible(false);
        f.setCaption("Renamed");
    });
    EXPECT_EQ(widget<QLineEdit>(f, "txtCFM")->text(), "123456");
    auto* note = widget<QLabel>(f, "lblNote");
    EXPECT_EQ(note->text(), "<b>x</b>");
    EXPECT_EQ(note->textFormat(), Qt::PlainText);
    EXPECT_EQ(widget<QCheckBox>(f, "chkFilters")->checkState(), Qt::Checked);
    EXPECT_EQ(widget<QComboBox>(f, "cboSize")->currentText(), "Large");
    auto* models = widget<QListWidget>(f, "lstModels");
    EXPECT_EQ(models->count(), 3);
    EXPECT_EQ(models->currentRow(), 1);
    EXPECT_EQ(widget<TabStripWidget>(f, "tabPages")->bar()->currentIndex(), 1);
    const GridLook& look = widget<GridView>(f, "grdChoice")->look();
    EXPECT_EQ(look.cells[1 * 3 + 1], "DF-100");
    EXPECT_FALSE(widget<QPushButton>(f, "cmdOK")->isEnabled());
    EXPECT_TRUE(front_->widgetOf(f.control("shpBox"))->isHidden());
    EXPECT_EQ(front_->windowOf(f)->windowTitle(), "Renamed");
}

TEST_F(RendererTest, OptionsCheckBoxesAndDisabledControlsShowTheirBackColour) {
    auto& f = showForm();
    constexpr Color grey = RGB(192, 192, 192);
    byCode([&] {
        f.optHigh.setBackColor(grey);
        f.chkFilters.setBackColor(grey);
        f.fraVoltage.setBackColor(RGB(10, 20, 30));
        f.fraVoltage.setEnabled(false);
    });
    // Past the caption the control shows nothing but its fill.
    auto fillOf = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() - 3, w->height() / 2); };
    EXPECT_EQ(fillOf(widget<QCheckBox>(f, "chkFilters")), QColor(192, 192, 192));
    // Inside a disabled frame: the option and the frame keep their colours, only the texts turn grey.
    auto* high = widget<QRadioButton>(f, "optHigh");
    EXPECT_FALSE(high->isEnabled());
    EXPECT_EQ(fillOf(high), QColor(192, 192, 192));
    EXPECT_EQ(high->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(128, 128, 128));
    EXPECT_EQ(high->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(128, 128, 128));
    QWidget* frame = front_->widgetOf(f.fraVoltage);
    EXPECT_EQ(frame->grab().toImage().pixelColor(frame->width() / 2, frame->height() - 5),
              QColor(10, 20, 30));
}

TEST_F(RendererTest, OptionGroupShowsWhatTheFormsHoldEvenNoneSet) {
    auto& f = showForm();
    auto* low = widget<QRadioButton>(f, "optLow");
    auto* high = widget<QRadioButton>(f, "optHigh");
    EXPECT_TRUE(low->isChecked());
    EXPECT_FALSE(high->isChecked());

    click(high);
    EXPECT_TRUE(f.optHigh.Value());
    EXPECT_FALSE(f.optLow.Value());
    EXPECT_FALSE(low->isChecked());
    EXPECT_TRUE(high->isChecked());

    // A second click on a set option leaves it set, though the widget alone would have let go.
    click(high);
    EXPECT_TRUE(high->isChecked());

    byCode([&] { f.optHigh.setValue(false); });
    EXPECT_FALSE(low->isChecked());
    EXPECT_FALSE(high->isChecked());
}

TEST_F(RendererTest, OptionsAndCheckBoxesAreFilledWithTheirBackColour) {
    auto& f = showForm();
    byCode([&] {
        f.optHigh.setBackColor(RGB(192, 192, 192));
        f.chkFilters.setBackColor(RGB(10, 120, 200));
    });
    for (const auto& [name, colour] :
         {std::pair{"optHigh", QColor(192, 192, 192)}, std::pair{"chkFilters", QColor(10, 120, 200)}}) {
        QWidget* w = front_->widgetOf(f.control(name));
        ASSERT_NE(w, nullptr) << name;
        // The far end of the control lies beyond its caption: only the fill is there.
        EXPECT_EQ(w->grab().toImage().pixelColor(w->width() - 2, 1), colour) << name;
    }
}

TEST_F(RendererTest, LongCaptionsWrapAndTheWholeControlTakesTheClick) {
    auto& f = showForm();
    auto* option = widget<QRadioButton>(f, "optLong");
    auto* box = widget<QCheckBox>(f, "chkLong");
    for (QWidget* w : {static_cast<QWidget*>(option), static_cast<QWidget*>(box)}) {
        SCOPED_TRACE(w->metaObject()->className());
        // The ink of the caption reaches over more than one line's height.
        const QImage image = w->grab().toImage();
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 24; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    if (first < 0) first = y;
                    last = y;
                }
        ASSERT_GE(first, 0);
        EXPECT_GT(last - first + 1, QFontMetrics(w->font()).height());
        // A press at the far corner, away from the mark and from the first line, counts.
        click(w, {w->width() - 3, w->height() - 3});
    }
    EXPECT_TRUE(f.optLong.Value());
    EXPECT_EQ(f.chkLong.Value(), 1);
}

TEST_F(RendererTest, ButtonsShowTheirBackColourAndABorderedLabelItsWholeCaption) {
    auto& f = showForm();
    byCode([&] {
        f.optHigh.setBackColor(RGB(192, 192, 192));
        f.chkFilters.setBackColor(RGB(192, 192, 192));
        // Disabled, it still stands on its own colour.
        f.chkFilters.setEnabled(false);
    });
    for (const char* name : {"optHigh", "chkFilters"}) {
        QWidget* w = front_->widgetOf(f.control(name));
        const QImage image = w->grab().toImage();
        EXPECT_EQ(QColor(image.pixel(image.width() - 2, 1)), QColor(192, 192, 192)) << name;
    }
    // Its caption still reads on the grey: the desktop's grey text, darker than the panel.
    const QImage disabled = front_->widgetOf(f.chkFilters)->grab().toImage();
    int darker = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 24; x < disabled.width(); ++x)
            if (qGray(disabled.pixel(x, y)) < 160) ++darker;
    EXPECT_GT(darker, 0);
    // The caption's ink is as wide as the caption itself: nothing of it is pushed past the border.
    auto* total = widget<QLabel>(f, "lblTotal");
    const QImage image = total->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (qGray(image.pixel(x, y)) < 100 && x > 1 && x < image.width() - 2) {
                if (first < 0) first = x;
                last = x;
            }
    EXPECT_GE(last - first + 3, QFontMetrics(total->font()).horizontalAdvance(QStringLiteral("378,000")));
}

TEST_F(RendererTest, CaptionsBreakAtBlanksOnly) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const QString curb = QStringLiteral("19\" Roof Curb                (Burner/Blower Sections Only)");
    const QString part = QStringLiteral("(Burner/Blower Sections Only)");
    const int room = metrics.horizontalAdvance(part) + 4;
    struct Case {
        QString text;
        int room;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        // The run of blanks goes with the break; the slash is no place to break.
        {curb, room, {QStringLiteral("19\" Roof Curb"), part}},
        {curb, metrics.horizontalAdvance(curb) + 1, {curb}},
        // A trailing blank that does not fit is dropped rather than starting a line of its own.
        {QStringLiteral("Insulation Not Required "),
         metrics.horizontalAdvance(QStringLiteral("Insulation Not Required")),
         {QStringLiteral("Insulation Not Required")}},
        // A word wider than the room is broken where it overflows.
        {QStringLiteral("DUROKIN"),
         metrics.horizontalAdvance(QStringLiteral("DURO")),
         {QStringLiteral("DURO"), QStringLiteral("KIN")}},
        {QString(), room, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesAtBlanks(c.text, metrics, c.room), c.lines)
            << c.text.toStdString() << " in " << c.room;
}

TEST_F(RendererTest, ClicksReachTheControlsOnlyWhileTheyCanBeReached) {
    auto& f = showForm();
    auto* ok = widget<QPushButton>(f, "cmdOK");
    click(ok);
    EXPECT_EQ(f.okClicks, 1);
    EXPECT_EQ(Runtime::instance().focused(), &f.control("cmdOK"));

    // Hidden by code while the widget still takes a click: the forms hear nothing.
    f.control("cmdOK").setVisible(false);
    emit ok->clicked();
    EXPECT_EQ(f.okClicks, 1);
}

TEST_F(RendererTest, FocusMovesBothWays) {
    auto& f = showForm();
    QWidget* window = front_->windowOf(f);
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    int gotFocus = 0;
    f.control("txtNotes").onGotFocus = [&] { ++gotFocus; };

    byCode([&] { f.control("txtCFM").SetFocus(); });
    EXPECT_TRUE(front_->widgetOf(f.control("txtCFM"))->hasFocus());

    front_->widgetOf(f.control("txtNotes"))->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Runtime::instance().focused(), &f.control("txtNotes"));
    EXPECT_EQ(gotFocus, 1);
}

TEST_F(RendererTest, PicksAndCellClicksGoToTheirControls) {
    auto& f = showForm();
    auto* size = widget<QComboBox>(f, "cboSize");
    emit size->activated(1);
    EXPECT_EQ(f.cboSize.ListIndex(), 1);
    EXPECT_EQ(f.cboSize.Text(), "Medium");
    EXPECT_EQ(f.sizePicks, 1);

    auto* tabs = widget<TabStripWidget>(f, "tabPages")->bar();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(f.tabPages.SelectedIndex(), 2);

    auto* grid = widget<GridView>(f, "grdChoice");
    const QRect cell = grid->cellRect(2, 1);
    ASSERT_FALSE(cell.isEmpty());
    click(grid->viewport(), cell.center());
    EXPECT_EQ(f.grdChoice.Row(), 2);
    EXPECT_EQ(f.grdChoice.Col(), 1);
    EXPECT_EQ(f.gridClicks, 1);
    EXPECT_TRUE(grid->look().selected[2 * 3 + 1]);
    // The fixed row is not a cell the rep can pick.
    click(grid->viewport(), grid->cellRect(0, 1).center());
    EXPECT_EQ(f.gridClicks, 1);
}

TEST_F(RendererTest, DoubleClickInTheFileListRaisesItsEvent) {
    auto& f = showForm();
    auto* files = widget<QListWidget>(f, "filJobs");
    auto* item = new QListWidgetItem("job.KVN");
    files->addItem(item);
    emit files->itemDoubleClicked(item);
    EXPECT_EQ(f.fileOpens, 1);
}

TEST_F(RendererTest, CloseButtonAsksTheFormAndUnloadTakesTheWindowAway) {
    auto& f = showForm();
    QPointer<QWidget> window = front_->windowOf(f);
    f.keepOpen = true;
    QCloseEvent refused;
    QApplication::sendEvent(window, &refused);
    EXPECT_TRUE(Runtime::instance().isLoaded(frmEveryKind::Name));
    EXPECT_TRUE(window->isVisible());

    f.keepOpen = false;
    QCloseEvent accepted;
    QApplication::sendEvent(window, &accepted);
    EXPECT_FALSE(Runtime::instance().isLoaded(frmEveryKind::Name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(RendererTest, WindowWithoutCloseButtonCannotBeClosed) {
    Runtime::instance().dispatch([] { form<frmNoControlBox>().Show(); });
    front_->sync();
    QWidget* window = front_->windowOf(*Runtime::instance().loadedForm(frmNoControlBox::Name));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
    EXPECT_TRUE(Runtime::instance().isLoaded(frmNoControlBox::Name));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RendererTest, UnloadByCodeRemovesTheWindow) {
    auto& f = showForm();
    QPointer<QWidget> window = front_->windowOf(f);
    QPointer<QWidget> edit = front_->widgetOf(f.control("txtCFM"));
    byCode([] { Runtime::instance().unload(frmEveryKind::Name); });
    EXPECT_EQ(front_->windowOf(f), nullptr);
    EXPECT_FALSE(window->isVisible());
    // A key that still reaches the dying widget goes nowhere.
    type(edit, Qt::Key_5, "5");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(edit.isNull());
}

TEST_F(RendererTest, WindowMovedByTheRepMovesTheForm) {
    auto& f = showForm();
    QWidget* window = front_->windowOf(f);
    window->move(200, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Left(), 200 * TwipsPerPixel);
    EXPECT_EQ(f.Top(), 150 * TwipsPerPixel);
}

TEST_F(RendererTest, MessageBoxIsPlainModalAndShowsTheFormsAsTheyAreBehindIt) {
    front_ = std::make_unique<QtFrontEnd>(true);
    auto& f = showForm();
    QString textSeen, captionBehind;
    Qt::TextFormat formatSeen = Qt::RichText;
    QMessageBox::Icon iconSeen = QMessageBox::NoIcon;
    QString defaultSeen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        textSeen = box->text();
        formatSeen = box->textFormat();
        iconSeen = box->icon();
        defaultSeen = box->defaultButton() ? box->defaultButton()->text() : QString();
        captionBehind = qobject_cast<QLabel*>(front_->widgetOf(f.control("lblNote")))->text();
        box->button(QMessageBox::Yes)->click();
    });
    int answer = 0;
    front_->deliver(nullptr, [&] {
        f.lblNote.setCaption("Checking");
        answer = MsgBox("Save <b>now</b>?\r\nAll of it.", vbYesNo + vbQuestion + vbDefaultButton2,
                        "Korvane Message");
    });
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(textSeen, "Save <b>now</b>?\nAll of it.");
    EXPECT_EQ(formatSeen, Qt::PlainText);
    EXPECT_EQ(iconSeen, QMessageBox::Question);
    EXPECT_EQ(defaultSeen.remove('&'), "No");
    EXPECT_EQ(captionBehind, "Checking");
}

} // namespace
} // namespace korvane
