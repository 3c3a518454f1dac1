#include "platform/runtime.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include <string>
#include <vector>

namespace korvane {
namespace {

// A small form that records the events its controls raise.
class frmProbe : public Form {
public:
    static constexpr const char* Name = "frmProbe";
    static inline int loads = 0;
    static inline int unloads = 0;
    static inline bool cancelUnload = false;
    std::vector<std::string> events;

    frmProbe() : Form(Name, {.caption = "Probe", .width = 4000, .height = 3000}) {}

    TextBox& txtEntry = textBox("txtEntry", {0, 0, 1000, 300}).maxLength(3).text("1");
    TextBox& txtMemo = textBox("txtMemo", {0, 3000, 1000, 900}).multiLine().maxLength(12);
    Label& lblInfo = label("lblInfo", {0, 400, 1000, 300}).caption("design");
    Frame& fraOne = frame("fraOne", {0, 800, 2000, 1000});
    OptionButton& optA = optionButton("optA", {0, 0, 900, 300}).in(fraOne).set();
    OptionButton& optB = optionButton("optB", {0, 300, 900, 300}).in(fraOne);
    Frame& fraTwo = frame("fraTwo", {2000, 800, 2000, 1000});
    OptionButton& optC = optionButton("optC", {0, 0, 900, 300}).in(fraTwo);
    ControlArray<OptionButton> optRemote = controlArray<OptionButton>("optRemote", [&](auto& add) {
        add(0, {0, 0, 900, 300}).in(fraOne).group("remotes");
        add(1, {0, 300, 900, 300}).in(fraTwo).group("remotes");
    });
    CheckBox& chkFlag = checkBox("chkFlag", {0, 2000, 900, 300});
    ComboBox& cboPick = comboBox("cboPick", {0, 2400, 900, 300}).items({"one", "two"});
    ControlArray<CommandButton> cmdGo = controlArray<CommandButton>("cmdGo", [](auto& add) {
        add(0, {1000, 2400, 900, 300}).caption("Go");
    });

