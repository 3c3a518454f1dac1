#include "platform/database.h"

#include "platform/file_contents.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unordered_map>
#include <utility>

namespace korvane {

namespace {

// Paths go to SQLite and into messages as UTF-8, whatever the platform's own path encoding.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

char foldedCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Table names come from code only, and still are checked: a name is never a way into the statement.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A whole number binds as an integer, so that it compares with stored integers and texts as the rep would
// expect ("1", not "1.0"); anything else binds as a real.
int bindNumber(sqlite3_stmt* statement, int index, double value) {
    constexpr double integerLimit = 9.2e18;
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < integerLimit)
        return sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value));
    return sqlite3_bind_double(statement, index, value);
}

Variant readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Variant(static_cast<double>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return Variant::Null();
    default: { // text, and blobs read as their bytes
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        return Variant(bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string());
    }
    }
}

} // namespace

// --- Row ---

std::size_t RowColumns::hashOf(std::string_view name) {
    // Eight letters at a time, their case folded with one bit, which may fold other characters together
    // too: sameName decides.
    constexpr std::uint64_t fold = 0x2020202020202020ull, mix = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = name.size() * mix;
    for (std::size_t at = 0; at < name.size(); at += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, name.data() + at, std::min<std::size_t>(8, name.size() - at));
        hash = (hash ^ (chunk | fold)) * mix;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

bool RowColumns::sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Code names a field as the schema writes it, nearly always.
    if (a == b) return true;
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return foldedCase(x) == foldedCase(y); });
}

RowColumns::RowColumns(std::vector<std::string> names) : names_(std::move(names)) {
    std::size_t size = 8;
    while (size < names_.size() * 2)
        size *= 2;
    slots_.assign(size, 0);
    // The first of two columns of one name is the one found, as a walk along the columns finds it.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        std::size_t slot = hashOf(names_[i]) & (size - 1);
        bool taken = false;
        while (slots_[slot] != 0 && !taken) {
            taken = sameName(names_[slots_[slot] - 1], names_[i]);
            slot = (slot + 1) & (size - 1);
        }
        if (!taken) slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::optional<std::size_t> RowColumns::indexOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashOf(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask)
        if (sameName(names_[slots_[slot] - 1], name)) return slots_[slot] - 1;
    return std::nullopt;
}

Row::Row(std::shared_ptr<const RowColumns> columns, std::vector<Variant> values,
         std::shared_ptr<const std::string> source)
    : columns_(std::move(columns)), values_(std::move(values)), source_(std::move(source)) {}

const Variant& Row::field(std::string_view name) const {
    if (const auto index = columns_->indexOf(name)) return values_[*index];
    throw RuntimeFailure("The field \"" + std::string(name) + "\" is not in " + *source_ + ".");
}

bool Row::has(std::string_view name) const { return columns_->indexOf(name).has_value(); }

// --- Database ---

// The prepared statements of one connection by their SQL text, the most recently used kept.
struct Database::Prepared {
    Statement statement;
    std::shared_ptr<const RowColumns> columns;
    std::shared_ptr<const std::string> source;
    std::uint64_t lastUse = 0;
};

struct Database::Statements {
    // Enough for every distinct lookup of a pricing run, a selection and the customer procedures together.
    static constexpr std::size_t Kept = 64;
    // Found by the text as given, without a copy of it for each lookup.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Shared with the lookups made ready on them, which keep theirs when it is pushed out.
    std::unordered_map<std::string, std::shared_ptr<Prepared>, TextHash, std::equal_to<>> bySql;
    std::uint64_t uses = 0;
};

