// Pricing a direct-fired job beside its lookup floor: the same lookups run bare against SQLite, so the
// pricing's cost reads as a ratio to the database work it cannot avoid.
#include "direct_fired/df_price_lookup.h"
#include "direct_fired/df_pricing.h"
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

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace korvane;

// A job at 9,000 CFM, in the windows of the T-650 and the T-1000, with an option chosen on every screen.
void setUpJob() {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);

    auto& e = form<frmDFEngineering>();
    e.txtCFM.setText("9,000");
    e.optFR.setValue(true);
    e.optCanada.setValue(true);
    e.optWhitePaint.setValue(true);
    e.optGasTrainFM.setValue(true);
    e.optMtrTEFCHigh.setValue(true);
    e.optInletHighReg.setValue(true);
    e.lblBTUH.setCaption("1,166,400");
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

    ChoiceTable.erase();
    const char* models[] = {"T-650", "T-1000"};
    for (int row = 1; row <= 2; ++row) {
        ChoiceTable(row, ChoiceField::Model) = models[row - 1];
        ChoiceTable(row, ChoiceField::Status) = "GOOD";
        ChoiceTable(row, ChoiceField::MotorHP) = row == 1 ? 7.5 : 10;
    }
}

void BM_PriceDFJob(benchmark::State& state) {
    setUpJob();
    std::size_t lookups = 0;
    {
        DFLookupRecorder recorder;
        PriceDFUnits();
        lookups = recorder.entries.size();
    }
    for (auto _ : state) {
        PriceDFUnits();
        TotalDFPrices();
        benchmark::DoNotOptimize(ChoiceTable(1, ChoiceField::ListTotal));
    }
    state.counters["lookups"] = static_cast<double>(lookups);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceDFJob);

// One recorded lookup as a bare statement with its values.
struct BareLookup {
    std::string sql;
    std::vector<Variant> values;
};

std::vector<BareLookup> recordedLookups() {
    setUpJob();
    DFLookupRecorder recorder;
    PriceDFUnits();
    Runtime::instance().reset();
    std::vector<BareLookup> bare;
    for (const auto& entry : recorder.entries) {
        BareLookup lookup{"SELECT * FROM ", {}};
        lookup.sql += QuoteSqlName(entry.lookup.table);
        for (const DFKey& key : entry.lookup.keys) {
            lookup.sql += lookup.values.empty() ? " WHERE " : " AND ";
            lookup.sql += QuoteSqlName(key.column);
            lookup.sql += " = ?";
            if (key.number && key.value.isText())
                lookup.values.push_back(PlainDecimalNumber(key.value.toText()).value_or(0));
            else
                lookup.values.push_back(key.value);
        }
        lookup.sql += " ORDER BY rowid LIMIT 1";
        bare.push_back(std::move(lookup));
    }
    return bare;
}

// The floor: the database opened and closed once per run as the pricing does, each lookup prepared, bound,
// stepped and its row read, nothing else.
void BM_PriceDFJobLookupFloor(benchmark::State& state) {
    const std::vector<BareLookup> lookups = recordedLookups();
    const std::string file =
        (std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data" / "KORVANE.db").string();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (const BareLookup& lookup : lookups) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, lookup.sql.c_str(), -1, &statement, nullptr);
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
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(db);
    }
    state.counters["lookups"] = static_cast<double>(lookups.size());
}
BENCHMARK(BM_PriceDFJobLookupFloor);

} // namespace
