// The floor of a pricing benchmark: the database work a pricing run cannot avoid, done the cheapest way
// SQLite offers. A lookup the run asks again with the same values is work it can avoid, so the floor makes
// each distinct lookup once: prepared once on one open connection, and each run of the floor binds, steps
// and reads them all inside one read transaction.
#pragma once
#include "platform/variant.h"
#include "state/choice_table.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace korvane::bench {

// One lookup as a statement with its values, run the cheapest way.
struct BareLookup {
    std::string sql;
    std::vector<Variant> values;
    sqlite3_stmt* statement = nullptr;
};

// The first row in stored order whose columns hold the values.
BareLookup MakeBareLookup(const std::string& table, const std::vector<std::pair<std::string, Variant>>& keys);
// The lookups the run makes, as its price book makes them (one that the book never makes, a key that is no
// number, is left out).
std::vector<BareLookup> RecordedLookups(const std::function<void()>& run);

// The program folder's product database opened once, the distinct lookups of those asked prepared once;
// each run binds, steps and reads them all inside one read transaction.
class BareLookups {
public:
    explicit BareLookups(const std::vector<BareLookup>& asked);
    ~BareLookups();
    BareLookups(const BareLookups&) = delete;
    BareLookups& operator=(const BareLookups&) = delete;

    // How many lookups were asked, repeats included.
    std::size_t asked() const { return asked_; }
    // How many of them differ: the lookups each run makes.
    std::size_t distinct() const { return lookups_.size(); }
    void run();

private:
    std::size_t asked_ = 0;
    std::vector<BareLookup> lookups_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

// Seconds per call of the work: the best of a few batches, so that a busy machine counts as little as
// it can.
double SecondsPerCall(const std::function<void()>& work);

// The lookups asked ("lookups") and those that differ ("distinct_lookups"), as counters of the benchmark.
void CountLookups(benchmark::State& state, const BareLookups& lookups);
// The benchmark's own time per iteration beside its floor: the lookup counters, the floor in microseconds
// and, as "x_floor", how many times its floor the work takes.
void ReportFloor(benchmark::State& state, double floorSeconds, const BareLookups& lookups,
                 const std::function<void()>& work);

// The program as a pricing benchmark starts from: its forms registered, its state reset, nothing entered,
// the build's program folder.
void StartPricingBench();

// Runs the work once per iteration, keeping the value it leaves in `keptField` of candidate 1, then reports
// its time beside the floor of the lookups.
template <typename Work>
void TimeBesideFloor(benchmark::State& state, BareLookups& floor, const Work& work, int keptField) {
    for (auto _ : state) {
        work();
        benchmark::DoNotOptimize(ChoiceTable(1, keptField));
    }
    ReportFloor(state, SecondsPerCall([&] { floor.run(); }), floor, work);
}

// Runs the floor's lookups bare once per iteration, and counts them.
void RunFloor(benchmark::State& state, BareLookups& floor);

} // namespace korvane::bench
