/*
 * Drives the menu shared by the program's screen forms as a user would, with clicks, pointer moves
 * and window closings sent inside event(), then checks the forms, the program's globals and the
 * recorded messages. Forms and controls are looked up by name, so one body of checks can loop over
 * ScreenForms. The forms live in the Runtime singleton, and CurrentScreen, UnitType, ChoiceTable
 * and ResettingForms are globals, so loops whose passes may end the program call Runtime's reset()
 * and then ResetProgramState() between passes. The open and save tests add a scratch program
 * folder, from which the job dialog takes its starting folder.
 */
#include "air_turnover/frm_at.h"
#include "indirect_fired/id_passing_job.h"
#include "jobfile/dialog_save.h"
#include "navigation/frm_main.h"
#include "navigation/screen_form.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"
#include "shell/screen_dispatcher.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"
#include "support/recording_pdf_kit.h"
#include "support/recording_word_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::KorvaneTest;

// The loops below cover just the forms named here, so a new screen form with this menu has to be
// added to be tested. The customer window and the job dialog are not in the list, as they are
// opened from the menu and do not carry it.
const std::vector<std::string> ScreenForms = {"frmMain",
                                              "frmConfiguration",
                                              "frmDFEngineering",
                                              "frmAirflow",
                                              "frmControls",
                                              "frmHousing",
                                              "frmSpecials",
                                              "frmShipping",
                                              "frmIDConfiguration",
                                              "frmIDEngineering",
                                              "frmIDAirflow",
                                              "frmIDControls",
                                              "frmIDHousing",
                                              "frmAT"};

// The cast is to a reference, so a form that is not a ScreenForm throws std::bad_cast and fails
// the test at once instead of giving a null pointer.
ScreenForm& screenForm(const std::string& name) {
    return dynamic_cast<ScreenForm&>(Runtime::instance().form(name));
}

// Works for Label controls alone; a control of another type throws here too.
Label& item(const std::string& formName, const std::string& itemName) {
    return dynamic_cast<Label&>(screenForm(formName).control(itemName));
}

class NavigationMenu : public KorvaneTest {
protected:
    // ShowScreen takes no argument and works from CurrentScreen, so the number must be stored
    // first. Both steps run in one event.
    void showScreen(int screen) {
        event([screen] {
            CurrentScreen = static_cast<std::int16_t>(screen);
            ShowScreen();
        });
    }
    // Opens the menu of the named form and leaves the others as they are, so two menus can be open
    // at the same time.
    void openMenu(const std::string& name) {
        event([&] { screenForm(name).cmdM(0).userClick(); });
    }
    // Sends the click straight to the label. It does not open the menu first, so a test that
    // checks the closing of the menu has to call openMenu before it.
    void click(const std::string& name, const std::string& itemName) {
        event([&] { item(name, itemName).userClick(); });
    }
    // A menu counts as open while its frame is visible.
    bool menuOpen(const std::string& name) { return screenForm(name).fraMenu.Visible(); }
};

TEST_F(NavigationMenu, EveryScreenFormCarriesTheSameEightEntries) {
    // The blank at the start of each caption is part of the text and is compared exactly.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"lblMenuNewSelection", " NEW SELECTION"},
        {"lblMenuOpen", " OPEN"},
        {"lblMenuSave", " SAVE"},
        {"lblMenuData", " CUSTOMER LIST"},
        {"lblMenuPrwksht", " PRINT WKSHEET"},
        {"lblMenuPrwkshtnoprice", " PRINT SUBMITTAL"},
        {"lblMenuQuote", " PRINT QUOTE"},
        {"lblMenuExit", " EXIT PROGRAM"},
    };
    for (const auto& f : ScreenForms) {
        EXPECT_FALSE(menuOpen(f)) << f;
        for (const auto& [name, caption] : entries) {
            EXPECT_EQ(item(f, name).Caption(), caption) << f << "." << name;
            // This grey is the colour of an entry at rest; an entry under the pointer has 224 for
            // each part.
            EXPECT_EQ(item(f, name).BackColor(), RGB(192, 192, 192)) << f << "." << name;
        }
    }
}

