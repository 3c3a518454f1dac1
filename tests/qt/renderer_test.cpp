/*
 * Runs forms through the Qt front end and checks both directions of traffic between them and their
 * widgets: what code sets on a control must show in its widget, and what keys, pastes, clicks and
 * window events do must reach the form. A typical test shows a form, looks up a widget by its
 * control's name, changes the form inside byCode so that the change counts as one event, and reads
 * the widget once that event is over. The runtime is one instance shared by the tests, so what a
 * test installs in it, such as a message service or a program folder, outlives the form it was
 * meant for. Widget deletion, window activation and modal boxes are answered by Qt's event queue,
 * which the tests turn by hand. The long table test near the end shows a new form for each
 * property it checks, and the last test sets the forms' choice of active window against late
 * answers from the desktop.
 */
#include "platform/runtime.h"
#include "platform/services.h"
#include "qt/renderer.h"
#include "qt/renderer_fixture.h"
#include "qt/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// A form with one control of every kind, counting the events its rules see.
class frmEveryKind : public Form {
public:
    // The runtime knows a form by this name: isLoaded, loadedForm and unload are called with it
    // further down, and the constructor hands the same name to Form.
    static constexpr const char* Name = "frmEveryKind";
    // Sizes and places are in twips, fifteen to a pixel, so this window has a client area of 640
    // by 480 pixels at 100, 80. The manual start-up position matters: the first test expects the
    // window at exactly that point.
    frmEveryKind()
        : Form(Name, {.caption = "Every Kind",
                      .width = 9600,
                      .height = 7200,
                      .left = 1500,
                      .top = 1200,
                      .settings = {.borderStyle = vbFixedSingle, .startUpPosition = vbStartUpManual}}) {}

    // clang-format off
    TextBox& txtCFM = textBox("txtCFM", {120, 120, 1200, 300}).maxLength(3);
    // The multi-line counterpart of txtCFM, shown by a QPlainTextEdit instead of a QLineEdit. It
    // starts without a typing limit; the paste test sets one by code.
    TextBox& txtNotes = textBox("txtNotes", {1440, 120, 2400, 900}).multiLine().scrollBars(2);
    // References are bound in the order they are declared, so the frame must stand before the
    // option buttons that name it in their in() calls.
    Frame& fraVoltage = frame("fraVoltage", {120, 1200, 2400, 1000}).caption("Voltage");
    // Its place is counted from the frame and not from the form. It is the one option set by the
    // design, which gives the group tests a known start.
    OptionButton& optLow = optionButton("optLow", {120, 240, 1800, 240}).in(fraVoltage).caption("208/3/60").set();
    OptionButton& optHigh = optionButton("optHigh", {120, 600, 1800, 240}).in(fraVoltage).caption("460/3/60");
    CheckBox& chkFilters = checkBox("chkFilters", {2640, 1200, 1800, 240}).caption("Filters");
    // The box is 160 pixels wide and 40 high, too narrow for this caption on one line but high
    // enough for more than one. The wrapping test depends on both; a wider box or a shorter
    // caption would leave it nothing to check.
    CheckBox& chkLong = checkBox("chkLong", {6600, 600, 2400, 600}).caption("Housing Insulation (Burner/Blower Sections Only)");
    OptionButton& optLong = optionButton("optLong", {6600, 1260, 2400, 600}).caption("Double Wall - includes Insulation");
    // Style 2 gives a combo whose field cannot be edited, so the rep can only pick. cboNote, left
    // without a style, has the line edit that the typing and pasting tests need.
    ComboBox& cboSize = comboBox("cboSize", {2640, 1560, 1800, 300}).style(2).items({"Small", "Medium", "Large"});
    ListBox& lstModels = listBox("lstModels", {4560, 1200, 1800, 900}).items({"DF-100", "DF-200"});
    Label& lblNote = label("lblNote", {120, 2400, 3000, 240}).caption("note");
    // An auto-sized label takes its size from its caption, so the table test leaves it out of the
    // rows that move a control. The border and the large bold face are there for the test that
    // looks for a caption pushed past its border.
    Label& lblTotal = label("lblTotal", {3300, 2400, 600, 300}).caption("378,000").autoSize().border(1)
                          .font("Tahoma", 12, true);
    CommandButton& cmdOK = commandButton("cmdOK", {6600, 120, 1200, 400}).caption("OK");
    // Four rows by three columns. The looks hold cells row by row, so the cell at row r and column
    // c is entry r * 3 + c in the expectations below; row 2, column 1 is entry 7. Row 0 is fixed
    // and takes no picks.
    Grid& grdChoice = grid("grdChoice", {120, 2800, 4800, 1200}).gridSize(4, 3);
    // The forms count tabs from one and Qt's tab bar counts from zero, so "Second" is
    // SelectedIndex 2 here and currentIndex 1 in the widget.
    TabStrip& tabPages = tabStrip("tabPages", {5040, 2800, 3600, 1200}).tabs({"First", "Second"});
    Shape& shpBox = shape("shpBox", {120, 4200, 1200, 600});
    Line& linRule = line("linRule", 120, 4900, 3000, 4900);
    Image& imgLogo = image("imgLogo", {1440, 4200, 1200, 600}).picture("no such picture.jpg");
    DirListBox& dirJobs = dirList("dirJobs", {3000, 4200, 1800, 1200});
    FileListBox& filJobs = fileList("filJobs", {5000, 4200, 1800, 1200});
    PictureBox& picBox = pictureBox("picBox", {7000, 4200, 1200, 600});
    DriveListBox& drvJobs = driveList("drvJobs", {7000, 5000, 1800, 300});
    ComboBox& cboNote = comboBox("cboNote", {4560, 2200, 1800, 300}).items({"First note"});
    // clang-format on

    Rules rules() override {
        // Each rule passes the address of the counter it should raise, so one handler serves the
        // whole table. A test reads the counter to learn how often an event got through the forms,
        // which the widget's own state would not tell.
        return {
            on(txtCFM).change(&frmEveryKind::count, &changes),
            on(cmdOK).click(&frmEveryKind::count, &okClicks),
            on(cboSize).click(&frmEveryKind::count, &sizePicks),
            on(grdChoice).click(&frmEveryKind::count, &gridClicks),
            on(filJobs).dblClick(&frmEveryKind::count, &fileOpens),
        };
    }
    void count(int* events) { ++*events; }
    // A cancel other than zero refuses the unload. With keepOpen set the form stays loaded and its
    // window stays up, which the close button test checks before it lets the form go.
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
    // No controlBox means no close button, and a close event that arrives all the same must be
    // refused. Size and place are left to the defaults because the test looks only at the window's
    // flags and at whether it stays.
    frmNoControlBox()
        : Form(Name,
               {.caption = "Conditions", .settings = {.borderStyle = vbFixedSingle, .controlBox = false}}) {}
};

// Plain windows side by side that count their activations.
class WindowForm : public Form {
public:
    // The three windows are 3000 twips wide and their left edges lie 3300 apart (300, 3600, 6900),
    // so 20 pixels remain between one client area and the next. They do not cover each other's
    // contents, and a press at 20, 20 in one of them is meant for that window alone.
    WindowForm(const char* name, Twips left)
        : Form(name, {.caption = name,
                      .width = 3000,
                      .height = 2000,
                      .left = left,
                      .top = 600,
                      .settings = {.borderStyle = vbFixedSingle, .startUpPosition = vbStartUpManual}}) {}
    // Counts the activations the forms decide on, not the ones the desktop reports. A late report
    // that the front end overrules must leave this number as it was.
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

// The classes differ in name and place only. The runtime tells forms apart by name, so each window
// needs a class with a Name of its own, while the last test handles them alike through WindowForm.
class frmFirst : public WindowForm {
public:
    static constexpr const char* Name = "frmFirst";
    frmFirst() : WindowForm(Name, 300) {}
};

class frmSecond : public WindowForm {
public:
    static constexpr const char* Name = "frmSecond";
    frmSecond() : WindowForm(Name, 3600) {}
};

class frmThird : public WindowForm {
public:
    static constexpr const char* Name = "frmThird";
    frmThird() : WindowForm(Name, 6900) {}
};

// A window that leaves the filling of its text box for after its first paint, and notes what its button
// found when pressed.
class frmLater : public Form {
public:
    static constexpr const char* Name = "frmLater";
    frmLater() : Form(Name, {.caption = "Later", .width = 3000, .height = 2000}) {}
    TextBox& txtText = textBox("txtText", {100, 100, 2000, 300});
    CommandButton& cmdGo = commandButton("cmdGo", {100, 600, 900, 300}).caption("Go");
    // The text is queued and not set here, so the first paint shows an empty box. The runtime
    // reports work left for the paint until this lambda has run, and the test waits on that
    // report.
    void Form_Load() override {
        Runtime::instance().afterPaint([this] { txtText.setText("filled"); });
    }
    // Keeps one entry for each press, holding what the box contained at that moment. Comparing the
    // whole list shows both that the press came through once and that the queued work ran before
    // it.
    std::vector<std::string> pressedWith;
    void cmdGo_Click() { pressedWith.push_back(txtText.Text()); }

protected:
    Rules rules() override { return {on(cmdGo).click(&frmLater::cmdGo_Click)}; }
};

// The widget is a W and passes the check.
template <class W> std::function<bool(QWidget*)> shows(std::function<bool(const W&)> check) {
    // The check is copied into the returned function, so a table row can keep it after the lambda
    // it came from is gone. A widget of another class gives false instead of a bad cast; that is
    // how the Style and MultiLine rows prove that the widget was exchanged for one of another
    // kind.
    return [check](QWidget* w) {
        const auto* widget = qobject_cast<const W*>(w);
        return widget && check(*widget);
    };
}

// The messages the forms show while it stands, for the ones a paste brings.
struct Messages : MessageBoxService {
    std::vector<std::string> shown;
    // The runtime is given a plain pointer to this object, so the destructor must take it back
    // before the object goes. A test declares it as a local at its top, which covers the whole
    // test, an early return from a failed ASSERT included.
    Messages() { Runtime::instance().setMessageBoxService(this); }
    ~Messages() override { Runtime::instance().setMessageBoxService(nullptr); }
    // Answers at once and opens no window. A real modal box would hold the test until somebody
    // pressed a button.
    int show(const MessageBoxRequest& request) override {
        shown.push_back(request.text);
        return vbOK;
    }
};

class RendererTest : public testing::RendererFixture {
protected:
    // This hides the static method of the same name in the base class, and googletest calls only
    // the one it finds here, so the base's must be called by hand. The forms are then registered
    // once for the suite, before a test shows one by its type or asks for it by name.
    static void SetUpTestSuite() {
        RendererFixture::SetUpTestSuite();
        registerForm<frmEveryKind>();
        registerForm<frmNoControlBox>();
        registerForm<frmFirst>();
        registerForm<frmSecond>();
        registerForm<frmThird>();
        registerForm<frmLater>();
    }

