#pragma once
#include "platform/errors.h"
#include "platform/variant.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace korvane {

// The column names of a result, shared by its rows, with an index that finds a name without regard to
// case in one step instead of comparing it with every column.
class RowColumns {
public:
    explicit RowColumns(std::vector<std::string> names);

    const std::vector<std::string>& names() const { return names_; }
    // The first column of that name, case aside; nothing when there is none.
    std::optional<std::size_t> indexOf(std::string_view name) const;

private:
    // Names compare as SQLite compares them, without regard to the case of ASCII letters.
    static std::size_t hashOf(std::string_view name);
    static bool sameName(std::string_view a, std::string_view b);

    std::vector<std::string> names_;
    // An open-addressed table, a power of two in size and at most half full: each slot holds the index of
    // a column plus one, or 0 when it is empty.
    std::vector<std::uint32_t> slots_;
};

// One row of a result: its values by column name. Column names are matched without regard to case, as the
// old engine matched field names.
class Row {
public:
    Row(std::shared_ptr<const RowColumns> columns, std::vector<Variant> values,
        std::shared_ptr<const std::string> source);

    // The value of the field. A SQL NULL reads as Variant::Null(), as an empty field of the old engine
    // read as Null; integers and reals read as numbers, texts as texts.
    // A field the row does not have is a RuntimeFailure naming the field.
    const Variant& field(std::string_view name) const;
    bool has(std::string_view name) const;
    const std::vector<std::string>& columns() const { return columns_->names(); }
    const std::vector<Variant>& values() const { return values_; }

private:
    std::shared_ptr<const RowColumns> columns_;
    std::vector<Variant> values_;
    std::shared_ptr<const std::string> source_; // "table KORVANEreps of database \"KORVANE.db\"" and the like
};

// Table and column names are written in code, never taken from outside; they are checked all the same, so
// that a name can never carry anything else into a statement. A name is a letter or "_" followed by
// letters, digits and "_".
bool IsSqlName(std::string_view name);
// The name checked and quoted for a statement; a RuntimeFailure for anything that is not a name.
std::string QuoteSqlName(std::string_view name);

// How a database file is opened.
enum class DatabaseAccess {
    // Read and written, shared with other users of the file (the customer database).
    ReadWrite,
    // Only read; other users may write the file meanwhile.
    ReadOnly,
    // Only read, and as it was when it was opened (the product database, which the program never writes):
    // the whole file is read into memory at the opening and the connection reads nothing else, so it
    // takes no lock and a file copied over in place meanwhile never reaches it halfway. It does not notice
    // a change of the file either; KeptDatabase looks at the file for it.
    Unchanging,
};

// An open SQLite database file, closed when the object goes. Every failure (a missing or unreadable file,
// a missing table or field, a write to a read-only database) is a RuntimeFailure whose text names the file.
//
// Every value goes in as a bound parameter (the ? placeholders of the statement): Empty and Null bind as
// SQL NULL, numbers bind as integers when they are whole and as reals otherwise, texts as texts.
// Text keys compare as their columns declare: without regard to case where a schema says COLLATE NOCASE
// (the product database), exactly elsewhere (the customer database).
//
// Statements are prepared once per SQL text and kept (the most recently used few), so a lookup made again
// with other values costs only its binding and its step. Another user's write lock is waited for a few
// seconds before a statement fails with DatabaseBusy.
class Database {
public:
    // Opens an existing database; never creates a missing file, and refuses anything that is not a
    // regular file (a folder, a pipe) without touching it.
    static Database open(const std::filesystem::path& file, DatabaseAccess access);
    static Database open(const std::filesystem::path& file, bool readOnly) {
        return open(file, readOnly ? DatabaseAccess::ReadOnly : DatabaseAccess::ReadWrite);
    }
    // Creates a new, empty database file; an existing file is a RuntimeFailure and is left alone.
    // For tools and test fixtures: the program itself only opens what the installation provides.
    static Database create(const std::filesystem::path& file);

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const std::filesystem::path& file() const { return file_; }
    bool readOnly() const { return access_ != DatabaseAccess::ReadWrite; }
    DatabaseAccess access() const { return access_; }

    // One statement with its parameters; the rows it gives.
    std::vector<Row> query(std::string_view sql, std::vector<Variant> params = {});
    // The first row of the statement, or nothing when it gives none.
    std::optional<Row> queryFirst(std::string_view sql, std::vector<Variant> params = {});
    // The first column of every row the statement gives, as texts; a NULL is left out. For long lists
    // (the customer names), without a row object per row.
    std::vector<std::string> queryTexts(std::string_view sql, std::vector<Variant> params = {});
    // The first column of every row the statement gives, as whole numbers; a NULL is left out. For long
    // lists of row keys, eight bytes a row.
    std::vector<std::int64_t> queryIntegers(std::string_view sql, std::vector<Variant> params = {});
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

