#include "platform/database.h"
#include "platform/values.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvane {
namespace {

constexpr auto Eq = Database::Compare::Equal;

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("korvane-database-test-" + std::to_string(random()));
        fs::create_directories(folder_);
        file_ = folder_ / "fixture.db";
        Database db = Database::create(file_);
        db.executeScript("CREATE TABLE Customers (CustomerID INTEGER PRIMARY KEY,"
                         " CustomerName TEXT COLLATE NOCASE, City TEXT COLLATE NOCASE, Credit REAL);"
                         "CREATE INDEX CustomersByCity ON Customers (City);");
        for (const auto& [name, city] : std::vector<std::pair<std::string, std::string>>{
                 {"Acme Ducts", "Dayton"}, {"Baxter Sheet Metal", "Toledo"}, {"ACME DUCTS", "Akron"}})
            db.execute("INSERT INTO Customers (CustomerName, City) VALUES (?, ?)", {name, city});
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::size_t customerCount() { return Database::open(file_, true).table("Customers").size(); }

    fs::path folder_;
    fs::path file_;
};

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeFailure& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "no RuntimeFailure";
    return {};
}

TEST_F(DatabaseTest, ValuesAreBoundLiterallyAndHarmNothing) {
    Database db = Database::open(file_, false);
    const std::vector<std::string> names = {"O'Brien Heating", "x'; DROP TABLE Customers; --",
                                            "\"quoted\" ?  and %_ wildcards", ""};
    for (const std::string& name : names) {
        db.execute("INSERT INTO Customers (CustomerName) VALUES (?)", {name});
        const auto id = db.lastInsertRowId();
        EXPECT_EQ(db.changes(), 1);
        const auto row = db.findFirst("Customers", {{"CustomerName", Eq, name}});
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->field("CustomerName").toText(), name);
        EXPECT_EQ(row->field("CustomerID").toDouble(), static_cast<double>(id));
    }
    EXPECT_EQ(db.table("Customers").size(), 3 + names.size());
    // A wildcard in a value is no wildcard: nothing else matches it.
    EXPECT_FALSE(db.findFirst("Customers", {{"CustomerName", Eq, "%"}}));
}

TEST_F(DatabaseTest, TextKeysIgnoreCaseAndTheFirstStoredRowWins) {
    Database db = Database::open(file_, true);
    const auto rows = db.table("Customers");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].field("City").toText(), "Dayton");
    EXPECT_EQ(rows[1].field("City").toText(), "Toledo");
    EXPECT_EQ(rows[2].field("City").toText(), "Akron");

    // "acme ducts" matches rows 1 and 3; the first in stored order is found, though the index on City
    // would give Akron first.
    for (const std::string key : {"acme ducts", "ACME DUCTS", "Acme Ducts"}) {
        const auto row =
            db.findFirst("Customers", {{"CustomerName", Eq, key}, {"City", Database::Compare::Greater, ""}});
        ASSERT_TRUE(row) << key;
        EXPECT_EQ(row->field("City").toText(), "Dayton") << key;
    }
    EXPECT_FALSE(db.findFirst("Customers", {{"CustomerName", Eq, "Acme"}}));
    EXPECT_TRUE(db.queryFirst("SELECT * FROM Customers WHERE City = ?", {"TOLEDO"}));
    EXPECT_FALSE(db.queryFirst("SELECT * FROM Customers WHERE City = ?", {"Columbus"}));
}