    void record(const std::string& what) { events.push_back(what); }
    void recordMember(const std::string& array, const std::string& event, int index) {
        record(array + "(" + std::to_string(index) + ")." + event);
    }
    void recordArray(const std::string& what, int index) {
        (void)index;
        record(what);
    }
    void cmdGo_Click(int index) {
        record("cmdGo(" + std::to_string(index) +
               ").Click Value=" + (cmdGo(index).Value() ? "True" : "False"));
    }
    void Form_Load() override { ++loads; }
    void Form_Unload(int& cancel) override {
        ++unloads;
        if (cancelUnload) cancel = 1;
    }

protected:
    Rules rules() override {
        return {
            on(txtEntry).change(&frmProbe::record, "txtEntry.Change"),
            on(txtEntry).lostFocus(&frmProbe::record, "txtEntry.LostFocus"),
            on(txtEntry).gotFocus(&frmProbe::record, "txtEntry.GotFocus"),
            on(lblInfo).change(&frmProbe::record, "lblInfo.Change"),
            on(optA).click(&frmProbe::record, "optA.Click"),
            on(optB).click(&frmProbe::record, "optB.Click"),
            on(optC).click(&frmProbe::record, "optC.Click"),
            on(optRemote).click(&frmProbe::recordMember, "optRemote", "Click"),
            on(chkFlag).click(&frmProbe::record, "chkFlag.Click"),
            on(cboPick).click(&frmProbe::record, "cboPick.Click"),
            on(cboPick).change(&frmProbe::record, "cboPick.Change"),
            on(cmdGo).gotFocus(&frmProbe::recordArray, "cmdGo.GotFocus"),
            on(cmdGo).click(&frmProbe::cmdGo_Click),
        };
    }
};

struct frmCentred : Form {
    static constexpr const char* Name = "frmCentred";
    frmCentred()
        : Form(Name, {.caption = "C", .width = 3000, .height = 2000, .settings = {.startUpPosition = 2}}) {}
};

// A setting a control's kind has not, or an event it never raises, does not compile.
template <class S>
concept TakesMaxLength = requires(S design) {
    design.maxLength(3);
};
template <class S>
concept TakesCaption = requires(S design) {
    design.caption("x");
};
template <class S>
concept TakesSet = requires(S design) {
    design.set();
};
static_assert(TakesMaxLength<ControlDesign<TextBox>> && !TakesMaxLength<ControlDesign<Label>> &&
              !TakesMaxLength<ControlDesign<ComboBox>>);
static_assert(TakesCaption<ControlDesign<Frame>> && TakesCaption<ControlDesign<CheckBox>> &&
              !TakesCaption<ControlDesign<TextBox>>);
static_assert(TakesSet<ControlDesign<OptionButton>> && TakesSet<ControlDesign<CheckBox>> &&
              !TakesSet<ControlDesign<CommandButton>>);
void nothing() {}
template <class O>
concept BindsKeyPress = requires(O on, void (*keyRule)(int&)) {
    on.keyPress(keyRule);
};
template <class O>
concept BindsChange = requires(O on) {
    on.change(&nothing);
};
static_assert(BindsKeyPress<On<TextBox>> && !BindsKeyPress<On<Label>> && !BindsKeyPress<On<Frame>>);
static_assert(BindsChange<On<TextBox>> && !BindsChange<On<CommandButton>> && !BindsChange<On<OptionButton>>);
// A rule is a named function, never a lambda: the check that every rule is bound finds it by its name.
template <class O>
concept BindsLambda = requires(O on) {
    on.click([] {});
};
static_assert(!BindsLambda<On<CommandButton>> && BindsChange<On<Label>>);

// Designs and rules with the faults the build refuses.
struct frmTwoSetInOneGroup : Form {
    static constexpr const char* Name = "frmTwoSetInOneGroup";
    frmTwoSetInOneGroup() : Form(Name, {}) {}
    OptionButton& optA = optionButton("optA", {}).set();
    OptionButton& optB = optionButton("optB", {}).set();
};
struct frmBoundTwice : Form {
    static constexpr const char* Name = "frmBoundTwice";
    frmBoundTwice() : Form(Name, {}) {}
    CommandButton& cmdGo = commandButton("cmdGo", {});
    Rules rules() override { return {on(cmdGo).click(&nothing), on(cmdGo).click(&nothing)}; }
};
struct frmBindsAnother : Form {
    static constexpr const char* Name = "frmBindsAnother";
    frmBindsAnother() : Form(Name, {}) {}
    Rules rules() override { return {on(form<frmProbe>().chkFlag).click(&nothing)}; }
};
struct frmBindsAnothersRule : Form {
    static constexpr const char* Name = "frmBindsAnothersRule";
    frmBindsAnothersRule() : Form(Name, {}) {}
    CheckBox& chkFlag = checkBox("chkFlag", {});
    Rules rules() override { return {on(chkFlag).click(&frmProbe::record, "chkFlag.Click")}; }
};
struct frmNamesOneControlTwice : Form {
    static constexpr const char* Name = "frmNamesOneControlTwice";
    frmNamesOneControlTwice() : Form(Name, {}) {}
    Label& lblA = label("lblSame", {});
    Label& lblB = label("lblSame", {});
};

class FormsTest : public ::testing::Test {
protected:
    testing::ServicesFixture services;
    FormsTest() {
        registerForm<frmProbe>();
        frmProbe::loads = frmProbe::unloads = 0;
        frmProbe::cancelUnload = false;
    }
    frmProbe& probe() { return form<frmProbe>(); }
};

TEST_F(FormsTest, FirstReferenceLoadsOnceAndUnloadReturnsToDesign) {
    EXPECT_FALSE(isLoaded<frmProbe>());
    EXPECT_EQ(frmProbe::loads, 0);
    probe().txtEntry.setText("22");
    probe().optB.setValue(true);
    EXPECT_TRUE(isLoaded<frmProbe>());
    EXPECT_EQ(frmProbe::loads, 1);

    unloadForm<frmProbe>();
    EXPECT_EQ(frmProbe::unloads, 1);
    EXPECT_FALSE(isLoaded<frmProbe>());
    // A second unload of a form that is not loaded does nothing.
    unloadForm<frmProbe>();
    EXPECT_EQ(frmProbe::unloads, 1);

    EXPECT_EQ(probe().txtEntry.Text(), "1");
    EXPECT_TRUE(probe().optA.Value());
    EXPECT_FALSE(probe().optB.Value());
    EXPECT_EQ(frmProbe::loads, 2);
}

TEST_F(FormsTest, UnloadCanBeCancelledByItsHandler) {
    probe();
    frmProbe::cancelUnload = true;
    unloadForm<frmProbe>();
    EXPECT_TRUE(isLoaded<frmProbe>());
}

TEST_F(FormsTest, TextChangeRunsOnEveryRealChangeOnly) {
    auto& f = probe();
    auto& box = f.txtEntry;
    box.setText("1"); // same text: nothing
    box.setText("123456");
    EXPECT_EQ(box.Text(), "123456") << "the typing limit never cuts a text set by code";
    box.setText("");
    EXPECT_EQ(f.events, (std::vector<std::string>{"txtEntry.Change", "txtEntry.Change"}));
}

TEST_F(FormsTest, TypingAppliesKeyPressAndTheTypingLimit) {
    struct Case {
        std::string start;
        std::vector<int> keys;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", {'1', '2', '3', '4'}, "123"}, // the fourth key is refused by the limit
        {"12", {8}, "1"},                  // Backspace at the end
        {"", {8}, ""},                     // Backspace in an empty box
        {"99", {'7'}, "997"},              // typed at the caret (the end after code set it and moved)
    };
    for (const auto& c : cases) {
        auto& box = probe().txtEntry;
        box.setText(c.start);
        box.setSelStart(static_cast<int>(c.start.size()));
        for (int key : c.keys)
            box.typeKey(key);
        EXPECT_EQ(box.Text(), c.expected) << "start \"" << c.start << "\"";
    }
}

// A paste the typing limit cannot take whole is refused whole, with a message, as a key beyond the limit
// is refused: cut short, it would be another text or another number than the one the rep put in.
TEST_F(FormsTest, APasteLongerThanTheTypingLimitIsRefusedWhole) {
    struct Case {
        std::string before;
        std::string pasted;
        std::string expected;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"1", std::string(330, '9'), "1", true},
        {"1", "1e400", "1", true},
        {"", "12", "12", false},
        {"", "caf\xC3\xA9!", "", true}, // counted in characters: é is two bytes, one character
        {"", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", false},
        {"123456", "12345", "12345", false},   // a longer text set by code may be shortened
        {"123456", "1234567", "123456", true}, // but never grows
        {"123", "1234", "123", true},
        {"", "1\r\n2", "1 2", false}, // counted as the box holds it
    };
    const std::string refused = "The pasted text is too long for this box, which takes at most 3 characters; "
                                "the box keeps what it held.";
    for (const auto& c : cases) {
        SCOPED_TRACE("pasted \"" + c.pasted + "\" over \"" + c.before + '"');
        auto& box = probe().txtEntry;
        box.setText(c.before);
        services.messages.shown.clear();
        probe().events.clear();
        box.userSetText(c.pasted);
        EXPECT_EQ(box.Text(), c.expected);
        if (c.refused) {
            EXPECT_EQ(services.messages.texts(), std::vector<std::string>{refused});
            EXPECT_TRUE(probe().events.empty()) << "no Change for a text that stays";
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
        }
        // The caret stands after the pasted text, unless nothing changed.
        if (c.expected != c.before) {
            EXPECT_EQ(box.SelStart(), static_cast<int>(c.expected.size()));
        }
    }
}

// However a text reaches a box, a one-line box holds one line (each line break one blank) and a multi-line
// box ends its lines with CR LF; no box holds a NUL.
TEST_F(FormsTest, AOneLineBoxHoldsOneLineHoweverTheTextArrives) {
    struct Case {
        std::string text, oneLine, multiLine;
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"Depot\r\nPhase 2", "Depot Phase 2", "Depot\r\nPhase 2"},
        {"a\rb\nc", "a b c", "a\r\nb\r\nc"},
        {"a\r\r\nb\n\rc", "a  b  c", "a\r\n\r\nb\r\n\r\nc"},
        {"\r\n", " ", "\r\n"},
        {"a" + nul + "b" + nul, "ab", "ab"},
        {"tab\there \"quoted\" \xC3\xA9", "tab\there \"quoted\" \xC3\xA9", "tab\there \"quoted\" \xC3\xA9"},
    };
    auto& f = probe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneLine);
        EXPECT_EQ(HeldText(c.text, false), c.oneLine);
        EXPECT_EQ(HeldText(c.text, true), c.multiLine);
        // Set by code or read from a job file, and pasted.
        f.txtEntry.setMaxLength(0);
        f.txtEntry.setText(c.text);
        EXPECT_EQ(f.txtEntry.Text(), c.oneLine);
        f.txtEntry.setText("");
        f.txtEntry.userSetText(c.text);
        EXPECT_EQ(f.txtEntry.Text(), c.oneLine);
        f.txtMemo.setText(c.text);
        EXPECT_EQ(f.txtMemo.Text(), c.multiLine);
        // A combo box's edit field: set, pasted, and picked from its list.
        f.cboPick.setText(c.text);
        EXPECT_EQ(f.cboPick.Text(), c.oneLine);
        f.cboPick.setText("");
        f.cboPick.userSetText(c.text);
        EXPECT_EQ(f.cboPick.Text(), c.oneLine);
        f.cboPick.AddItem(c.text, 0);
        f.cboPick.setText("");
        f.cboPick.userPick(0);
        EXPECT_EQ(f.cboPick.Text(), c.oneLine);
    }
    // Enter types nothing into a one-line box, and a line break into a multi-line one.
    f.txtMemo.setText("ab");
    f.txtMemo.setSelStart(1);
    f.txtMemo.typeKey(13);
    EXPECT_EQ(f.txtMemo.Text(), "a\r\nb");
    // A text the box holds already as given raises no Change.
    f.txtEntry.setText("x y");
    f.events.clear();
    f.txtEntry.setText("x\r\ny");
    EXPECT_TRUE(f.events.empty());
}