TEST_F(NavigationMenu, NewSelectionReturnsToTheStartPageWithoutEndingTheProgram) {
    struct Case {
        int screen;
        const char* form;
    };
    for (const Case& c : std::vector<Case>{{2, "frmDFEngineering"},
                                           {51, "frmAT"},
                                           {36, "frmMain"},
                                           {37, "frmShipping"},
                                           {35, "frmSpecials"},
                                           {31, "frmIDEngineering"}}) {
        SCOPED_TRACE(c.form);
        startAndAccept();
        // Drops whatever starting up has recorded, so that the check for no messages at the end
        // covers this case's own steps.
        services.messages.shown.clear();
        for (int row = 1; row <= 10; ++row)
            ChoiceTable(row, 2) = Variant("GOOD");
        // The screen number gives the unit type: below 30 is DF, 30 to 49 is ID and 50 or more is
        // AT. So 2 gives DF, 35 gives ID and 51 gives AT.
        UnitType = c.screen < 30 ? "DF" : c.screen < 50 ? "ID" : "AT";
        // An indirect-fired job that passes its checks and finds models, so the choice of units is shown.
        event([] { testing::EnterIndirectFiredJob("4000", "60"); });
        showScreen(c.screen);
        // Something of the job entered on the air-turnover screen.
        event([] { form<frmAT>().optVolOther.setValue(true); });
        openMenu(c.form);
        click(c.form, "lblMenuNewSelection");
        // Stops the test here if the program has ended, since the checks that follow need its
        // forms still running.
        ASSERT_FALSE(Runtime::instance().ended());
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(VisibleScreen, 0);
        // A new selection keeps the unit type, although it returns the screen number to 0.
        EXPECT_EQ(UnitType, c.screen < 30 ? "DF" : c.screen < 50 ? "ID" : "AT");
        for (const auto& f : ScreenForms) {
            // loadedForm gives null for a form that is not loaded, so such a form is passed over.
            // Looking it up through screenForm would not allow for that.
            if (Form* loaded = Runtime::instance().loadedForm(f)) {
                EXPECT_EQ(loaded->Visible(), f == "frmMain") << f;
                EXPECT_FALSE(menuOpen(f)) << f;
            }
        }
        EXPECT_EQ(form<frmMain>().Caption(), " Korvane Pricing Program");
        // The button was set above, so finding it off shows that the entries of the old job are
        // gone from the air-turnover form.
        EXPECT_FALSE(form<frmAT>().optVolOther.Value());
        EXPECT_TRUE(services.messages.shown.empty());
        // The next case starts the program from the beginning, so both the forms and the globals
        // of this one have to go first.
        Runtime::instance().reset();
        ResetProgramState();
    }
}

TEST_F(NavigationMenu, ExitProgramEndsAtOnceEvenWithTheCustomerWindowOpen) {
    for (const auto& f : ScreenForms) {
        SCOPED_TRACE(f);
        startAndAccept();
        event([] { form<frmCustomers>().Show(); });
        openMenu(f);
        click(f, "lblMenuExit");
        EXPECT_TRUE(Runtime::instance().ended());
        EXPECT_TRUE(services.messages.shown.empty());
        // Takes back the ended state as well, without which the next form's pass would begin in a
        // program that is already over.
        Runtime::instance().reset();
        ResetProgramState();
    }
}

TEST_F(NavigationMenu, CustomerListClosesTheMenuAndOpensTheCustomerWindowBesideTheScreen) {
    startAndAccept();
    showScreen(8);
    // The second time round the customer window is already open, and the entry must give the same
    // result.
    for (int time = 1; time <= 2; ++time) {
        openMenu("frmShipping");
        click("frmShipping", "lblMenuData");
        EXPECT_FALSE(menuOpen("frmShipping"));
        EXPECT_TRUE(form<frmCustomers>().Visible());
        EXPECT_TRUE(form<frmShipping>().Visible());
        EXPECT_EQ(CurrentScreen, 8);
    }
}

TEST_F(NavigationMenu, MenuPictureClosesTheMenuAndChangesNothingElse) {
    for (const auto& f : ScreenForms) {
        SCOPED_TRACE(f);
        openMenu(f);
        event([&] { item(f, "lblMenuSave").userMouseMove(); });
        event([&] { screenForm(f).Image4.userClick(); });
        EXPECT_FALSE(menuOpen(f));
        // The click closes the menu but does not put the entry back to rest. That takes a pointer
        // move over the picture, as the next test shows.
        EXPECT_EQ(item(f, "lblMenuSave").BackColor(), RGB(224, 224, 224));
        EXPECT_FALSE(Runtime::instance().ended());
    }
}

