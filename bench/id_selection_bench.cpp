// Asking for the available units of an indirect-fired job: the input checks and the selection with its
// pressure-drop and fan models and its eliminations, on a fixed job of 36,000 CFM that enters the most
// candidates any job can, eight, every one with the burner for it.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_input_checks.h"
#include "indirect_fired/id_selection.h"
#include "order/frm_specials.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

void BM_IndirectFiredChecksAndSelection(benchmark::State& state) {
    using namespace korvane;
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    auto& eng = form<frmIDEngineering>();
    eng.txtCFM.setText("36000");
    eng.txtTempRise.setText("40");
    eng.txtESP.setText("0.5");
    eng.txtAltitude.setText("1000");
    eng.txtInletGas.setText("14");
    form<frmIDConfiguration>().optUnitHHL.setValue(true);
    form<frmIDAirflow>().optFiltPerm.setValue(true);
    form<frmSpecials>().txtAddSP01.setText("0.15");
    for (auto _ : state) {
        if (CheckIDInputs() != 0) throw RuntimeFailure("the benchmark job fails its input checks");
        SelectIDUnits();
        benchmark::DoNotOptimize(ChoiceTable.motorHP(8));
    }
    int good = 0;
    for (int row = 1; row <= 8; ++row)
        good += ChoiceTable.isGood(row) ? 1 : 0;
    if (good == 0) state.SkipWithError("the benchmark job lost every model");
    Runtime::instance().reset();
}
BENCHMARK(BM_IndirectFiredChecksAndSelection)->Unit(benchmark::kMicrosecond);

} // namespace