// The boxes take only what the documents can print: Windows-1252, which holds the letters of the French,
// German and Scandinavian customers (and the euro sign and curly quotes beyond Latin-1), but no Polish L
// with stroke, no arrow, no Greek omega, no emoji.
TEST(TypableCharacters, AreThoseOfTheDocumentsCodePage) {
    for (char32_t c :
         {U'a', U' ', U'\r', U'\n', U'\t', U'\u00E9', U'\u00E7', U'\u00DF', U'\u00FC', U'\u00C6', U'\u00F8',
          U'\u00E5', U'\u00D6', U'\u00FF', U'\u20AC', U'\u0160', U'\u0152', U'\u2019', U'\u2014'})
        EXPECT_TRUE(TypableCharacter(c)) << static_cast<std::uint32_t>(c);
    for (char32_t c : {U'\u0141', U'\u017A', U'\u2192', U'\u03A9', U'\u0410', U'\u4E2D', U'\U0001F600'})
        EXPECT_FALSE(TypableCharacter(c)) << static_cast<std::uint32_t>(c);

    struct Case {
        std::string pasted, kept;
        std::vector<std::string> leftOut;
    };
    const Case cases[] = {
        {"Fran\u00E7ois M\u00FCller \u00C6r\u00F8", "Fran\u00E7ois M\u00FCller \u00C6r\u00F8", {}},
        {"\u0141\u00F3d\u017A \u2192 \u03A9\u0141", "\u00F3d  ", {"\u0141", "\u017A", "\u2192", "\u03A9"}},
        {"\U0001F600x", "x", {"\U0001F600"}},
        {"line\r\nbreak", "line\r\nbreak", {}},
        // A byte that starts no character stays: the documents take it for a code-page byte.
        {"a\xE9z", "a\xE9z", {}},
    };
    for (const Case& c : cases) {
        const TypableText typable = KeepTypable(c.pasted);
        EXPECT_EQ(typable.kept, c.kept) << c.pasted;
        EXPECT_EQ(typable.leftOut, c.leftOut) << c.pasted;
    }
}

