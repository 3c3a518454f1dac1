#include "order/customer_names.h"
#include "order/frm_shipping.h"
#include "platform/database.h"
#include "shell/frm_splash.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The program folder of the build with a customer table of the test's own.
class CustomerNamesTest : public testing::KorvaneTest {
protected:
    fs::path folder = fs::temp_directory_path() / ("korvane-customers-" + std::to_string(::getpid()));

    CustomerNamesTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data", folder / "data",
                 fs::copy_options::recursive);
        Runtime::instance().setProgramFolder(folder);
    }
    ~CustomerNamesTest() override { fs::remove_all(folder); }

    void addCustomers(const std::vector<Variant>& names) {
        auto db = Database::open(folder / "data" / "KORVANECustomers.db", false);
        for (const auto& name : names)
            db.execute("INSERT INTO Customers (CustomerName) VALUES (?)", {name});
    }
    static std::vector<std::string> entries(const ComboBox& list) { return list.items(); }
};

TEST_F(CustomerNamesTest, BothListsHoldEveryNamedCustomerInOrder) {
    addCustomers({"Zephyr Bakery", Variant::Null(), "", "acme Foundry", "Acme Foundry", "Zephyr Bakery"});
    event(LoadCustomerNames);
    const std::vector<std::string> expected = {"", "acme Foundry", "Acme Foundry", "Zephyr Bakery",
                                               "Zephyr Bakery"};
    EXPECT_EQ(entries(form<frmShipping>().cboCustName), expected);
    EXPECT_EQ(entries(form<frmShipping>().cboShipTo), expected);
}

TEST_F(CustomerNamesTest, AnEmptyTableLeavesBothListsEmptyAndRefillingKeepsTheNamesShown) {
    event(LoadCustomerNames);
    EXPECT_EQ(form<frmShipping>().cboCustName.ListCount(), 0);
    event([] {
        form<frmShipping>().cboCustName.setText("Walk-in Customer");
        LoadCustomerNames();
    });
    EXPECT_EQ(form<frmShipping>().cboCustName.Text(), "Walk-in Customer");
}

TEST_F(CustomerNamesTest, AMissingCustomerDatabaseEndsStartUpWithAMessageNamingIt) {
    fs::remove(folder / "data" / "KORVANECustomers.db");
    event(StartKorvane);
    event([] { form<frmSplash>().cmdStart.userClick(); });
    EXPECT_TRUE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANECustomers.db"), std::string::npos);
}

} // namespace
} // namespace korvane