TEST_F(NavigationMenu, HoverLightsOneEntryAndTheMenuPicturePutsAllBackToRest) {
    const std::vector<std::string> names = {"lblMenuNewSelection", "lblMenuOpen",    "lblMenuSave",
                                            "lblMenuData",         "lblMenuPrwksht", "lblMenuPrwkshtnoprice",
                                            "lblMenuQuote",        "lblMenuExit"};
    for (const auto& f : ScreenForms) {
        for (const auto& lit : names) {
            // Nothing is put back between entries, so each pass also proves that lighting one
            // entry turns off the one lit before it.
            SCOPED_TRACE(f + ", pointer over " + lit);
            event([&] { item(f, lit).userMouseMove(); });
            for (const auto& other : names)
                EXPECT_EQ(item(f, other).BackColor(), other == lit ? RGB(224, 224, 224) : RGB(192, 192, 192))
                    << other;
        }
        // The last entry stays lit until the pointer passes over the menu picture.
        event([&] { screenForm(f).fraMenu.userMouseMove(); });
        // Passing over the frame around the entries changes nothing: lblMenuExit, the last one
        // visited, is still lit.
        EXPECT_EQ(item(f, names.back()).BackColor(), RGB(224, 224, 224)) << f;
        event([&] { screenForm(f).Image4.userMouseMove(); });
        for (const auto& other : names)
            EXPECT_EQ(item(f, other).BackColor(), RGB(192, 192, 192)) << f << "." << other;
    }
}

TEST_F(NavigationMenu, HoverOnOneFormLeavesTheOtherMenusAlone) {
    event([] { item("frmAT", "lblMenuOpen").userMouseMove(); });
    event([] { item("frmMain", "lblMenuQuote").userMouseMove(); });
    // One entry is lit on each form at the same time, so the rule of a single lit entry holds per
    // form and not for the whole program.
    EXPECT_EQ(item("frmAT", "lblMenuOpen").BackColor(), RGB(224, 224, 224));
    EXPECT_EQ(item("frmMain", "lblMenuQuote").BackColor(), RGB(224, 224, 224));
    // Direct use of the rule: no entry lights nothing.
    event([] { HighlightMenuItem(screenForm("frmMain"), nullptr); });
    EXPECT_EQ(item("frmAT", "lblMenuOpen").BackColor(), RGB(224, 224, 224));
    EXPECT_EQ(item("frmMain", "lblMenuQuote").BackColor(), RGB(192, 192, 192));
}

TEST_F(NavigationMenu, AfterNewSelectionEveryMenuIsAtRest) {
    startAndAccept();
    event([] { item("frmMain", "lblMenuSave").userMouseMove(); });
    event([] { item("frmIDEngineering", "lblMenuExit").userMouseMove(); });
    // The click is made on frmMain, yet the entry lit on frmIDEngineering must be at rest
    // afterwards too.
    click("frmMain", "lblMenuNewSelection");
    EXPECT_EQ(item("frmMain", "lblMenuSave").BackColor(), RGB(192, 192, 192));
    EXPECT_EQ(item("frmIDEngineering", "lblMenuExit").BackColor(), RGB(192, 192, 192));
}

// --- Closing a screen window ---------------------------------------------------------------------