TEST_F(FormsTest, APasteKeepsWhatCanBePrintedAndNamesWhatItLeftOut) {
    auto& f = probe();
    f.txtEntry.setText("");
    f.events.clear();
    // The characters the code page lacks go first, then the typing limit counts what is left.
    f.txtEntry.userSetText("\u03A9\u00E9\u2192t\u00E9");
    EXPECT_EQ(f.txtEntry.Text(), "\u00E9t\u00E9");
    EXPECT_EQ(f.events, std::vector<std::string>{"txtEntry.Change"});
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              "These characters cannot be printed on the documents and were left out: \u03A9 \u2192");
    EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");

    // Nothing left for the box: the text stays, and the rep still learns why.
    f.txtEntry.userSetText("\u00E9t\u00E9\u4E2D");
    EXPECT_EQ(f.txtEntry.Text(), "\u00E9t\u00E9");
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[1].text,
              "These characters cannot be printed on the documents and were left out: \u4E2D");

    // An editable combo's field follows the same rule; a text that loses nothing says nothing.
    f.cboPick.userSetText("S\u00F8ren \u0141");
    EXPECT_EQ(f.cboPick.Text(), "S\u00F8ren ");
    f.cboPick.userSetText("J\u00FCrgen");
    EXPECT_EQ(f.cboPick.Text(), "J\u00FCrgen");
    EXPECT_EQ(services.messages.shown.size(), 3u);
    // Program code sets any text: a restored job keeps what it holds.
    f.txtEntry.setText("\u2192");
    EXPECT_EQ(f.txtEntry.Text(), "\u2192");
}

TEST_F(FormsTest, KeyPressMayReplaceTheTextBeforeTheKeyIsApplied) {
    auto& box = probe().txtEntry;
    box.onKeyPress = [&box](int& key) {
        if (key < '0' || key > '9') box.setText("1");
    };
    box.setText("55");
    box.setSelStart(2);
    box.typeKey('x');
    // The replacement puts the caret at the start and the key lands there.
    EXPECT_EQ(box.Text(), "x1");
    box.onKeyPress = [](int& key) { key = 0; };
    box.typeKey('5');
    EXPECT_EQ(box.Text(), "x1") << "a key set to 0 is cancelled";
}

