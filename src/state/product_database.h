#pragma once
#include "platform/database.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane {

// The product database of the data folder, which the program only reads: opened at its first use and
// kept open for the life of the program, so that no lookup pays for an opening. Each run looks at the file
// first: one replaced or changed meanwhile is opened anew. A read that fails, whether the opening or a
// lookup, is made once more on the file opened afresh once it has settled (KeptDatabase::afresh): a file
// being copied over in place while the program runs reads as a broken one, or as one without the table
// asked for, until the copy ends. When that read fails too, the run ends with ProductDatabaseUnreadable.

// The product database could not be read though it was opened afresh: the file is broken, or lacks a table
// the run asked for. Its text names the file and SQLite's reason. The run that met it stops; the program, and
// the job on its screens, go on.
class ProductDatabaseUnreadable : public RuntimeFailure {
public:
    using RuntimeFailure::RuntimeFailure;
};
// Tells the rep, in one critical message, that the product database could not be read and why.
void ReportProductDatabaseUnreadable(const ProductDatabaseUnreadable& failure);

// The lookups of one run in one database, inside one read transaction: a lookup asked again in the run is
// answered from the row it found the first time, and each kind of lookup (a table and its key columns)
// finds its prepared statement once. The rows are forgotten with the run, so that the next run reads the
// database as it is then.
class RunLookups {
public:
    // Reads a database of the caller's own; a failure goes to the caller as it is.
    explicit RunLookups(Database& database);
    // Reads the kept database of the file; a read that fails is made once more on the file opened afresh,
    // and one that fails again is a ProductDatabaseUnreadable. The rows read before stay the run's.
    RunLookups(KeptDatabase& kept, std::filesystem::path file);
    RunLookups(const RunLookups&) = delete;
    RunLookups& operator=(const RunLookups&) = delete;

    // The first row, in stored order, of the table whose columns hold the values (one value for each
    // column, in their order), or nothing. The row stays as long as the run.
    const Row* find(std::string_view table, const std::vector<std::string_view>& columns,
                    const std::vector<Variant>& values);
    // Every row of the table, in stored order.
    std::vector<Row> table(std::string_view table);
    // How many lookups went to the database: the others were answered from what the run had read.
    std::size_t made() const { return made_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T> using ByKey = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

    void begin(Database& database);
    Database& database();
    // Everything bound to the open database let go of, then the file opened afresh.
    void reopen();
    template <class Read> auto retried(const Read& read) -> decltype(read());

    KeptDatabase* kept_ = nullptr;
    std::filesystem::path file_;
    Database* database_ = nullptr;
    std::optional<Database::Reading> reading_;
    // The key of the lookup being made, built in place: the table and columns, then the values.
    std::string key_;
    ByKey<std::optional<Row>> rows_;
    ByKey<Database::Lookup> lookups_;
    std::size_t made_ = 0;
};

// One run of the program that reads the product database: a pricing, or the whole run from the input
// checks to the filled choice grid. It reads nothing by itself; the first reading inside it opens the
// database, and that reading's transaction and the rows its lookups found last until the run ends. A run
// begun inside another joins it.
class ProductDatabaseRun {
public:
    ProductDatabaseRun();
    ~ProductDatabaseRun();
    ProductDatabaseRun(const ProductDatabaseRun&) = delete;
    ProductDatabaseRun& operator=(const ProductDatabaseRun&) = delete;

private:
    friend class ProductDatabaseReading;
    bool outermost_;
    std::unique_ptr<RunLookups> lookups_;
};

// One reading of the product database (the rep profile, a selection, a pricing): the file is looked at
// once, at its start, and every lookup is made inside one read transaction. Inside a run, or inside
// another reading, it joins the lookups under way; alone, it is a run of its own.
class ProductDatabaseReading {
public:
    ProductDatabaseReading();
    ~ProductDatabaseReading();
    ProductDatabaseReading(const ProductDatabaseReading&) = delete;
    ProductDatabaseReading& operator=(const ProductDatabaseReading&) = delete;

    RunLookups& lookups() { return *lookups_; }

private:
    std::optional<ProductDatabaseRun> ownRun_;
    RunLookups* lookups_ = nullptr;
};

// Closes the product database; the next use opens it again. For a fresh start of the program's state.
void CloseProductDatabase();

} // namespace korvane