TEST_F(DatabaseTest, ValuesReadBackByKind) {
    Database db = Database::open(file_, false);
    db.execute("INSERT INTO Customers (CustomerName, City, Credit) VALUES (?, ?, ?)",
               {Variant("Null city"), Variant(), Variant(2500)});
    db.execute("INSERT INTO Customers (CustomerName, City, Credit) VALUES (?, ?, ?)",
               {Variant("Half"), Variant::Null(), Variant(0.55)});
    const auto whole = db.findFirst("Customers", {{"CustomerName", Eq, "Null city"}});
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->field("City").isNull()); // Empty binds as NULL and NULL reads as Null
    EXPECT_TRUE(whole->field("Credit").isNumber());
    EXPECT_EQ(whole->field("Credit").toDouble(), 2500.0);
    EXPECT_TRUE(whole->field("CustomerID").isNumber()); // integers read as numbers
    const auto half = db.findFirst("Customers", {{"Credit", Eq, 0.55}});
    ASSERT_TRUE(half);
    EXPECT_TRUE(half->field("City").isNull());
    EXPECT_EQ(half->field("customername").toText(), "Half"); // field names ignore case
    EXPECT_TRUE(half->has("CREDIT"));
    EXPECT_FALSE(half->has("Phone"));
    EXPECT_EQ(half->columns(), (std::vector<std::string>{"CustomerID", "CustomerName", "City", "Credit"}));
    // A whole number finds a stored whole number.
    EXPECT_TRUE(db.findFirst("Customers", {{"Credit", Eq, 2500}}));
}

TEST_F(DatabaseTest, FieldsAreFoundByNameAmongManyAndTheFirstOfTwoNamesWins) {
    Database db = Database::open(file_, true);
    std::string sql = "SELECT 1 AS Twice, 2 AS twice, 3 AS \"Brace{\"";
    for (int i = 0; i < 40; ++i)
        sql += ", " + std::to_string(i) + " AS Column" + std::to_string(i);
    const auto row = db.queryFirst(sql);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->field("TWICE").toDouble(), 1);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(row->field("column" + std::to_string(i)).toDouble(), i) << i;
        EXPECT_EQ(row->field("COLUMN" + std::to_string(i)).toDouble(), i) << i;
    }
    // Only letters fold: "[" is not "{", though one bit tells them apart as it does "A" and "a".
    EXPECT_EQ(row->field("BRACE{").toDouble(), 3);
    EXPECT_FALSE(row->has("Brace["));
    EXPECT_FALSE(row->has("Column"));
    EXPECT_FALSE(row->has("Column400"));
}

TEST_F(DatabaseTest, ALookupMadeReadyFindsTheFirstStoredRowForEachValues) {
    Database db = Database::open(file_, true);
    const Database::Lookup byName = db.lookup("Customers", {"CustomerName"});
    EXPECT_EQ(byName.first({Variant("acme ducts")})->field("City").toText(), "Dayton");
    EXPECT_EQ(byName.first({Variant("Baxter Sheet Metal")})->field("City").toText(), "Toledo");
    EXPECT_FALSE(byName.first({Variant("%")}));
    // Pushed out of the kept statements by many others, it goes on with its own.
    for (int i = 0; i < 100; ++i)
        db.queryFirst("SELECT ? + " + std::to_string(i), {1});
    EXPECT_EQ(byName.first({Variant("ACME DUCTS")})->field("City").toText(), "Dayton");
    EXPECT_THROW(byName.first({}), RuntimeFailure);
    EXPECT_THROW(db.lookup("Customers", {"City = City OR 1"}), RuntimeFailure);
}

TEST_F(DatabaseTest, AMissingFileFailsAndIsNotCreated) {
    const fs::path missing = folder_ / "data" / "KORVANE.db";
    for (bool readOnly : {true, false}) {
        const std::string message = messageOf([&] { Database::open(missing, readOnly); });
        EXPECT_NE(message.find("KORVANE.db"), std::string::npos) << message;
        EXPECT_NE(message.find("cannot be opened"), std::string::npos) << message;
        EXPECT_FALSE(fs::exists(missing));
        EXPECT_FALSE(fs::exists(missing.parent_path()));
    }
    // A file that is no database fails at the opening, not at the first lookup.
    const fs::path text = folder_ / "notes.db";
    std::ofstream(text) << "END OF TEXT\r\n";
    EXPECT_NE(messageOf([&] { Database::open(text, true); }).find("notes.db"), std::string::npos);
    // Creating never overwrites.
    EXPECT_NE(messageOf([&] { Database::create(file_); }).find("fixture.db"), std::string::npos);
    EXPECT_EQ(customerCount(), 3u);
}