    frmEveryKind& showForm() { return show<frmEveryKind>(); }
};

// Checks the conversion from twips to pixels and the difference between a form's outer size and
// its client area, first as designed and then after a move by code.
TEST_F(RendererTest, WindowStandsWhereTheFormSaysWithItsClientArea) {
    auto& f = showForm();
    QWidget* window = front_->windowOf(f);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Every Kind");
    // 1500 twips over 15 is 100 pixels, and 1200 over 15 is 80.
    EXPECT_EQ(window->pos(), QPoint(100, 80));
    // The design gives the client area; the form's own size takes in the window's frame.
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(f.Width(), 9600 + f.frameWidth());
    // Move gives the outer size, unlike the design. 9000 twips are 600 pixels and 7000 are 466.67,
    // rounded to 467; taking off the frame's 8 pixels across and 34 down leaves a client area of
    // 592 by 433.
    byCode([&] { f.Move(f.Left(), f.Top(), 9000, 7000); });
    EXPECT_EQ(window->size(), QSize(600 - 8, 467 - 34));
    // Children of a frame lie inside the frame's widget, placed relative to it.
    auto* low = widget<QRadioButton>(f, "optLow");
    EXPECT_EQ(low->parentWidget(), front_->widgetOf(f.control("fraVoltage")));
    // The design's 120, 240 within the frame are 8 and 16 pixels. Had the place been counted from
    // the form, the frame's own 8, 80 would have been added.
    EXPECT_EQ(low->geometry(), QRect(8, 16, 120, 16));
}

// A key goes to the form's text box first, which applies its limit of three characters, and the
// widget then shows what the box holds. The change counter tells a refused key from one that was
// taken.
TEST_F(RendererTest, TypedKeysGoThroughTheTextBoxWithItsTypingLimit) {
    auto& f = showForm();
    auto* edit = widget<QLineEdit>(f, "txtCFM");
    // Turns a digit into its key code by its distance from '1': for "3" that is Key_1 + 2, which
    // is Key_3. The event carries the character as text too.
    for (const char* key : {"1", "2", "3", "4"})
        type(edit, Qt::Key_1 + (key[0] - '1'), QString::fromLatin1(key));
    EXPECT_EQ(f.txtCFM.Text(), "123");
    // Four keys were sent and the fourth was refused without a change event, so three were
    // counted.
    EXPECT_EQ(f.changes, 3);
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(edit->cursorPosition(), 3);

    // Backspace in the middle takes the character before the caret, where the rep sees it.
    edit->setCursorPosition(2);
    // The caret stands between 2 and 3, so the 2 goes and the caret steps back from 2 to 1. A box
    // that removed its last character regardless of the caret would end with "12".
    type(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.txtCFM.Text(), "13");
    EXPECT_EQ(edit->text(), "13");
    EXPECT_EQ(edit->cursorPosition(), 1);

    // An edit that is not a single key (Delete here) comes back as the widget's whole text.
    edit->setCursorPosition(0);
    type(edit, Qt::Key_Delete);
    EXPECT_EQ(f.txtCFM.Text(), "3");
    // Three typed digits, one Backspace and one Delete make five changes.
    EXPECT_EQ(f.changes, 5);
}

// A paste longer than the typing limit reaches the forms whole, to be refused with a message rather than cut
// into another number; the widget shows the text the box kept.
TEST_F(RendererTest, APasteLongerThanTheTypingLimitIsRefusedWhole) {
    // Must stand before the pastes: a refusal brings a message, and this object records it where a
    // real box would wait for an answer.
    Messages messages;
    auto& f = showForm();
    auto& cfm = f.txtCFM;
    auto* edit = widget<QLineEdit>(f, "txtCFM");
    const std::vector<std::string> refused{"The pasted text is too long for this box, which takes at most 3 "
                                           "characters; the box keeps what it held."};
    QApplication::clipboard()->setText(QString(330, '9'));
    // 330 characters against a limit of 3. The widget must not cut the paste to 999 on its way,
    // since that would look like a number the rep had meant; the box stays empty, no change is
    // raised, and one message is shown.
    edit->paste();
    EXPECT_EQ(cfm.Text(), "");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(f.changes, 0);
    EXPECT_EQ(messages.shown, refused);

    // Put in at the start, a text that would make the box too long goes in nowhere.
    byCode([&] { cfm.setText("1"); });
    edit->setCursorPosition(0);
    // "2345" before the "1" would make five characters. Nothing of it goes in, not even the two
    // that would fit.
    edit->insert("2345");
    EXPECT_EQ(cfm.Text(), "1");
    EXPECT_EQ(edit->text(), "1");
    edit->setCursorPosition(0);
    // Two more characters make exactly three, which the limit allows. The message count below
    // stays at two: the earlier paste and the refused insert.
    edit->insert("23");
    EXPECT_EQ(cfm.Text(), "231");
    EXPECT_EQ(edit->text(), "231");
    EXPECT_EQ(messages.shown.size(), 2u);

    // A multi-line box has no limit of its own in the widget either: the forms refuse the text and the box
    // shows what it kept.
    auto& notes = f.txtNotes;
    byCode([&] {
        notes.setMaxLength(10);
        notes.setText("ab");
    });
    auto* plain = widget<QPlainTextEdit>(f, "txtNotes");
    plain->moveCursor(QTextCursor::End);
    // Two characters held and forty more make 42 against the limit of 10, so the whole insert is
    // turned away and the widget has to be set back to "ab".
    plain->insertPlainText(QString(40, 'x'));
    EXPECT_EQ(notes.Text(), "ab");
    EXPECT_EQ(plain->toPlainText(), "ab");
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown.back(), "The pasted text is too long for this box, which takes at most 10 "
                                     "characters; the box keeps what it held.");
    plain->moveCursor(QTextCursor::End);
    // The other side of the limit: two held and eight more make exactly ten, and that is taken.
    plain->insertPlainText(QString(8, 'x'));
    EXPECT_EQ(notes.Text(), "abxxxxxxxx");
    EXPECT_EQ(plain->toPlainText(), "abxxxxxxxx");
    // A paste that may pass the limit goes to the box before the widget lays it out: refused, it leaves
    // the widget as it was; taken (a text set by code beyond the limit, shortened), the caret stands after
    // it.
    QApplication::clipboard()->setText(QString(40, 'y') + "\r\n" + QString(40, 'y'));
    // Empties the undo history so that it can serve as a witness. Had the widget inserted the
    // paste and then been set back, there would be a step to undo; after a paste refused
    // beforehand there is none.
    plain->document()->clearUndoRedoStacks();
    plain->paste();
    EXPECT_EQ(notes.Text(), "abxxxxxxxx");
    EXPECT_EQ(plain->toPlainText(), "abxxxxxxxx");
    EXPECT_FALSE(plain->document()->isUndoAvailable()) << "the widget never held the paste";
    EXPECT_EQ(messages.shown.size(), 4u);
    // Code may go past the limit: twelve characters stand in a box that allows ten. The next paste
    // must be judged with that in mind, for a plain comparison with ten would refuse any edit that
    // did not remove enough.
    byCode([&] { notes.setText("abcdefghijkl"); });
    QTextCursor some = plain->textCursor();
    // Selects positions 1 to 5, the four letters "bcde". The paste replaces them with y, CR, LF,
    // y, also four characters in the forms' text, so the box still holds twelve, more than its
    // limit, and yet takes the paste without a further message.
    some.setPosition(1);
    some.setPosition(5, QTextCursor::KeepAnchor);
    plain->setTextCursor(some);
    QApplication::clipboard()->setText("y\r\ny");
    plain->paste();
    EXPECT_EQ(notes.Text(), "ay\r\nyfghijkl");
    EXPECT_EQ(plain->toPlainText(), "ay\nyfghijkl");
    // The same caret in two counts. The forms have a, y, CR, LF, y before it, which is five; the
    // widget keeps a line end as one position, which makes four.
    EXPECT_EQ(notes.SelStart(), 5);
    EXPECT_EQ(plain->textCursor().position(), 4);
    EXPECT_EQ(messages.shown.size(), 4u);
}

// A line break pasted into a one-line box, a text box or a combo's field, is a blank there and in the
// widget.
TEST_F(RendererTest, APastedLineBreakIsABlankInAOneLineBox) {
    auto& f = showForm();
    auto* edit = widget<QLineEdit>(f, "txtCFM");
    // The break becomes one blank, so "1\n2" is three characters and just fits the limit of three.
    edit->insert("1\n2");
    EXPECT_EQ(f.txtCFM.Text(), "1 2");
    EXPECT_EQ(edit->text(), "1 2");
    auto* field = widget<QComboBox>(f, "cboNote")->lineEdit();
    // CR and LF together count as one line break, so one blank stands between the words and not
    // two.
    field->insert("Depot\r\nPhase 2");
    EXPECT_EQ(f.cboNote.Text(), "Depot Phase 2");
    EXPECT_EQ(field->text(), "Depot Phase 2");
}

// A typed character the documents cannot print is refused, as a key beyond the typing limit is, in a text box
// and in the field of a combo; the characters of the French, German and Scandinavian names go in.
TEST_F(RendererTest, TypedCharactersGoThroughTheBoxesCodePageRule) {
    Messages messages;
    auto& f = showForm();
    auto* notes = widget<QPlainTextEdit>(f, "txtNotes");
    // The table mixes taken and refused characters so that a refusal in between must not disturb
    // its neighbours. The last entry lies beyond the 16-bit range and reaches the widget as two
    // QChars in one key event; neither half may be left behind in the text.
    const struct {
        QString typed;
        bool taken;
    } keys[] = {{QStringLiteral("\u00E9"), true},         {QStringLiteral("\u0141"), false},
                {QStringLiteral("\u00F8"), true},         {QStringLiteral("\u2192"), false},
                {QStringLiteral("\u20AC"), true},         {QStringLiteral("\u03A9"), false},
                {QString::fromUcs4(U"\U0001F600"), false}};
    // Key_unknown leaves the event's text as the only word on what was typed, as it is for
    // characters without a key code of their own.
    for (const auto& key : keys)
        type(notes, Qt::Key_unknown, key.typed);
    EXPECT_EQ(f.txtNotes.Text(), "\u00E9\u00F8\u20AC");
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("\u00E9\u00F8\u20AC"));

    auto* field = widget<QComboBox>(f, "cboNote")->lineEdit();
    type(field, Qt::Key_unknown, QStringLiteral("\u00C5"));
    type(field, Qt::Key_unknown, QStringLiteral("\u0416"));
    EXPECT_EQ(f.cboNote.Text(), "\u00C5");
    EXPECT_TRUE(messages.shown.empty()) << "a refused key says nothing, as the typing limit says nothing";

    // A paste keeps the rest, and the box and its widget show the same text.
    notes->moveCursor(QTextCursor::End);
    // Unlike a refused key, a paste is filtered: the two characters that cannot be printed drop
    // out, the blank, ó and d stay, and one message names what was left out in the order it stood.
    // The expectation on the message list also shows that the refused keys before it added none.
    notes->insertPlainText(QStringLiteral(" \u0141\u00F3d\u017A"));
    EXPECT_EQ(f.txtNotes.Text(), "\u00E9\u00F8\u20AC \u00F3d");
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("\u00E9\u00F8\u20AC \u00F3d"));
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{
                  "These characters cannot be printed on the documents and were left out: \u0141 \u017A"});
}