TEST_F(NavigationMenu, ClosingAScreenWindowEndsTheProgramButInTheCasesThatGoOn) {
    // Hidden means that the form has been loaded but is not on view, which is a different case
    // from never having been loaded.
    enum AirTurnover { NotLoaded, Hidden, Shown };
    struct Row {
        std::string form;
        AirTurnover at;
        bool resetting;
        bool ends;
    };
    std::vector<Row> rows;
    for (const auto& f : ScreenForms) {
        // These two are left to the rows below, because their outcome depends on whether frmAT is
        // shown.
        if (f == "frmMain" || f == "frmAT") continue;
        // The air-turnover form's state plays no part for the twelve.
        rows.push_back({f, Shown, false, true});
        rows.push_back({f, NotLoaded, true, false});
    }
    // Closing frmMain ends the program unless frmAT is shown or a reset is under way. Closing
    // frmAT ends it just when frmAT is shown and no reset is under way, so its Hidden row goes on.
    rows.push_back({"frmMain", Shown, false, false});
    rows.push_back({"frmMain", Hidden, false, true});
    rows.push_back({"frmMain", NotLoaded, false, true});
    rows.push_back({"frmMain", Hidden, true, false});
    rows.push_back({"frmAT", Shown, false, true});
    rows.push_back({"frmAT", Shown, true, false});
    rows.push_back({"frmAT", Hidden, false, false});

    for (const auto& row : rows) {
        SCOPED_TRACE(row.form +
                     (row.at == Shown    ? ", frmAT shown"
                      : row.at == Hidden ? ", frmAT hidden"
                                         : "") +
                     (row.resetting ? ", resetting" : ""));
        // The reset stands at the start of the pass because the row before may have ended the
        // program.
        Runtime::instance().reset();
        ResetProgramState();
        event([&] {
            if (row.at == Shown) form<frmAT>().Show();
            if (row.at == Hidden) form<frmAT>().Hide();
            // For a row about frmAT the two lines above have already set its visibility, and a
            // Show here would undo the Hidden case.
            if (row.form != "frmAT") screenForm(row.form).Show();
        });
        // Assigned in every row, so a true left by one row cannot reach the next.
        ResettingForms = row.resetting;
        event([&] { Runtime::instance().userClose(row.form); });
        EXPECT_EQ(Runtime::instance().ended(), row.ends);
        // Where the program goes on, the closed form must really be unloaded and not merely
        // hidden. Where it ends, the loaded state is left unchecked.
        if (!row.ends) {
            EXPECT_FALSE(Runtime::instance().isLoaded(row.form));
        }
        // Asking whether the air-turnover form is shown never loads it.
        if (row.at == NotLoaded) {
            EXPECT_FALSE(isLoaded<frmAT>());
        }
    }
}

// --- Print commands ------------------------------------------------------------------------------

TEST_F(NavigationMenu, PrintCommandsAlwaysCloseTheMenuAndAskForWhatIsMissing) {
    const std::string print = "You must make a Model Selection before attempting to print!";
    const std::string letter =
        "You must make a Model Selection before attempting to create a Quotation Letter!";
    const std::string unitType =
        "You must make a Unit Type selection before creating a Quotation Letter Document!";
    // The program is started once for all 1,008 combinations (14 forms, 3 entries, 4 choices, 6
    // unit types). Each pass therefore sets the buttons, the unit type and the message list
    // itself.
    startAndAccept();
    // A chosen direct-fired model gets its worksheet and its letter: drawn and typed here by recording kits,
    // for a job whose selection has set its altitude ratio.
    testing::PdfKitFixture pdf;
    testing::WordKitFixture word;
    AltitudeRatio = 1;
    auto& main = form<frmMain>();
    for (const auto& f : ScreenForms) {
        // On these two forms the quote entry has its own wording for a missing model and also asks
        // for a missing unit type. The other forms use the print message for all three entries.
        const bool ownQuoteMessages = f == "frmMain" || f == "frmShipping";
        for (const std::string entry : {"lblMenuPrwksht", "lblMenuPrwkshtnoprice", "lblMenuQuote"}) {
            const bool quote = entry == "lblMenuQuote";
            // -1: no choice button set; 0: only the group's eleventh member, which chooses nothing.
            for (int choice : {-1, 0, 3, 10}) {
                for (const std::string unit : {"DF", "ID", "AT", "", "df", "XX"}) {
                    SCOPED_TRACE(f + "." + entry + ", choice " + std::to_string(choice) + ", UnitType \"" +
                                 unit + "\"");
                    event([&] {
                        // All eleven buttons are cleared first, so a choice of -1 leaves none set
                        // and no button stays on from the pass before.
                        for (int i = 0; i <= 10; ++i)
                            main.optSelect(i).setValue(false);
                        if (choice >= 0) main.optSelect(choice).setValue(true);
                    });
                    UnitType = unit;
                    services.messages.shown.clear();
                    // The recorded documents pile up over the passes, so a drawing is noticed by a
                    // change in their number.
                    const std::size_t drawnBefore = pdf.pdf.documents.size();
                    openMenu(f);
                    click(f, entry);
                    // Stays empty when no message is due. With choice 3 and an empty unit type,
                    // PRINT QUOTE on frmShipping expects the unit type message, while on
                    // frmSpecials it expects none. With choice 0 on frmMain it expects the letter
                    // message, whatever the unit type.
                    std::vector<std::string> expected;
                    // The air-turnover screen's menu makes no worksheet and no submittal.
                    if (choice < 1 || (f == "frmAT" && !quote))
                        expected = {quote && ownQuoteMessages ? letter : print};
                    else if (quote && ownQuoteMessages && unit.empty())
                        expected = {unitType};
                    EXPECT_EQ(services.messages.texts(), expected);
                    if (f == "frmAT" && !quote) {
                        EXPECT_EQ(pdf.pdf.documents.size(), drawnBefore);
                    }
                    for (const auto& box : services.messages.shown) {
                        EXPECT_EQ(box.style, vbCritical);
                        EXPECT_EQ(box.title, "Korvane Message");
                    }
                    EXPECT_FALSE(menuOpen(f));
                    // The entry leaves the unit type as it found it, odd values such as "df" and
                    // "XX" included.
                    EXPECT_EQ(UnitType, unit);
                    ASSERT_FALSE(Runtime::instance().ended());
                }
            }
        }
    }
}