TEST_F(FormsTest, OptionButtonsClickOnlyWhenBecomingSetAndClearTheirGroupSilently) {
    auto& f = probe();
    f.optA.setValue(true); // already set
    f.optB.userClick();
    EXPECT_FALSE(f.optA.Value());
    EXPECT_TRUE(f.optB.Value());
    EXPECT_FALSE(f.optC.Value()) << "another frame is another group";
    f.optC.setValue(true);
    EXPECT_TRUE(f.optB.Value());
    f.optB.setValue(false); // a group may have none set; unsetting raises nothing
    EXPECT_FALSE(f.optA.Value());
    EXPECT_EQ(f.events, (std::vector<std::string>{"optB.Click", "optC.Click"}));
}

TEST_F(FormsTest, ProgramMadeGroupSpansContainers) {
    auto& f = probe();
    f.optRemote(0).setValue(true);
    f.optRemote(1).setValue(true);
    EXPECT_FALSE(f.optRemote(0).Value());
    EXPECT_TRUE(f.optA.Value()) << "the frame's own group is untouched";
}

TEST_F(FormsTest, CheckBoxClicksOnEveryChangeAndComboClicksOnlyOnAPick) {
    auto& f = probe();
    auto& check = f.chkFlag;
    check.setValue(1);
    check.setValue(1);
    check.userClick();
    EXPECT_EQ(check.Value(), 0);
    auto& combo = f.cboPick;
    combo.setListIndex(1); // code: the text follows, no Click
    combo.userPick(0);
    EXPECT_EQ(combo.Text(), "one");
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "") << "clearing a drop-down combo empties its text too";
    EXPECT_EQ(f.events, (std::vector<std::string>{"chkFlag.Click", "chkFlag.Click", "cboPick.Change",
                                                  "cboPick.Change", "cboPick.Click", "cboPick.Change"}));
}

TEST(SortedLists, AWholeListSetAtOnceStandsAsItsEntriesAddedOneByOne) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"b", "A", "a", "", "B", "a", "ab", "Ab", " z", "zz", "Z"},
        {"O'Brien Heating", "acme ducts", "ACME DUCTS", "Acme", "Baxter", "baxter"},
    };
    for (const auto& entries : cases) {
        ComboBox added("cboAdded"), set("cboSet");
        added.setSorted(true);
        set.setSorted(true);
        for (const std::string& entry : entries)
            added.AddItem(entry);
        const std::uint64_t before = set.itemsRevision();
        set.setText("kept");
        set.setItems(entries);
        EXPECT_EQ(set.items(), added.items());
        EXPECT_EQ(set.Text(), "kept");
        EXPECT_NE(set.itemsRevision(), before);
        EXPECT_NE(set.itemsRevision(), added.itemsRevision()) << "two lists never share a revision";
    }
}

TEST(SharedLists, TwoListsHoldOneCopyOfTheirEntriesUntilEitherChanges) {
    ComboBox names("cboNames"), shipTo("cboShipTo"), unsorted("cboUnsorted");
    names.setSorted(true);
    shipTo.setSorted(true);
    names.setItems({"b", "A", "a"});
    shipTo.setText("kept");
    shipTo.shareItems(names);
    EXPECT_EQ(shipTo.sharedItems(), names.sharedItems()) << "one copy";
    EXPECT_EQ(shipTo.items(), (std::vector<std::string>{"A", "a", "b"}));
    EXPECT_EQ(shipTo.Text(), "kept");
    EXPECT_NE(shipTo.itemsRevision(), names.itemsRevision());

    // A change of either leaves the other as it stands, and so does what a viewer still holds.
    const auto seen = names.sharedItems();
    shipTo.AddItem("C");
    names.RemoveItem(0);
    EXPECT_EQ(shipTo.items(), (std::vector<std::string>{"A", "a", "b", "C"}));
    EXPECT_EQ(names.items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*seen, (std::vector<std::string>{"A", "a", "b"}));

    // A sorted list takes an unsorted one's entries sorted.
    unsorted.setItems({"z", "y"});
    names.shareItems(unsorted);
    EXPECT_EQ(names.items(), (std::vector<std::string>{"y", "z"}));
    EXPECT_EQ(unsorted.items(), (std::vector<std::string>{"z", "y"}));
}

TEST_F(FormsTest, PressedButtonReportsItsValueDuringClickAndFocusMovesWithLostFocusFirst) {
    auto& f = probe();
    f.txtEntry.SetFocus();
    Runtime::instance().focus(&f.cmdGo(0));
    f.cmdGo(0).userClick();
    EXPECT_FALSE(f.cmdGo(0).Value());
    EXPECT_EQ(f.events, (std::vector<std::string>{"txtEntry.GotFocus", "txtEntry.LostFocus", "cmdGo.GotFocus",
                                                  "cmdGo(0).Click Value=True"}));
}