TEST_F(DatabaseTest, MissingTablesAndFieldsAreNamed) {
    Database db = Database::open(file_, true);
    const struct {
        std::function<void()> action;
        std::string named;
    } cases[] = {
        {[&] { db.table("KORVANEreps"); }, "KORVANEreps"},
        {[&] {
             db.findFirst("KORVANEreps", {{"Selected", Eq, "Y"}});
         },
         "KORVANEreps"},
        {[&] {
             db.findFirst("Customers", {{"Selected", Eq, "Y"}});
         },
         "Selected"},
        {[&] { db.query("SELECT Phone FROM Customers"); }, "Phone"},
        {[&] { db.table("Customers").front().field("PhoneNumber"); }, "PhoneNumber"},
        {[&] { db.queryFirst("SELECT City FROM Customers")->field("CustomerName"); }, "CustomerName"},
        {[&] { db.table("Customers; DROP TABLE Customers"); }, "Customers; DROP TABLE Customers"},
        {[&] { db.table(""); }, "\"\""},
        {[&] {
             db.findFirst("Customers", {{"City = City OR 1", Eq, "x"}});
         },
         "City = City OR 1"},
        {[&] { db.query("SELECT * FROM Customers WHERE City = ?"); }, "takes 1 values and was given 0"},
        {[&] { db.query("SELECT 1; DROP TABLE Customers"); }, "one statement at a time"},
    };
    for (const auto& c : cases) {
        const std::string message = messageOf(c.action);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find("fixture.db"), std::string::npos) << message;
    }
    EXPECT_EQ(customerCount(), 3u);
}

TEST(SqlNames, OnlyNamesAreQuotedIntoAStatement) {
    for (const char* name : {"Customers", "DFSelection", "_key", "CFM2"})
        EXPECT_EQ(QuoteSqlName(name), std::string("\"") + name + "\"") << name;
    for (const char* notAName :
         {"", "2CFM", "3ODP-Hi", "Customers\"; DROP TABLE Customers; --", "a b", "x'y"})
        EXPECT_THROW(QuoteSqlName(notAName), RuntimeFailure) << notAName;
}

TEST_F(DatabaseTest, AReadOnlyDatabaseRefusesWrites) {
    {
        Database db = Database::open(file_, true);
        EXPECT_TRUE(db.readOnly());
        const std::string message =
            messageOf([&] { db.execute("INSERT INTO Customers (CustomerName) VALUES (?)", {"New"}); });
        EXPECT_NE(message.find("readonly"), std::string::npos) << message;
        EXPECT_NE(messageOf([&] { db.execute("DELETE FROM Customers"); }), "");
    }
    EXPECT_EQ(customerCount(), 3u);

    // A moved database stays open under its new owner.
    Database first = Database::open(file_, false);
    Database second = std::move(first);
    second.execute("DELETE FROM Customers WHERE City = ?", {"akron"});
    EXPECT_EQ(second.changes(), 1);
    EXPECT_EQ(customerCount(), 2u);
}

TEST_F(DatabaseTest, ATransactionKeepsAllItsWritesOrNone) {
    Database db = Database::open(file_, false);
    // Work that fails halfway: what it wrote is undone and the failure goes on.
    const std::string message = messageOf([&] {
        db.transaction([&] {
            db.execute("DELETE FROM Customers WHERE City = ?", {"Dayton"});
            db.execute("INSERT INTO Customers (CustomerName) VALUES (?)", {"Half"});
            db.execute("UPDATE Customers SET Nothing = 1");
        });
    });
    EXPECT_NE(message.find("Nothing"), std::string::npos) << message;
    EXPECT_EQ(customerCount(), 3u);
    EXPECT_FALSE(db.findFirst("Customers", {{"CustomerName", Eq, "Half"}}));
    // Work that ends keeps everything, and the database takes the next transaction.
    db.transaction([&] {
        db.execute("DELETE FROM Customers WHERE City = ?", {"Dayton"});
        db.execute("INSERT INTO Customers (CustomerName) VALUES (?)", {"Whole"});
    });
    EXPECT_EQ(customerCount(), 3u);
    EXPECT_TRUE(Database::open(file_, true).findFirst("Customers", {{"CustomerName", Eq, "Whole"}}));
    EXPECT_FALSE(Database::open(file_, true).findFirst("Customers", {{"City", Eq, "Dayton"}}));
}