TEST_F(RendererTest, ANoBreakSpaceStaysWhatItIsInAMultiLineBox) {
    auto& f = showForm();
    auto& notes = f.txtNotes;
    byCode([&] {
        // The literal is split after \xA0 because C and F are hexadecimal digits: written in one
        // piece, the escape would run on into "CFM" and name another value. The two bytes are the
        // UTF-8 form of the no-break space.
        notes.setText("10\xC2\xA0"
                      "CFM\r\nnext");
    });
    auto* plain = widget<QPlainTextEdit>(f, "txtNotes");
    plain->moveCursor(QTextCursor::End);
    // An edit makes the front end bring the widget's text back to the form. Qt's toPlainText gives
    // a plain blank for a no-break space, so text read back that way would lose it; the
    // expectation below compares the exact bytes.
    plain->insertPlainText("!");
    EXPECT_EQ(notes.Text(), "10\xC2\xA0"
                            "CFM\r\nnext!");
}

// The box's text is brought over only when it differs from what the box was last given; once the rep has
// changed the widget, the forms' text is brought back even when it is that same text again.
TEST_F(RendererTest, AMultiLineBoxShowsTheFormsTextAfterTheRepsRefusedEdit) {
    auto& f = showForm();
    auto* notes = widget<QPlainTextEdit>(f, "txtNotes");
    byCode([&] { f.txtNotes.setText("kept\r\nas it is"); });
    EXPECT_EQ(notes->toPlainText(), "kept\nas it is");
    // A rule that takes every edit back, as a locked entry's rules do.
    f.txtNotes.onChange = [&] { f.txtNotes.setText("kept\r\nas it is"); };
    notes->moveCursor(QTextCursor::End);
    // The order here is what makes the case: the insert changes the widget, the change event runs
    // the rule above, and the box ends with the very text the widget was last given. Comparing
    // only those two texts would find nothing to do and leave the "!" on the screen.
    notes->insertPlainText("!");
    EXPECT_EQ(f.txtNotes.Text(), "kept\r\nas it is");
    EXPECT_EQ(notes->toPlainText(), "kept\nas it is");
}

// Long texts with many line ends come and go whole, in both directions.
TEST_F(RendererTest, ALongTextOfManyLinesShowsWhole) {
    auto& f = showForm();
    auto* notes = widget<QPlainTextEdit>(f, "txtNotes");
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "Line " + std::to_string(i) + (i % 3 == 0 ? "\r" : "\r\n");
    byCode([&] { f.txtNotes.setText(text); });
    // What the widget should show, with one LF for each line end. The pairs must be replaced
    // before the lone CRs; the other way round, each CR LF would become two line ends.
    QString shownText = QString::fromStdString(text);
    shownText.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(notes->toPlainText(), shownText);
    notes->moveCursor(QTextCursor::End);
    notes->insertPlainText("end");
    std::string saved = text;
    // Builds the text the form should hold after the edit, where each line end has become CR LF. A
    // CR without its LF gets one, and the step of two passes over the finished pair: in "a\rb" the
    // CR is at 1, the LF goes in at 2, and the search goes on at 3.
    for (std::size_t at = 0; (at = saved.find('\r', at)) != std::string::npos; at += 2)
        if (at + 1 >= saved.size() || saved[at + 1] != '\n') saved.insert(at + 1, "\n");
    EXPECT_EQ(f.txtNotes.Text(), saved + "end");
}

TEST_F(RendererTest, EnterInAMultiLineBoxStartsANewLine) {
    auto& f = showForm();
    auto* notes = widget<QPlainTextEdit>(f, "txtNotes");
    byCode([&] { f.txtNotes.setText("first\r\nsecond"); });
    EXPECT_EQ(notes->toPlainText(), "first\nsecond");
    QTextCursor end = notes->textCursor();
    end.movePosition(QTextCursor::End);
    notes->setTextCursor(end);
    // The key event carries a CR, as Qt sends for Return. The box must store CR LF for it and the
    // widget one line end, and the x typed next must land after both.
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
        // Text that looks like markup. The label must show the angle brackets as they stand, hence
        // the check for PlainText below; under Qt's automatic format this would come out as a bold
        // x.
        f.lblNote.setCaption("<b>x</b>");
        f.chkFilters.setValue(1);
        f.cboSize.setListIndex(2);
        f.lstModels.setListIndex(1);
        // Added after the pick on purpose: the list must grow to three entries while row 1 stays
        // the current one.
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
    // isHidden asks whether this widget itself was hidden, whatever the state of its parents.
    // isVisible would also be false when only the window was not up, and would prove less.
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
        // Qt disables the children of a disabled widget, so optHigh turns grey without being
        // touched itself. Styles often paint disabled widgets in colours of their own, which is
        // what the fills are checked against.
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
    // The options end at 840 twips, 56 pixels down a frame some 66 pixels high. Five pixels above
    // the bottom edge the sample meets the frame's own fill and neither an option nor the border.
    EXPECT_EQ(frame->grab().toImage().pixelColor(frame->width() / 2, frame->height() - 5),
              QColor(10, 20, 30));
}

// The forms decide which option is set, and the radio buttons only show it. The test follows a
// pick, a second click on the same option, and the case with no option set.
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

    // Leaves the group with no option set. Qt does not let the checked button of an exclusive
    // group be unchecked, so this state shows only if the front end takes it from the forms and
    // does not leave it to Qt's own grouping.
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
    // Two different colours, so that a fill taken from a neighbour or from the form would not pass
    // for the control's own.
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
    // The casts give both pointers one type, which the braced list needs before the loop can walk
    // it.
    for (QWidget* w : {static_cast<QWidget*>(option), static_cast<QWidget*>(box)}) {
        SCOPED_TRACE(w->metaObject()->className());
        // The ink of the caption reaches over more than one line's height.
        const QImage image = w->grab().toImage();
        // The first and last pixel rows with dark ink, searched from column 24 on so that the
        // check mark or the radio circle does not count as text.
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 24; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    if (first < 0) first = y;
                    last = y;
                }
        ASSERT_GE(first, 0);
        // One line of text cannot have ink over more rows than the font's height, so a larger span
        // means the caption was wrapped.
        EXPECT_GT(last - first + 1, QFontMetrics(w->font()).height());
        // A press at the far corner, away from the mark and from the first line, counts.
        click(w, {w->width() - 3, w->height() - 3});
    }
    // A plain QRadioButton or QCheckBox takes a press only on its mark and its text. These presses
    // landed three pixels from the bottom right corner, so they count only because the whole
    // control takes the click.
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
        // Two pixels from the right edge and one from the top lies beyond both captions, where
        // only the background is painted.
        EXPECT_EQ(QColor(image.pixel(image.width() - 2, 1)), QColor(192, 192, 192)) << name;
    }
    // Its caption still reads on the grey: the desktop's grey text, darker than the panel.
    const QImage disabled = front_->widgetOf(f.chkFilters)->grab().toImage();
    // Counts the pixels clearly darker than the panel. The panel's grey is 192 and the desktop's
    // grey text is 128, so the threshold of 160 lies midway; a caption drawn in the panel's own
    // colour would leave the count at zero.
    int darker = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 24; x < disabled.width(); ++x)
            if (qGray(disabled.pixel(x, y)) < 160) ++darker;
    EXPECT_GT(darker, 0);
    // The caption's ink is as wide as the caption itself: nothing of it is pushed past the border.
    auto* total = widget<QLabel>(f, "lblTotal");
    const QImage image = total->grab().toImage();
    // Finds the first and last column with dark ink, leaving out two pixels on each side so that
    // the sunken border is not taken for text.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (qGray(image.pixel(x, y)) < 100 && x > 1 && x < image.width() - 2) {
                if (first < 0) first = x;
                last = x;
            }
    // Last minus first plus one is the ink's width, and two more pixels allow for the blank
    // margins that belong to the first and last characters. Ink from column 4 to column 70, for
    // instance, would cover an advance of up to 69.
    EXPECT_GE(last - first + 3, QFontMetrics(total->font()).horizontalAdvance(QStringLiteral("378,000")));
}

TEST_F(RendererTest, CaptionsBreakAtBlanksOnly) {
    // The font is given in pixels and the rooms below are measured with it, not written as
    // numbers, so the cases hold even where another face has to stand in for this one.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const QString curb = QStringLiteral("19\" Roof Curb                (Burner/Blower Sections Only)");
    const QString part = QStringLiteral("(Burner/Blower Sections Only)");
    // Just enough for the part in brackets. The quoted size, the name and the run of blanks before
    // it cannot share its line.
    const int room = metrics.horizontalAdvance(part) + 4;
    struct Case {
        QString text;
        int room;
        QStringList lines;
    };
    // Each case gives a text, the room in pixels and the lines expected. An empty text gives no
    // lines at all, not one empty line, so a caller that counts lines must be ready for zero.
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

TEST_F(RendererTest, CaptionsShowADoubledAmpersandOnce) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral(" Post-Purge Timer && Relay "), QStringLiteral(" Post-Purge Timer & Relay ")},
        {QStringLiteral("&Open"), QStringLiteral("Open")},
        {QStringLiteral("a&&&b&"), QStringLiteral("a&b")},
        {QStringLiteral("No ampersand"), QStringLiteral("No ampersand")},
    };
    // Traced for "a&&&b&": the first two ampersands give one, the third only marks the b and is
    // dropped, and the last has no character to mark and is dropped too, which leaves "a&b".
    for (const auto& [caption, shown] : cases)
        EXPECT_EQ(captionShown(caption), shown) << caption.toStdString();
}

TEST_F(RendererTest, ClicksReachTheControlsOnlyWhileTheyCanBeReached) {
    auto& f = showForm();
    auto* ok = widget<QPushButton>(f, "cmdOK");
    click(ok);
    EXPECT_EQ(f.okClicks, 1);
    // The click also moves the forms' focus to the button, as a press on it would for the rep.
    EXPECT_EQ(Runtime::instance().focused(), &f.control("cmdOK"));

    // Hidden by code while the widget still takes a click: the forms hear nothing.
    f.control("cmdOK").setVisible(false);
    // The signal is raised directly, so no widget state can stop it. The form has hidden the
    // button but the widget has not been told yet, and the forms' own check must turn the click
    // away; the counter stays at one.
    emit ok->clicked();
    EXPECT_EQ(f.okClicks, 1);
}