TEST_F(FormsTest, LabelCaptionChangeRaisesChange) {
    auto& f = probe();
    f.lblInfo.setCaption("design");
    f.lblInfo.setCaption("other");
    EXPECT_EQ(f.events, (std::vector<std::string>{"lblInfo.Change"}));
}

TEST_F(FormsTest, EndStopsTheEventWithoutUnloadHandlers) {
    bool after = false;
    probe();
    Runtime::instance().dispatch([&] {
        End();
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(Runtime::instance().ended());
    EXPECT_EQ(frmProbe::unloads, 0);
}

TEST_F(FormsTest, UntrappedFailureIsShownOnceAndEndsTheProgram) {
    Runtime::instance().dispatch([&] { probe().control("txtMissing"); });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
    EXPECT_EQ(services.messages.shown[0].icon(), vbCritical);
    EXPECT_NE(services.messages.shown[0].text.find("txtMissing"), std::string::npos);
    EXPECT_TRUE(Runtime::instance().ended());
}

// Work left for after the paint runs in the order it was left, the work it leaves included: at the end of
// its event when no front end paints, else first thing in the next event, before the rep's action.
TEST_F(FormsTest, WorkLeftForThePaintComesBeforeTheNextEvent) {
    auto& rt = Runtime::instance();
    std::vector<std::string> order;
    const auto leave = [&] {
        rt.afterPaint([&] {
            order.push_back("first");
            rt.afterPaint([&] { order.push_back("left by the first"); });
        });
        rt.afterPaint([&] { order.push_back("second"); });
        order.push_back("event");
    };
    rt.dispatch(leave);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "first", "second", "left by the first"}));
    EXPECT_FALSE(rt.workLeftForPaint());

    order.clear();
    rt.setHoldWorkForPaint(true);
    rt.dispatch(leave);
    EXPECT_EQ(order, (std::vector<std::string>{"event"}));
    EXPECT_TRUE(rt.workLeftForPaint());
    rt.dispatch([&] { order.push_back("the rep's click"); });
    EXPECT_EQ(order,
              (std::vector<std::string>{"event", "first", "second", "left by the first", "the rep's click"}));

    // A new start forgets work left by the run before.
    rt.dispatch([&] { rt.afterPaint([&] { order.push_back("forgotten"); }); });
    rt.reset();
    rt.dispatch([] {});
    rt.setHoldWorkForPaint(false);
    EXPECT_EQ(order.back(), "the rep's click");
}

TEST_F(FormsTest, AFailureInWorkLeftForThePaintEndsTheProgramBeforeTheRepsAction) {
    auto& rt = Runtime::instance();
    rt.setHoldWorkForPaint(true);
    bool acted = false;
    rt.dispatch([&] { rt.afterPaint([&] { probe().control("txtMissing"); }); });
    rt.dispatch([&] { acted = true; });
    rt.setHoldWorkForPaint(false);
    EXPECT_FALSE(acted);
    EXPECT_TRUE(rt.ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("txtMissing"), std::string::npos);
}

TEST_F(FormsTest, AFormMayUnloadItselfInsideItsOwnHandler) {
    Runtime::instance().dispatch([&] {
        auto& f = probe();
        f.cmdGo(0).onClick = [&f] {
            Runtime::instance().unload(frmProbe::Name);
            f.events.push_back("still alive");
        };
        f.cmdGo(0).userClick();
        EXPECT_EQ(f.events.back(), "still alive");
    });
    EXPECT_FALSE(isLoaded<frmProbe>());
}

TEST_F(FormsTest, DesignAndBindingFaultsFailWhenTheFormIsBuilt) {
    struct Case {
        void (*registration)();
        std::string formName;
        std::string says;
    };
    const std::vector<Case> cases = {
        {registerForm<frmTwoSetInOneGroup>, frmTwoSetInOneGroup::Name, "are both set in one group"},
        {registerForm<frmBoundTwice>, frmBoundTwice::Name, "bind cmdGo.Click twice"},
        {registerForm<frmBindsAnother>, frmBindsAnother::Name, "which is not on this form"},
        {registerForm<frmBindsAnothersRule>, frmBindsAnothersRule::Name, "bind a rule of another form"},
        {registerForm<frmNamesOneControlTwice>, frmNamesOneControlTwice::Name, "names lblSame twice"},
    };
    for (const auto& c : cases) {
        c.registration();
        try {
            Runtime::instance().form(c.formName);
            ADD_FAILURE() << c.formName << " was built";
        } catch (const RuntimeFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.says), std::string::npos) << failure.what();
        }
        EXPECT_FALSE(Runtime::instance().isLoaded(c.formName));
    }
}

