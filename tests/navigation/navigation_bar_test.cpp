/*
 * Drives the button bar of the screen forms as a rep would, clicking cmdM buttons by index, and
 * checks the screen reached, the menu, the messages and the remembered choice. Expectations sit in
 * tables that pair screens with forms and buttons with targets. A test sets CurrentScreen, lets
 * ShowScreen display it, usually opens the menu with button 0, then presses the button under test.
 * Screen number, models and saved choice are program globals, so a round inherits what the one
 * before left unless it sets them again.
 */
#include "air_turnover/at_passing_job.h"
#include "air_turnover/frm_at.h"
#include "direct_fired/df_passing_job.h"
#include "indirect_fired/id_passing_job.h"
#include "navigation/frm_main.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::KorvaneTest;

// The cast to a reference throws std::bad_cast when the named form is not a ScreenForm, so a wrong
// name in a table fails the test instead of yielding a null pointer.
ScreenForm& screenForm(const std::string& name) {
    return dynamic_cast<ScreenForm&>(Runtime::instance().form(name));
}

// Every screen and the form that shows it.
struct Screen {
    int number;
    const char* form;
};
// Numbers are unique but form names are not: frmSpecials, frmMain and frmShipping come once per
// line and frmAT three times. A form name alone therefore does not tell which screen is showing.
// Screen 0, the start page, has no row.
const std::vector<Screen> Screens = {
    {1, "frmConfiguration"},
    {2, "frmDFEngineering"},
    {3, "frmAirflow"},
    {4, "frmControls"},
    {5, "frmHousing"},
    {6, "frmSpecials"},
    {7, "frmMain"},
    {8, "frmShipping"},
    {30, "frmIDConfiguration"},
    {31, "frmIDEngineering"},
    {32, "frmIDAirflow"},
    {33, "frmIDControls"},
    {34, "frmIDHousing"},
    {35, "frmSpecials"},
    {36, "frmMain"},
    {37, "frmShipping"},
    {50, "frmAT"},
    {51, "frmAT"},
    {52, "frmAT"},
    {53, "frmSpecials"},
    {54, "frmMain"},
    {55, "frmShipping"},
};

// The form that shows a screen (the start page: the main window).
std::string formOf(int screen) {
    for (const auto& s : Screens)
        if (s.number == screen) return s.form;
    // Screen 0 ends here, which is how the web button test gets the main window's start page.
    return "frmMain";
}

// Where buttons 3 to 10 lead on each line; nullopt where the line has no such screen.
using Jumps = std::array<std::optional<int>, 8>;
// Index 0 belongs to button 3, so a lookup subtracts 3. Button 6 on an air-turnover screen reads
// index 3 and gives 51; button 5 reads index 2 and gives nullopt.
const Jumps DirectFiredJumps = {1, 2, 3, 4, 5, 6, 7, 8};
const Jumps IndirectFiredJumps = {30, 31, 32, 33, 34, 35, 36, 37};
const Jumps AirTurnoverJumps = {std::nullopt, 50, std::nullopt, 51, 52, 53, 54, 55};

// The limits lie between the number ranges of the lines: direct-fired ends at 8, indirect-fired
// runs from 30 to 37 and air-turnover starts at 50. A new screen number has to stay on its line's
// side of them.
const Jumps& jumpsOf(int screen) {
    if (screen < 28) return DirectFiredJumps;
    if (screen < 50) return IndirectFiredJumps;
    return AirTurnoverJumps;
}

// The maker's web address for one test.
class WebAddressSetting {
public:
    explicit WebAddressSetting(const std::string& value) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the variable changes.
        if (const char* old = std::getenv("KORVANE_WEB_ADDRESS")) old_ = old;
        ::setenv("KORVANE_WEB_ADDRESS", value.c_str(), 1);
    }
    // Puts the environment back when the object leaves its scope, also when a failed ASSERT
    // returns early, so that later tests see the address they would have seen without this one.
    ~WebAddressSetting() {
        if (old_)
            ::setenv("KORVANE_WEB_ADDRESS", old_->c_str(), 1);
        else
            ::unsetenv("KORVANE_WEB_ADDRESS");
    }

