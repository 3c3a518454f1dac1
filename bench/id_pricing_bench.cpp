// The pricing of a large indirect-fired job beside its floor: the database work the job cannot avoid, each
// distinct lookup made once (lookup_floor.h). The benchmark prints its own time, the lookups it asks and how
// many of them differ, and, as "x_floor", how many times its floor it takes.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_pricing.h"
#include "lookup_floor.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;
using namespace korvane::bench;

// A job at 40,000 CFM, in the windows of the six largest models, with a combination burner and an option
// chosen in every group that has a price: every step of the pricing runs six times.
void setUpJob() {
    StartPricingBench();

    auto& e = form<frmIDEngineering>();
    e.txtCFM.setText("40,000");
    e.optGasNatOil.setValue(true);
    e.optBurnFullMod.setValue(true);
    e.optInletHighReg.setValue(true);
    e.optDisconnectMount.setValue(true);
    e.optAdjDrYes.setValue(true);
    e.optLocateOut.setValue(true);
    form<frmIDConfiguration>().OptUnitHTL.setValue(true);
    InputMbh = 4320;
    OilGph = 31;
    ExtraSectionCount = 3;

    auto& a = form<frmIDAirflow>();
    a.optFilterBag90.setValue(true);
    a.optHoodBird.setValue(true);
    a.optInlet.setValue(true);
    a.optDisDampLow.setValue(true);
    a.optHeatSS.setValue(true);
    a.optDisLouv3way.setValue(true);
    a.optMixBoxYes.setValue(true);

    auto& h = form<frmIDHousing>();
    h.optUnitCurb.setValue(true);
    h.optUnitCurbFull.setValue(true);
    h.optUnitCurb24.setValue(true);
    h.optUnitCurbShpHed.setValue(true);
    h.optPlatformAll.setValue(true);
    h.optInsulationAll.setValue(true);
    h.optPadSpring.setValue(true);
    h.optLubeLines.setValue(true);
    h.optRoofPitched.setValue(true);
    h.optCoilHousing.setValue(true);

    auto& c = form<frmIDControls>();
    c.optRP85RS.setValue(true);
    c.optSetback7day.setValue(true);
    for (OptionButton* yes : {&c.optYesExhaustFan1B, &c.optYesLowLimit, &c.optYesAlarm, &c.optYesUL,
                              &c.optYesMixBoxEcon, &c.optYesMagnahelicInstalled, &c.OptYesSmokeDetector})
        yes->setValue(true);

    ChoiceTable.erase();
    const char* models[] = {"TMA-250", "TMA-275", "TMA-300", "TMA-350", "TMA-400", "TMA-450"};
    const double motors[] = {40, 40, 30, 25, 30, 40};
    for (int row = 1; row <= 6; ++row) {
        ChoiceTable(row, IDField::Model) = models[row - 1];
        ChoiceTable(row, IDField::Status) = "GOOD";
        ChoiceTable(row, IDField::MotorHP) = motors[row - 1];
    }
}

void pricing() {
    PriceIDUnits();
    TotalIDPrices();
}

void BM_PriceIDJob(benchmark::State& state) {
    setUpJob();
    BareLookups floor(RecordedLookups(PriceIDUnits));
    TimeBesideFloor(state, floor, pricing, IDField::HeatExchangerPrice);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceIDJob)->Unit(benchmark::kMicrosecond);

void BM_PriceIDJobLookupFloor(benchmark::State& state) {
    setUpJob();
    BareLookups floor(RecordedLookups(PriceIDUnits));
    RunFloor(state, floor);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceIDJobLookupFloor)->Unit(benchmark::kMicrosecond);

} // namespace
