#include "order/customer_fixture.h"
#include "order/customer_names.h"
#include "order/frm_shipping.h"
#include "shell/frm_splash.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

class CustomerNamesTest : public testing::CustomerDatabaseTest {
protected:
    static frmShipping& shipping() { return form<frmShipping>(); }

    // The rep picks a name from the list of a name box.
    void pick(ComboBox& list, const std::string& name) {
        const auto& items = list.items();
        const auto at = std::find(items.begin(), items.end(), name);
        ASSERT_NE(at, items.end()) << name << " is not in " << list.Name();
        event([&] { list.userPick(static_cast<int>(at - items.begin())); });
    }

    // The eight boxes a customer pick fills, in the order the pick sets them.
    std::vector<std::string> customerBoxes() {
        auto& f = shipping();
        return {f.txtCustContact.Text(), f.txtCustAddress1.Text(), f.txtCustAddress2.Text(),
                f.txtCustCity.Text(),    f.txtCustState.Text(),    f.txtCustZip.Text(),
                f.txtCustPhone.Text(),   f.txtCustFax.Text()};
    }
    std::vector<std::string> shipToBoxes() {
        auto& f = shipping();
        return {f.txtShipToAddress1.Text(), f.txtShipToAddress2.Text(), f.txtShipToCity.Text(),
                f.txtShipToState.Text(), f.txtShipToZipCode.Text()};
    }
};

// A small customer table with the cases that matter to the lookups.
const std::vector<testing::Customer> Fixture = {
    {.name = "Zephyr Bakery", .contact = "Zoe", .address1 = "9 Oven Rd", .city = "Erie", .state = "PA"},
    {.name = "Acme Ducts",
     .contact = "Ann Lee",
     .address1 = "1 Main St",
     .address2 = "",
     .city = "Dayton",
     .state = "OH",
     .zip = "45402",
     .phone = "555-0100",
     .fax = Variant::Null(),
     .email = "ann@acme.example"},
    {.name = Variant::Null(), .city = "Nowhere"},
    {.name = "", .contact = "Nobody", .city = "Blank Town"},
    {.name = "ACME DUCTS",
     .contact = "Al",
     .address1 = "2 High St",
     .address2 = "Unit 4",
     .city = "Akron",
     .state = "OH",
     .zip = "44308",
     .phone = "555-0111",
     .fax = "555-0112"},
    {.name = "O'Brien Heating",
     .contact = "Pat O'Brien",
     .address1 = "12 \"Old\" Mill <Rd> & Co",
     .address2 = "Suite 'B'",
     .city = "Troy",
     .state = "NY",
     .zip = "12180",
     .phone = "555-0120",
     .fax = "555-0121"},
    {.name = "Baxter",
     .contact = "First Baxter",
     .address1 = "1 First Ave",
     .address2 = "Rear",
     .city = "Toledo",
     .state = "OH",
     .zip = "43604",
     .phone = "555-0130",
     .fax = "555-0131"},
    {.name = "Baxter",
     .contact = "Second Baxter",
     .address1 = "2 Second Ave",
     .city = "Lima",
     .state = "",
     .zip = "45801",
     .phone = "555-0140"},
};

TEST_F(CustomerNamesTest, BothListsHoldEveryNamedCustomerSortedWithoutRegardToCase) {
    addCustomers(Fixture);
    event(LoadCustomerNames);
    // Null names are left out, the empty name is an empty entry, equal names keep their table order.
    const std::vector<std::string> expected = {"",       "Acme Ducts",      "ACME DUCTS",   "Baxter",
                                               "Baxter", "O'Brien Heating", "Zephyr Bakery"};
    EXPECT_EQ(shipping().cboCustName.items(), expected);
    EXPECT_EQ(shipping().cboShipTo.items(), expected);
    EXPECT_EQ(shipping().cboShipAhead.ListCount(), 0);

    // A refill empties the lists first and keeps what the rep typed or picked in each box.
    event([] {
        shipping().cboCustName.setText("Walk-in Customer");
        shipping().cboShipTo.setText("Zephyr Bakery");
        LoadCustomerNames();
    });
    EXPECT_EQ(shipping().cboCustName.items(), expected);
    EXPECT_EQ(shipping().cboCustName.Text(), "Walk-in Customer");
    EXPECT_EQ(shipping().cboShipTo.Text(), "Zephyr Bakery");
}

