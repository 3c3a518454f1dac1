#include "platform/runtime.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>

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

    frmProbe() : Form(Name) {}
    FormDesign design() override {
        FormDesign d{.caption = "Probe", .width = 4000, .height = 3000};
        d.controls = {
            textBox("txtEntry", {0, 0, 1000, 300}).maxLength(3).text("1"),
            label("lblInfo", {0, 400, 1000, 300}).caption("design"),
            frame("fraOne", {0, 800, 2000, 1000}),
            optionButton("optA", {0, 0, 900, 300}).in("fraOne").set(),
            optionButton("optB", {0, 300, 900, 300}).in("fraOne"),
            frame("fraTwo", {2000, 800, 2000, 1000}),
            optionButton("optC", {0, 0, 900, 300}).in("fraTwo"),
            optionButton("optRemote", {0, 0, 900, 300}, 0).in("fraOne").group("remotes"),
            optionButton("optRemote", {0, 300, 900, 300}, 1).in("fraTwo").group("remotes"),
            checkBox("chkFlag", {0, 2000, 900, 300}),
            comboBox("cboPick", {0, 2400, 900, 300}).items({"one", "two"}),
            commandButton("cmdGo", {1000, 2400, 900, 300}, 0).caption("Go"),
        };
        return d;
    }
    void bindEvents() override {
        auto record = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        get<TextBox>("txtEntry").onChange = record("txtEntry.Change");
        get<TextBox>("txtEntry").onLostFocus = record("txtEntry.LostFocus");
        get<TextBox>("txtEntry").onGotFocus = record("txtEntry.GotFocus");
        get<Label>("lblInfo").onChange = record("lblInfo.Change");
        for (const char* name : {"optA", "optB", "optC"})
            get<OptionButton>(name).onClick = record(std::string(name) + ".Click");
        get<OptionButton>("optRemote", 0).onClick = record("optRemote(0).Click");
        get<OptionButton>("optRemote", 1).onClick = record("optRemote(1).Click");
        get<CheckBox>("chkFlag").onClick = record("chkFlag.Click");
        get<ComboBox>("cboPick").onClick = record("cboPick.Click");
        get<ComboBox>("cboPick").onChange = record("cboPick.Change");
        get<CommandButton>("cmdGo", 0).onGotFocus = record("cmdGo.GotFocus");
        get<CommandButton>("cmdGo", 0).onClick = [this] {
            events.push_back(std::string("cmdGo.Click Value=") +
                             (get<CommandButton>("cmdGo", 0).Value() ? "True" : "False"));
        };
    }
    void Form_Load() override { ++loads; }
    void Form_Unload(int& cancel) override {
        ++unloads;
        if (cancelUnload) cancel = 1;
    }
    TextBox& txtEntry() { return get<TextBox>("txtEntry"); }
    OptionButton& opt(const char* name, int index = -1) { return get<OptionButton>(name, index); }
};

struct frmCentred : Form {
    static constexpr const char* Name = "frmCentred";
    frmCentred() : Form(Name) {}
    FormDesign design() override {
        FormDesign d{.caption = "C", .width = 3000, .height = 2000};
        d.settings.startUpPosition = 2;
        return d;
    }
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
    probe().txtEntry().setText("22");
    probe().opt("optB").setValue(true);
    EXPECT_TRUE(isLoaded<frmProbe>());
    EXPECT_EQ(frmProbe::loads, 1);

    unloadForm<frmProbe>();
    EXPECT_EQ(frmProbe::unloads, 1);
    EXPECT_FALSE(isLoaded<frmProbe>());
    // A second unload of a form that is not loaded does nothing.
    unloadForm<frmProbe>();
    EXPECT_EQ(frmProbe::unloads, 1);

    EXPECT_EQ(probe().txtEntry().Text(), "1");
    EXPECT_TRUE(probe().opt("optA").Value());
    EXPECT_FALSE(probe().opt("optB").Value());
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
    auto& box = f.txtEntry();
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
        auto& box = probe().txtEntry();
        box.setText(c.start);
        box.setSelStart(static_cast<int>(c.start.size()));
        for (int key : c.keys)
            box.typeKey(key);
        EXPECT_EQ(box.Text(), c.expected) << "start \"" << c.start << "\"";
    }
}

