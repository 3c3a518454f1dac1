// Pressing " Display Available Units " on an air-turnover job: the input checks and the selection with its
// eliminations, on a fixed job of 17,600 CFM, where the candidate table offers the most variants (fifteen)
// and the capacity windows leave nine of them.
#include "air_turnover/at_input_checks.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/frm_at.h"
#include "order/frm_specials.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AirTurnoverChecksAndSelection(benchmark::State& state) {
    using namespace korvane;
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    auto& at = form<frmAT>();
    at.txtCFM.setText("17600");
    at.txtTempRise.setText("50");
    at.txtInletGas.setText("7");
    at.optFilterPleat2.setValue(true);
    form<frmSpecials>().txtAddSP01.setText("0.15");
    for (auto _ : state) {
        if (CheckATInputs() != 0) throw RuntimeFailure("the benchmark job fails its input checks");
        SelectATUnits();
        benchmark::DoNotOptimize(ChoiceTable.status(15));
    }
    if (!ChoiceTable.isGood(1)) state.SkipWithError("the benchmark job lost a model");
    Runtime::instance().reset();
}
BENCHMARK(BM_AirTurnoverChecksAndSelection)->Unit(benchmark::kMicrosecond);

} // namespace