TEST_F(CustomerNamesTest, TheListsAreFilledAgainOnlyWhenTheTableOrTheListsHaveChanged) {
    addCustomers(Fixture);
    event(LoadCustomerNames);
    const auto revision = [] { return shipping().cboCustName.itemsRevision(); };
    const std::uint64_t filled = revision();
    event(LoadCustomerNames);
    EXPECT_EQ(revision(), filled) << "nothing changed, nothing refilled";

    // Another user adds a customer.
    addCustomers({{.name = "Delta Air"}});
    event(LoadCustomerNames);
    EXPECT_EQ(shipping().cboShipTo.ListCount(), 8);
    EXPECT_EQ(shipping().cboCustName.List(5), "Delta Air");

    // The lists changed by other code, or a form loaded again with empty lists.
    event([] { shipping().cboShipTo.RemoveItem(0); });
    event(LoadCustomerNames);
    EXPECT_EQ(shipping().cboShipTo.ListCount(), 8);
    event([] {
        ResettingForms = true;
        Runtime::instance().unload(frmShipping::Name);
        ResettingForms = false;
    });
    EXPECT_EQ(shipping().cboCustName.ListCount(), 8);

    // The file replaced by another, which was made before the names were looked up by an index: it is
    // read, and gets the index at its first use.
    const fs::path older = folder / "older.db";
    Database::create(older).executeScript(
        "CREATE TABLE Customers (CustomerID INTEGER PRIMARY KEY, CustomerName TEXT, Contact TEXT, Address1 "
        "TEXT, Address2 TEXT, City TEXT, State TEXT, ZipCode TEXT, PhoneNumber TEXT, FaxNumber TEXT, "
        "EmailAddress TEXT, Notes TEXT);"
        "INSERT INTO Customers (CustomerName, City) VALUES ('Only One', 'Erie'), ('Only One', 'Troy');");
    fs::rename(older, customersFile);
    event(LoadCustomerNames);
    EXPECT_EQ(shipping().cboCustName.items(), (std::vector<std::string>{"Only One", "Only One"}));
    pick(shipping().cboCustName, "Only One");
    EXPECT_EQ(shipping().txtCustCity.Text(), "Troy");
    EXPECT_FALSE(customers().query("SELECT name FROM sqlite_master WHERE name = 'CustomersByName'").empty());
}

TEST_F(CustomerNamesTest, AnEmptyTableLeavesBothListsEmpty) {
    event(LoadCustomerNames);
    EXPECT_FALSE(Runtime::instance().ended());
    EXPECT_EQ(shipping().cboCustName.ListCount(), 0);
    EXPECT_EQ(shipping().cboShipTo.ListCount(), 0);
}