private:
    // Empty when the variable was not set at all, which differs from being set to an empty text:
    // the first is undone with unsetenv, the second with setenv.
    std::optional<std::string> old_;
};

// Starts the program with ten models and a job for each line, so that the choice screens can be
// shown. The helpers wrap user actions in event, and the tests read the resulting state straight
// afterwards.
class NavigationBar : public KorvaneTest {
protected:
    void SetUp() override {
        startAndAccept();
        // The selection is not the bar's business: every choice screen offers models. The air-turnover
        // line's empty selection keeps ten passing rows; the direct-fired selection finds two for a job of
        // 4,000 CFM, the indirect-fired one three when the job's 60 degrees need 259 MBH.
        offerTenModels();
        // Has to agree with the rows offerTenModels fills; the remembering tests use choice
        // buttons up to 10.
        ChoiceCount = 10;
        event([] {
            testing::EnterDirectFiredJob("4000");
            testing::EnterIndirectFiredJob("4000", "60");
            testing::EnterAirTurnoverJob("5000");
        });
    }

    // Models the direct-fired pricing finds in the product database, each with its motor.
    static void offerTenModels() {
        // Rows and columns count from 1 here, and row n is the model behind choice button n.
        for (int row = 1; row <= 10; ++row) {
            ChoiceTable(row, 1) = Variant("T-650");
            ChoiceTable(row, 2) = Variant("GOOD");
            ChoiceTable(row, 7) = Variant(5);
        }
    }

    // Goes through the dispatcher instead of showing a form directly, because the shared forms
    // learn from it which line they are shown for. Any screen can be reached this way without
    // walking there with the buttons.
    void showScreen(int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    }
    void press(const std::string& name, int button) {
        event([&] { screenForm(name).cmdM(button).userClick(); });
    }
    bool menuOpen(const std::string& name) { return screenForm(name).fraMenu.Visible(); }
};

