// The worst direct-fired job beside its floor: pricing, and the whole run from the input checks to the
// filled choice grid. The floor is the database work the job cannot avoid, done the cheapest way SQLite
// offers (each lookup prepared once on one open connection, all of them inside one read transaction), plus,
// for the whole run, the steps that read no database (input checks, compaction, totals, grid fill) timed
// alone. Each benchmark prints its own time and, as "x_floor", how many times its floor it takes.
#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_models.h"
#include "direct_fired/df_price_lookup.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "shell/startup.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace korvane;

// A job at 9,000 CFM, in the windows of the T-650 and the T-1000, with an option chosen on every screen:
// both models pass every check and rule, so every step of the pricing runs twice.
void setUpJob() {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);

    auto& e = form<frmDFEngineering>();
    e.txtCFM.setText("9,000");
    e.txtTempRise.setText("60");
    e.txtESP.setText("0.5");
    e.txtAltitude.setText("1000");
    e.txtInletDFGas.setText("7");
    e.optFR.setValue(true);
    e.optLocateOut.setValue(true);
    e.optCanada.setValue(true);
    e.optWhitePaint.setValue(true);
    e.optGasTrainFM.setValue(true);
    e.optMtrTEFCHigh.setValue(true);
    e.optInletHighReg.setValue(true);
    e.lblBTUH.setCaption("583,200");
    form<frmConfiguration>().OptUnitHTL.setValue(true);
    form<frmConfiguration>().chkOppHand.setValue(1);

    auto& a = form<frmAirflow>();
    a.optFiltPerm.setValue(true);
    a.optHoodWashable.setValue(true);
    a.optInlet.setValue(true);
    a.optDisDampMtr.setValue(true);
    a.optHead3Way.setValue(true);
    a.chkVFDExUnit.setValue(1);
    a.cboVFDExHP.setText("5");
    a.chkSAuxMotorStart.setValue(1);
    a.cboSAuxMotorHP.setText("1.5");

    auto& h = form<frmHousing>();
    h.optCurb.setValue(true);
    h.optInsulation.setValue(true);
    h.optLegs46.setValue(true);

    auto& c = form<frmControls>();
    c.optStdRemote.setValue(true);
    c.txtAuxiliaryRelay.setText("2");
    for (CheckBox* box : {&c.chkFailSafe, &c.chkFreezestat, &c.chkCEHeater, &c.chkCMInterlock, &c.chkGFI})
        box->setValue(1);
}

// The pricing alone, on the two models with the motors the selection gives them.
void setUpPricedRows() {
    ChoiceTable.erase();
    const char* models[] = {"T-650", "T-1000"};
    for (int row = 1; row <= 2; ++row) {
        ChoiceTable(row, ChoiceField::Model) = models[row - 1];
        ChoiceTable(row, ChoiceField::Status) = "GOOD";
        ChoiceTable(row, ChoiceField::MotorHP) = row == 1 ? 7.5 : 10;
    }
}

// The whole run of " Display Available Units ": checks, selection, compaction, pricing, totals, grids.
void runChecksToGrid() {
    if (CheckDFInputs() != 0) throw std::runtime_error("the benchmark job fails its input checks");
    SelectDFUnits();
    CompactChoices();
    PriceDFUnits();
    TotalDFPrices();
    FillDFChoiceGrid();
}

// One lookup as a statement with its values, run the cheapest way.
struct BareLookup {
    std::string sql;
    std::vector<Variant> values;
    sqlite3_stmt* statement = nullptr;
};

BareLookup bareLookup(const std::string& table, const std::vector<std::pair<std::string, Variant>>& keys) {
    BareLookup lookup{"SELECT * FROM " + QuoteSqlName(table), {}};
    for (const auto& [column, value] : keys) {
        lookup.sql += lookup.values.empty() ? " WHERE " : " AND ";
        lookup.sql += QuoteSqlName(column) + " = ?";
        lookup.values.push_back(value);
    }
    lookup.sql += " ORDER BY rowid LIMIT 1";
    return lookup;
}

// The lookups the pricing of the set-up rows makes, as the price book makes them.
std::vector<BareLookup> pricingLookups() {
    DFLookupRecorder recorder;
    PriceDFUnits();
    std::vector<BareLookup> bare;
    for (const auto& entry : recorder.entries) {
        std::vector<std::pair<std::string, Variant>> keys;
        for (const DFKey& key : entry.lookup.keys) {
            if (key.number && key.value.isText())
                keys.emplace_back(key.column, PlainDecimalNumber(key.value.toText()).value_or(0));
            else
                keys.emplace_back(key.column, key.value);
        }
        bare.push_back(bareLookup(entry.lookup.table, keys));
    }
    return bare;
}

// The lookups of the whole run: the motor of each selected model, then the pricing's.
std::vector<BareLookup> checksToGridLookups() {
    runChecksToGrid();
    std::vector<BareLookup> bare;
    for (int row = 1; row <= 10; ++row) {
        if (!ChoiceTable.isGood(row)) continue;
        const std::string model = ChoiceTable(row, ChoiceField::Model).toText();
        bare.push_back(bareLookup(
            "DFSelection", {{"Model", model}, {"CFM", FindDFModel(model)->motorStepFor(SelectionCFM)}}));
    }
    std::vector<BareLookup> pricing = pricingLookups();
    bare.insert(bare.end(), pricing.begin(), pricing.end());
    return bare;
}

