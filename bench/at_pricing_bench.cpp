// The pricing of a large air-turnover job beside its floor: the database work the job cannot avoid, each
// distinct lookup made once (lookup_floor.h). The benchmark prints its own time, the lookups it asks and how
// many of them differ, and, as "x_floor", how many times its floor it takes.
#include "air_turnover/at_fields.h"
#include "air_turnover/at_pricing.h"
#include "air_turnover/frm_at.h"
#include "lookup_floor.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;
using namespace korvane::bench;

// Ten candidates with a combination burner, a filter section and an option chosen in every group that has a
// price: every step of the pricing runs ten times.
void setUpJob() {
    StartPricingBench();

    auto& s = form<frmAT>();
    s.optGasNatOil.setValue(true);
    s.optBurnFullMod.setValue(true);
    s.optInletHighReg.setValue(true);
    s.optDisconnectMount.setValue(true);
    s.optRP85RS.setValue(true);
    s.optSetback7day.setValue(true);
    for (OptionButton* yes :
         {&s.optYesExhaustFan1B, &s.optYesRoomTherm, &s.optYesUnitToggle, &s.optYesPostPurge,
          &s.optYesPrePurge, &s.optYesAlarm, &s.optYesUL, &s.OptYesReceptacleBO, &s.OptYesReceptacleWU,
          &s.OptYesSmokeDetector, &s.OptYesCODetector, &s.optYesCO2})
        yes->setValue(true);
    s.optFilterPleat4.setValue(true);
    s.optHeatSS.setValue(true);
    s.optPadSpring.setValue(true);
    s.txtFieldQty.setText("2");
    InputMbh = 1000;
    OilGph = 7;

    ChoiceTable.erase();
    const char* models[] = {"TAR-154", "TAR-154", "TAR-154", "TAR-154", "TAR-248",
                            "TAR-248", "TAR-248", "TAR-248", "TAR-248", "TAR-242"};
    const char* heatTypes[] = {"100-5.0", "125-5.0", "45-5.0",  "75-5.0", "100-3.0",
                               "125-3.0", "150-3.0", "175-3.0", "75-3.0", "100-2.0"};
    const double motors[] = {5, 5, 5, 5, 3, 3, 3, 3, 3, 2};
    for (int row = 1; row <= 10; ++row) {
        ChoiceTable(row, ATField::Model) = models[row - 1];
        ChoiceTable(row, ATField::HeatType) = heatTypes[row - 1];
        ChoiceTable(row, ATField::Status) = "GOOD";
        ChoiceTable(row, ATField::MotorHP) = motors[row - 1];
    }
}

void pricing() {
    PriceATUnits();
    TotalATPrices();
}

void BM_PriceATJob(benchmark::State& state) {
    setUpJob();
    BareLookups floor(RecordedLookups(PriceATUnits));
    TimeBesideFloor(state, floor, pricing, ATField::BaseUnitPrice);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceATJob)->Unit(benchmark::kMicrosecond);

void BM_PriceATJobLookupFloor(benchmark::State& state) {
    setUpJob();
    BareLookups floor(RecordedLookups(PriceATUnits));
    RunFloor(state, floor);
    Runtime::instance().reset();
}
BENCHMARK(BM_PriceATJobLookupFloor)->Unit(benchmark::kMicrosecond);

} // namespace