    // One read transaction while it lives: the statements inside it read one state of the file, and
    // SQLite takes its lock and checks the schema once for them all instead of at every statement. A
    // reading begun inside another joins it. For reads only; transaction() is for writes.
    class Reading {
    public:
        explicit Reading(Database& database);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        Database& database_;
        bool began_ = false;
    };
    // Whether a reading is under way.
    bool reading() const { return readingDepth_ > 0; }

    std::int64_t lastInsertRowId() const;
    int changes() const;
    // SQLite's data version of this connection: it changes when another connection has written the file
    // since it was last asked.
    std::int64_t dataVersion();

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

    struct Prepared;
    // A lookup made again and again with other values: the first row, in stored order, of a table whose
    // columns equal the values. Its statement is found once, when the lookup is made ready, so that each
    // use costs only the binding, the step and the reading of the row. It is used while its database is
    // open.
    class Lookup {
    public:
        // The row the values find, or nothing; one value for each column, in their order.
        std::optional<Row> first(const std::vector<Variant>& values) const;

    private:
        friend class Database;
        Lookup(Database& database, std::shared_ptr<Prepared> prepared)
            : database_(&database), prepared_(std::move(prepared)) {}
        Database* database_;
        std::shared_ptr<Prepared> prepared_;
    };
    // The lookup of the first row whose columns equal the values it is given; the table and column names
    // are checked as names.
    Lookup lookup(std::string_view tableName, const std::vector<std::string_view>& columns);

private:
    struct Statements;
    Database(sqlite3* handle, std::filesystem::path file, DatabaseAccess access);
    // Runs the statement with its values, handing the prepared statement to the reader at each row until
    // it returns false; the statement is prepared on first use and kept. table names the table the rows
    // come from, for messages about a missing field; empty for a query.
    template <class Reader>
    void run(std::string_view sql, const std::vector<Variant>& params, std::string_view table,
             Reader&& reader);
    // The kept statement of the SQL text, prepared now when it is not kept.
    const std::shared_ptr<Prepared>& prepared(std::string_view sql, std::string_view table);
    template <class Reader> void run(Prepared& prepared, const std::vector<Variant>& params, Reader&& reader);
    static Row rowOf(sqlite3_stmt* statement, const Prepared& prepared);
    std::vector<Row> rows(std::string_view sql, const std::vector<Variant>& params, std::size_t maxRows,
                          std::string_view table = {});
    [[noreturn]] void fail(std::string_view what) const;
    std::string name() const; // the file's name, for messages
    // A table or column name written in code, checked and quoted; anything else is refused.
    std::string quotedName(std::string_view name, std::string_view what) const;
    void close() noexcept;

    sqlite3* handle_ = nullptr;
    std::filesystem::path file_;
    DatabaseAccess access_ = DatabaseAccess::ReadWrite;
    std::unique_ptr<Statements> statements_;
    int readingDepth_ = 0;
};

// Another user held the database's lock for longer than the program waits.
class DatabaseBusy : public RuntimeFailure {
public:
    using RuntimeFailure::RuntimeFailure;
};

// A database file kept open between uses, for the life of the program. Each use outside a reading looks
// at the file first: a path that names another file than the one open, or, for an unchanging database, a
// file whose size or time of change differs, is opened anew, and a file that is gone or broken fails as
// a first opening does.
class KeptDatabase {
public:
    // How the keeper waits for a file to settle; a test gives its own, which need not sleep.
    using Pause = std::function<void(std::chrono::milliseconds)>;
    explicit KeptDatabase(DatabaseAccess access, Pause pause = {});

    // The open database of the file at the path.
    Database& at(const std::filesystem::path& file);
    // The file opened anew, once it has settled, for a read that failed on the database open: a file
    // being copied over in place reads as a broken one ("database disk image is malformed") or as one
    // without the table asked for, until the copy ends. The file counts as settled once it has stayed the
    // same for SettledAfter, or after LongestWait in any case. Refused while a reading is under way: the
    // reading must end first.
    Database& afresh(const std::filesystem::path& file);
    static constexpr std::chrono::milliseconds SettledAfter{200};
    static constexpr std::chrono::milliseconds LongestWait{3000};
    // Closes it; the next use opens it again.
    void close();
    // Counts the openings: a user that remembers what it read can tell that the file is another now.
    std::uint64_t openings() const { return openings_; }

    // What identifies the file and its state: device, file number, size and the times of change.
    struct FileState {
        std::uint64_t device = 0, number = 0;
        std::int64_t size = 0, modified = 0, changed = 0;
        bool operator==(const FileState&) const = default;
    };

private:
    bool stillOpen(const std::filesystem::path& file) const;
    void settle(const std::filesystem::path& file);

    DatabaseAccess access_;
    Pause pause_;
    std::optional<Database> database_;
    FileState state_;
    std::uint64_t openings_ = 0;
};

} // namespace korvane