// The work a form leaves for after the paint waits for the window's first paint, then shows; a press that
// comes before the paint finds it done.
TEST_F(RendererTest, WorkLeftForThePaintRunsOnceTheWindowIsPainted) {
    auto& f = show<frmLater>();
    auto* text = widget<QLineEdit>(f, "txtText");
    EXPECT_TRUE(Runtime::instance().workLeftForPaint());
    EXPECT_EQ(text->text(), "");
    // Each turn waits up to 20 milliseconds for events, and the count limits the wait to about two
    // seconds. If the paint never came, the expectation after the loop would fail instead of the
    // test hanging.
    for (int turn = 0; turn < 100 && Runtime::instance().workLeftForPaint(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(Runtime::instance().workLeftForPaint());
    EXPECT_EQ(text->text(), "filled");

    // Unloads the form so that the second half starts anew with its work waiting again. f and text
    // belong to the first form and must not be used from here on.
    Runtime::instance().reset();
    auto& again = show<frmLater>();
    ASSERT_TRUE(Runtime::instance().workLeftForPaint());
    // No events are processed between showing the form and this click, so the paint has not come
    // yet. The waiting work must run ahead of the click, otherwise the button would note an empty
    // text.
    click(widget<QPushButton>(again, "cmdGo"));
    EXPECT_EQ(again.pressedWith, (std::vector<std::string>{"filled"}));
    EXPECT_EQ(widget<QLineEdit>(again, "txtText")->text(), "filled");
}

TEST_F(RendererTest, FocusMovesBothWays) {
    auto& f = showForm();
    QWidget* window = front_->windowOf(f);
    // A Qt widget has the focus only in the active window. The window is made active and the queue
    // emptied first, so that the focus moves below come from the forms or the widgets and not from
    // the activation.
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    int gotFocus = 0;
    f.control("txtNotes").onGotFocus = [&] { ++gotFocus; };

    // From the forms to the widget: code sets the focus and the widget must have it after the
    // event.
    byCode([&] { f.control("txtCFM").SetFocus(); });
    EXPECT_TRUE(front_->widgetOf(f.control("txtCFM"))->hasFocus());

    // From the widget to the forms: the rep's press moves Qt's focus, the runtime must follow, and
    // the control's event must run once and not again when the front end brings the two into line.
    front_->widgetOf(f.control("txtNotes"))->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Runtime::instance().focused(), &f.control("txtNotes"));
    EXPECT_EQ(gotFocus, 1);
}

TEST_F(RendererTest, PicksAndCellClicksGoToTheirControls) {
    auto& f = showForm();
    auto* size = widget<QComboBox>(f, "cboSize");
    // Qt raises activated for a pick by the user and not for a change of index by code, so raising
    // it here stands for the rep choosing the second entry.
    emit size->activated(1);
    EXPECT_EQ(f.cboSize.ListIndex(), 1);
    EXPECT_EQ(f.cboSize.Text(), "Medium");
    EXPECT_EQ(f.sizePicks, 1);

    auto* tabs = widget<TabStripWidget>(f, "tabPages")->bar();
    // Index 1 in the bar is the second tab, which the forms call 2.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(f.tabPages.SelectedIndex(), 2);

    auto* grid = widget<GridView>(f, "grdChoice");
    // The row comes first, then the column. An empty rectangle would mean that the cell is not on
    // view, and its centre would be no place to click. The click goes to the viewport because a Qt
    // scroll area takes mouse events for its contents there.
    const QRect cell = grid->cellRect(2, 1);
    ASSERT_FALSE(cell.isEmpty());
    click(grid->viewport(), cell.center());
    EXPECT_EQ(f.grdChoice.Row(), 2);
    EXPECT_EQ(f.grdChoice.Col(), 1);
    EXPECT_EQ(f.gridClicks, 1);
    // The picked cell becomes the current one; a lone current cell is outlined, not highlighted.
    EXPECT_EQ(grid->look().currentRow, 2);
    EXPECT_EQ(grid->look().currentCol, 1);
    EXPECT_FALSE(grid->look().selected[2 * 3 + 1]);
    // The fixed row is not a cell the rep can pick.
    click(grid->viewport(), grid->cellRect(0, 1).center());
    EXPECT_EQ(f.gridClicks, 1);
}

// Two boxes that offer one list (the customer names of the order screen) show it through one model, whose
// rows are laid out at one height; a box whose list then changes gets a model of its own, and each pick goes
// to the entry the rep saw.
TEST_F(RendererTest, TwoBoxesOfferingOneListShareOneModelOfIt) {
    auto& f = showForm();
    // One list for both boxes from here on, but only the list: each keeps its own text and its own
    // pick, as the checks after the pick show.
    byCode([&] { f.cboNote.shareItems(f.cboSize); });
    auto* size = widget<QComboBox>(f, "cboSize");
    auto* note = widget<QComboBox>(f, "cboNote");
    EXPECT_EQ(size->model(), note->model());
    EXPECT_EQ(note->count(), 3);
    EXPECT_EQ(note->itemText(2), "Large");
    EXPECT_EQ(f.cboNote.Text(), "") << "the edit text is the box's own";
    EXPECT_EQ(note->currentText(), "");
    auto* rows = qobject_cast<QListView*>(note->view());
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->uniformItemSizes());
    // Under this policy the box takes its width from a minimum length and does not measure each
    // entry, which matters for long lists.
    EXPECT_EQ(note->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // The pick belongs to the box it was made in. cboNote takes "Large" while cboSize, over the
    // same model, stays without a pick at -1 in both the form and the widget.
    emit note->activated(2);
    EXPECT_EQ(f.cboNote.Text(), "Large");
    EXPECT_EQ(f.cboSize.ListIndex(), -1);
    EXPECT_EQ(size->currentIndex(), -1);

    // Changing a shared list through one box must not change it for the other. cboNote goes on
    // with four entries under a model of its own, and cboSize keeps its three.
    byCode([&] { f.cboNote.AddItem("Huge"); });
    EXPECT_NE(size->model(), note->model());
    EXPECT_EQ(size->count(), 3);
    EXPECT_EQ(note->count(), 4);
    EXPECT_EQ(note->itemText(3), "Huge");
    EXPECT_EQ(f.cboSize.items(), (std::vector<std::string>{"Small", "Medium", "Large"}));
}

TEST_F(RendererTest, DoubleClickInTheFileListRaisesItsEvent) {
    auto& f = showForm();
    auto* files = widget<QListWidget>(f, "filJobs");
    // Put straight into the widget, so the test needs no folder with files in it. The list owns
    // the item once it is added, and the signal then carries it as a real double click would.
    auto* item = new QListWidgetItem("job.KVN");
    files->addItem(item);
    emit files->itemDoubleClicked(item);
    EXPECT_EQ(f.fileOpens, 1);
}

// A form loaded hidden costs no widgets until it is first shown; what its controls were given meanwhile,
// the focus included, is there when it shows.
TEST_F(RendererTest, AHiddenFormGetsItsWindowWhenFirstShown) {
    // A pointer, because the form is loaded inside one event and shown in another, and both need
    // it. Loading through form() without Show is what leaves it hidden.
    frmEveryKind* f = nullptr;
    byCode([&] {
        f = &form<frmEveryKind>();
        f->txtCFM.setText("450");
        // Asked for while no widget exists to take it, so the runtime has to remember the focus
        // until the window is made.
        f->txtCFM.SetFocus();
    });
    EXPECT_EQ(front_->windowOf(*f), nullptr);
    EXPECT_EQ(front_->widgetOf(f->txtCFM), nullptr);
    byCode([&] { f->Show(); });
    ASSERT_NE(front_->windowOf(*f), nullptr);
    QApplication::setActiveWindow(front_->windowOf(*f));
    // The window was activated after the event that showed it, so the front end is asked once more
    // to bring the widgets into line; only now can the remembered focus land in the text box.
    front_->syncAll();
    auto* cfm = widget<QLineEdit>(*f, "txtCFM");
    EXPECT_EQ(cfm->text(), "450");
    EXPECT_TRUE(cfm->hasFocus());
    // Hidden again, it keeps its window.
    byCode([&] { f->Hide(); });
    EXPECT_NE(front_->windowOf(*f), nullptr);
}

// A picture file that is a named pipe would hold the reader for ever: it shows as no picture.
TEST_F(RendererTest, APictureThatIsNoFileShowsNothingAtOnce) {
    // The process number keeps the folders of test programs running side by side apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-qt-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // A front end that tried to read it would hang this test, so the file's kind has to be looked
    // at before it is opened.
    ASSERT_EQ(::mkfifo((folder / "data" / "pipe.png").c_str(), 0644), 0);
    // Pictures named without a path are looked up in the data folder below the program folder,
    // which is why the folder has to be set before the picture is.
    Runtime::instance().setProgramFolder(folder);
    auto& f = showForm();
    byCode([&] { f.imgLogo.setPicture("pipe.png"); });
    auto* logo = widget<PictureWidget>(f, "imgLogo");
    EXPECT_TRUE(logo->picture().isNull());
    std::filesystem::remove_all(folder);
}

// A picture stored as plain pixels (a binary PPM) shows each pixel in its own colour, row by row.
TEST_F(RendererTest, APictureOfPlainPixelsShowsEachPixel) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-qt-ppm-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    // The colours are chosen to tell mistakes apart: 1, 2, 3 shows exchanged channels, and two
    // different rows show an image turned upside down or read with the wrong row length. Three
    // pixels of three bytes give rows of nine, which is no multiple of four, so a reader that
    // assumed padded rows would go astray in the second.
    const QColor pixels[2][3] = {{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)},
                                 {QColor(1, 2, 3), QColor(250, 128, 7), QColor(255, 255, 255)}};
    {
        // The block closes the file, and so writes it out, before the form reads it. Binary mode
        // keeps the colour bytes as they are. After the header with width 3, height 2 and highest
        // value 255 come three bytes for each pixel.
        std::ofstream file(folder / "data" / "plain.ppm", std::ios::binary);
        file << "P6\n3 2\n255\n";
        for (const auto& row : pixels)
            for (const QColor& c : row)
                file << static_cast<char>(c.red()) << static_cast<char>(c.green())
                     << static_cast<char>(c.blue());
    }
    Runtime::instance().setProgramFolder(folder);
    auto& f = showForm();
    byCode([&] { f.imgLogo.setPicture("plain.ppm"); });
    const QImage shown = widget<PictureWidget>(f, "imgLogo")->picture().toImage();
    ASSERT_EQ(shown.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(shown.pixelColor(x, y), pixels[y][x]) << x << "," << y;
    std::filesystem::remove_all(folder);
}