namespace {

// Settings every connection gets before its first statement: a lock held by another user is waited for
// (the customer database has two users at once, the maintenance window and the lookups, and may have a
// second copy of the program), and a double-quoted name is always a name, so that a table or field that
// does not exist is a failure, never a text compared in silence.
void configure(sqlite3* handle) {
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 5000);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

bool isBusy(int status) { return (status & 0xFF) == SQLITE_BUSY || (status & 0xFF) == SQLITE_LOCKED; }

// The bytes of a file as a database of its own in memory, which the connection reads from then on; SQLite
// frees them with the connection.
int takeSnapshot(sqlite3* handle, const std::string& bytes) {
    // Never a null buffer: an empty file is an empty database.
    const std::size_t size = std::max<std::size_t>(bytes.size(), 1);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(size));
    if (!copy) return SQLITE_NOMEM;
    std::memcpy(copy, bytes.data(), bytes.size());
    return sqlite3_deserialize(handle, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                               static_cast<sqlite3_int64>(size),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
}

} // namespace

Database::Database(sqlite3* handle, std::filesystem::path file, DatabaseAccess access)
    : handle_(handle), file_(std::move(file)), access_(access), statements_(std::make_unique<Statements>()) {}

Database Database::open(const std::filesystem::path& file, DatabaseAccess access) {
    const std::string path = utf8(file);
    const std::string prefix = "The database file \"" + path + "\" cannot be opened";
    std::error_code error;
    // A folder or a pipe is never handed to SQLite: opening a pipe would wait for a writer for ever.
    if (!std::filesystem::is_regular_file(file, error))
        throw RuntimeFailure(prefix + (std::filesystem::exists(file, error) ? ": it is not a file." : "."));

    // Without SQLITE_OPEN_CREATE: a file that vanishes meanwhile is a failure, never a new empty database.
    // A connection is used by the one thread of the program only: it needs no lock of its own.
    sqlite3* handle = nullptr;
    int status = SQLITE_OK;
    switch (access) {
    case DatabaseAccess::ReadWrite:
        status = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        break;
    case DatabaseAccess::ReadOnly:
        status = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        break;
    case DatabaseAccess::Unchanging: {
        // The whole file is read at once: the connection never reads the file again, so a file copied over
        // in place while it is open cannot mix its new pages with the old ones.
        const FileContents read = ReadRegularFile(file);
        if (!read.ok())
            throw RuntimeFailure(
                prefix + (read.error != 0 ? ": " + std::string(std::strerror(read.error)) : "") + ".");
        status = sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (status == SQLITE_OK) status = takeSnapshot(handle, read.bytes);
        break;
    }
    }
    if (status != SQLITE_OK) {
        const std::string reason = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close_v2(handle);
        throw RuntimeFailure(prefix + ": " + reason + ".");
    }
    // Before the first statement: the schema read below already meets another user's lock.
    configure(handle);
    // SQLite reads the file lazily; reading the schema now turns a file that is no database into a
    // failure of the opening rather than of the first lookup.
    status = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(handle);
        sqlite3_close_v2(handle);
        if (isBusy(status)) throw DatabaseBusy(prefix + ": " + reason + ".");
        throw RuntimeFailure(prefix + ": " + reason + ".");
    }
    return Database(handle, file, access);
}

Database Database::create(const std::filesystem::path& file) {
    const std::string path = utf8(file);
    std::error_code error;
    if (std::filesystem::exists(file, error))
        throw RuntimeFailure("The database file \"" + path + "\" cannot be created: it exists already.");
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string reason = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close_v2(handle);
        throw RuntimeFailure("The database file \"" + path + "\" cannot be created: " + reason + ".");
    }
    configure(handle);
    Database database(handle, file, DatabaseAccess::ReadWrite);
    // SQLite writes nothing until the first change; the file exists from here on.
    database.executeScript("PRAGMA user_version = 0");
    return database;
}

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), file_(std::move(other.file_)), access_(other.access_),
      statements_(std::move(other.statements_)), readingDepth_(std::exchange(other.readingDepth_, 0)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        file_ = std::move(other.file_);
        access_ = other.access_;
        statements_ = std::move(other.statements_);
        readingDepth_ = std::exchange(other.readingDepth_, 0);
    }
    return *this;
}

Database::~Database() { close(); }

