/*
 * Measures what the database lookups of a pricing run cost on their own, as bare SQLite
 * statements, to compare with the pricing itself. RecordedLookups runs the work once under a
 * recorder and turns what it asked into SQL text and values. BareLookups drops the repeats and
 * prepares one statement for each lookup left, and its run method replays them all in one
 * transaction. StartPricingBench resets the program state, so it has to come before a job is
 * entered and recorded.
 */
#include "lookup_floor.h"

#include "platform/database.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/job_state.h"
#include "state/price_lookup.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace korvane::bench {

// Keys A and B give "WHERE A = ? AND B = ?" with the names quoted, and the values in the same
// order as the question marks. Without keys the statement takes the first row of the table.
BareLookup MakeBareLookup(const std::string& table,
                          const std::vector<std::pair<std::string, Variant>>& keys) {
    BareLookup lookup{"SELECT * FROM " + QuoteSqlName(table), {}};
    for (const auto& [column, value] : keys) {
        // The value list is empty only for the first key, so the value has to be added after this
        // test.
        lookup.sql += lookup.values.empty() ? " WHERE " : " AND ";
        lookup.sql += QuoteSqlName(column) + " = ?";
        lookup.values.push_back(value);
    }
    // The order by rowid makes the single row a definite one when several match.
    lookup.sql += " ORDER BY rowid LIMIT 1";
    return lookup;
}

std::vector<BareLookup> RecordedLookups(const std::function<void()>& run) {
    // The recorder has to exist before the work runs, and its entries are read while it is still
    // alive.
    PriceLookupRecorder recorder;
    run();
    std::vector<BareLookup> bare;
    for (const auto& entry : recorder.entries) {
        // Skipping unusable lookups first keeps the dereference of the bound value below to usable
        // ones.
        if (!entry.lookup.usable()) continue;
        std::vector<std::pair<std::string, Variant>> keys;
        for (const PriceKey& key : entry.lookup.keys)
            keys.emplace_back(key.column, *key.bound());
        bare.push_back(MakeBareLookup(entry.lookup.table, keys));
    }
    return bare;
}

// asked_ keeps the full count while lookups_ holds the distinct ones: ten lookups of which four
// differ give 10 and 4.
BareLookups::BareLookups(const std::vector<BareLookup>& asked) : asked_(asked.size()) {
    // The same statement with the same values, however often asked, is one lookup of the floor.
    std::set<std::pair<std::string, std::vector<std::string>>> seen;
    for (const BareLookup& lookup : asked) {
        std::vector<std::string> values;
        for (const Variant& value : lookup.values)
            values.push_back(value.describe());
        // The insertion succeeds only for a new pair of statement and values, so the first of each
        // is kept, in the order asked.
        if (seen.emplace(lookup.sql, std::move(values)).second) lookups_.push_back(lookup);
    }
    // The immutable flag tells SQLite that the file cannot change, so it skips locking and change
    // checks. It is read only because the file is opened as a URI.
    const std::string file =
        "file:" + (std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data" / "KORVANE.db").string() +
        "?immutable=1";
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    // Preparing here keeps the parsing of the SQL out of each replay.
    for (BareLookup& lookup : lookups_)
        if (sqlite3_prepare_v3(db_, lookup.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &lookup.statement,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_prepare_v2(db_, "BEGIN", -1, &begin_, nullptr);
    sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
}

// The statements are finalized before their connection is closed.
BareLookups::~BareLookups() {
    for (BareLookup& lookup : lookups_)
        sqlite3_finalize(lookup.statement);
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_close_v2(db_);
}

// One transaction spans all the lookups, so SQLite does not open and close a read transaction for
// each of them.
void BareLookups::run() {
    sqlite3_step(begin_);
    sqlite3_reset(begin_);
    for (const BareLookup& lookup : lookups_) {
        sqlite3_stmt* statement = lookup.statement;
        for (std::size_t i = 0; i < lookup.values.size(); ++i) {
            const Variant& value = lookup.values[i];
            // SQLite counts parameters from 1, so value 0 goes to parameter 1.
            const int index = static_cast<int>(i) + 1;
            if (!value.isNumber()) {
                const std::string text = value.toText();
                // SQLITE_TRANSIENT makes SQLite copy the text, which is destroyed at the end of
                // this block, before the statement is stepped.
                sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            } else if (const double number = value.toDouble(); std::trunc(number) == number) {
                // A whole number is bound as an integer, so 40.0 becomes 40, while 0.5 is bound as
                // a double.
                sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number));
            } else {
                sqlite3_bind_double(statement, index, number);
            }
        }
        // One step is enough because of the limit of one row. Reading every column makes fetching
        // the values part of the floor.
        if (sqlite3_step(statement) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
        // A statement has to be reset before its parameters can be bound again in the next replay.
        sqlite3_reset(statement);
    }
    sqlite3_step(commit_);
    sqlite3_reset(commit_);
}

// Takes the lowest mean of 7 batches of 200 calls, which filters out batches slowed by other
// activity: a batch of 0.01 seconds counts as 50 microseconds a call. The work runs 1,400 times,
// so it has to be repeatable.
double SecondsPerCall(const std::function<void()>& work) {
    constexpr int batches = 7, calls = 200;
    double best = 1e9;
    for (int b = 0; b < batches; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / calls);
    }
    return best;
}

void CountLookups(benchmark::State& state, const BareLookups& lookups) {
    state.counters["lookups"] = static_cast<double>(lookups.asked());
    state.counters["distinct_lookups"] = static_cast<double>(lookups.distinct());
}

// A floor of 20 microseconds and work of 50 give an x_floor of 2.5. The work is timed here by
// SecondsPerCall, apart from the benchmark's own loop, and floorSeconds must not be zero.
void ReportFloor(benchmark::State& state, double floorSeconds, const BareLookups& lookups,
                 const std::function<void()>& work) {
    CountLookups(state, lookups);
    state.counters["floor_us"] = floorSeconds * 1e6;
    state.counters["x_floor"] = SecondsPerCall(work) / floorSeconds;
}

void StartPricingBench() {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
}

void RunFloor(benchmark::State& state, BareLookups& floor) {
    for (auto _ : state)
        floor.run();
    CountLookups(state, floor);
}

} // namespace korvane::bench
