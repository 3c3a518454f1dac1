#include "platform/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace korvane {

namespace {

// Paths go to SQLite and into messages as UTF-8, whatever the platform's own path encoding.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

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

Row::Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Variant> values,
         std::shared_ptr<const std::string> source)
    : columns_(std::move(columns)), values_(std::move(values)), source_(std::move(source)) {}

std::optional<std::size_t> Row::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < columns_->size(); ++i)
        if (equalsIgnoringCase((*columns_)[i], name)) return i;
    return std::nullopt;
}

Variant Row::field(std::string_view name) const {
    if (const auto index = indexOf(name)) return values_[*index];
    throw RuntimeFailure("The field \"" + std::string(name) + "\" is not in " + *source_ + ".");
}

bool Row::has(std::string_view name) const { return indexOf(name).has_value(); }

// --- Database ---

Database::Database(sqlite3* handle, std::filesystem::path file, bool readOnly)
    : handle_(handle), file_(std::move(file)), readOnly_(readOnly) {
    sqlite3_extended_result_codes(handle_, 1);
    // The customer database has two users at once (the maintenance window and the lookups).
    sqlite3_busy_timeout(handle_, 5000);
    // A double-quoted name is always a name: a table or field that does not exist is a failure, never a
    // text compared in silence.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

Database Database::open(const std::filesystem::path& file, bool readOnly) {
    const std::string path = utf8(file);
    const std::string prefix = "The database file \"" + path + "\" cannot be opened";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw RuntimeFailure(prefix + (std::filesystem::exists(file, error) ? ": it is not a file." : "."));

    // Without SQLITE_OPEN_CREATE: a file that vanishes meanwhile is a failure, never a new empty database.
    sqlite3* handle = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        const std::string reason = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close_v2(handle);
        throw RuntimeFailure(prefix + ": " + reason + ".");
    }
    // SQLite reads the file lazily; reading the schema now turns a file that is no database into a
    // failure of the opening rather than of the first lookup.
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(handle);
        sqlite3_close_v2(handle);
        throw RuntimeFailure(prefix + ": " + reason + ".");
    }
    return Database(handle, file, readOnly);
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
    Database database(handle, file, false);
    // SQLite writes nothing until the first change; the file exists from here on.
    database.executeScript("PRAGMA user_version = 0");
    return database;
}

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), file_(std::move(other.file_)),
      readOnly_(other.readOnly_) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        file_ = std::move(other.file_);
        readOnly_ = other.readOnly_;
    }
    return *this;
}

Database::~Database() { close(); }

void Database::close() noexcept {
    if (handle_) sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

std::string Database::name() const { return utf8(file_.filename()); }

void Database::fail(std::string_view what) const {
    throw RuntimeFailure("Database \"" + name() + "\": " + std::string(what));
}

std::vector<Row> Database::run(std::string_view sql, const std::vector<Variant>& params, std::size_t maxRows,
                               std::shared_ptr<const std::string> source) {
    if (!handle_) fail("the database is closed");
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK)
        fail(sqlite3_errmsg(handle_));
    Statement statement(raw);
    if (!statement) fail("the statement is empty");
    const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (!std::all_of(rest.begin(), rest.end(),
                     [](char c) { return c == ';' || std::isspace(static_cast<unsigned char>(c)); }))
        fail("one statement at a time: \"" + std::string(sql) + "\"");

    const int expected = sqlite3_bind_parameter_count(statement.get());
    if (static_cast<std::size_t>(expected) != params.size())
        fail("the statement takes " + std::to_string(expected) + " values and was given " +
             std::to_string(params.size()) + ": \"" + std::string(sql) + "\"");
    for (int i = 0; i < expected; ++i) {
        const Variant& value = params[static_cast<std::size_t>(i)];
        int status = SQLITE_OK;
        if (value.isNumber()) {
            status = bindNumber(statement.get(), i + 1, value.toDouble());
        } else if (value.isText()) {
            const std::string text = value.toText();
            status = sqlite3_bind_text64(statement.get(), i + 1, text.data(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
        } else {
            status = sqlite3_bind_null(statement.get(), i + 1);
        }
        if (status != SQLITE_OK) fail(sqlite3_errmsg(handle_));
    }

    const int columnCount = sqlite3_column_count(statement.get());
    auto columns = std::make_shared<std::vector<std::string>>();
    for (int c = 0; c < columnCount; ++c) {
        const char* columnName = sqlite3_column_name(statement.get(), c);
        columns->emplace_back(columnName ? columnName : "");
    }

    std::vector<Row> rows;
    while (rows.size() < maxRows) {
        const int status = sqlite3_step(statement.get());
        if (status == SQLITE_DONE) break;
        if (status != SQLITE_ROW) fail(sqlite3_errmsg(handle_));
        std::vector<Variant> values;
        values.reserve(static_cast<std::size_t>(columnCount));
        for (int c = 0; c < columnCount; ++c)
            values.push_back(readColumn(statement.get(), c));
        rows.emplace_back(columns, std::move(values), source);
    }
    return rows;
}

std::vector<Row> Database::query(std::string_view sql, std::vector<Variant> params) {
    return run(sql, params, SIZE_MAX,
               std::make_shared<const std::string>("the result of a query on database \"" + name() + "\""));
}

std::optional<Row> Database::queryFirst(std::string_view sql, std::vector<Variant> params) {
    auto rows =
        run(sql, params, 1,
            std::make_shared<const std::string>("the result of a query on database \"" + name() + "\""));
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::execute(std::string_view sql, std::vector<Variant> params) {
    run(sql, params, SIZE_MAX, std::make_shared<const std::string>("database \"" + name() + "\""));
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

std::int64_t Database::lastInsertRowId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }

int Database::changes() const { return handle_ ? sqlite3_changes(handle_) : 0; }

std::vector<Row> Database::table(std::string_view tableName) {
    std::string sql = "SELECT * FROM ";
    sql += quotedName(tableName, "table");
    sql += " ORDER BY rowid";
    return run(sql, {}, SIZE_MAX, sourceOf(tableName));
}

std::optional<Row> Database::findFirst(std::string_view tableName, const std::vector<Criterion>& criteria) {
    static constexpr std::array<const char*, 6> comparisons = {" = ?",  " <> ?", " < ?",
                                                               " <= ?", " > ?",  " >= ?"};
    std::string sql = "SELECT * FROM ";
    sql += quotedName(tableName, "table");
    std::vector<Variant> params;
    for (const auto& criterion : criteria) {
        sql += params.empty() ? " WHERE " : " AND ";
        sql += quotedName(criterion.column, "column");
        sql += comparisons[static_cast<std::size_t>(criterion.compare)];
        params.push_back(criterion.value);
    }
    sql += " ORDER BY rowid LIMIT 1";
    auto rows = run(sql, params, 1, sourceOf(tableName));
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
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

std::shared_ptr<const std::string> Database::sourceOf(std::string_view tableName) const {
    return std::make_shared<const std::string>("table " + std::string(tableName) + " of database \"" +
                                               name() + "\"");
}

} // namespace korvane