TEST_F(FormsTest, ControlArraysAnswerByIndexAndReportTheirBoundEvents) {
    auto& f = probe();
    EXPECT_EQ(f.optRemote.LBound(), 0);
    EXPECT_EQ(f.optRemote.UBound(), 1);
    EXPECT_EQ(&f.optRemote(1), &f.control("optRemote", 1));
    EXPECT_THROW(f.optRemote(2), RuntimeFailure);
    const auto bound = f.boundEvents();
    for (const char* event : {"txtEntry_Change", "optRemote_Click", "cmdGo_Click", "cmdGo_GotFocus"})
        EXPECT_NE(std::find(bound.begin(), bound.end(), event), bound.end()) << event;
}

TEST_F(FormsTest, ACentredWindowIsCentredWhenFirstShown) {
    registerForm<frmCentred>();
    Runtime::instance().setScreenSize(15000, 12000);
    auto& f = form<frmCentred>();
    f.Show();
    // The window's outer size is its design's client area and the frame around it.
    EXPECT_EQ(f.Width(), 3000 + f.frameWidth());
    EXPECT_EQ(f.Left(), (15000 - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (12000 - f.Height()) / 2);
}

// Two pages that the cases place in front of a box, and a drop-down opened from a button over it.
class frmCover : public Form {
public:
    static constexpr const char* Name = "frmCover";
    std::vector<std::string> chosen;
    frmCover() : Form(Name, {.caption = "Cover", .width = 6000, .height = 4000}) {}

    CommandButton& cmdOpen = commandButton("cmdOpen", {0, 0, 600, 600});
    TextBox& txtUnder = textBox("txtUnder", {1500, 1500, 1500, 300});
    TextBox& txtBeside = textBox("txtBeside", {4500, 1500, 1000, 300});
    Frame& fraLeft = frame("fraLeft", {}).hidden();
    Frame& fraRight = frame("fraRight", {}).hidden();
    Frame& fraDrop = frame("fraDrop", {0, 0, 1500, 1500}).hidden().dropDown();
    Label& lblFirst = label("lblFirst", {0, 100, 1500, 300}).in(fraDrop);
    Label& lblHeading = label("lblHeading", {0, 0, 1500, 100}).in(fraDrop); // answers no click
    Label& lblHidden = label("lblHidden", {0, 500, 1500, 300}).in(fraDrop).hidden();
    Label& lblLast = label("lblLast", {0, 900, 1500, 300}).in(fraDrop);
    Label& lblSecond = label("lblSecond", {0, 400, 1500, 300}).in(fraDrop);

    void open() { fraDrop.setVisible(true); }
    void choose(const std::string& entry) { chosen.push_back(entry); }

protected:
    Rules rules() override {
        return {
            on(cmdOpen).click(&frmCover::open),
            on(lblFirst).click(&frmCover::choose, "first"),
            on(lblSecond).click(&frmCover::choose, "second"),
            on(lblHidden).click(&frmCover::choose, "hidden"),
            on(lblLast).click(&frmCover::choose, "last"),
        };
    }
};

class CoverTest : public FormsTest {
protected:
    CoverTest() { registerForm<frmCover>(); }
    frmCover& shown() {
        auto& f = form<frmCover>();
        f.Show();
        return f;
    }
};

TEST_F(CoverTest, PagesInFrontHideABoxTogetherOrLeaveNoMoreThanARing) {
    // The box stands at 1500 to 3000 across and 1500 to 1800 down.
    const Twips ring = FocusRingWidth;
    const struct {
        const char* what;
        std::optional<Rect> left, right;
        bool covered;
    } cases[] = {
        {"nothing in front", {}, {}, false},
        {"one page over all of it", Rect{1000, 1000, 2500, 1000}, {}, true},
        {"one page over half of it", Rect{1000, 1000, 1250, 1000}, {}, false},
        {"two pages over a half each", Rect{1000, 1000, 1250, 1000}, Rect{2250, 1200, 1000, 700}, true},
        {"two pages leaving a gap of two rings between them", Rect{1000, 1000, 1250, 1000},
         Rect{2250 + 2 * ring, 1000, 1000, 1000}, true},
        {"a gap a pixel wider than two rings", Rect{1000, 1000, 1250, 1000},
         Rect{2250 + 2 * ring + TwipsPerPixel, 1000, 1000, 1000}, false},
        {"a page leaving two rings of its top", Rect{1000, 1500 + 2 * ring, 2500, 1000}, {}, true},
        {"a page leaving more than two rings of its top", Rect{1000, 1500 + 3 * ring, 2500, 1000}, {}, false},
        {"a page beside it", Rect{3000, 1000, 1000, 1000}, {}, false},
    };
    auto& f = shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.fraLeft.setVisible(c.left.has_value());
        if (c.left) f.fraLeft.Move(c.left->left, c.left->top, c.left->width, c.left->height);
        f.fraRight.setVisible(c.right.has_value());
        if (c.right) f.fraRight.Move(c.right->left, c.right->top, c.right->width, c.right->height);
        EXPECT_EQ(f.covered(f.txtUnder), c.covered);
        EXPECT_EQ(f.reachable(f.txtUnder), !c.covered);
        const auto stops = f.tabStops();
        EXPECT_EQ(std::find(stops.begin(), stops.end(), &f.txtUnder) == stops.end(), c.covered);
    }
    // A page behind the box hides nothing of it, and a control too small for a ring is still reached when
    // nothing lies on it.
    f.fraLeft.setVisible(true);
    f.fraLeft.Move(1000, 1000, 2500, 1000);
    f.fraLeft.ZOrder(1);
    EXPECT_FALSE(f.covered(f.txtUnder));
    f.fraLeft.setVisible(false);
    f.txtUnder.Move(1500, 1500, 2 * ring, 2 * ring);
    EXPECT_FALSE(f.covered(f.txtUnder));
}

