/*
 * Drives the customer window through simulated clicks and keystrokes, then checks three things:
 * the window's own boxes, the rows stored in the Customers table, and the name lists on the order
 * screen. Rows are put straight into the table, the window is opened over them, edits are typed,
 * and a click on a button or arrow is what may write them. Rows changed behind the open window
 * stand for another user's work. Program state carries over from step to step within a test, so
 * later expectations rest on earlier clicks.
 */
#include "order/customer_fixture.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

class CustomerWindowTest : public testing::CustomerDatabaseTest {
protected:
    // Static, so that the captureless lambdas in the closing test can call window() and shipping()
    // too.
    static frmCustomers& window() { return form<frmCustomers>(); }
    static frmShipping& shipping() { return form<frmShipping>(); }

    // CUSTOMER LIST on a screen: the window opens beside it and the lists are refilled.
    void openWindow() {
        // The program must be started before the customer list can be asked for. A failed ASSERT
        // here returns from this helper only, so the calling test still goes on.
        startAndAccept();
        event([] { Program().showCustomerList(); });
        ASSERT_TRUE(window().Visible());
    }
    // As the rep clicks: the button takes the focus, then its Click runs.
    void click(CommandButton& button) {
        event([&] {
            Runtime::instance().focus(&button);
            button.userClick();
        });
    }
    // The rep types over the whole text of a box, key by key.
    void type(int field, const std::string& text) {
        // Selecting the whole text makes the first key replace it; otherwise the keys would be
        // inserted into the old text. Everything goes through typeKey rather than setText, so a
        // locked box can refuse it.
        event([&] {
            TextBox& box = window().txtFields(field);
            box.setSelStart(0);
            box.setSelLength(static_cast<int>(box.Text().size()));
            // Backspace clears the selected text when nothing is typed over it.
            if (text.empty()) box.typeKey(8);
            // The cast keeps characters above 127 from reaching typeKey as negative numbers where
            // char is signed.
            for (char key : text)
                box.typeKey(static_cast<unsigned char>(key));
        });
    }
    // What the window shows: the navigator's caption, then the customer name and the city.
    static std::vector<std::string> shown() {
        // In these tests index 0 is CustomerName, 2 is Address2, 3 is City and 10 is the contact.
        return {window().datPrimaryRS.Caption(), window().txtFields(0).Text(), window().txtFields(3).Text()};
    }
    // Texts accumulate over a test and are cleared only by restart(), so an expectation lists
    // every message so far, not just the latest.
    std::vector<std::string> messages() { return services.messages.texts(); }
    // Passes when no box was shown, so it needs a check of messages() beside it.
    void expectPlainBoxes() {
        for (const auto& box : services.messages.shown) {
            EXPECT_EQ(box.style, vbOKOnly) << box.text;
            EXPECT_EQ(box.title, "Korvane") << box.text;
        }
    }
    // Lets a loop run several cases from a fresh start. The database is not touched here, so such
    // loops also empty the Customers table themselves.
    void restart() {
        Runtime::instance().reset();
        ResetProgramState();
        services.messages.shown.clear();
    }
};

