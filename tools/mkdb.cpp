// korvane-mkdb: builds a database of the data folder from SQL files.
//
//   korvane-mkdb [--if-missing] OUT.db FILE.sql...
//
// The files run in the order given, all in one transaction, so they hold plain statements and no
// transaction of their own. The database is written to OUT.db.tmp and renamed to OUT.db only when every
// statement has run, so a failed build never leaves a half-written database behind.
// With --if-missing nothing happens when OUT.db exists: the customer database holds the rep's own customers
// and a build never overwrites it.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: korvane-mkdb [--if-missing] OUT.db FILE.sql...\n";
    return 2;
}

// SQLite takes file names as UTF-8, whatever the platform's own path encoding.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool readFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// Runs one piece of SQL text; on failure prints the file and SQLite's message.
bool run(sqlite3* db, const std::string& sql, const std::string& where) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::cerr << "korvane-mkdb: " << where << ": " << (message ? message : sqlite3_errmsg(db)) << "\n";
    sqlite3_free(message);
    return false;
}

bool build(const fs::path& temporary, const std::vector<fs::path>& sources) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(utf8(temporary).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::cerr << "korvane-mkdb: " << temporary.string() << ": "
                  << (db ? sqlite3_errmsg(db) : "out of memory") << "\n";
        sqlite3_close_v2(db);
        return false;
    }
    // A scratch file that is thrown away on failure needs no journal.
    bool ok = run(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;", temporary.string());
    for (const fs::path& source : sources) {
        if (!ok) break;
        std::string sql;
        if (!readFile(source, sql)) {
            std::cerr << "korvane-mkdb: " << source.string() << ": cannot be read\n";
            ok = false;
        } else {
            ok = run(db, sql, source.string());
        }
    }
    if (ok) ok = run(db, "COMMIT;", temporary.string());
    if (sqlite3_close_v2(db) != SQLITE_OK) ok = false;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool ifMissing = false;
    if (!args.empty() && args.front() == "--if-missing") {
        ifMissing = true;
        args.erase(args.begin());
    }
    if (args.size() < 2) return usage();

    const fs::path output = args.front();
    const std::vector<fs::path> sources(args.begin() + 1, args.end());
    std::error_code error;
    if (ifMissing && fs::exists(output, error)) return 0;

    if (output.has_parent_path()) fs::create_directories(output.parent_path(), error);
    fs::path temporary = output;
    temporary += ".tmp";
    fs::remove(temporary, error);

    if (!build(temporary, sources)) {
        fs::remove(temporary, error);
        return 1;
    }
    fs::rename(temporary, output, error);
    if (error) {
        std::cerr << "korvane-mkdb: " << output.string() << ": " << error.message() << "\n";
        fs::remove(temporary, error);
        return 1;
    }
    return 0;
}