TEST_F(DatabaseTest, AWriterKilledInsideATransactionLeavesTheTableAsItWas) {
    std::vector<std::string> before;
    for (const Row& row : Database::open(file_, true).table("Customers"))
        before.push_back(row.field("CustomerName").toText() + "|" + row.field("City").toText());
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
        // The writer: a small page cache makes SQLite write changed pages into the file itself before the
        // end of the transaction, so the kill finds the file half changed and only the journal can mend it.
        try {
            Database db = Database::open(file_, false);
            db.executeScript("PRAGMA cache_size = 1");
            db.transaction([&] {
                db.execute("UPDATE Customers SET City = ?", {"Overwritten"});
                db.execute("DELETE FROM Customers WHERE CustomerName = ?", {"Baxter Sheet Metal"});
                for (int i = 0; i < 400; ++i)
                    db.execute("INSERT INTO Customers (CustomerName, City) VALUES (?, ?)",
                               {"Row " + std::to_string(i), std::string(2000, 'x')});
                raise(SIGKILL);
            });
        } catch (...) {
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed midway";
    fs::path journal = file_;
    journal += "-journal";
    EXPECT_TRUE(fs::exists(journal)) << "the kill came before anything reached the file";

    Database db = Database::open(file_, false);
    std::vector<std::string> after;
    for (const Row& row : db.table("Customers"))
        after.push_back(row.field("CustomerName").toText() + "|" + row.field("City").toText());
    EXPECT_EQ(after, before);
    EXPECT_EQ(db.queryFirst("PRAGMA integrity_check")->values().front().toText(), "ok");
}

TEST_F(DatabaseTest, AnotherWritersBriefLockIsWaitedForFromTheOpeningOn) {
    // Another connection holds the write lock that keeps readers out, as a second copy of the program does
    // while it commits a customer, and lets it go a moment later.
    Database writer = Database::open(file_, false);
    writer.executeScript("BEGIN EXCLUSIVE; UPDATE Customers SET Credit = 7;");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer.executeScript("COMMIT");
    });
    // The opening reads the schema: it waits for the lock instead of failing at once.
    std::size_t count = 0;
    EXPECT_NO_THROW(count = Database::open(file_, false).table("Customers").size());
    release.join();
    EXPECT_EQ(count, 3u);
}

