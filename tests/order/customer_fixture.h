#pragma once
#include "platform/database.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvane::testing {

// One row of table Customers; a field left out is Null.
struct Customer {
    Variant name, contact, address1, address2, city, state, zip, phone, fax, email, notes;
};

// The whole program on a program folder of the test's own, whose customer database is built fresh from
// the shipped schema and holds the rows the test gives.
class CustomerDatabaseTest : public KorvaneTest {
protected:
    std::filesystem::path folder;
    std::filesystem::path customersFile;

    CustomerDatabaseTest() {
        namespace fs = std::filesystem;
        std::random_device random;
        folder = fs::temp_directory_path() / ("korvane-customers-" + std::to_string(random()));
        fs::create_directories(folder);
        fs::copy(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data", folder / "data",
                 fs::copy_options::recursive);
        customersFile = folder / "data" / "KORVANECustomers.db";
        fs::remove(customersFile);
        std::ifstream schema(fs::path(KORVANE_SOURCE_DIR) / "data" / "sql" / "customers.sql");
        std::stringstream text;
        text << schema.rdbuf();
        Database::create(customersFile).executeScript(text.str());
        Runtime::instance().setProgramFolder(folder);
    }
    ~CustomerDatabaseTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Database customers() { return Database::open(customersFile, false); }

    void addCustomers(const std::vector<Customer>& rows) {
        auto db = customers();
        for (const Customer& c : rows)
            db.execute(
                "INSERT INTO Customers (CustomerName, Contact, Address1, Address2, City, State, ZipCode,"
                " PhoneNumber, FaxNumber, EmailAddress, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {c.name, c.contact, c.address1, c.address2, c.city, c.state, c.zip, c.phone, c.fax, c.email,
                 c.notes});
    }

    // The table as stored: one described row per customer ("Acme Ducts|Dayton|[null]"), in stored order,
    // with the fields asked for.
    std::vector<std::string> stored(const std::vector<std::string>& fields = {"CustomerName", "City"}) {
        std::vector<std::string> rows;
        for (const Row& row : customers().table("Customers")) {
            std::string line;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const Variant value = row.field(fields[i]);
                line += (i == 0 ? "" : "|") + (value.isNull() ? std::string("[null]") : value.toText());
            }
            rows.push_back(line);
        }
        return rows;
    }
};

} // namespace korvane::testing