TEST_F(CustomerWindowTest, OnAnEmptyTableAddCreatesTheFirstRowAndUpdateListsItAtOnce) {
    openWindow();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 0", "", ""}));
    for (TextBox* box : window().txtFields.members())
        EXPECT_TRUE(box->Locked()) << box->path();
    // With no row there is nothing to type into.
    type(0, "Lost");
    EXPECT_EQ(window().txtFields(0).Text(), "");

    click(window().cmdAdd);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "", ""}));
    EXPECT_FALSE(window().txtFields(0).Locked());
    // What the rep types next goes into the new customer's name.
    EXPECT_EQ(Runtime::instance().focused(), &window().txtFields(0));
    // The apostrophe would end an SQL literal and the other marks are special elsewhere, so the
    // name must come through the write and both lists unchanged.
    const std::string name = "O'Brien <Heating> & \"Sons\"";
    type(0, name);
    type(3, "Troy");
    EXPECT_TRUE(stored().empty()) << "written before Update";
    click(window().cmdUpdate);
    // stored() joins the columns with "|" and prints NULL as [null]. Boxes never typed into leave
    // their columns NULL rather than an empty string.
    EXPECT_EQ(stored({"CustomerName", "City", "Address2", "Notes"}),
              std::vector<std::string>{name + "|Troy|[null]|[null]"});
    EXPECT_EQ(shipping().cboCustName.items(), std::vector<std::string>{name});
    EXPECT_EQ(shipping().cboShipTo.items(), std::vector<std::string>{name});

    // A second Update has nothing to write; a second row added is written when the navigator moves.
    click(window().cmdUpdate);
    click(window().cmdAdd);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 2", "", ""}));
    type(0, "acme ducts");
    // The added row is already the last, so Next has nowhere to go: it writes the row and stays on
    // record 2.
    click(window().cmdNext);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 2", "acme ducts", ""}));
    EXPECT_EQ(stored({"CustomerName"}), (std::vector<std::string>{name, "acme ducts"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(CustomerWindowTest, TheArrowsStopAtTheEndsAndWriteTheEditsOfTheRowTheyLeave) {
    addCustomers({{.name = "Acme Ducts", .contact = "Ann", .city = "Dayton", .notes = "pays late"},
                  {.name = "Baxter", .address2 = "Rear", .city = "Toledo", .notes = "kept"},
                  {.name = "Cole Supply", .city = "Akron"}});
    openWindow();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "Acme Ducts", "Dayton"}));
    EXPECT_EQ(window().txtFields(10).Text(), "Ann");
    EXPECT_EQ(window().txtFields(2).Text(), "");
    // The path is 1, 2, 3, 3, 1, 1, 3, 2: the third Next and the first Previous run into the ends.
    // It must finish on Baxter, because the edits below are made to that row.
    const struct {
        const char* arrow;
        std::vector<std::string> shows;
    } steps[] = {
        {"cmdNext", {"Record: 2", "Baxter", "Toledo"}},
        {"cmdNext", {"Record: 3", "Cole Supply", "Akron"}},
        {"cmdNext", {"Record: 3", "Cole Supply", "Akron"}},
        {"cmdFirst", {"Record: 1", "Acme Ducts", "Dayton"}},
        {"cmdPrevious", {"Record: 1", "Acme Ducts", "Dayton"}},
        {"cmdLast", {"Record: 3", "Cole Supply", "Akron"}},
        {"cmdPrevious", {"Record: 2", "Baxter", "Toledo"}},
    };
    for (const auto& step : steps) {
        // The cast is unchecked, so each name in the table must belong to a CommandButton.
        click(static_cast<CommandButton&>(window().control(step.arrow)));
        EXPECT_EQ(shown(), step.shows);
    }
    EXPECT_EQ(window().txtFields(2).Text(), "Rear");

    // Only the edited fields are written; the notes, shown nowhere, stay.
    type(3, "Lima");
    type(2, "");
    // Both edits are still pending here; it is the move to the first row that writes them.
    EXPECT_EQ(stored({"City"}), (std::vector<std::string>{"Dayton", "Toledo", "Akron"}));
    click(window().cmdFirst);
    // Acme's NULL Address2 was shown as an empty box but stays NULL, because it was not edited.
    // Baxter's was cleared by the rep, so it is stored as an empty string: "Baxter||Lima".
    EXPECT_EQ(stored({"CustomerName", "Address2", "City", "Notes"}),
              (std::vector<std::string>{"Acme Ducts|[null]|Dayton|pays late", "Baxter||Lima|kept",
                                        "Cole Supply|[null]|Akron|[null]"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(CustomerWindowTest, DeletingMovesToTheRowThatFollowedOrToTheNewLastRow) {
    // Positions count from 1. Deleting 2 of 4 keeps the number 2, which is now C; deleting 4 of 4
    // leaves no row 4, so the window falls back to 3, again C.
    const struct {
        int position; // of the row deleted
        std::vector<std::string> shows;
        std::vector<std::string> left;
    } cases[] = {
        {4, {"Record: 3", "C", "c"}, {"A", "B", "C"}},
        {2, {"Record: 2", "C", "c"}, {"A", "C", "D"}},
        {1, {"Record: 1", "B", "b"}, {"B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // The rows left by the previous case outlive restart(), so each case clears them before
        // adding its own four.
        customers().execute("DELETE FROM Customers");
        addCustomers({{.name = "A", .city = "a"},
                      {.name = "B", .city = "b"},
                      {.name = "C", .city = "c"},
                      {.name = "D", .city = "d"}});
        openWindow();
        for (int k = 1; k < c.position; ++k)
            click(window().cmdNext);
        click(window().cmdDelete);
        EXPECT_EQ(shown(), c.shows);
        EXPECT_EQ(stored({"CustomerName"}), c.left);
        EXPECT_TRUE(messages().empty());
        restart();
    }
}

// The three deletions run in sequence, each starting from what the last one left: an unwritten
// row, then the only stored row, then nothing.
TEST_F(CustomerWindowTest, DeletingTheOnlyRowOrAnUnwrittenRowOrNoRow) {
    addCustomers({{.name = "Only", .city = "One"}});
    openWindow();
    // A new row not yet written leaves the table alone; the window goes back to the last row.
    click(window().cmdAdd);
    type(0, "Never written");
    click(window().cmdDelete);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "Only", "One"}));
    EXPECT_EQ(stored(), std::vector<std::string>{"Only|One"});

    click(window().cmdDelete);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 0", "", ""}));
    EXPECT_TRUE(window().txtFields(0).Locked());
    EXPECT_TRUE(stored().empty());
    // Checked before the last click, since only a deletion with no row may show a message.
    EXPECT_TRUE(messages().empty());

    click(window().cmdDelete);
    EXPECT_EQ(messages(), std::vector<std::string>{"There is no current record to delete."});
    expectPlainBoxes();
}

TEST_F(CustomerWindowTest, RefreshReadsTheTableAgainButNeverOverUnwrittenEdits) {
    addCustomers({{.name = "A", .city = "a"}, {.name = "B", .city = "b"}});
    openWindow();
    click(window().cmdNext);
    {
        // The changes are made while the window stands on row 2, and the handle goes out of scope
        // before Refresh reads the table.
        auto db = customers();
        db.execute("UPDATE Customers SET City = ? WHERE CustomerName = ?", {"changed", "A"});
        db.execute("INSERT INTO Customers (CustomerName, City) VALUES (?, ?)", {"C", "c"});
    }
    // Refresh returns to the first row instead of staying on B.
    click(window().cmdRefresh);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "A", "changed"}));
    click(window().cmdLast);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 3", "C", "c"}));

    // With an edit pending, Refresh neither reads the table nor writes the edit: the box keeps
    // "typed" and the table keeps "c".
    type(3, "typed");
    click(window().cmdRefresh);
    EXPECT_EQ(messages(), std::vector<std::string>{"The changes to the current record are not written yet. "
                                                   "Press Update to write them first."});
    expectPlainBoxes();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 3", "C", "typed"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"A|changed", "B|b", "C|c"}));
}

