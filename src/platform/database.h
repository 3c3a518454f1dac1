#pragma once
#include "platform/errors.h"
#include "platform/variant.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace korvane {

// One row of a result: its values by column name. Column names are matched without regard to case, as the
// old engine matched field names.
class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Variant> values,
        std::shared_ptr<const std::string> source);

    // The value of the field. A SQL NULL reads as Variant::Null(), as an empty field of the old engine
    // read as Null; integers and reals read as numbers, texts as texts.
    // A field the row does not have is a RuntimeFailure naming the field.
    Variant field(std::string_view name) const;
    bool has(std::string_view name) const;
    const std::vector<std::string>& columns() const { return *columns_; }
    const std::vector<Variant>& values() const { return values_; }

private:
    std::optional<std::size_t> indexOf(std::string_view name) const;

    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<Variant> values_;
    std::shared_ptr<const std::string> source_; // "table KORVANEreps of database \"KORVANE.db\"" and the like
};

// Table and column names are written in code, never taken from outside; they are checked all the same, so
// that a name can never carry anything else into a statement. A name is a letter or "_" followed by
// letters, digits and "_".
bool IsSqlName(std::string_view name);
// The name checked and quoted for a statement; a RuntimeFailure for anything that is not a name.
std::string QuoteSqlName(std::string_view name);

// An open SQLite database file, closed when the object goes. Every failure (a missing or unreadable file,
// a missing table or field, a write to a read-only database) is a RuntimeFailure whose text names the file.
//
// Every value goes in as a bound parameter (the ? placeholders of the statement): Empty and Null bind as
// SQL NULL, numbers bind as integers when they are whole and as reals otherwise, texts as texts.
// Text keys compare as their columns declare: without regard to case where a schema says COLLATE NOCASE
// (the product database), exactly elsewhere (the customer database).
class Database {
public:
    // Opens an existing database; never creates a missing file.
    static Database open(const std::filesystem::path& file, bool readOnly);
    // Creates a new, empty database file; an existing file is a RuntimeFailure and is left alone.
    // For tools and test fixtures: the program itself only opens what the installation provides.
    static Database create(const std::filesystem::path& file);

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const std::filesystem::path& file() const { return file_; }
    bool readOnly() const { return readOnly_; }

    // One statement with its parameters; the rows it gives.
    std::vector<Row> query(std::string_view sql, std::vector<Variant> params = {});
    // The first row of the statement, or nothing when it gives none.
    std::optional<Row> queryFirst(std::string_view sql, std::vector<Variant> params = {});
    // One statement that gives no rows worth reading (INSERT, UPDATE, DELETE, CREATE).
    void execute(std::string_view sql, std::vector<Variant> params = {});
    // Several statements without parameters, for schema text written in code or shipped SQL files.
    // Never for text that holds values from the rep.
    void executeScript(std::string_view sql);

    // Runs the work as one transaction: what it writes is kept as a whole when it returns, and none of it
    // when it throws (the failure goes on to the caller) or when the program dies before the end, since
    // SQLite's journal rolls an unfinished transaction back at the next opening. The write lock is taken
    // at the start, so the work never meets another writer halfway.
    void transaction(const std::function<void()>& work);

    std::int64_t lastInsertRowId() const;
    int changes() const;

    // All rows of the table in stored order, as the old engine walked a table from its first row.
    std::vector<Row> table(std::string_view tableName);
    // One condition of a lookup: a column of the table, a comparison and the value it is compared with.
    // The value is always bound; only the column's name, checked as a name, enters the statement.
    enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    struct Criterion {
        std::string column;
        Compare compare = Compare::Equal;
        Variant value;
    };
    // The first row in stored order that satisfies every criterion, or nothing.
    std::optional<Row> findFirst(std::string_view tableName, const std::vector<Criterion>& criteria);

private:
    Database(sqlite3* handle, std::filesystem::path file, bool readOnly);
    std::vector<Row> run(std::string_view sql, const std::vector<Variant>& params, std::size_t maxRows,
                         std::shared_ptr<const std::string> source);
    [[noreturn]] void fail(std::string_view what) const;
    std::string name() const; // the file's name, for messages
    // A table or column name written in code, checked and quoted; anything else is refused.
    std::string quotedName(std::string_view name, std::string_view what) const;
    std::shared_ptr<const std::string> sourceOf(std::string_view tableName) const;
    void close() noexcept;

    sqlite3* handle_ = nullptr;
    std::filesystem::path file_;
    bool readOnly_ = false;
};

} // namespace korvane