TEST_F(NavigationMenu, PrintCommandsOnTheOrderFormKeepTheChoiceOfTheChoicePage) {
    startAndAccept();
    testing::WordKitFixture word;
    for (int row = 1; row <= 10; ++row)
        ChoiceTable(row, 2) = Variant("GOOD");
    UnitType = "ID";
    event([] { testing::EnterIndirectFiredJob("4000", "60"); });
    showScreen(36);
    event([] { form<frmMain>().optSelect(4).setValue(true); });
    // This button leads from the choice page, screen 36, to the order form, screen 37, with the
    // fourth choice set.
    event([] { form<frmMain>().cmdM(10).userClick(); });
    ASSERT_EQ(CurrentScreen, 37);
    openMenu("frmShipping");
    click("frmShipping", "lblMenuQuote");
    // The text after the check is evaluated only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.texts().front();
    // No message alone would not prove success; text typed into the recording kit shows that a
    // letter was made.
    EXPECT_FALSE(word.word.typing().empty());
    EXPECT_FALSE(menuOpen("frmShipping"));
    EXPECT_TRUE(form<frmMain>().optSelect(4).Value());
    EXPECT_EQ(CurrentScreen, 37);
    // Going back to an option screen clears the choice: its print entries then ask for a model.
    event([] { form<frmShipping>().cmdM(8).userClick(); });
    openMenu("frmSpecials");
    click("frmSpecials", "lblMenuQuote");
    EXPECT_EQ(services.messages.texts(),
              std::vector<std::string>{"You must make a Model Selection before attempting to print!"});
}

// --- Open and save commands ----------------------------------------------------------------------