TEST_F(FormsTest, ThePastedTextIsCutToTheTypingLimit) {
    struct Case {
        std::string before;
        std::string pasted;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"1", std::string(330, '9'), "999"},
        {"1", "1e400", "1e4"},
        {"", "12", "12"},
        {"", "caf\xC3\xA9!", "caf"}, // counted in characters: é is two bytes, one character
        {"", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"123456", "12345", "12345"},    // a longer text set by code may be shortened
        {"123456", "1234567", "123456"}, // but never grows
    };
    for (const auto& c : cases) {
        auto& box = probe().txtEntry();
        box.setText(c.before);
        box.userSetText(c.pasted);
        EXPECT_EQ(box.Text(), c.expected) << "pasted \"" << c.pasted << "\" over \"" << c.before << '"';
        // The caret stands after the pasted text, unless nothing changed.
        if (c.expected != c.before) {
            EXPECT_EQ(box.SelStart(), static_cast<int>(c.expected.size()));
        }
    }
    // A paste whose first characters are the text already there changes nothing.
    auto& f = probe();
    f.txtEntry().setText("123");
    f.events.clear();
    f.txtEntry().userSetText("1234");
    EXPECT_EQ(f.txtEntry().Text(), "123");
    EXPECT_TRUE(f.events.empty());
}

TEST_F(FormsTest, KeyPressMayReplaceTheTextBeforeTheKeyIsApplied) {
    auto& box = probe().txtEntry();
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
    f.opt("optA").setValue(true); // already set
    f.opt("optB").userClick();
    EXPECT_FALSE(f.opt("optA").Value());
    EXPECT_TRUE(f.opt("optB").Value());
    EXPECT_FALSE(f.opt("optC").Value()) << "another frame is another group";
    f.opt("optC").setValue(true);
    EXPECT_TRUE(f.opt("optB").Value());
    f.opt("optB").setValue(false); // a group may have none set; unsetting raises nothing
    EXPECT_FALSE(f.opt("optA").Value());
    EXPECT_EQ(f.events, (std::vector<std::string>{"optB.Click", "optC.Click"}));
}

TEST_F(FormsTest, ProgramMadeGroupSpansContainers) {
    auto& f = probe();
    f.opt("optRemote", 0).setValue(true);
    f.opt("optRemote", 1).setValue(true);
    EXPECT_FALSE(f.opt("optRemote", 0).Value());
    EXPECT_TRUE(f.opt("optA").Value()) << "the frame's own group is untouched";
}

TEST_F(FormsTest, CheckBoxClicksOnEveryChangeAndComboClicksOnlyOnAPick) {
    auto& f = probe();
    auto& check = f.get<CheckBox>("chkFlag");
    check.setValue(1);
    check.setValue(1);
    check.userClick();
    EXPECT_EQ(check.Value(), 0);
    auto& combo = f.get<ComboBox>("cboPick");
    combo.setListIndex(1); // code: the text follows, no Click
    combo.userPick(0);
    EXPECT_EQ(combo.Text(), "one");
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.Text(), "") << "clearing a drop-down combo empties its text too";
    EXPECT_EQ(f.events, (std::vector<std::string>{"chkFlag.Click", "chkFlag.Click", "cboPick.Change",
                                                  "cboPick.Change", "cboPick.Click", "cboPick.Change"}));
}

TEST_F(FormsTest, PressedButtonReportsItsValueDuringClickAndFocusMovesWithLostFocusFirst) {
    auto& f = probe();
    f.txtEntry().SetFocus();
    Runtime::instance().focus(&f.get<CommandButton>("cmdGo", 0));
    f.get<CommandButton>("cmdGo", 0).userClick();
    EXPECT_FALSE(f.get<CommandButton>("cmdGo", 0).Value());
    EXPECT_EQ(f.events, (std::vector<std::string>{"txtEntry.GotFocus", "txtEntry.LostFocus", "cmdGo.GotFocus",
                                                  "cmdGo.Click Value=True"}));
}

TEST_F(FormsTest, LabelCaptionChangeRaisesChange) {
    auto& f = probe();
    f.get<Label>("lblInfo").setCaption("design");
    f.get<Label>("lblInfo").setCaption("other");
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

TEST_F(FormsTest, AFormMayUnloadItselfInsideItsOwnHandler) {
    Runtime::instance().dispatch([&] {
        auto& f = probe();
        f.get<CommandButton>("cmdGo", 0).onClick = [&f] {
            Runtime::instance().unload(frmProbe::Name);
            f.events.push_back("still alive");
        };
        f.get<CommandButton>("cmdGo", 0).userClick();
        EXPECT_EQ(f.events.back(), "still alive");
    });
    EXPECT_FALSE(isLoaded<frmProbe>());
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

} // namespace
} // namespace korvane