// The product database opened once, the lookups prepared once; each run binds, steps and reads them all
// inside one read transaction.
class BareLookups {
public:
    explicit BareLookups(std::vector<BareLookup> lookups) : lookups_(std::move(lookups)) {
        const std::string file =
            "file:" + (std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data" / "KORVANE.db").string() +
            "?immutable=1";
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        for (BareLookup& lookup : lookups_)
            if (sqlite3_prepare_v3(db_, lookup.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &lookup.statement,
                                   nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_prepare_v2(db_, "BEGIN", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    }
    ~BareLookups() {
        for (BareLookup& lookup : lookups_)
            sqlite3_finalize(lookup.statement);
        sqlite3_finalize(begin_);
        sqlite3_finalize(commit_);
        sqlite3_close_v2(db_);
    }
    BareLookups(const BareLookups&) = delete;
    BareLookups& operator=(const BareLookups&) = delete;

    std::size_t size() const { return lookups_.size(); }

    void run() {
        sqlite3_step(begin_);
        sqlite3_reset(begin_);
        for (const BareLookup& lookup : lookups_) {
            sqlite3_stmt* statement = lookup.statement;
            for (std::size_t i = 0; i < lookup.values.size(); ++i) {
                const Variant& value = lookup.values[i];
                const int index = static_cast<int>(i) + 1;
                if (!value.isNumber()) {
                    const std::string text = value.toText();
                    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                } else if (const double number = value.toDouble(); std::trunc(number) == number) {
                    sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number));
                } else {
                    sqlite3_bind_double(statement, index, number);
                }
            }
            if (sqlite3_step(statement) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(statement); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
            sqlite3_reset(statement);
        }
        sqlite3_step(commit_);
        sqlite3_reset(commit_);
    }

private:
    std::vector<BareLookup> lookups_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

// Seconds per call of the work: the best of a few batches, so that a busy machine counts as little as
// it can.
double secondsPerCall(const std::function<void()>& work) {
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

// The steps of the run that read no database, each repeated on the state the run left.
void runStepsWithoutDatabase() {
    CheckDFInputs();
    CompactChoices();
    TotalDFPrices();
    FillDFChoiceGrid();
}

// The benchmark's own time per iteration beside its floor, in microseconds.
void reportFloor(benchmark::State& state, double floorSeconds, std::size_t lookups,
                 const std::function<void()>& work) {
    state.counters["lookups"] = static_cast<double>(lookups);
    state.counters["floor_us"] = floorSeconds * 1e6;
    state.counters["x_floor"] = secondsPerCall(work) / floorSeconds;
}

void BM_PriceDFJob(benchmark::State& state) {
    setUpJob();
    setUpPricedRows();
    BareLookups floor(pricingLookups());
    const auto pricing = [] {
        PriceDFUnits();
        TotalDFPrices();
    };
    for (auto _ : state) {
        pricing();
        benchmark::DoNotOptimize(ChoiceTable(1, ChoiceField::ListTotal));
    }
    reportFloor(state, secondsPerCall([&] { floor.run(); }), floor.size(), pricing);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceDFJob)->Unit(benchmark::kMicrosecond);

void BM_PriceDFJobLookupFloor(benchmark::State& state) {
    setUpJob();
    setUpPricedRows();
    BareLookups floor(pricingLookups());
    for (auto _ : state)
        floor.run();
    state.counters["lookups"] = static_cast<double>(floor.size());
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceDFJobLookupFloor)->Unit(benchmark::kMicrosecond);

void BM_DFJobChecksToGrid(benchmark::State& state) {
    setUpJob();
    BareLookups lookups(checksToGridLookups());
    if (ChoiceCount != 2) state.SkipWithError("the benchmark job lost a model");
    const double floorSeconds =
        secondsPerCall([&] { lookups.run(); }) + secondsPerCall(runStepsWithoutDatabase);
    for (auto _ : state) {
        runChecksToGrid();
        benchmark::DoNotOptimize(ChoiceTable(1, ChoiceField::ListTotal));
    }
    reportFloor(state, floorSeconds, lookups.size(), runChecksToGrid);
    Runtime::instance().reset();
}
BENCHMARK(BM_DFJobChecksToGrid)->Unit(benchmark::kMicrosecond);

// The floor of the whole run: its lookups run bare, then its steps that read no database.
void BM_DFJobChecksToGridFloor(benchmark::State& state) {
    setUpJob();
    BareLookups lookups(checksToGridLookups());
    for (auto _ : state) {
        lookups.run();
        runStepsWithoutDatabase();
    }
    state.counters["lookups"] = static_cast<double>(lookups.size());
    Runtime::instance().reset();
}
BENCHMARK(BM_DFJobChecksToGridFloor)->Unit(benchmark::kMicrosecond);

} // namespace