TEST_F(CustomerNamesTest, APickedCustomerFillsTheCustomerBoxesFromTheLastRowNamedExactlyAlike) {
    addCustomers(Fixture);
    const struct {
        std::string picked;
        std::vector<std::string> boxes; // contact, address 1 and 2, city, state, zip, phone, fax
    } cases[] = {
        // An empty Address2 and a Null fax give one blank each.
        {"Acme Ducts", {"Ann Lee", "1 Main St", " ", "Dayton", "OH", "45402", "555-0100", " "}},
        // Names that differ only in case are different customers.
        {"ACME DUCTS", {"Al", "2 High St", "Unit 4", "Akron", "OH", "44308", "555-0111", "555-0112"}},
        // Quotes and markup come back exactly as stored.
        {"O'Brien Heating",
         {"Pat O'Brien", "12 \"Old\" Mill <Rd> & Co", "Suite 'B'", "Troy", "NY", "12180", "555-0120",
          "555-0121"}},
        // The later of two rows named alike wins, its empty fields included.
        {"Baxter", {"Second Baxter", "2 Second Ave", " ", "Lima", " ", "45801", "555-0140", " "}},
        // The empty entry is the customer with the empty name.
        {"", {"Nobody", " ", " ", "Blank Town", " ", " ", " ", " "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        startAndAccept();
        event([] { shipping().txtCustEmail.setText("typed@rep.example"); });
        pick(shipping().cboCustName, c.picked);
        EXPECT_EQ(shipping().cboCustName.Text(), c.picked);
        EXPECT_EQ(customerBoxes(), c.boxes);
        // The e-mail is the rep's to type, and the ship-to boxes belong to the other pick.
        EXPECT_EQ(shipping().txtCustEmail.Text(), "typed@rep.example");
        EXPECT_EQ(shipToBoxes(), std::vector<std::string>(5, ""));
        Runtime::instance().reset();
        ResetProgramState();
    }
}

// A customer written into the table by another program with line breaks in its name and address is shown
// and filled in as one line each, and still found by its pick.
TEST_F(CustomerNamesTest, APickedNameOfTwoLinesFillsTheBoxesWithOneLineEach) {
    addCustomers({{.name = "Depot\r\nPhase 2", .contact = "Ann\nLee", .address1 = "1 Main St\r\nDock 3"}});
    startAndAccept();
    pick(shipping().cboCustName, "Depot\r\nPhase 2");
    EXPECT_EQ(shipping().cboCustName.Text(), "Depot Phase 2");
    EXPECT_EQ(customerBoxes(),
              (std::vector<std::string>{"Ann Lee", "1 Main St Dock 3", " ", " ", " ", " ", " ", " "}));
    pick(shipping().cboShipTo, "Depot\r\nPhase 2");
    EXPECT_EQ(shipping().cboShipTo.Text(), "Depot Phase 2");
    EXPECT_EQ(shipToBoxes(), (std::vector<std::string>{"1 Main St Dock 3", " ", " ", " ", " "}));
}

TEST_F(CustomerNamesTest, APickedShipToFillsOnlyTheShipToAddress) {
    addCustomers(Fixture);
    startAndAccept();
    pick(shipping().cboShipTo, "O'Brien Heating");
    EXPECT_EQ(shipToBoxes(),
              (std::vector<std::string>{"12 \"Old\" Mill <Rd> & Co", "Suite 'B'", "Troy", "NY", "12180"}));
    // The ship-to boxes take what the table holds, whatever their typing limit.
    pick(shipping().cboShipTo, "Acme Ducts");
    EXPECT_EQ(shipToBoxes(), (std::vector<std::string>{"1 Main St", " ", "Dayton", "OH", "45402"}));
    EXPECT_EQ(customerBoxes(), (std::vector<std::string>{"", "", "", "", "", "", " ", " "}));
    EXPECT_EQ(shipping().cboCustName.Text(), "");
}

TEST_F(CustomerNamesTest, ANameTypedOrSetByCodeLooksNothingUp) {
    addCustomers(Fixture);
    startAndAccept();
    event([] {
        for (char key : std::string("Acme Ducts"))
            shipping().cboCustName.typeKey(key);
        shipping().cboShipTo.setText("Acme Ducts");
    });
    EXPECT_EQ(shipping().cboCustName.Text(), "Acme Ducts");
    EXPECT_EQ(customerBoxes(), (std::vector<std::string>{"", "", "", "", "", "", " ", " "}));
    EXPECT_EQ(shipToBoxes(), std::vector<std::string>(5, ""));
    // A pick of a name that no row carries (any more) changes nothing either.
    event([] { shipping().cboCustName.AddItem("Gone Ltd"); });
    pick(shipping().cboCustName, "Gone Ltd");
    EXPECT_EQ(customerBoxes(), (std::vector<std::string>{"", "", "", "", "", "", " ", " "}));
}

TEST_F(CustomerNamesTest, TheLookupsReadTheProgramFoldersFileWhateverTheWorkingFolder) {
    addCustomers({{.name = "Program Folder Customer"}});
    // A data folder of the same shape under the working folder must not be the one read.
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere / "data");
    fs::copy_file(customersFile, elsewhere / "data" / "KORVANECustomers.db");
    Database::open(elsewhere / "data" / "KORVANECustomers.db", false)
        .execute("UPDATE Customers SET CustomerName = ?", {"Working Folder Customer"});
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    event(LoadCustomerNames);
    fs::current_path(before);
    EXPECT_EQ(shipping().cboCustName.items(), std::vector<std::string>{"Program Folder Customer"});
}

TEST_F(CustomerNamesTest, AMissingCustomerDatabaseEndsStartUpWithAMessageNamingIt) {
    fs::remove(customersFile);
    event(StartKorvane);
    event([] { form<frmSplash>().cmdStart.userClick(); });
    EXPECT_TRUE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANECustomers.db"), std::string::npos);
    // Nothing creates the file in its place.
    EXPECT_FALSE(fs::exists(customersFile));
}

} // namespace
} // namespace korvane
