// The worst direct-fired job beside its floor: pricing, and the whole run from the input checks to the
// filled choice grid. The floor is the database work the job cannot avoid, each distinct lookup made once
// (lookup_floor.h). Each benchmark prints its own time, the lookups it asks and how many of them differ,
// and, as "x_floor", how many times its floor it takes.
#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_models.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "lookup_floor.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "state/product_database.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::bench;

// A job at 9,000 CFM, in the windows of the T-650 and the T-1000, with an option chosen on every screen:
// both models pass every check and rule, so every step of the pricing runs twice.
void setUpJob() {
    StartPricingBench();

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

// The whole run of " Display Available Units ": checks, selection, compaction, pricing, totals, grids, as
// one run of the product database as the choice screen makes it.
void runChecksToGrid() {
    ProductDatabaseRun run;
    if (CheckDFInputs() != 0) throw std::runtime_error("the benchmark job fails its input checks");
    SelectDFUnits();
    CompactChoices();
    PriceDFUnits();
    TotalDFPrices();
    FillDFChoiceGrid();
}

// The lookups the pricing of the set-up rows makes, as the price book makes them.
std::vector<BareLookup> pricingLookups() { return RecordedLookups(PriceDFUnits); }

// The lookups of the whole run: the motor of each selected model, then the pricing's.
std::vector<BareLookup> checksToGridLookups() {
    runChecksToGrid();
    std::vector<BareLookup> bare;
    for (int row = 1; row <= 10; ++row) {
        if (!ChoiceTable.isGood(row)) continue;
        const std::string model = ChoiceTable(row, ChoiceField::Model).toText();
        bare.push_back(MakeBareLookup(
            "DFSelection", {{"Model", model}, {"CFM", FindDFModel(model)->motorStepFor(SelectionCFM)}}));
    }
    std::vector<BareLookup> pricing = pricingLookups();
    bare.insert(bare.end(), pricing.begin(), pricing.end());
    return bare;
}

void BM_PriceDFJob(benchmark::State& state) {
    setUpJob();
    setUpPricedRows();
    BareLookups floor(pricingLookups());
    const auto pricing = [] {
        PriceDFUnits();
        TotalDFPrices();
    };
    TimeBesideFloor(state, floor, pricing, ChoiceField::ListTotal);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceDFJob)->Unit(benchmark::kMicrosecond);

void BM_PriceDFJobLookupFloor(benchmark::State& state) {
    setUpJob();
    setUpPricedRows();
    BareLookups floor(pricingLookups());
    RunFloor(state, floor);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceDFJobLookupFloor)->Unit(benchmark::kMicrosecond);

void BM_DFJobChecksToGrid(benchmark::State& state) {
    setUpJob();
    BareLookups lookups(checksToGridLookups());
    if (ChoiceCount != 2) state.SkipWithError("the benchmark job lost a model");
    TimeBesideFloor(state, lookups, runChecksToGrid, ChoiceField::ListTotal);
    Runtime::instance().reset();
}
BENCHMARK(BM_DFJobChecksToGrid)->Unit(benchmark::kMicrosecond);

// The floor of the whole run: its distinct lookups run bare.
void BM_DFJobChecksToGridFloor(benchmark::State& state) {
    setUpJob();
    BareLookups lookups(checksToGridLookups());
    RunFloor(state, lookups);
    Runtime::instance().reset();
}
BENCHMARK(BM_DFJobChecksToGridFloor)->Unit(benchmark::kMicrosecond);

} // namespace
