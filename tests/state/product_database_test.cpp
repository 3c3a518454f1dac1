// The shipped product database as a whole, across the lines' tables.
#include "platform/database.h"
#include "platform/services.h"
#include "state/price_lookup.h"
#include "state/product_database.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a part number names: the column of a table it stands in and, where the table has one row per model
// (and filter model, heat type ...), the model; elsewhere the row itself.
struct Owner {
    std::string table, column, item;
    bool operator==(const Owner&) const = default;
    std::string text() const { return table + "." + column + " of " + item; }
};

// The part-number columns of every table: text columns that are no key of a unique index and are named
// for a part ("PartCtrl", "IDPARTNO") or stand in a table of part numbers ("IDHousingPart").
std::map<std::string, std::vector<std::string>> partColumns(Database& db) {
    std::map<std::string, std::vector<std::string>> found;
    for (const std::string& table : db.queryTexts("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        std::set<std::string> keys;
        for (const Row& index : db.query("SELECT name, \"unique\" FROM pragma_index_list(?)", {table}))
            if (index.field("unique").toDouble() == 1)
                for (const std::string& key :
                     db.queryTexts("SELECT name FROM pragma_index_info(?)", {index.field("name")}))
                    keys.insert(lower(key));
        const std::string name = lower(table);
        const bool partTable = name.ends_with("part") || name.ends_with("parts");
        for (const Row& column : db.query("SELECT name, type FROM pragma_table_info(?)", {table})) {
            const std::string columnName = column.field("name").toText();
            if (keys.contains(lower(columnName)) || lower(column.field("type").toText()) != "text") continue;
            if (partTable || lower(columnName).find("part") != std::string::npos)
                found[table].push_back(columnName);
        }
    }
    return found;
}

// Every part number standing for more than one option, with the two options.
std::vector<std::string> sharedPartNumbers(Database& db) {
    std::map<std::string, Owner> owners;
    std::vector<std::string> shared;
    for (const auto& [table, columns] : partColumns(db)) {
        const std::vector<Row> rows = db.query("SELECT rowid AS RowNumber, * FROM " + QuoteSqlName(table));
        for (const std::string& column : columns)
            for (const Row& row : rows) {
                const Variant part = row.field(column);
                if (!part.isText() || part.toText().empty()) continue;
                const Owner owner{table, column,
                                  row.has("Model") ? row.field("Model").toText()
                                                   : "row " + row.field("RowNumber").toText()};
                // The old engine compared texts without regard to case: so do the reps.
                const auto [at, added] = owners.emplace(lower(part.toText()), owner);
                if (!added && !(at->second == owner))
                    shared.push_back(part.toText() + ": " + at->second.text() + " and " + owner.text());
            }
    }
    return shared;
}

class ProductDatabaseTest : public testing::PricingTest {};

// A part number names one option, so that the factory builds what the worksheet lists. A model's row may
// repeat its own part numbers (the standard filter sections on each of its filter-model rows).
TEST_F(ProductDatabaseTest, EveryOptionHasAPartNumberOfItsOwn) {
    Database shipped = Database::open(DataFolder() / "KORVANE.db", true);
    std::set<std::string> tables;
    for (const auto& [table, columns] : partColumns(shipped))
        tables.insert(table);
    // The part numbers of both fuel-fired lines are all looked at.
    EXPECT_EQ(tables,
              (std::set<std::string>{"ATBaseUnit",        "ATControls",       "ATDisconnect",  "ATFilters",
                                     "ATMotorParts",      "ATOptions",        "BurnerCombo",   "BurnerGas",
                                     "BurnerOil",         "IDAirFlowPart",    "IDBaseUnit",    "IDControls",
                                     "IDDisconnect",      "IDFilterPart",     "IDHousingPart", "IDMotorParts",
                                     "ManifoldComboGas",  "ManifoldComboOil", "ManifoldGas",   "ManifoldOil",
                                     "PressureRegulators"}));
    const std::vector<std::string> shared = sharedPartNumbers(shipped);
    EXPECT_TRUE(shared.empty()) << shared.size() << " part numbers are shared, the first " << shared.front();

    // Two control options under one number, another model's curb under this one's: both are found.
    useProductDatabase("UPDATE IDControls SET PartCtrl = 'C-30' WHERE Option = '30';"
                       "UPDATE IDHousingPart SET Curb24 = (SELECT Curb16 FROM IDHousingPart "
                       "WHERE Model = 'TMA-45') WHERE Model = 'TMA-50';");
    Database changed = Database::open(DataFolder() / "KORVANE.db", true);
    EXPECT_EQ(
        sharedPartNumbers(changed),
        (std::vector<std::string>{"C-30: IDControls.PartCtrl of row 14 and IDControls.PartCtrl of row 23",
                                  "T045-CB16: IDHousingPart.Curb16 of TMA-45 and IDHousingPart.Curb24 of "
                                  "TMA-50"}));
}

// A run reads each lookup once: asked again, by the same book or by a later pricing of the run, it is
// answered from the row read first, though the file changed meanwhile; the next run reads the file as it
// is then. A lookup that finds nothing is remembered as well, and still noted by each book that asks it.
TEST_F(ProductDatabaseTest, ARunReadsEachLookupOnceAndTheNextRunReadsTheChangedFile) {
    useProductDatabase("");
    const PriceLookup ar{"DFOptions", {PriceKey::Text("Model", "T-650"), PriceKey::Text("OPTION", "AR")}};
    const PriceLookup none{"DFOptions", {PriceKey::Text("Model", "T-650"), PriceKey::Text("OPTION", "XX")}};
    const auto price = [&](PriceBook& book) {
        const Row* row = book.find(ar);
        return row ? row->field("PRICE").toDouble() : -1;
    };
    {
        ProductDatabaseRun run;
        {
            PriceBook book;
            EXPECT_EQ(price(book), 45.5);
            EXPECT_EQ(price(book), 45.5);
            EXPECT_EQ(book.find(none), nullptr);
            EXPECT_EQ(book.find(none), nullptr);
            EXPECT_EQ(book.lookupsMade(), 2u);
        }
        Database::open(DataFolder() / "KORVANE.db", false)
            .execute("UPDATE DFOptions SET PRICE = ? WHERE OPTION = ?", {Variant(52), Variant("AR")});
        PriceBook later;
        EXPECT_EQ(price(later), 45.5);
        EXPECT_EQ(later.find(none), nullptr);
        EXPECT_EQ(later.lookupsMade(), 2u);
        EXPECT_EQ(later.missing(), std::vector<std::string>{"DFOptions: Model = 'T-650' AND OPTION = 'XX'"});
    }
    PriceBook next;
    EXPECT_EQ(price(next), 52);
    EXPECT_EQ(next.lookupsMade(), 1u);
    // Every lookup asked is seen, those answered from the run too.
    EXPECT_EQ(lookups.entries.size(), 7u);
}

// A product database copied over in place while the program runs: a run that opens the file halfway
// copied, wholly missing its tables or cut in the middle of one, reads it again afresh once the copy has
// ended; a file that stays broken ends the run with ProductDatabaseUnreadable, naming SQLite's reason.
TEST_F(ProductDatabaseTest, ARunThatMeetsAFileHalfCopiedReadsItAgainOnceTheCopyHasEnded) {
    namespace fs = std::filesystem;
    useProductDatabase("");
    const fs::path file = DataFolder() / "KORVANE.db";
    const fs::path whole = DataFolder() / "whole.db";
    fs::copy_file(file, whole);
    const std::uintmax_t size = fs::file_size(whole);
    const auto copyOver = [&](std::uintmax_t bytes) {
        std::ifstream in(whole, std::ios::binary);
        std::string content(bytes, '\0');
        in.read(content.data(), static_cast<std::streamsize>(bytes));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    };
    struct Case {
        const char* what;
        std::uintmax_t copiedSoFar;
        bool copyEnds;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{
             {"an empty file: no table at all", 0, true, ""},
             {"a file cut in the middle", size / 2, true, ""},
             {"an empty file that stays", 0, false, "no such table: DFOptions"},
             {"a file cut in the middle that stays", size / 2, false, "database disk image is malformed"},
         }) {
        SCOPED_TRACE(c.what);
        copyOver(c.copiedSoFar);
        int pauses = 0;
        KeptDatabase kept(DatabaseAccess::Unchanging, [&](std::chrono::milliseconds) {
            if (++pauses == 1 && c.copyEnds) copyOver(size);
        });
        const auto price = [&](RunLookups& run) {
            return run.find("DFOptions", {"Model", "OPTION"}, {Variant("T-650"), Variant("AR")});
        };
        if (c.copyEnds) {
            RunLookups run(kept, file);
            const Row* found = price(run);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->field("PRICE").toDouble(), 45.5);
            EXPECT_NE(run.find("DFBaseUnit", {"Model"}, {Variant("T-650-MUA")}), nullptr);
            // Opened again once the file had settled.
            EXPECT_GT(pauses, 1);
        } else {
            try {
                RunLookups run(kept, file);
                price(run);
                ADD_FAILURE() << "no failure";
            } catch (const ProductDatabaseUnreadable& failure) {
                EXPECT_NE(std::string(failure.what()).find(c.reason), std::string::npos) << failure.what();
                EXPECT_NE(std::string(failure.what()).find("KORVANE.db"), std::string::npos)
                    << failure.what();
            }
        }
    }
}

} // namespace
} // namespace korvane