// The window holds the keys of the rows and the current row only: a row shows as the table holds it when the
// rep comes to it, and a row another user deleted meanwhile shows empty and says so when it is written.
TEST_F(CustomerWindowTest, EachRowShowsAsStoredWhenTheRepComesToIt) {
    addCustomers({{.name = "A", .city = "a"}, {.name = "B", .city = "b"}, {.name = "C", .city = "c"}});
    openWindow();
    {
        auto db = customers();
        db.execute("UPDATE Customers SET City = ? WHERE CustomerName = ?", {"moved", "B"});
        db.execute("INSERT INTO Customers (CustomerName, City) VALUES (?, ?)", {"D", "d"});
        db.execute("DELETE FROM Customers WHERE CustomerName = ?", {"C"});
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "A", "a"}));
    click(window().cmdNext);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 2", "B", "moved"}));
    // The window still has the keys of A, B and C, so its third row is the deleted C, not the new
    // D, although the table also holds three rows.
    click(window().cmdLast);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 3", "", ""}));
    // The vanished row still accepts typing; the loss is reported at Update, and no row is
    // inserted in its place.
    type(3, "typed");
    click(window().cmdUpdate);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"The current record is no longer in table Customers; it may "
                                       "have been deleted meanwhile. Press Refresh to read the "
                                       "table again."});
    EXPECT_EQ(stored(), (std::vector<std::string>{"A|a", "B|moved", "D|d"}));
}