TEST_F(RendererTest, CloseButtonAsksTheFormAndUnloadTakesTheWindowAway) {
    auto& f = showForm();
    // A QPointer turns null when its widget is deleted, so the test can ask at the end whether the
    // window is really gone. A plain pointer would still hold the old address.
    QPointer<QWidget> window = front_->windowOf(f);
    f.keepOpen = true;
    QCloseEvent refused;
    // The form's Form_Unload sets cancel, so the close event must leave both the form and its
    // window in place.
    QApplication::sendEvent(window, &refused);
    EXPECT_TRUE(Runtime::instance().isLoaded(frmEveryKind::Name));
    EXPECT_TRUE(window->isVisible());

    f.keepOpen = false;
    QCloseEvent accepted;
    QApplication::sendEvent(window, &accepted);
    EXPECT_FALSE(Runtime::instance().isLoaded(frmEveryKind::Name));
    // Widgets are deleted later, through the event queue, because a window may be closing from
    // inside its own event handler. No event loop runs here, so the test has the pending deletions
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(RendererTest, WindowWithoutCloseButtonCannotBeClosed) {
    Runtime::instance().dispatch([] { form<frmNoControlBox>().Show(); });
    // The form is shown through the runtime directly and not with the fixture's show, so the front
    // end has to be told to catch up before it has a window to ask for.
    front_->sync();
    QWidget* window = front_->windowOf(*Runtime::instance().loadedForm(frmNoControlBox::Name));
    ASSERT_NE(window, nullptr);
    // The missing flag only takes the button away. The close event sent next stands for the other
    // ways a desktop can ask a window to close, and that has to be refused as well.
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
    // The window disappears with the event, though its deletion still waits in the queue. The key
    // sent next falls into that gap, when the widget exists but its form does not.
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
    // Moved on the widget's side, as a drag by the rep would. The form learns of it once the move
    // event has been processed: 200 pixels are 3000 twips from the left and 150 are 2250 from the
    // top.
    window->move(200, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Left(), 200 * TwipsPerPixel);
    EXPECT_EQ(f.Top(), 150 * TwipsPerPixel);
}

TEST_F(RendererTest, MessageBoxIsPlainModalAndShowsTheFormsAsTheyAreBehindIt) {
    // The boxes in this test must really open, so it uses a front end built with true, put in
    // place before the form is shown. The table test below builds its front ends with false.
    front_ = std::make_unique<QtFrontEnd>(true);
    auto& f = showForm();
    QString textSeen, captionBehind;
    // The starting values are ones the checks below would reject, so a timer that did not run
    // could not pass for a right answer.
    Qt::TextFormat formatSeen = Qt::RichText;
    QMessageBox::Icon iconSeen = QMessageBox::NoIcon;
    QString defaultSeen;
    // Must be set up before the event is delivered. MsgBox does not return until the box is
    // answered; the timer runs inside the box's own event loop, reads what the rep would see, and
    // presses a button to let the event go on.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        textSeen = box->text();
        formatSeen = box->textFormat();
        iconSeen = box->icon();
        defaultSeen = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Read while the event is still halted at MsgBox. The caption set just before the box must
        // already be on the screen, although the widgets are usually brought up to date after an
        // event.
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
    // The ampersand only marks the letter for the keyboard, and Qt may add one to its own buttons.
    // The second of two buttons is the default here, which is No, and yet the answer is the button
    // that was pressed.
    EXPECT_EQ(defaultSeen.remove('&'), "No");
    EXPECT_EQ(captionBehind, "Checking");
}

// Every property a rule may set, of every kind of control: set by code inside an event, it shows in the
// widget after the event. A property whose change would not reach the window fails here.
TEST_F(RendererTest, EveryPropertySetByCodeIsDrawn) {
    namespace fs = std::filesystem;
    // Pictures and job files in a data folder of the test's own.
    const fs::path program =
        fs::temp_directory_path() / ("korvane_drawn_" + std::to_string(QCoreApplication::applicationPid()));
    const fs::path jobs = program / "data" / "jobs";
    fs::create_directories(jobs);
    // Kept so that it can be put back at the end: the folder belongs to the shared runtime and
    // would otherwise still be set for later tests, after its files are gone.
    const fs::path programBefore = Runtime::instance().programFolder();
    Runtime::instance().setProgramFolder(program);
    // Each picture is one plain colour, so a single pixel tells which of the three a widget is
    // showing.
    const std::pair<const char*, QColor> pictures[] = {
        {"red.png", Qt::red}, {"blue.png", Qt::blue}, {"green.png", Qt::green}};
    for (const auto& [name, color] : pictures) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(QString::fromStdString((program / "data" / name).string())));
    }
    // The two extensions give the Pattern row something to leave out. The pattern there is written
    // in small letters and must still match a.KVN.
    for (const char* name : {"a.KVN", "b.txt"})
        std::ofstream(jobs / name) << "x";
    const std::string jobFolder = jobs.string();

    // Three different channels in each colour, so that a swapped channel or a default colour
    // cannot be mistaken for the one that was set.
    constexpr Color Back = RGB(12, 34, 56);
    constexpr Color Fore = RGB(200, 100, 50);
    const auto qcolor = [](Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); };
    // Kinds differ in the palette role that carries a colour: boxes and lists use Base and Text,
    // labels and frames Window and WindowText, graphical buttons Button and ButtonText. The role
    // is given by the row, and a colour put in the wrong role fails.
    const auto painted = [&](QPalette::ColorRole role, Color c) {
        return std::function<bool(QWidget*)>(
            [=](QWidget* w) { return w->palette().color(QPalette::Active, role) == qcolor(c); });
    };
    // A graphical button keeps its pictures in one icon, by mode and state: Disabled holds the
    // picture for a disabled button and On the one for a button held down. Asking the icon for a
    // given pair avoids having to press or disable the button.
    const auto iconShows = [](QIcon::Mode mode, QIcon::State state, QColor color) {
        return [=](const PictureButton& b) {
            return b.icon().pixmap(QSize(16, 16), mode, state).toImage().pixelColor(8, 8) == color;
        };
    };
    const auto comboShows = [](QStringList items) {
        return shows<QComboBox>([items](const QComboBox& box) {
            QStringList shown;
            for (int i = 0; i < box.count(); ++i)
                shown << box.itemText(i);
            return shown == items;
        });
    };
    const auto listShows = [](QStringList items) {
        return shows<QListWidget>([items](const QListWidget& list) {
            QStringList shown;
            for (int i = 0; i < list.count(); ++i)
                shown << list.item(i)->text();
            return shown == items;
        });
    };
    const auto shapeShows = [](std::function<bool(const ShapeLook&)> check) {
        return shows<ShapeWidget>([check](const ShapeWidget& w) { return check(w.look()); });
    };
    const auto grid = [](std::function<bool(const GridLook&)> check) {
        return shows<GridView>([check](const GridView& view) { return check(view.look()); });
    };
    const auto selected = [](const GridLook& look, int r, int c) { return look.selected[r * look.cols + c]; };

    using Probe = frmEveryKind;
    // One property of one control. The control is named by a string and the setters take the form
    // as an argument, because each row runs on a form of its own that does not exist yet when the
    // table is built.
    struct Row {
        std::string control;
        std::string property;
        std::function<void(Probe&)> set;             // by code, as one event
        std::function<bool(QWidget*)> drawn;         // the control's widget shows it
        std::function<void(Probe&)> given = nullptr; // an event before, when the property needs one
    };
    // Rows that need more than one step do them in the same event where the property makes sense
    // only together with another, such as a picture on a button that must first be made graphical.
    // The few that need an earlier state on the screen give it as their last member.
    std::vector<Row> rows = {
        {"txtCFM", "Text", [](Probe& f) { f.txtCFM.setText("987"); },
         shows<QLineEdit>([](const QLineEdit& e) { return e.text() == "987"; })},
        {"txtCFM", "Locked", [](Probe& f) { f.txtCFM.setLocked(true); },
         shows<QLineEdit>([](const QLineEdit& e) { return e.isReadOnly(); })},
        {"txtCFM", "Alignment", [](Probe& f) { f.txtCFM.setAlignment(vbRightJustify); },
         shows<QLineEdit>([](const QLineEdit& e) { return (e.alignment() & Qt::AlignRight) != 0; })},
        {"txtCFM", "SelStart",
         [](Probe& f) { f.txtCFM.setSelStart(2); },
         shows<QLineEdit>([](const QLineEdit& e) { return e.cursorPosition() == 2 && !e.hasSelectedText(); }),
         [](Probe& f) { f.txtCFM.setText("abcdef"); }},
        {"txtCFM", "SelLength",
         [](Probe& f) { f.txtCFM.setSelStart(1), f.txtCFM.setSelLength(3); },
         shows<QLineEdit>([](const QLineEdit& e) { return e.selectedText() == "bcd"; }),
         [](Probe& f) { f.txtCFM.setText("abcdef"); }},
        {"txtCFM", "MultiLine", [](Probe& f) { f.txtCFM.setMultiLine(true), f.txtCFM.setText("a\r\nb"); },
         shows<QPlainTextEdit>([](const QPlainTextEdit& e) { return e.toPlainText() == "a\nb"; })},
        {"txtCFM", "BackColor", [&](Probe& f) { f.txtCFM.setBackColor(Back); },
         painted(QPalette::Base, Back)},
        {"txtCFM", "ForeColor", [&](Probe& f) { f.txtCFM.setForeColor(Fore); },
         painted(QPalette::Text, Fore)},
        {"txtNotes", "Text", [](Probe& f) { f.txtNotes.setText("one\r\ntwo"); },
         shows<QPlainTextEdit>([](const QPlainTextEdit& e) { return e.toPlainText() == "one\ntwo"; })},
        {"txtNotes", "Locked", [](Probe& f) { f.txtNotes.setLocked(true); },
         shows<QPlainTextEdit>([](const QPlainTextEdit& e) { return e.isReadOnly(); })},
        {"txtNotes", "Alignment",
         [](Probe& f) { f.txtNotes.setAlignment(vbCenter); },
         shows<QPlainTextEdit>([](const QPlainTextEdit& e) {
             // A QPlainTextEdit has no alignment property of its own, so the alignment has to be
             // read from the text options of its document.
             return (e.document()->defaultTextOption().alignment() & Qt::AlignHCenter) != 0;
         })},
        {"txtNotes", "ScrollBars",
         [](Probe& f) { f.txtNotes.setScrollBars(3); },
         shows<QPlainTextEdit>([](const QPlainTextEdit& e) {
             return e.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
                    e.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
         })},
        {"txtNotes", "MultiLine", [](Probe& f) { f.txtNotes.setMultiLine(false), f.txtNotes.setText("one"); },
         shows<QLineEdit>([](const QLineEdit& e) { return e.text() == "one"; })},
        {"lblNote", "Caption", [](Probe& f) { f.lblNote.setCaption("Ready"); },
         shows<QLabel>([](const QLabel& l) { return l.text() == "Ready"; })},
        {"lblNote", "Alignment", [](Probe& f) { f.lblNote.setAlignment(vbRightJustify); },
         shows<QLabel>([](const QLabel& l) { return (l.alignment() & Qt::AlignRight) != 0; })},
        {"lblNote", "AutoSize",
         [](Probe& f) { f.lblNote.setAutoSize(true); },
         shows<QLabel>([](const QLabel& l) {
             // The design's width of 200 pixels must give way to the width of the caption "note"
             // in the label's font; wrapping has to be off, or the text would have no single
             // width.
             return !l.wordWrap() && l.width() == QFontMetrics(l.font()).size(0, "note").width();
         })},
        {"lblNote", "WordWrap", [](Probe& f) { f.lblNote.setAutoSize(true), f.lblNote.setWordWrap(true); },
         shows<QLabel>([](const QLabel& l) { return l.wordWrap(); })},
        {"lblNote", "BackStyle", [](Probe& f) { f.lblNote.setBackStyle(0); },
         shows<QLabel>([](const QLabel& l) { return !l.autoFillBackground(); })},
        {"lblNote", "BorderStyle", [](Probe& f) { f.lblNote.setBorderStyle(1); },
         shows<QLabel>([](const QLabel& l) { return l.frameStyle() == (QFrame::Panel | QFrame::Sunken); })},
        {"lblNote", "BackColor", [&](Probe& f) { f.lblNote.setBackColor(Back); },
         painted(QPalette::Window, Back)},
        {"lblNote", "ForeColor", [&](Probe& f) { f.lblNote.setForeColor(Fore); },
         painted(QPalette::WindowText, Fore)},
        {"cmdOK", "Caption", [](Probe& f) { f.cmdOK.setCaption("Go"); },
         shows<QPushButton>([](const QPushButton& b) { return b.text() == "Go"; })},
        {"cmdOK", "Style", [](Probe& f) { f.cmdOK.setStyle(1); },
         shows<PictureButton>([](const PictureButton& b) { return b.text() == "OK" && !b.isCheckable(); })},
        {"cmdOK", "Picture", [](Probe& f) { f.cmdOK.setStyle(1), f.cmdOK.setPicture("red.png"); },
         shows<PictureButton>(iconShows(QIcon::Normal, QIcon::Off, Qt::red))},
        {"cmdOK", "DisabledPicture",
         [](Probe& f) { f.cmdOK.setStyle(1), f.cmdOK.setDisabledPicture("blue.png"); },
         shows<PictureButton>(iconShows(QIcon::Disabled, QIcon::Off, Qt::blue))},
        {"cmdOK", "DownPicture",
         [](Probe& f) {
             // The plain picture is set as well, so that finding green under the On state shows
             // the down picture was used and not the picture that serves for the other states.
             f.cmdOK.setStyle(1), f.cmdOK.setPicture("red.png"), f.cmdOK.setDownPicture("green.png");
         },
         shows<PictureButton>(iconShows(QIcon::Normal, QIcon::On, Qt::green))},
        {"cmdOK", "BackColor", [&](Probe& f) { f.cmdOK.setStyle(1), f.cmdOK.setBackColor(Back); },
         painted(QPalette::Button, Back)},
        {"cmdOK", "ForeColor", [&](Probe& f) { f.cmdOK.setStyle(1), f.cmdOK.setForeColor(Fore); },
         painted(QPalette::ButtonText, Fore)},
        {"optHigh", "Caption", [](Probe& f) { f.optHigh.setCaption("575/3/60"); },
         shows<QRadioButton>([](const QRadioButton& b) { return b.text() == "575/3/60"; })},
        {"optHigh", "Value", [](Probe& f) { f.optHigh.setValue(true); },
         shows<QRadioButton>([](const QRadioButton& b) { return b.isChecked(); })},
        {"optLow", "Value", [](Probe& f) { f.optHigh.setValue(true); },
         shows<QRadioButton>([](const QRadioButton& b) { return !b.isChecked(); })},
        {"optHigh", "Style", [](Probe& f) { f.optHigh.setStyle(1), f.optHigh.setValue(true); },
         shows<PictureButton>([](const PictureButton& b) { return b.isCheckable() && b.isChecked(); })},
        {"optHigh", "DownPicture",
         [](Probe& f) { f.optHigh.setStyle(1), f.optHigh.setDownPicture("green.png"); },
         shows<PictureButton>(iconShows(QIcon::Normal, QIcon::On, Qt::green))},
        {"optHigh", "BackColor", [&](Probe& f) { f.optHigh.setBackColor(Back); },
         painted(QPalette::Window, Back)},
        {"optHigh", "ForeColor", [&](Probe& f) { f.optHigh.setForeColor(Fore); },
         painted(QPalette::WindowText, Fore)},
        {"chkFilters", "Caption", [](Probe& f) { f.chkFilters.setCaption("Filter rack"); },
         shows<QCheckBox>([](const QCheckBox& b) { return b.text() == "Filter rack"; })},
        {"chkFilters", "Value", [](Probe& f) { f.chkFilters.setValue(2); },
         shows<QCheckBox>([](const QCheckBox& b) { return b.checkState() == Qt::PartiallyChecked; })},
        {"chkFilters", "Style", [](Probe& f) { f.chkFilters.setStyle(1), f.chkFilters.setValue(1); },
         shows<PictureButton>([](const PictureButton& b) { return b.isCheckable() && b.isChecked(); })},
        {"chkFilters", "BackColor", [&](Probe& f) { f.chkFilters.setBackColor(Back); },
         painted(QPalette::Window, Back)},
        {"chkFilters", "ForeColor", [&](Probe& f) { f.chkFilters.setForeColor(Fore); },
         painted(QPalette::ButtonText, Fore)},
        {"cboSize", "AddItem", [](Probe& f) { f.cboSize.AddItem("Huge"); },
         comboShows({"Small", "Medium", "Large", "Huge"})},
        {"cboSize", "RemoveItem", [](Probe& f) { f.cboSize.RemoveItem(0); }, comboShows({"Medium", "Large"})},
        {"cboSize", "Clear", [](Probe& f) { f.cboSize.Clear(); },
         shows<QComboBox>([](const QComboBox& b) { return b.count() == 0; })},
        {"cboSize", "ListIndex", [](Probe& f) { f.cboSize.setListIndex(1); },
         shows<QComboBox>([](const QComboBox& b) { return b.currentText() == "Medium"; })},
        {"cboSize", "Sorted",
         [](Probe& f) {
             // Emptied first, so the list is sorted from its first entry on. The entries go in as
             // b, a and must show as a, b.
             f.cboSize.Clear(), f.cboSize.setSorted(true), f.cboSize.AddItem("b"), f.cboSize.AddItem("a");
         },
         comboShows({"a", "b"})},
        {"cboSize", "Style", [](Probe& f) { f.cboSize.setStyle(0), f.cboSize.setText("Tiny"); },
         shows<QComboBox>([](const QComboBox& b) { return b.isEditable() && b.currentText() == "Tiny"; })},
        {"cboSize", "BackColor", [&](Probe& f) { f.cboSize.setBackColor(Back); },
         painted(QPalette::Base, Back)},
        {"cboSize", "ForeColor", [&](Probe& f) { f.cboSize.setForeColor(Fore); },
         painted(QPalette::Text, Fore)},
        {"cboNote", "Text", [](Probe& f) { f.cboNote.setText("Rush"); },
         shows<QComboBox>([](const QComboBox& b) { return b.currentText() == "Rush"; })},
        {"cboNote", "Locked", [](Probe& f) { f.cboNote.setLocked(true); },
         shows<QComboBox>([](const QComboBox& b) { return b.lineEdit()->isReadOnly(); })},
        {"cboNote", "Style",
         [](Probe& f) { f.cboNote.setStyle(2), f.cboNote.setListIndex(0); },
         shows<QComboBox>([](const QComboBox& b) {
             return !b.isEditable() && b.currentText() == "First note";
         })},
        {"lstModels", "AddItem", [](Probe& f) { f.lstModels.AddItem("DF-050", 0); },
         listShows({"DF-050", "DF-100", "DF-200"})},
        {"lstModels", "RemoveItem", [](Probe& f) { f.lstModels.RemoveItem(1); }, listShows({"DF-100"})},
        {"lstModels", "setItems", [](Probe& f) { f.lstModels.setItems({"DF-900", "DF-050"}); },
         listShows({"DF-900", "DF-050"})},
        {"cboSize", "setItems", [](Probe& f) { f.cboSize.setItems({"Huge"}); }, comboShows({"Huge"})},
        {"lstModels", "Clear", [](Probe& f) { f.lstModels.Clear(); },
         shows<QListWidget>([](const QListWidget& l) { return l.count() == 0; })},
        {"lstModels", "ListIndex", [](Probe& f) { f.lstModels.setListIndex(1); },
         shows<QListWidget>([](const QListWidget& l) { return l.currentRow() == 1; })},
        {"lstModels", "Sorted",
         [](Probe& f) {
             f.lstModels.Clear(), f.lstModels.setSorted(true);
             f.lstModels.AddItem("b"), f.lstModels.AddItem("a");
         },
         listShows({"a", "b"})},
        {"lstModels", "BackColor", [&](Probe& f) { f.lstModels.setBackColor(Back); },
         painted(QPalette::Base, Back)},
        {"lstModels", "ForeColor", [&](Probe& f) { f.lstModels.setForeColor(Fore); },
         painted(QPalette::Text, Fore)},
        {"fraVoltage", "Caption", [](Probe& f) { f.fraVoltage.setCaption("Supply"); },
         shows<FrameWidget>([](const FrameWidget& w) { return w.caption() == "Supply"; })},
        {"fraVoltage", "BorderStyle", [](Probe& f) { f.fraVoltage.setBorderStyle(0); },
         shows<FrameWidget>([](const FrameWidget& w) { return !w.border(); })},
        {"fraVoltage", "BackColor", [&](Probe& f) { f.fraVoltage.setBackColor(Back); },
         painted(QPalette::Window, Back)},
        {"fraVoltage", "ForeColor", [&](Probe& f) { f.fraVoltage.setForeColor(Fore); },
         painted(QPalette::WindowText, Fore)},
        {"shpBox", "Shape", [](Probe& f) { f.shpBox.setShapeType(3); },
         shapeShows([](const ShapeLook& l) { return l.type == 3; })},
        {"shpBox", "BorderColor", [&](Probe& f) { f.shpBox.setBorderColor(Fore); },
         shapeShows([&](const ShapeLook& l) { return l.border == qcolor(Fore); })},
        {"shpBox", "BorderWidth", [](Probe& f) { f.shpBox.setBorderWidth(3); },
         shapeShows([](const ShapeLook& l) { return l.borderWidth == 3; })},
        {"shpBox", "BackStyle", [&](Probe& f) { f.shpBox.setBackStyle(1), f.shpBox.setBackColor(Back); },
         shapeShows([&](const ShapeLook& l) { return l.opaque && l.back == qcolor(Back); })},
        {"shpBox", "FillStyle", [](Probe& f) { f.shpBox.setFillStyle(0); },
         shapeShows([](const ShapeLook& l) { return l.filled; })},
        {"shpBox", "FillColor", [&](Probe& f) { f.shpBox.setFillColor(Back); },
         shapeShows([&](const ShapeLook& l) { return l.fill == qcolor(Back); })},
        {"linRule", "X1, Y1, X2, Y2",
         [](Probe& f) { f.linRule.setPoints(120, 4900, 3000, 5500); },
         shows<LineWidget>([](const LineWidget& w) {
             // The line runs from 8, 327 to 200, 367 in pixels: 4900 twips are 326.67 and 5500 are
             // 366.67, both rounded up. That is 192 across and 40 down. The widget starts one
             // pixel before the first point and is three pixels larger each way, which leaves a
             // pixel of margin on all sides.
             return w.look().to - w.look().from == QPoint(192, 40) && w.geometry() == QRect(7, 326, 195, 43);
         })},
        {"linRule", "BorderColor", [&](Probe& f) { f.linRule.setBorderColor(Fore); },
         shows<LineWidget>([&](const LineWidget& w) { return w.look().color == qcolor(Fore); })},
        {"linRule", "BorderWidth", [](Probe& f) { f.linRule.setBorderWidth(4); },
         shows<LineWidget>([](const LineWidget& w) { return w.look().width == 4; })},
        {"imgLogo", "Picture",
         [](Probe& f) { f.imgLogo.setPicture("red.png"); },
         shows<PictureWidget>([](const PictureWidget& w) {
             // Without stretching, the control takes the picture's size, 16 by 16, in place of the
             // 80 by 40 pixels the design gave it.
             return !w.picture().isNull() && w.size() == QSize(16, 16);
         })},
        {"imgLogo", "Stretch",
         [](Probe& f) { f.imgLogo.setPicture("red.png"), f.imgLogo.setStretch(true); },
         shows<PictureWidget>([](const PictureWidget& w) {
             // With stretching it is the other way round: 1200 by 600 twips stay 80 by 40 pixels
             // and the picture is drawn to fill them.
             return w.stretch() && w.size() == QSize(80, 40);
         })},
        {"imgLogo", "BorderStyle", [](Probe& f) { f.imgLogo.setBorderStyle(1); },
         shows<PictureWidget>([](const PictureWidget& w) { return w.border(); })},
        {"picBox", "Picture",
         [](Probe& f) { f.picBox.setPicture("blue.png"); },
         shows<PictureWidget>([](const PictureWidget& w) {
             return w.picture().toImage().pixelColor(0, 0) == Qt::blue;
         })},
        {"picBox", "BackColor", [&](Probe& f) { f.picBox.setBackColor(Back); },
         painted(QPalette::Window, Back)},
        {"grdChoice", "Rows",
         [](Probe& f) { f.grdChoice.setRows(6); },
         grid([](const GridLook& g) {
             // The three vectors have to grow together: six rows of three columns need 18 cells
             // and six heights. A look with the new row count but the old cells would be read past
             // its end.
             return g.rows == 6 && g.cells.size() == 18 && g.rowHeights.size() == 6;
         })},
        {"grdChoice", "Cols", [](Probe& f) { f.grdChoice.setCols(5); },
         grid([](const GridLook& g) { return g.cols == 5 && g.colWidths.size() == 5; })},
        {"grdChoice", "FixedRows", [](Probe& f) { f.grdChoice.setFixedRows(2); },
         grid([](const GridLook& g) { return g.fixedRows == 2; })},
        {"grdChoice", "FixedCols", [](Probe& f) { f.grdChoice.setFixedCols(0); },
         grid([](const GridLook& g) { return g.fixedCols == 0; })},
        {"grdChoice", "TextMatrix", [](Probe& f) { f.grdChoice.setTextMatrix(2, 1, "DF-200"); },
         grid([](const GridLook& g) { return g.cells[2 * 3 + 1] == "DF-200"; })},
        {"grdChoice", "Text",
         [](Probe& f) { f.grdChoice.setRow(3), f.grdChoice.setCol(2), f.grdChoice.setText("x"); },
         grid([](const GridLook& g) { return g.cells[3 * 3 + 2] == "x"; })},
        {"grdChoice", "Row", [](Probe& f) { f.grdChoice.setRow(3); },
         grid([&](const GridLook& g) { return g.currentRow == 3 && !selected(g, 3, 1); })},
        {"grdChoice", "Col", [](Probe& f) { f.grdChoice.setCol(2); },
         grid([&](const GridLook& g) { return g.currentCol == 2 && !selected(g, 1, 2); })},
        {"grdChoice", "RowSel, ColSel",
         [](Probe& f) { f.grdChoice.setRowSel(3), f.grdChoice.setColSel(2); },
         grid([&](const GridLook& g) {
             // The selection runs from the current cell, row 1 and column 1, to row 3 and column
             // 2. Both corners are in it, and column 0 of the last row lies outside.
             return selected(g, 1, 1) && selected(g, 3, 2) && !selected(g, 3, 0);
         })},
        {"grdChoice", "ColWidth", [](Probe& f) { f.grdChoice.setColWidth(1, 1500); },
         grid([](const GridLook& g) { return g.colWidths[1] == 100; })},
        {"grdChoice", "RowHeight", [](Probe& f) { f.grdChoice.setRowHeight(2, 600); },
         grid([](const GridLook& g) { return g.rowHeights[2] == 40; })},
        {"grdChoice", "ColAlignment", [](Probe& f) { f.grdChoice.setColAlignment(2, 7); },
         grid([](const GridLook& g) { return g.colAlignments[2] == 7; })},
        {"grdChoice", "BackColor", [&](Probe& f) { f.grdChoice.setBackColor(Back); },
         grid([&](const GridLook& g) { return g.back == qcolor(Back); })},
        {"grdChoice", "ForeColor", [&](Probe& f) { f.grdChoice.setForeColor(Fore); },
         grid([&](const GridLook& g) { return g.fore == qcolor(Fore); })},
        {"grdChoice", "BackColorBkg", [&](Probe& f) { f.grdChoice.setBackColorBkg(Back); },
         grid([&](const GridLook& g) { return g.backBkg == qcolor(Back); })},
        {"grdChoice", "BackColorFixed", [&](Probe& f) { f.grdChoice.setBackColorFixed(Back); },
         grid([&](const GridLook& g) { return g.backFixed == qcolor(Back); })},
        {"grdChoice", "ForeColorFixed", [&](Probe& f) { f.grdChoice.setForeColorFixed(Fore); },
         grid([&](const GridLook& g) { return g.foreFixed == qcolor(Fore); })},
        {"grdChoice", "BackColorSel", [&](Probe& f) { f.grdChoice.setBackColorSel(Back); },
         grid([&](const GridLook& g) { return g.backSel == qcolor(Back); })},
        {"grdChoice", "ForeColorSel", [&](Probe& f) { f.grdChoice.setForeColorSel(Fore); },
         grid([&](const GridLook& g) { return g.foreSel == qcolor(Fore); })},
        {"grdChoice", "GridColorFixed", [&](Probe& f) { f.grdChoice.setGridColorFixed(Fore); },
         grid([&](const GridLook& g) { return g.gridColorFixed == qcolor(Fore); })},
        {"grdChoice", "GridLinesFixed", [](Probe& f) { f.grdChoice.setGridLinesFixed(1); },
         grid([](const GridLook& g) { return g.gridLinesFixed == 1; })},
        {"tabPages", "Tabs.Add",
         [](Probe& f) { f.tabPages.addTab("Third"); },
         shows<TabStripWidget>([](const TabStripWidget& w) {
             return w.bar()->count() == 3 && w.bar()->tabText(2) == "Third";
         })},
        {"tabPages", "Tabs.Clear", [](Probe& f) { f.tabPages.clearTabs(); },
         shows<TabStripWidget>([](const TabStripWidget& w) { return w.bar()->count() == 0; })},
        {"tabPages", "SelectedIndex", [](Probe& f) { f.tabPages.setSelectedIndex(2); },
         shows<TabStripWidget>([](const TabStripWidget& w) { return w.bar()->currentIndex() == 1; })},
        {"drvJobs", "BackColor", [&](Probe& f) { f.drvJobs.setBackColor(Back); },
         painted(QPalette::Base, Back)},
        {"drvJobs", "ForeColor", [&](Probe& f) { f.drvJobs.setForeColor(Fore); },
         painted(QPalette::Text, Fore)},
        {"dirJobs", "Path",
         [&](Probe& f) { f.dirJobs.setPath(jobFolder); },
         shows<QListWidget>([&](const QListWidget& l) {
             // The current item must be the open folder. Its full path is kept as the item's data,
             // so the check does not depend on how the list writes the name on the screen.
             const QListWidgetItem* open = l.currentItem();
             return open && open->data(Qt::UserRole).toString().toStdString() == jobFolder;
         })},
        {"dirJobs", "BackColor", [&](Probe& f) { f.dirJobs.setBackColor(Back); },
         painted(QPalette::Base, Back)},
        {"filJobs", "Path", [&](Probe& f) { f.filJobs.setPath(jobFolder); }, listShows({"a.KVN", "b.txt"})},
        {"filJobs", "Pattern", [&](Probe& f) { f.filJobs.setPattern("*.kvn"); },
         listShows({"a.KVN"}), [&](Probe& f) { f.filJobs.setPath(jobFolder); }},
        {"filJobs", "ListIndex",
         [](Probe& f) { f.filJobs.setListIndex(1); },
         shows<QListWidget>([](const QListWidget& l) { return l.currentRow() == 1; }),
         [&](Probe& f) { f.filJobs.setPath(jobFolder); }},
        {"filJobs", "ForeColor", [&](Probe& f) { f.filJobs.setForeColor(Fore); },
         painted(QPalette::Text, Fore)},
    };

    // The properties every kind has, crossed with every control of the form.
    struct Common {
        // Like Row, but the setter takes a bare Control, since these properties belong to the
        // common base. The last member says which controls a property applies to, and by default
        // it lets them all through.
        std::string property;
        std::function<void(Control&)> set;
        std::function<bool(QWidget*)> drawn;
        std::function<bool(const Control&)> has = [](const Control&) { return true; };
    };
    // A line has points rather than a place; an auto-sized label takes the size of its caption.
    const auto placed = [](const Control& c) {
        const auto* label = dynamic_cast<const Label*>(&c);
        return c.kind() != ControlKind::Line && !(label && label->AutoSize());
    };
    // Lines, shapes and images show no text, so a font set on them has nothing to reach in their
    // widgets.
    const auto withText = [](const Control& c) {
        return c.kind() != ControlKind::Line && c.kind() != ControlKind::Shape &&
               c.kind() != ControlKind::Image;
    };
    const auto focusable = [](const Control& c) { return c.canTakeFocus(); };
    const auto siblings = [](QWidget* w) {
        std::vector<QWidget*> stacked; // back to front
        // Qt keeps a parent's children in stacking order, and raise and lower move a widget within
        // that list, so the first entry lies at the back and the last in front. Windows that
        // merely have this parent are not part of the stack and are left out.
        for (QObject* o : w->parentWidget()->children())
            if (auto* s = qobject_cast<QWidget*>(o); s && !s->isWindow()) stacked.push_back(s);
        return stacked;
    };
    // The control whose widget is or holds w.
    const auto owner = [this](QWidget* w) -> const Control* {
        // A plain control is matched by its own widget. The test for an ancestor covers compound
        // ones, where the focus sits in an inner widget such as the bar of a tab strip.
        for (const auto& c : Runtime::instance().loadedForm(Probe::Name)->controls())
            if (QWidget* own = front_->widgetOf(*c); own == w || own->isAncestorOf(w)) return c.get();
        return nullptr;
    };
    // The control the tab key goes to next from a widget; inner widgets speak for their control.
    const auto tabbedTo = [&](QWidget* from) -> const Control* {
        // Qt's focus chain is a ring through the widgets of the window, so the walk ends when it
        // comes back to where it started and then gives null. Widgets of the starting control are
        // passed over, as are those the tab key does not stop at.
        const Control* start = owner(from);
        for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
            if (const Control* c = owner(w); c && c != start && (w->focusPolicy() & Qt::TabFocus)) return c;
        return nullptr;
    };
    const Common common[] = {
        {"Visible", [](Control& c) { c.setVisible(false); }, [](QWidget* w) { return w->isHidden(); }},
        {"Enabled", [](Control& c) { c.setEnabled(false); }, [](QWidget* w) { return !w->isEnabled(); }},
        {"ToolTipText", [](Control& c) { c.setToolTipText("Pick one"); },
         [](QWidget* w) { return w->toolTip() == "Pick one"; }},
        {"ZOrder(1)", [](Control& c) { c.ZOrder(1); }, [&](QWidget* w) { return siblings(w).front() == w; }},
        {"ZOrder(0)", [](Control& c) { c.ZOrder(0); }, [&](QWidget* w) { return siblings(w).back() == w; }},
        {"Move", [](Control& c) { c.Move(600, 450, 1500, 750); },
         [](QWidget* w) { return w->geometry() == QRect(40, 30, 100, 50); }, placed},
        {"Left", [](Control& c) { c.Move(1500, c.Top()); }, [](QWidget* w) { return w->x() == 100; }, placed},
        {"Font", [](Control& c) { c.setFont(Font{.name = "Courier New", .size = 12, .bold = true}); },
         [](QWidget* w) {
             // The form asks for Courier New and the widget must carry Liberation Mono, the face
             // the front end puts in its place, with the size and weight unchanged.
             const QFont& font = w->font();
             return font.family() == "Liberation Mono" && font.pointSizeF() == 12 && font.bold();
         },
         withText},
        // The tab key reaches the control after the last other control it can reach.
        {"TabIndex", [](Control& c) { c.setTabIndex(100); },
         [&](QWidget* w) {
             // The index of 100 is far beyond the number of controls on this form, so the control
             // goes to the end of the order. The loop finds the last other control that can take
             // the focus, and the tab key from there must lead to the one that was moved.
             const Control* last = nullptr;
             for (const auto& c : Runtime::instance().loadedForm(Probe::Name)->controls())
                 if (c->canTakeFocus() && front_->widgetOf(*c) != w) last = c.get();
             return tabbedTo(front_->widgetOf(*last)) == owner(w);
         },
         // An option button that is not its group's one Tab stop is reached by the arrow keys instead.
         [&](const Control& c) {
             // Asks the widget and not only the control, so the form must be on the screen while
             // the table is filled. The loop below sees to that by taking its controls from a form
             // it has shown.
             return focusable(c) && (front_->widgetOf(c)->focusPolicy() & Qt::TabFocus);
         }},
    };
    // Multiplies the common properties by the controls of the form, so a control added to the form
    // is covered without a row of its own. The rows keep the control's path and a copy of the
    // setter, not the control itself, because the form used here is gone after the first reset
    // below.
    for (const auto& control : showForm().controls())
        for (const Common& p : common)
            if (p.has(*control))
                rows.push_back({control->path(), p.property,
                                [path = control->path(), set = p.set](Probe& f) { set(f.control(path)); },
                                p.drawn});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.control + "." + row.property);
        // Each row starts from an unloaded form and a new front end. A property left over from the
        // row before could otherwise make the widget look right by accident.
        Runtime::instance().reset();
        front_ = std::make_unique<QtFrontEnd>(false);
        auto& f = showForm();
        // An event of its own, so the earlier state has already reached the widget when the
        // property under test changes. In one event with it, a caret set on a new text could be
        // right merely because both were drawn together.
        if (row.given) byCode([&] { row.given(f); });
        byCode([&] { row.set(f); });
        // The widget is looked up only after the event, since a change of Style or MultiLine
        // replaces it with one of another class and a pointer taken earlier would name the old
        // one.
        EXPECT_TRUE(row.drawn(front_->widgetOf(f.control(row.control))));
    }
    Runtime::instance().setProgramFolder(programBefore);
    fs::remove_all(program);
}