// A scratch program folder, removed at the end of the test.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        // The process number together with the object's address keeps apart the folders of tests
        // that run at the same time.
        path = fs::temp_directory_path() / ("korvane-nav-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    // The error code form of remove_all keeps a failed removal from throwing out of the
    // destructor. A symbolic link is removed itself and not followed, so the data folder that the
    // test links to stays whole.
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

class NavigationJobDialog : public NavigationMenu {
protected:
    ScratchFolder program;
    fs::path jobs, elsewhere;

    // The link target is made absolute because a relative one would be resolved from the scratch
    // folder, where the link lies.
    void SetUp() override {
        // The forms read their lists from the data folder beside the program.
        fs::create_directory_symlink(fs::absolute(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data"),
                                     program.path / "data");
        Runtime::instance().setProgramFolder(program.path);
        jobs = program.path / "jobs";
        elsewhere = program.path / "elsewhere";
        fs::create_directories(jobs);
        fs::create_directories(elsewhere);
        std::ofstream(jobs / "smith.KVN") << "job";
        // A file of another kind beside the job, to show that the dialog's file list leaves it
        // out.
        std::ofstream(jobs / "notes.txt") << "not a job";
    }
    // Without a content the file is removed and stays absent, which differs from an empty string,
    // which leaves an empty file. Binary mode keeps the carriage returns and line feeds just as
    // given.
    void writeJobFolderFile(const std::optional<std::string>& content) {
        std::error_code ec;
        fs::remove_all(program.path / "KORVANE.txt", ec);
        if (content) std::ofstream(program.path / "KORVANE.txt", std::ios::binary) << *content;
    }
    // Resolves links and dots so that paths can be compared as text, as the temporary folder may
    // itself be reached through a link.
    static std::string canonical(const fs::path& p) { return fs::weakly_canonical(p).string(); }
};

TEST_F(NavigationJobDialog, FolderListOpensWhereTheFirstLineOfTheJobFolderFileSays) {
    const std::string J = jobs.string();
    struct Case {
        const char* what;
        std::optional<std::string> file;
        bool inJobFolder; // else the folder list stays where it was
    };
    // The line ends at a carriage return. In the line feed case the name therefore runs on through
    // the line feed and the second path, no such folder exists, and the list stays put.
    const std::vector<Case> cases = {
        {"first of several lines", J + "\r\n" + elsewhere.string() + "\r\nmore\r\n", true},
        {"a file without a carriage return", J, true},
        {"a carriage return alone ends the line", J + "\rjunk", true},
        {"a line feed alone does not end the line", J + "\n" + elsewhere.string() + "\r\n", false},
        {"empty first line", "\r\n" + J + "\r\n", false},
        {"empty file", "", false},
        {"no file", std::nullopt, false},
        {"blanks are kept", J + " \r\n", false},
        {"quotation marks are kept", "\"" + J + "\"\r\n", false},
        {"a folder that does not exist", (program.path / "gone").string() + "\r\n", false},
        // Read against the program folder, never against the folder the program was started from.
        {"a relative folder", "jobs\r\n", true},
        {"a relative folder above another", "elsewhere/../jobs\r\n", true},
    };
    for (const auto mode : {JobDialogMode::Open, JobDialogMode::Save}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == JobDialogMode::Open ? ", OPEN" : ", SAVE"));
            // The file changes before each click while the dialog lives on, so the entry has to
            // read it at every use.
            writeJobFolderFile(c.file);
            // Starts the list in a folder that is not the job folder, so a move to jobs is visible
            // and a refused line leaves a known path.
            event([&] { form<DialogSave>().Dir1.setPath(elsewhere.string()); });
            openMenu("frmDFEngineering");
            click("frmDFEngineering", mode == JobDialogMode::Open ? "lblMenuOpen" : "lblMenuSave");
            auto& dialog = form<DialogSave>();
            EXPECT_EQ(dialog.Dir1.Path(), canonical(c.inJobFolder ? jobs : elsewhere));
            EXPECT_EQ(dialog.File1.Path(), dialog.Dir1.Path());
            if (c.inJobFolder) {
                EXPECT_EQ(dialog.File1.files(), std::vector<std::string>{"smith.KVN"});
            }
            EXPECT_TRUE(dialog.Visible());
            EXPECT_EQ(dialog.Caption(), mode == JobDialogMode::Open ? "Open Selection" : "Save Selection");
            EXPECT_EQ(dialog.OKButton.Caption(), mode == JobDialogMode::Open ? "Open" : "Save");
            EXPECT_FALSE(menuOpen("frmDFEngineering"));
            EXPECT_TRUE(services.messages.shown.empty());
            ASSERT_FALSE(Runtime::instance().ended());
        }
    }
}

TEST_F(NavigationJobDialog, UnreadableJobFolderFileIsSilent) {
    // A folder in the file's place cannot be read as text, whatever rights the user running the
    // test has.
    fs::create_directories(program.path / "KORVANE.txt");
    for (const auto& f : ScreenForms) {
        SCOPED_TRACE(f);
        openMenu(f);
        click(f, "lblMenuOpen");
        EXPECT_TRUE(form<DialogSave>().Visible());
        EXPECT_EQ(form<DialogSave>().Caption(), "Open Selection");
        EXPECT_FALSE(menuOpen(f));
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

TEST_F(NavigationJobDialog, OneDialogServesEveryFormAndFollowsTheLastCommand) {
    writeJobFolderFile(jobs.string() + "\r\n");
    openMenu("frmMain");
    openMenu("frmShipping");
    click("frmShipping", "lblMenuSave");
    // The address is kept to prove further down that the second command reuses this dialog and
    // does not make another.
    auto* dialog = &form<DialogSave>();
    event([&] {
        dialog->txtFileName.setText("smith job");
        // Moves away from the job folder, so finding jobs again after the next command shows that
        // the file was read anew, while the typed file name is kept.
        dialog->Dir1.setPath(elsewhere.string());
    });
    // Only the menu of the form whose entry was clicked closes.
    EXPECT_FALSE(menuOpen("frmShipping"));
    EXPECT_TRUE(menuOpen("frmMain"));

    click("frmMain", "lblMenuOpen");
    EXPECT_EQ(&form<DialogSave>(), dialog);
    EXPECT_EQ(dialog->Caption(), "Open Selection");
    EXPECT_EQ(dialog->OKButton.Caption(), "Open");
    EXPECT_EQ(dialog->txtFileName.Text(), "smith job");
    EXPECT_EQ(dialog->Dir1.Path(), canonical(jobs));
    EXPECT_FALSE(menuOpen("frmMain"));
}

} // namespace
} // namespace korvane