TEST_F(DatabaseTest, KeptStatementsHoldNoLockAndSurviveBeingPushedOut) {
    Database db = Database::open(file_, false);
    // Statements stopped after their first row, failed, or pushed out of the kept few by many others:
    // each runs again with new values, and none keeps the file locked against a writer.
    EXPECT_EQ(db.queryFirst("SELECT City FROM Customers ORDER BY rowid")->field("City").toText(), "Dayton");
    EXPECT_THROW(db.query("SELECT City FROM Customers WHERE CustomerName = ?"), RuntimeFailure);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(db.queryFirst("SELECT ? + " + std::to_string(i), {1})->values().front().toDouble(), i + 1);
    EXPECT_EQ(db.findFirst("Customers", {{"City", Eq, "toledo"}})->field("CustomerName").toText(),
              "Baxter Sheet Metal");
    EXPECT_EQ(db.findFirst("Customers", {{"City", Eq, "akron"}})->field("CustomerName").toText(),
              "ACME DUCTS");
    {
        Database::Reading reading(db);
        Database::Reading inner(db);
        EXPECT_EQ(db.table("Customers").size(), 3u);
    }
    try {
        Database::Reading reading(db);
        db.query("SELECT Nothing FROM Customers");
    } catch (const RuntimeFailure&) {
    }
    EXPECT_FALSE(db.reading());
    // A lock left behind would make this writer wait and then fail.
    const auto start = std::chrono::steady_clock::now();
    Database::open(file_, false).execute("DELETE FROM Customers WHERE City = ?", {"Akron"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(db.table("Customers").size(), 2u);
}

TEST_F(DatabaseTest, AKeptDatabaseFollowsTheFileButNotDuringAReading) {
    KeptDatabase kept(DatabaseAccess::Unchanging);
    EXPECT_EQ(kept.at(file_).table("Customers").size(), 3u);
    EXPECT_EQ(&kept.at(file_), &kept.at(file_));
    EXPECT_EQ(kept.openings(), 1u);

    // Changed where it lies: SQLite, told that nothing changes the file, would read on from its old pages.
    {
        Database writer = Database::open(file_, false);
        writer.transaction([&] {
            for (int i = 0; i < 200; ++i)
                writer.execute("INSERT INTO Customers (CustomerName, City) VALUES (?, ?)",
                               {"Row " + std::to_string(i), std::string(100, 'x')});
        });
    }
    EXPECT_EQ(kept.at(file_).table("Customers").size(), 203u);

    // Replaced by another file while a reading is under way: the reading goes on with the file it began
    // with; the next use takes the new one.
    const fs::path replacement = folder_ / "replacement.db";
    Database::create(replacement)
        .executeScript("CREATE TABLE Customers (CustomerName TEXT);"
                       "INSERT INTO Customers VALUES ('Only');");
    {
        Database& read = kept.at(file_);
        Database::Reading reading(read);
        fs::rename(replacement, file_);
        EXPECT_EQ(&kept.at(file_), &read);
        EXPECT_EQ(read.table("Customers").size(), 203u);
    }
    EXPECT_EQ(kept.at(file_).table("Customers").size(), 1u);
    EXPECT_EQ(kept.openings(), 3u);

    // Gone: the use fails as an opening does, naming the file.
    fs::remove(file_);
    const std::string message = messageOf([&] { kept.at(file_); });
    EXPECT_NE(message.find("fixture.db\" cannot be opened"), std::string::npos) << message;
}

// Another database written over the file in place, as a copy command writes it: truncated, then its bytes.
void copyOver(const fs::path& from, const fs::path& file) {
    std::ifstream in(from, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// An unchanging database holds the file as it was when it was opened: a copy over it in place, which
// rewrites its pages under the open connection, reaches none of its reads, those of a reading under way
// included; the kept database opens the new file at its next use.
TEST_F(DatabaseTest, AnUnchangingDatabaseReadsTheFileAsItWasOpened) {
    const fs::path replacement = folder_ / "replacement.db";
    {
        // Laid out otherwise: other tables first, so every page of the customers stands elsewhere.
        Database other = Database::create(replacement);
        other.executeScript("CREATE TABLE Filler (Text TEXT);"
                            "CREATE TABLE Customers (CustomerName TEXT, City TEXT);"
                            "INSERT INTO Customers VALUES ('Only', 'Here');");
        other.transaction([&] {
            for (int i = 0; i < 300; ++i)
                other.execute("INSERT INTO Filler VALUES (?)", {std::string(500, 'f')});
        });
    }
    KeptDatabase kept(DatabaseAccess::Unchanging);
    {
        Database& read = kept.at(file_);
        Database::Reading reading(read);
        EXPECT_EQ(read.table("Customers").size(), 3u);
        copyOver(replacement, file_);
        EXPECT_EQ(read.table("Customers").size(), 3u);
        const auto found = read.findFirst("Customers", {{"City", Eq, "Toledo"}});
        ASSERT_TRUE(found);
        EXPECT_EQ(found->field("CustomerName").toText(), "Baxter Sheet Metal");
    }
    const std::vector<Row> now = kept.at(file_).table("Customers");
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].field("CustomerName").toText(), "Only");
    // It is only read.
    const std::string message = messageOf([&] { kept.at(file_).execute("DELETE FROM Customers"); });
    EXPECT_NE(message.find("readonly"), std::string::npos) << message;
}

// Opened afresh after a failed read, the file is first left to settle: a copy still going on changes it at
// every look, and the opening waits until it has stayed the same for a while, or gives up waiting.
TEST_F(DatabaseTest, AKeptDatabaseOpenedAfreshWaitsForTheFileToSettle) {
    const fs::path whole = folder_ / "whole.db";
    fs::copy_file(file_, whole);
    fs::resize_file(file_, 0);
    std::chrono::milliseconds waited{0};
    int looks = 0;
    KeptDatabase kept(DatabaseAccess::Unchanging, [&](std::chrono::milliseconds time) {
        waited += time;
        // The copy goes on for the first three looks, a part at each, then ends.
        if (++looks <= 3) {
            const std::uintmax_t size = fs::file_size(whole) * static_cast<std::uintmax_t>(looks) / 3;
            std::ifstream in(whole, std::ios::binary);
            std::string bytes(size, '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(size));
            std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
        }
    });
    EXPECT_EQ(messageOf([&] { kept.at(file_).table("Customers"); }),
              "Database \"fixture.db\": no such table: Customers");
    EXPECT_EQ(kept.afresh(file_).table("Customers").size(), 3u);
    EXPECT_EQ(kept.openings(), 2u);
    EXPECT_GE(waited, KeptDatabase::SettledAfter);
    EXPECT_LT(waited, KeptDatabase::SettledAfter + std::chrono::milliseconds(100));

    // A file that never settles is opened after the longest wait, as it is then.
    waited = std::chrono::milliseconds{0};
    int changes = 0;
    KeptDatabase restless(DatabaseAccess::Unchanging, [&](std::chrono::milliseconds time) {
        waited += time;
        std::ofstream(folder_ / "restless.db", std::ios::binary | std::ios::trunc)
            << std::string(++changes, 'x');
    });
    std::ofstream(folder_ / "restless.db") << "x";
    EXPECT_NE(messageOf([&] { restless.afresh(folder_ / "restless.db"); }).find("restless.db"),
              std::string::npos);
    EXPECT_EQ(waited, KeptDatabase::LongestWait);

    // Never while a reading of the open database is under way: its statements would lose their connection.
    Database& open = kept.at(file_);
    Database::Reading reading(open);
    EXPECT_NE(messageOf([&] { kept.afresh(file_); }).find("while it is read"), std::string::npos);
}

// --- The data folder the build lays out beside the program ---

const fs::path dataFolder = fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data";

TEST(DataFolder, TheProductDatabaseMarksExactlyOneRep) {
    Database db = Database::open(dataFolder / "KORVANE.db", true);
    int selected = 0;
    for (const Row& row : db.table("KORVANEreps")) {
        // The rep profile is the row whose Selected is exactly "Y", case included.
        if (!row.field("Selected").isText() || row.field("Selected").toText() != "Y") continue;
        ++selected;
        for (const char* field :
             {"RepName", "Address1", "Address2", "City", "State", "ZipCode", "Phone", "Fax"})
            EXPECT_TRUE(row.field(field).isText()) << field;
        EXPECT_FALSE(row.field("RepName").toText().empty());
        EXPECT_TRUE(row.field("Multiplier").isText());
        // Read as the program reads it, with the point whatever the machine's language.
        EXPECT_GT(Val(row.field("Multiplier").toText()), 0.0);
        EXPECT_TRUE(row.field("CanMult").isNumber());
        EXPECT_NE(row.field("CanMult").toDouble(), 0.0);
    }
    EXPECT_EQ(selected, 1);
}

TEST(DataFolder, TheCustomerDatabaseHoldsTheCustomerFields) {
    Database db = Database::open(dataFolder / "KORVANECustomers.db", true);
    // The maintenance window's own record source.
    EXPECT_NO_THROW(db.query("select CustomerName,Address1,Address2,City,State,ZipCode,PhoneNumber,FaxNumber,"
                             "EmailAddress,Notes, Contact from Customers"));
}

TEST(DataFolder, TheAgreementIsOneParagraphPerCrLfLineAndEndsWithTheMarker) {
    std::ifstream in(dataFolder / "KORVANE-QX-SPL.FIL", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream content;
    content << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = content.str();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 100u);
    EXPECT_EQ(lines.back(), "END OF TEXT");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
        // Paragraphs stand apart: no two text lines in a row, which would run together.
        if (i > 0 && i + 1 < lines.size()) {
            EXPECT_TRUE(lines[i].empty() || lines[i - 1].empty()) << "line " << i + 1;
        }
    }
}

} // namespace
} // namespace korvane