TEST_F(CoverTest, ADropDownTakesTheKeyboardWhileOpenAndGivesItBack) {
    auto& f = shown();
    auto& rt = Runtime::instance();
    f.cmdOpen.SetFocus();
    f.cmdOpen.userClick();
    // Open, it has the focus and marks its first entry; it is a stop and covers the button it opened over.
    ASSERT_TRUE(f.fraDrop.Visible());
    EXPECT_EQ(rt.focused(), &f.fraDrop);
    EXPECT_EQ(f.fraDrop.entries(), (std::vector<Control*>{&f.lblFirst, &f.lblSecond, &f.lblLast}));
    EXPECT_EQ(f.fraDrop.markedEntry(), &f.lblFirst);
    auto stops = f.tabStops();
    EXPECT_NE(std::find(stops.begin(), stops.end(), &f.fraDrop), stops.end());
    EXPECT_EQ(std::find(stops.begin(), stops.end(), &f.cmdOpen), stops.end());
    // Down and Up go over the entries that answer a click and can be reached, round past either end.
    const struct {
        Frame::Key key;
        const Control* marked;
    } moves[] = {{Frame::Key::Down, &f.lblSecond},
                 {Frame::Key::Down, &f.lblLast},
                 {Frame::Key::Down, &f.lblFirst},
                 {Frame::Key::Up, &f.lblLast},
                 {Frame::Key::Up, &f.lblSecond}};
    for (const auto& m : moves) {
        f.fraDrop.pressKey(m.key);
        EXPECT_EQ(f.fraDrop.markedEntry(), m.marked);
    }
    f.fraDrop.pressKey(Frame::Key::Choose);
    EXPECT_EQ(f.chosen, std::vector<std::string>{"second"});
    // Escape closes it: the mark goes and the focus is back on the button.
    f.fraDrop.pressKey(Frame::Key::Close);
    EXPECT_FALSE(f.fraDrop.Visible());
    EXPECT_EQ(f.fraDrop.markedEntry(), nullptr);
    EXPECT_EQ(rt.focused(), &f.cmdOpen);
    // Closed, it takes no key.
    f.fraDrop.pressKey(Frame::Key::Choose);
    f.fraDrop.pressKey(Frame::Key::Down);
    EXPECT_EQ(f.chosen, std::vector<std::string>{"second"});
    EXPECT_FALSE(f.fraDrop.Visible());

    // The rep went on to another control while it stood open: closing it leaves the focus there.
    f.cmdOpen.userClick();
    f.txtBeside.SetFocus();
    f.fraDrop.setVisible(false);
    EXPECT_EQ(rt.focused(), &f.txtBeside);
    // The control it came from can no longer be reached: the focus goes to the window's first stop.
    f.cmdOpen.SetFocus();
    f.cmdOpen.userClick();
    f.cmdOpen.setEnabled(false);
    f.fraDrop.pressKey(Frame::Key::Close);
    EXPECT_EQ(rt.focused(), f.tabStops().front());
    // Opened on a window that is not shown, it leaves the focus alone.
    f.cmdOpen.setEnabled(true);
    f.Hide();
    f.txtBeside.SetFocus();
    f.fraDrop.setVisible(true);
    EXPECT_EQ(rt.focused(), &f.txtBeside);
}

} // namespace
} // namespace korvane
