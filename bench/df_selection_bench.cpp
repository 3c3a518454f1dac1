// Pressing " Display Available Units " on a direct-fired job: the input checks and the selection with its
// eliminations and motor lookups, on a fixed job of 4,000 CFM that both the T-350 and the T-650 can build.
#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_df_engineering.h"
#include "order/frm_specials.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DirectFiredChecksAndSelection(benchmark::State& state) {
    using namespace korvane;
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    auto& eng = form<frmDFEngineering>();
    eng.txtCFM.setText("4000");
    eng.txtTempRise.setText("50");
    eng.lblBTUH.setCaption("216,000");
    eng.txtESP.setText("0.5");
    eng.txtAltitude.setText("1000");
    eng.txtInletDFGas.setText("7");
    form<frmAirflow>().optFiltPerm.setValue(true);
    form<frmSpecials>().txtAddSP01.setText("0.15");
    for (auto _ : state) {
        if (CheckDFInputs() != 0) throw RuntimeFailure("the benchmark job fails its input checks");
        SelectDFUnits();
        benchmark::DoNotOptimize(ChoiceTable.motorHP(2));
    }
    if (!ChoiceTable.isGood(1) || !ChoiceTable.isGood(2))
        state.SkipWithError("the benchmark job lost a model");
    Runtime::instance().reset();
}
BENCHMARK(BM_DirectFiredChecksAndSelection)->Unit(benchmark::kMicrosecond);

} // namespace