void Database::close() noexcept {
    // The kept statements go first: a connection closes only once none is left.
    statements_.reset();
    if (handle_) sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

std::string Database::name() const { return utf8(file_.filename()); }

void Database::fail(std::string_view what) const {
    const std::string text = "Database \"" + name() + "\": " + std::string(what);
    if (handle_ && isBusy(sqlite3_extended_errcode(handle_))) throw DatabaseBusy(text);
    throw RuntimeFailure(text);
}

const std::shared_ptr<Database::Prepared>& Database::prepared(std::string_view sql, std::string_view table) {
    if (!handle_) fail("the database is closed");
    Statements& kept = *statements_;
    auto found = kept.bySql.find(sql);
    if (found == kept.bySql.end()) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(handle_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &raw, &tail) != SQLITE_OK)
            fail(sqlite3_errmsg(handle_));
        Statement statement(raw);
        if (!statement) fail("the statement is empty");
        const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
        if (!std::all_of(rest.begin(), rest.end(),
                         [](char c) { return c == ';' || std::isspace(static_cast<unsigned char>(c)); }))
            fail("one statement at a time: \"" + std::string(sql) + "\"");
        std::vector<std::string> names;
        for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
            const char* columnName = sqlite3_column_name(statement.get(), c);
            names.emplace_back(columnName ? columnName : "");
        }
        auto source = std::make_shared<const std::string>(
            table.empty() ? "the result of a query on database \"" + name() + "\""
                          : "table " + std::string(table) + " of database \"" + name() + "\"");
        if (kept.bySql.size() >= Statements::Kept) {
            auto oldest =
                std::min_element(kept.bySql.begin(), kept.bySql.end(), [](const auto& a, const auto& b) {
                    return a.second->lastUse < b.second->lastUse;
                });
            kept.bySql.erase(oldest);
        }
        found = kept.bySql
                    .emplace(std::string(sql),
                             std::make_shared<Prepared>(Prepared{
                                 std::move(statement), std::make_shared<const RowColumns>(std::move(names)),
                                 std::move(source)}))
                    .first;
    }
    found->second->lastUse = ++kept.uses;
    return found->second;
}

template <class Reader>
void Database::run(std::string_view sql, const std::vector<Variant>& params, std::string_view table,
                   Reader&& reader) {
    const std::shared_ptr<Prepared>& kept = prepared(sql, table);
    run(*kept, params, std::forward<Reader>(reader));
}