// Keeps the desktop's report that it activated a window from reaching the front end, as a desktop that
// has not got round to it yet.
class Withhold : public QObject {
public:
    // Qt asks the filter installed last first, so this one sees the event ahead of filters already
    // on the window. A null window is allowed and means that nothing is withheld, which lets the
    // cases without a withheld window use the same code.
    explicit Withhold(QWidget* window) : window_(window) {
        if (window) window->installEventFilter(this);
    }
    ~Withhold() override {
        // The window may have been deleted while this object stood; the QPointer is then null and
        // there is no filter left to remove.
        if (window_) window_->removeEventFilter(this);
    }
    Withhold(const Withhold&) = delete;
    Withhold& operator=(const Withhold&) = delete;

protected:
    // Returning true ends the event here, before the window or another filter sees it. Everything
    // else passes, so shows, hides and paints still go their usual way.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }

private:
    QPointer<QWidget> window_;
};

// The offscreen desktop answers shows, hides and activations in its own queue, as a real one does; no
// timer is involved anywhere.
TEST_F(RendererTest, TheFormsChoiceOfActiveWindowStandsAgainstTheDesktopsLateAnswers) {
    // Gives back the form as the base class that has the counter. The cast is to a reference, so a
    // name that belongs to another kind of form throws and fails the test at once.
    const auto window = [](const char* name) -> WindowForm& {
        return dynamic_cast<WindowForm&>(Runtime::instance().form(name));
    };
    const auto show = [&](const char* name) { window(name).Show(); };
    const auto answerDesktop = [] {
        // One round is not enough: handling an answer may ask the desktop for something more, and
        // that reply is queued again. Ten rounds give such chains room to settle without a wait by
        // the clock.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    };
    const auto handle = [&](const char* name) { return front_->windowOf(window(name))->windowHandle(); };
    // Goes through the window's platform handle, so the activation comes back as a report from the
    // desktop and not as a call the front end made itself.
    const auto desktopActivates = [&](const char* name) { handle(name)->requestActivate(); };
    const auto repPressesIn = [&](const char* name) { leftClick(handle(name), QPointF(20, 20)); };
    const auto messageBox = [] {
        // Queued before the box opens, and run by the event loop of the box. Without it MsgBox
        // would not return and the case would stop here.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        MsgBox("Saved.", vbOKOnly, "Korvane Message");
    };

    struct Case {
        const char* what;
        std::vector<std::function<void()>> before; // events of the forms, each answered by the desktop
        std::function<void()> event;               // the event whose answers come late
        const char* withheld;                      // a window whose activation the desktop reports late
        std::function<void()> late;                // what the desktop or the rep does last
        const char* active;                        // the forms' active window at the end
        std::map<std::string, int> activations;    // Form_Activate runs of each window
    };
    // The counts tell who decided. In the first case both windows were activated once as they were
    // shown, and the desktop's late report adds nothing, so frmSecond stays at 1. In the last, the
    // rep's press is a decision of its own: frmSecond is activated a second time and ends at 2 as
    // the active window, although the desktop had not yet reported its first activation.
    const Case cases[] = {
        {"a window shown behind the forms' window, focused late by the desktop",
         {},
         [&] { show("frmSecond"), show("frmFirst"); },
         "frmSecond",
         [&] { desktopActivates("frmSecond"); },
         "frmFirst",
         {{"frmFirst", 1}, {"frmSecond", 1}}},
        {"the desktop hands the activation on after the forms hid their window",
         {[&] { show("frmThird"); }, [&] { show("frmFirst"); }},
         [&] { window("frmFirst").Hide(), show("frmSecond"); },
         nullptr,
         [&] { desktopActivates("frmThird"); },
         "frmSecond",
         {{"frmFirst", 1}, {"frmSecond", 1}, {"frmThird", 1}}},
        {"the desktop gives the activation back elsewhere after a message box",
         {[&] { show("frmThird"); }, [&] { show("frmFirst"); }},
         messageBox,
         nullptr,
         [&] { desktopActivates("frmThird"); },
         "frmFirst",
         {{"frmFirst", 1}, {"frmThird", 1}}},
        {"the rep activates another window once the desktop has answered everything",
         {[&] { show("frmSecond"); }, [&] { show("frmFirst"); }},
         [] {},
         nullptr,
         [&] { desktopActivates("frmSecond"); },
         "frmSecond",
         {{"frmFirst", 1}, {"frmSecond", 2}}},
        {"the rep presses in a window shown behind before the desktop has answered",
         {},
         [&] { show("frmSecond"), show("frmFirst"); },
         "frmSecond",
         [&] { repPressesIn("frmSecond"); },
         "frmSecond",
         {{"frmFirst", 1}, {"frmSecond", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::instance().reset();
        front_ = std::make_unique<QtFrontEnd>(true);
        // These events build the opening situation. Each is answered in full before the next, so
        // nothing from them is still under way when the event under test runs.
        for (const auto& step : c.before) {
            byCode(step);
            answerDesktop();
        }
        byCode(c.event);
        {
            // Can only be set up after the event, because the window it listens to does not exist
            // before the forms have shown it. The block ends ahead of the late step, so reports
            // that come from that step do get through.
            Withhold withheld(c.withheld ? front_->windowOf(window(c.withheld)) : nullptr);
            answerDesktop();
        }
        c.late();
        answerDesktop();

        const Form* active = Runtime::instance().activeForm();
        // The forms and the desktop must agree in the end: the runtime's active form is the
        // expected one, and Qt's active window is the window of that same form. Checking one side
        // alone would miss a front end that let them drift apart.
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->Name(), c.active);
        EXPECT_EQ(QApplication::activeWindow(), front_->windowOf(*active));
        for (const auto& [name, count] : c.activations)
            EXPECT_EQ(window(name.c_str()).activations, count) << name;
    }
}

} // namespace
} // namespace korvane