// Tries 22 screens with 8 buttons each. Button 6 on screen 51 leads to 51 itself: the screen
// stays, yet the menu must close, because a target exists. Button 3 there has no target, so the
// screen stays and the menu remains open. The menu checked is that of the form pressed, not of the
// form reached.
TEST_F(NavigationBar, JumpButtonsLeadToTheScreensOfTheFormsLine) {
    for (const auto& [screen, name] : Screens) {
        for (int b = 3; b <= 10; ++b) {
            SCOPED_TRACE(std::string(name) + " on screen " + std::to_string(screen) + ", button " +
                         std::to_string(b));
            showScreen(screen);
            press(name, 0);
            press(name, b);
            const auto target = jumpsOf(screen)[b - 3];
            EXPECT_EQ(CurrentScreen, target.value_or(screen));
            EXPECT_EQ(VisibleScreen, target.value_or(screen));
            // A jump closes the menu; a button without a screen leaves everything as it was.
            EXPECT_EQ(menuOpen(name), !target.has_value());
        }
    }
    // Checked once after the loops: no jump, not even one without a target, may put up a message.
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(NavigationBar, BackAndForwardStepOneScreenAndKeepTheMenu) {
    struct Step {
        int screen, back, forward;
    };
    // The ends of a line differ: Back from its first screen goes to the start page 0, while
    // Forward on its last screen stays, as in 8 to 8. Neither button crosses into another line, so
    // Forward on 37 does not reach 50.
    const std::vector<Step> steps = {
        {1, 0, 2},    {2, 1, 3},    {3, 2, 4},    {4, 3, 5},    {5, 4, 6},    {6, 5, 7},
        {7, 6, 8},    {8, 7, 8},    {30, 0, 31},  {31, 30, 32}, {32, 31, 33}, {33, 32, 34},
        {34, 33, 35}, {35, 34, 36}, {36, 35, 37}, {37, 36, 37}, {50, 0, 51},  {51, 50, 52},
        {52, 51, 53}, {53, 52, 54}, {54, 53, 55}, {55, 54, 55},
    };
    for (const auto& step : steps) {
        for (int b : {1, 2}) {
            SCOPED_TRACE("screen " + std::to_string(step.screen) + (b == 1 ? ", Back" : ", Forward"));
            const std::string name = formOf(step.screen);
            showScreen(step.screen);
            press(name, 0);
            press(name, b);
            EXPECT_EQ(CurrentScreen, b == 1 ? step.back : step.forward);
            EXPECT_TRUE(menuOpen(name));
        }
    }
}

TEST_F(NavigationBar, SupplementalAndOrderFormsJumpIntoTheLineTheyAreShownForWhateverTheirCaption) {
    struct Case {
        const char* form;
        int screen;
        std::optional<int> arrangement, engineering; // where buttons 3 and 4 lead
    };
    const std::vector<Case> cases = {
        {"frmSpecials", 6, 1, 2}, {"frmSpecials", 35, 30, 31}, {"frmSpecials", 53, std::nullopt, 50},
        {"frmShipping", 8, 1, 2}, {"frmShipping", 37, 30, 31}, {"frmShipping", 55, std::nullopt, 50},
    };
    // Before the dispatcher first shows them the forms are shown for no line: the jumps lead nowhere.
    for (const char* name : {"frmSpecials", "frmShipping"}) {
        // This loop has to run before the first showScreen below, which gives the forms a line. In
        // its second round button 0 is pressed on a menu still open, and the menu must remain so:
        // the button opens, it does not toggle.
        for (int b : {3, 4}) {
            SCOPED_TRACE(std::string(name) + " not shown yet, button " + std::to_string(b));
            press(name, 0);
            press(name, b);
            EXPECT_EQ(CurrentScreen, 0);
            EXPECT_TRUE(menuOpen(name));
        }
    }
    // Another line's caption, a caption of no line, none: the caption is only what the rep reads.
    const std::vector<std::string> captions = {" Direct-Fired Supplemental Items",
                                               " Air-Turnover Complete Order Information", "Korvane", ""};
    for (const auto& c : cases) {
        for (const std::string& caption : captions) {
            for (int b : {3, 4}) {
                SCOPED_TRACE(std::string(c.form) + " on screen " + std::to_string(c.screen) +
                             " captioned \"" + caption + "\", button " + std::to_string(b));
                showScreen(c.screen);
                // Set after the screen is shown, so that this text is what the form carries when
                // the button is pressed, whatever caption showing it gave.
                screenForm(c.form).setCaption(caption);
                press(c.form, 0);
                press(c.form, b);
                // For frmSpecials on screen 53, button 3 finds nullopt and must stay on 53 with
                // the menu open, while button 4 must lead to 50 and close it. A caption naming the
                // direct-fired line must not turn these into 1 and 2.
                const auto target = b == 3 ? c.arrangement : c.engineering;
                EXPECT_EQ(CurrentScreen, target.value_or(c.screen));
                EXPECT_EQ(menuOpen(c.form), !target.has_value());
            }
        }
    }
}

TEST_F(NavigationBar, MenuFrameIsPutInPlaceByTheFormsSoMarked) {
    // None leaves both frames where they are, Frame moves only fraMenu to 0, 75, and
    // FrameAndHeader also moves fraMisc to 15, 0.
    enum Placement { None, Frame, FrameAndHeader };
    const std::vector<std::pair<const char*, Placement>> forms = {
        {"frmMain", Frame},
        {"frmConfiguration", FrameAndHeader},
        {"frmDFEngineering", None},
        {"frmAirflow", None},
        {"frmControls", None},
        {"frmHousing", Frame},
        {"frmSpecials", FrameAndHeader},
        {"frmShipping", FrameAndHeader},
        {"frmIDConfiguration", None},
        {"frmIDEngineering", None},
        {"frmIDAirflow", None},
        {"frmIDControls", None},
        {"frmIDHousing", None},
        {"frmAT", None},
    };
    for (const auto& [name, placement] : forms) {
        // Placement comes with every press, whatever the button.
        for (int b : {0, 11}) {
            SCOPED_TRACE(std::string(name) + ", button " + std::to_string(b));
            auto& f = screenForm(name);
            // Both frames are first moved to places that differ from every expected target, so a
            // frame left alone can be told from one put in place. Repeating this for each button
            // shows that placement does not happen only once.
            f.fraMenu.Move(500, 600);
            f.fraMisc.Move(100, 200);
            press(name, b);
            EXPECT_EQ(f.fraMenu.Left(), placement == None ? 500 : 0);
            EXPECT_EQ(f.fraMenu.Top(), placement == None ? 600 : 75);
            // The width is the same for all forms, including those that leave the position alone.
            EXPECT_EQ(f.fraMenu.Width(), 1995);
            EXPECT_EQ(f.fraMisc.Left(), placement == FrameAndHeader ? 15 : 100);
            EXPECT_EQ(f.fraMisc.Top(), placement == FrameAndHeader ? 0 : 200);
        }
    }
}

TEST_F(NavigationBar, WebButtonOpensTheMakersSiteAndClosesTheMenuButOnTwoForms) {
    // One screen for each of the 14 forms, with whether the web button closes its menu. Screen 0
    // stands for frmMain, which keeps its menu open, as does frmIDConfiguration on screen 30.
    const std::vector<std::pair<int, bool>> screens = {
        {0, false}, {1, true},   {2, true},  {3, true},  {4, true},  {5, true},  {6, true},
        {8, true},  {30, false}, {31, true}, {32, true}, {33, true}, {34, true}, {50, true},
    };
    for (const auto& [screen, closes] : screens) {
        const std::string name = formOf(screen);
        SCOPED_TRACE(name);
        // Cleared each round so that the comparison below demands exactly one opening per press,
        // not merely the right address somewhere in the list.
        services.shell.opened.clear();
        showScreen(screen);
        press(name, 0);
        press(name, 11);
        EXPECT_EQ(services.shell.opened, std::vector<std::string>{MakerWebAddress()});
        EXPECT_EQ(menuOpen(name), !closes);
        EXPECT_EQ(CurrentScreen, screen);
    }
    EXPECT_EQ(screenForm("frmMain").cmdM(11).ToolTipText(), MakerWebAddress());
}

TEST_F(NavigationBar, OnlyAWebAddressIsEverOpened) {
    // The scheme may be in any case, but it must be http or https, stand at the very start and be
    // followed by more than the two slashes. The leading space in the last row is thus enough for
    // a refusal.
    const std::vector<std::pair<std::string, bool>> settings = {
        {"https://www.korvane.example/", true},
        {"http://dealers.korvane.example/price", true},
        {"HTTPS://WWW.KORVANE.EXAMPLE/", true},
        {"ftp://www.korvane.example/", false},
        {"file:///etc/passwd", false},
        {"C:\\Windows\\System32\\calc.exe", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"www.korvane.example", false},
        {"https://", false},
        {" https://www.korvane.example/", false},
    };
    showScreen(1);
    for (const auto& [address, opens] : settings) {
        SCOPED_TRACE(address);
        // Lives for one round. It is set after the program has started and changes between
        // presses, so the bar must use the address in force at the press and not one kept from the
        // start.
        WebAddressSetting setting(address);
        services.shell.opened.clear();
        press("frmConfiguration", 0);
        press("frmConfiguration", 11);
        // An accepted address is passed on unchanged, capitals included. A refused one opens
        // nothing and stays silent: the menu still closes and no message appears.
        EXPECT_EQ(services.shell.opened,
                  opens ? std::vector<std::string>{address} : std::vector<std::string>{});
        EXPECT_FALSE(menuOpen("frmConfiguration"));
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

TEST_F(NavigationBar, AirTurnoverFormRefusesEveryMoveWhileOtherVoltageHasNoPrice) {
    const std::string refusal = "You have selected Other voltage.  Please enter a price before continuing.";
    auto& at = form<frmAT>();
    // Text counts as no price when it yields zero, so "abc" and "0 volts" are refused just like an
    // empty field.
    for (const char* price : {"", "0", "0.00", "abc", " 0", "0 volts", "-0"}) {
        // Exit, button 12, is refused too. Buttons 3 and 5 are left out because they have no
        // screen on this line; the next test covers them.
        for (int b : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12}) {
            SCOPED_TRACE(std::string("price \"") + price + "\", button " + std::to_string(b));
            services.messages.shown.clear();
            services.shell.opened.clear();
            showScreen(51);
            // Enabled beforehand because a press that gets through disables both. Finding them
            // still enabled below shows that the refusal comes before that step.
            form<frmShipping>().cmdM(3).setEnabled(true);
            form<frmShipping>().cmdM(5).setEnabled(true);
            event([&] {
                at.optVolOther.setValue(true);
                at.txtVolOtherPrice.setText(price);
            });
            press("frmAT", 0);
            press("frmAT", b);
            ASSERT_FALSE(Runtime::instance().ended());
            // ASSERT, not EXPECT, because the lines below read element 0 and would run past the
            // end of an empty list.
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text, refusal);
            EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
            EXPECT_EQ(services.messages.shown[0].style, vbCritical);
            EXPECT_EQ(CurrentScreen, 51);
            EXPECT_TRUE(services.shell.opened.empty());
            EXPECT_TRUE(menuOpen("frmAT"));
            EXPECT_TRUE(form<frmShipping>().cmdM(3).Enabled());
            EXPECT_TRUE(form<frmShipping>().cmdM(5).Enabled());
        }
    }
    // Main Menu is never refused.
    services.messages.shown.clear();
    // The menu is still open from the last round, so it is hidden first; otherwise the check would
    // pass without button 0 doing anything. The price "-0" is still in the field, so the refusal
    // would still apply.
    event([&] { at.fraMenu.setVisible(false); });
    press("frmAT", 0);
    EXPECT_TRUE(menuOpen("frmAT"));
    EXPECT_TRUE(services.messages.shown.empty());

    // With a price the bar works, and the order form loses its arrangement and airflow buttons.
    event([&] { at.txtVolOtherPrice.setText("125.50"); });
    // Forward from 51 to 52 now gets through, since 125.50 is not zero. Button 4 of the order form
    // stays enabled because the line has an engineering screen.
    press("frmAT", 2);
    EXPECT_EQ(CurrentScreen, 52);
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_FALSE(form<frmShipping>().cmdM(3).Enabled());
    EXPECT_FALSE(form<frmShipping>().cmdM(5).Enabled());
    EXPECT_TRUE(form<frmShipping>().cmdM(4).Enabled());
    // Comes last because it ends the program.
    press("frmAT", 12);
    EXPECT_TRUE(Runtime::instance().ended());
}

TEST_F(NavigationBar, AirTurnoverBarDisablesTheOrderFormsArrangementAndAirflowButtons) {
    // Every press that gets past the voltage check, the web button included.
    for (int b : {1, 2, 4, 6, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE("button " + std::to_string(b));
        showScreen(51);
        // The previous round left both buttons disabled, so without enabling them again only the
        // first press would prove anything. Button 12 is missing from the list because it would
        // end the program.
        form<frmShipping>().cmdM(3).setEnabled(true);
        form<frmShipping>().cmdM(5).setEnabled(true);
        press("frmAT", b);
        EXPECT_FALSE(form<frmShipping>().cmdM(3).Enabled());
        EXPECT_FALSE(form<frmShipping>().cmdM(5).Enabled());
    }
    // The air-turnover line has no arrangement and no airflow screen.
    for (int b : {3, 5}) {
        showScreen(52);
        press("frmAT", 0);
        press("frmAT", b);
        EXPECT_EQ(CurrentScreen, 52);
        EXPECT_TRUE(menuOpen("frmAT"));
    }
    // Main Menu alone changes nothing on the order form.
    showScreen(50);
    form<frmShipping>().cmdM(3).setEnabled(true);
    press("frmAT", 0);
    EXPECT_TRUE(form<frmShipping>().cmdM(3).Enabled());
}

// The disabled state belongs to the order form, not to the line. Showing screen 8 does not lift
// it; only NewSelectionCommand does.
TEST_F(NavigationBar, OrderFormButtonsStayDisabledOnALaterDirectFiredJobUntilNewSelection) {
    showScreen(50);
    press("frmAT", 11);
    showScreen(8);
    EXPECT_FALSE(form<frmShipping>().cmdM(3).Enabled());
    EXPECT_FALSE(form<frmShipping>().cmdM(5).Enabled());
    event([] { NewSelectionCommand(form<frmShipping>()); });
    showScreen(8);
    EXPECT_TRUE(form<frmShipping>().cmdM(3).Enabled());
    EXPECT_TRUE(form<frmShipping>().cmdM(5).Enabled());
}

TEST_F(NavigationBar, MainWindowRemembersTheChosenModelOnlyOnTheWayToTheOrderInformation) {
    // The button decides, not the screen it reaches. From 36, Shipping (10) saves choice and
    // motor, while Forward (2) also reaches 37 but clears both to 0 and "". Button 9 leaves the
    // saved pair alone, as does Shipping on the direct-fired screen 7, and so do the presses on
    // other forms. With no model chosen, Shipping saves 0 but still takes the motor text.
    struct Case {
        int screen;
        const char* form;
        int button;
        int chosen; // the set choice button, 0 none
        int savedChoice;
        const char* savedLargerHP;
    };
    // Before every press the model in row 5 with "old" as its larger motor is remembered. The direct-fired
    // page shows the two models of the job; the rep can choose only one of them.
    const std::vector<Case> cases = {
        {36, "frmMain", 10, 3, 3, "7.5"},     {54, "frmMain", 10, 3, 3, "7.5"},
        {36, "frmMain", 10, 10, 10, "7.5"},   {36, "frmMain", 10, 0, 0, "7.5"},
        {7, "frmMain", 10, 2, 5, "old"},      {36, "frmMain", 9, 3, 5, "old"},
        {7, "frmMain", 9, 2, 5, "old"},       {36, "frmMain", 2, 3, 0, ""},
        {36, "frmMain", 1, 3, 0, ""},         {54, "frmMain", 4, 3, 0, ""},
        {36, "frmMain", 6, 3, 0, ""},         {7, "frmMain", 8, 2, 0, ""},
        {7, "frmMain", 3, 2, 0, ""},          {7, "frmMain", 2, 2, 0, ""},
        {35, "frmSpecials", 10, 0, 5, "old"}, {37, "frmShipping", 2, 0, 5, "old"},
        {50, "frmAT", 2, 0, 5, "old"},        {31, "frmIDEngineering", 10, 0, 5, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " on screen " + std::to_string(c.screen) + ", button " +
                     std::to_string(c.button) + ", choice " + std::to_string(c.chosen));
        // The direct-fired grid fill sizes the grid to its own models; the other lines' pages get their ten
        // models and a grid column for each, as their own fills will give them.
        offerTenModels();
        ChoiceCount = 10;
        event([] { form<frmMain>().grdKVSelect.setCols(11); });
        // Zero while the screen is being shown, because showing it with a remembered model would
        // choose that model again. The old pair is put in only afterwards, just before the press.
        SavedChoice = 0;
        showScreen(c.screen);
        SavedChoice = 5;
        SavedLargerHP = "old";
        auto& main = form<frmMain>();
        event([&] {
            // There is no choice button 0, so 0 means leaving the choice as it is. The motor text
            // is set even when another form is pressed, to show that such a press does not pick it
            // up.
            if (c.chosen != 0) main.optSelect(c.chosen).setValue(true);
            main.cboLargerHP.setText("7.5");
        });
        press(c.form, c.button);
        ASSERT_FALSE(Runtime::instance().ended());
        EXPECT_EQ(SavedChoice, c.savedChoice);
        EXPECT_EQ(SavedLargerHP, c.savedLargerHP);
    }
}

TEST_F(NavigationBar, ModelRememberedOnTheWayToShippingIsChosenAgainOnTheWayBack) {
    auto& main = form<frmMain>();
    showScreen(36);
    event([&] {
        main.optSelect(3).setValue(true);
        main.cboLargerHP.setText("7.5");
    });
    // Shipping saves row 3 and "7.5"; Back from 37 then shows 36 again, which restores both from
    // the saved pair.
    press("frmMain", 10);
    ASSERT_EQ(CurrentScreen, 37);
    press("frmShipping", 1);
    ASSERT_EQ(CurrentScreen, 36);
    EXPECT_TRUE(main.optSelect(3).Value());
    EXPECT_EQ(main.cboLargerHP.Text(), "7.5");

    // Forward instead of Shipping forgets it.
    press("frmMain", 2);
    press("frmShipping", 1);
    ASSERT_EQ(CurrentScreen, 36);
    // Forward cleared the saved choice, so the page comes back with none of the ten buttons set,
    // although row 3 was set when it was left.
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(main.optSelect(i).Value()) << i;
}

TEST_F(NavigationBar, ExitProgramEndsAtOnceFromEveryForm) {
    for (const auto& [screen, name] : Screens) {
        SCOPED_TRACE(name);
        showScreen(screen);
        press(name, 12);
        EXPECT_TRUE(Runtime::instance().ended());
        // The press ended the program, so it has to be reset and started again before the next
        // form can be shown. The runtime goes first, then the program's globals, then the start
        // and the models. After the last form this also leaves a running program behind.
        Runtime::instance().reset();
        ResetProgramState();
        startAndAccept();
        offerTenModels();
    }
}

TEST_F(NavigationBar, PointerOverTheBarPutsTheMenuBackToRestOnTwoFormsOnly) {
    const std::vector<std::pair<const char*, bool>> forms = {
        {"frmMain", true},
        {"frmConfiguration", false},
        {"frmDFEngineering", false},
        {"frmAirflow", false},
        {"frmControls", false},
        {"frmHousing", false},
        {"frmSpecials", false},
        {"frmShipping", false},
        {"frmIDConfiguration", false},
        {"frmIDEngineering", true},
        {"frmIDAirflow", false},
        {"frmIDControls", false},
        {"frmIDHousing", false},
        {"frmAT", false},
    };
    for (const auto& [name, resets] : forms) {
        auto& f = screenForm(name);
        auto& save = f.lblMenuSave;
        for (int b = 0; b <= 12; ++b) {
            SCOPED_TRACE(std::string(name) + ", button " + std::to_string(b));
            // Brings the menu entry back to its highlighted colour, 224, before every button.
            // Without it a form that resets would already be at the resting 192 from the button
            // before, and the later buttons would prove nothing.
            event([&] { save.userMouseMove(); });
            event([&] { f.cmdM(b).userMouseMove(); });
            EXPECT_EQ(save.BackColor(), resets ? RGB(192, 192, 192) : RGB(224, 224, 224));
        }
    }
}

} // namespace
} // namespace korvane