template <class Reader>
void Database::run(Prepared& prepared, const std::vector<Variant>& params, Reader&& reader) {
    if (!handle_) fail("the database is closed");
    sqlite3_stmt* statement = prepared.statement.get();
    // Whatever happens, the statement is ready for its next use and holds no value of this one.
    struct Ready {
        sqlite3_stmt* statement;
        ~Ready() {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    } ready{statement};

    const int expected = sqlite3_bind_parameter_count(statement);
    if (static_cast<std::size_t>(expected) != params.size())
        fail("the statement takes " + std::to_string(expected) + " values and was given " +
             std::to_string(params.size()) + ": \"" + sqlite3_sql(statement) + "\"");
    for (int i = 0; i < expected; ++i) {
        const Variant& value = params[static_cast<std::size_t>(i)];
        int status = SQLITE_OK;
        if (value.isNumber()) {
            status = bindNumber(statement, i + 1, value.toDouble());
        } else if (value.isText()) {
            const std::string text = value.toText();
            status = sqlite3_bind_text64(statement, i + 1, text.data(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
        } else {
            status = sqlite3_bind_null(statement, i + 1);
        }
        if (status != SQLITE_OK) fail(sqlite3_errmsg(handle_));
    }
    for (;;) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE) break;
        if (status != SQLITE_ROW) fail(sqlite3_errmsg(handle_));
        if (!reader(statement, prepared)) break;
    }
}

Row Database::rowOf(sqlite3_stmt* statement, const Prepared& prepared) {
    const std::size_t columnCount = prepared.columns->names().size();
    std::vector<Variant> values;
    values.reserve(columnCount);
    for (std::size_t c = 0; c < columnCount; ++c)
        values.push_back(readColumn(statement, static_cast<int>(c)));
    return Row(prepared.columns, std::move(values), prepared.source);
}

std::vector<Row> Database::rows(std::string_view sql, const std::vector<Variant>& params, std::size_t maxRows,
                                std::string_view table) {
    std::vector<Row> result;
    if (maxRows == 0) return result;
    run(sql, params, table, [&](sqlite3_stmt* statement, const Prepared& prepared) {
        result.push_back(rowOf(statement, prepared));
        return result.size() < maxRows;
    });
    return result;
}

std::vector<Row> Database::query(std::string_view sql, std::vector<Variant> params) {
    return rows(sql, params, SIZE_MAX);
}

std::optional<Row> Database::queryFirst(std::string_view sql, std::vector<Variant> params) {
    auto found = rows(sql, params, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<std::string> Database::queryTexts(std::string_view sql, std::vector<Variant> params) {
    std::vector<std::string> texts;
    run(sql, params, {}, [&](sqlite3_stmt* statement, const Prepared&) {
        if (sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            const int size = sqlite3_column_bytes(statement, 0);
            texts.emplace_back(bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string());
        }
        return true;
    });
    return texts;
}

std::vector<std::int64_t> Database::queryIntegers(std::string_view sql, std::vector<Variant> params) {
    std::vector<std::int64_t> numbers;
    run(sql, params, {}, [&](sqlite3_stmt* statement, const Prepared&) {
        if (sqlite3_column_type(statement, 0) != SQLITE_NULL)
            numbers.push_back(sqlite3_column_int64(statement, 0));
        return true;
    });
    return numbers;
}

void Database::execute(std::string_view sql, std::vector<Variant> params) {
    run(sql, params, {}, [](sqlite3_stmt*, const Prepared&) { return true; });
}

void Database::executeScript(std::string_view sql) {
    if (!handle_) fail("the database is closed");
    const std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(handle_);
        sqlite3_free(message);
        fail(reason);
    }
}

void Database::transaction(const std::function<void()>& work) {
    executeScript("BEGIN IMMEDIATE");
    try {
        work();
        executeScript("COMMIT");
    } catch (...) {
        // A failed COMMIT may have ended the transaction already; the rollback then has nothing to undo.
        if (handle_ && !sqlite3_get_autocommit(handle_))
            sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Database::Reading::Reading(Database& database) : database_(database) {
    // Inside a transaction of the caller's own the reads are one state already.
    if (database_.readingDepth_ == 0 && database_.handle_ && sqlite3_get_autocommit(database_.handle_)) {
        database_.execute("BEGIN");
        began_ = true;
    }
    ++database_.readingDepth_;
}

Database::Reading::~Reading() {
    --database_.readingDepth_;
    if (!began_ || !database_.handle_ || sqlite3_get_autocommit(database_.handle_)) return;
    // A read transaction has nothing to keep: when it cannot end normally it is rolled back.
    try {
        database_.execute("COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(database_.handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::int64_t Database::lastInsertRowId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }

int Database::changes() const { return handle_ ? sqlite3_changes(handle_) : 0; }

std::int64_t Database::dataVersion() {
    std::int64_t version = 0;
    run("PRAGMA data_version", {}, {}, [&](sqlite3_stmt* statement, const Prepared&) {
        version = sqlite3_column_int64(statement, 0);
        return false;
    });
    return version;
}

std::vector<Row> Database::table(std::string_view tableName) {
    std::string sql = "SELECT * FROM ";
    sql += quotedName(tableName, "table");
    sql += " ORDER BY rowid";
    return rows(sql, {}, SIZE_MAX, tableName);
}

std::optional<Row> Database::findFirst(std::string_view tableName, const std::vector<Criterion>& criteria) {
    static constexpr std::array<const char*, 6> comparisons = {" = ?",  " <> ?", " < ?",
                                                               " <= ?", " > ?",  " >= ?"};
    std::string sql = "SELECT * FROM ";
    sql += quotedName(tableName, "table");
    std::vector<Variant> params;
    params.reserve(criteria.size());
    for (const auto& criterion : criteria) {
        sql += params.empty() ? " WHERE " : " AND ";
        sql += quotedName(criterion.column, "column");
        sql += comparisons[static_cast<std::size_t>(criterion.compare)];
        params.push_back(criterion.value);
    }
    sql += " ORDER BY rowid LIMIT 1";
    auto found = rows(sql, params, 1, tableName);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

Database::Lookup Database::lookup(std::string_view tableName, const std::vector<std::string_view>& columns) {
    std::string sql = "SELECT * FROM ";
    sql += quotedName(tableName, "table");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += i == 0 ? " WHERE " : " AND ";
        sql += quotedName(columns[i], "column");
        sql += " = ?";
    }
    sql += " ORDER BY rowid LIMIT 1";
    return Lookup(*this, prepared(sql, tableName));
}

std::optional<Row> Database::Lookup::first(const std::vector<Variant>& values) const {
    std::optional<Row> found;
    database_->run(*prepared_, values, [&](sqlite3_stmt* statement, const Prepared& prepared) {
        found.emplace(rowOf(statement, prepared));
        return false;
    });
    return found;
}

// --- Kept databases ---

namespace {

std::optional<KeptDatabase::FileState> fileState(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    const auto nanoseconds = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return KeptDatabase::FileState{
        static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

} // namespace

bool KeptDatabase::stillOpen(const std::filesystem::path& file) const {
    if (!database_ || database_->file() != file) return false;
    // While a reading is under way the open file is the one read, whatever happens to the path.
    if (database_->reading()) return true;
    const auto now = fileState(file);
    if (!now) return false;
    // SQLite notices the changes of a file it locks; of an unchanging one nothing but the file tells.
    if (access_ != DatabaseAccess::Unchanging)
        return now->device == state_.device && now->number == state_.number;
    return *now == state_;
}

KeptDatabase::KeptDatabase(DatabaseAccess access, Pause pause) : access_(access), pause_(std::move(pause)) {
    if (!pause_) pause_ = [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); };
}

void KeptDatabase::settle(const std::filesystem::path& file) {
    constexpr std::chrono::milliseconds step{20};
    auto last = fileState(file);
    std::chrono::milliseconds quiet{0}, waited{0};
    while (quiet < SettledAfter && waited < LongestWait) {
        pause_(step);
        waited += step;
        const auto now = fileState(file);
        quiet = now == last ? quiet + step : std::chrono::milliseconds{0};
        last = now;
    }
}

Database& KeptDatabase::afresh(const std::filesystem::path& file) {
    if (database_ && database_->reading())
        throw RuntimeFailure("The database file \"" + utf8(file) +
                             "\" cannot be opened anew while it is read.");
    database_.reset();
    settle(file);
    return at(file);
}

Database& KeptDatabase::at(const std::filesystem::path& file) {
    if (stillOpen(file)) return *database_;
    if (database_ && database_->reading())
        throw RuntimeFailure("The database file \"" + utf8(file) +
                             "\" cannot be opened while another is read.");
    database_.reset();
    // The state is taken before the opening: a change made meanwhile shows at the next use.
    const auto before = fileState(file);
    Database opened = Database::open(file, access_);
    state_ = before.value_or(FileState{});
    database_.emplace(std::move(opened));
    ++openings_;
    return *database_;
}

void KeptDatabase::close() {
    if (database_ && database_->reading()) return;
    database_.reset();
}

std::string Database::quotedName(std::string_view name, std::string_view what) const {
    if (!IsSqlName(name)) fail("\"" + std::string(name) + "\" is not a " + std::string(what) + " name");
    return QuoteSqlName(name);
}

bool IsSqlName(std::string_view name) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto letterOrDigit = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && letter(name.front()) && std::all_of(name.begin(), name.end(), letterOrDigit);
}

std::string QuoteSqlName(std::string_view name) {
    if (!IsSqlName(name)) throw RuntimeFailure("\"" + std::string(name) + "\" is not a table or column name");
    std::string quoted = "\"";
    quoted += name;
    quoted += '"';
    return quoted;
}

} // namespace korvane