TEST_F(CustomerWindowTest, AFailedWriteLeavesTheTableAsItWasAndSaysWhy) {
    addCustomers({{.name = "A", .city = "a"}, {.name = "B", .city = "b"}});
    openWindow();
    // Added after the lists were filled with A and B, so "Later" would appear in them if a failed
    // Update refilled them. It must also precede the triggers, since RefuseNew would reject it.
    addCustomers({{.name = "Later"}});
    // Writes the database refuses halfway: the statement has run when the trigger throws.
    customers().executeScript("CREATE TRIGGER Refuse AFTER UPDATE ON Customers BEGIN"
                              " SELECT RAISE(ABORT, 'the disk is full'); END;"
                              "CREATE TRIGGER RefuseNew AFTER INSERT ON Customers BEGIN"
                              " SELECT RAISE(ABORT, 'the disk is full'); END;");
    const std::string reason = "Database \"KORVANECustomers.db\": the disk is full";

    // The navigator's own move reports a data error and stays where it was, the edit still shown.
    type(3, "edited");
    // The same database error is worded differently by route: the navigator puts "Data error event
    // hit err:" in front, while the buttons show the reason alone.
    click(window().cmdNext);
    EXPECT_EQ(messages(), std::vector<std::string>{"Data error event hit err:" + reason});
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "A", "edited"}));

    // A button's failure is its own description and ends its steps: a failed Update refills nothing, a
    // failed Add adds no row.
    click(window().cmdUpdate);
    // Add first writes the pending edit, and that UPDATE is refused, so it stops before making a
    // new row.
    click(window().cmdAdd);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Data error event hit err:" + reason, reason, reason}));
    expectPlainBoxes();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record: 1", "A", "edited"}));
    EXPECT_EQ(shipping().cboCustName.items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"A|a", "B|b", "Later|[null]"}));

    // Updates go through again; a new row still cannot be inserted.
    customers().executeScript("DROP TRIGGER Refuse");
    // This Add succeeds in writing "edited" to row A and then opens the new row, whose INSERT is
    // refused at the Update below.
    click(window().cmdAdd);
    type(0, "New");
    click(window().cmdUpdate);
    EXPECT_EQ(messages().back(), reason);
    EXPECT_EQ(stored(), (std::vector<std::string>{"A|edited", "B|b", "Later|[null]"}));

    customers().executeScript("DROP TRIGGER RefuseNew");
    // The refused row is still held by the window, so a second Update writes it without retyping.
    click(window().cmdUpdate);
    EXPECT_EQ(stored({"CustomerName"}), (std::vector<std::string>{"A", "B", "Later", "New"}));
    EXPECT_EQ(shipping().cboCustName.items(), (std::vector<std::string>{"A", "B", "Later", "New"}));
    // One message came from the navigator, one each from the failed Update and Add, and one from
    // the refused insert; the final Update adds none.
    EXPECT_EQ(messages().size(), 4u);
}

TEST_F(CustomerWindowTest, ClosingOrLeavingTheWindowRefillsTheNameLists) {
    // Each way out is a plain function pointer, so its lambda may capture nothing. Only turning to
    // the order screen leaves the window loaded.
    const struct {
        const char* way;
        void (*act)();
        bool stillOpen;
    } ways[] = {
        {"Close", [] { window().cmdClose.userClick(); }, false},
        {"the title-bar button", [] { Runtime::instance().userClose(frmCustomers::Name); }, false},
        {"turning to the order screen", [] { Runtime::instance().activate(&shipping()); }, true},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        openWindow();
        // Inserted once the window is open and the lists were filled from an empty table, so the
        // name can reach them only through the refill on leaving.
        addCustomers({{.name = w.way}});
        EXPECT_TRUE(shipping().cboShipTo.items().empty());
        event(w.act);
        EXPECT_EQ(shipping().cboCustName.items(), std::vector<std::string>{w.way});
        EXPECT_EQ(shipping().cboShipTo.items(), std::vector<std::string>{w.way});
        EXPECT_EQ(isLoaded<frmCustomers>(), w.stillOpen);
        EXPECT_FALSE(Runtime::instance().ended());
        restart();
        customers().execute("DELETE FROM Customers");
    }
}

TEST_F(CustomerWindowTest, TheWindowEditsTheProgramFoldersFileWhateverTheWorkingFolder) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere / "data");
    // A second database at the same relative path means that a lookup by working folder would find
    // a file and write to it, rather than fail visibly.
    fs::copy_file(customersFile, elsewhere / "data" / "KORVANECustomers.db");
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    openWindow();
    click(window().cmdAdd);
    type(0, "Kept");
    click(window().cmdUpdate);
    // The working folder belongs to the whole process, so it is put back before the checks and the
    // tests that follow.
    fs::current_path(before);
    EXPECT_EQ(stored({"CustomerName"}), std::vector<std::string>{"Kept"});
    // The copy must still be empty, which shows that "Kept" went to the program folder's file
    // alone.
    EXPECT_TRUE(Database::open(elsewhere / "data" / "KORVANECustomers.db", true).table("Customers").empty());
}

} // namespace
} // namespace korvane
