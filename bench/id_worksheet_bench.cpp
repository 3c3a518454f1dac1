// Making the indirect-fired worksheet of a chosen model: its pages drawn from the screens and the candidate
// table, written through libharu and handed to the desktop.
#include "document_folder.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// A job with a full option list, chosen in candidate column 1: filters, dampers, a curb, a remote panel and
// the usual controls.
void enterJob() {
    // The job is written straight into the global program state and the screens. Neither the
    // selection nor the pricing is called here, so whatever the worksheet needs from them has to
    // be entered by hand below.
    UnitType = "ID";
    form<frmIDConfiguration>().optUnitHHL.setValue(true);
    auto& e = form<frmIDEngineering>();
    e.txtCFM.setText("5000");
    e.txtTempRise.setText("60");
    e.txtInletGas.setText("14");
    e.optDisconnectMount.setValue(true);
    e.optLocateOut.setValue(true);
    auto& a = form<frmIDAirflow>();
    a.optFilterBag90.setValue(true);
    a.optInlet.setValue(true);
    a.optDisDampMtr.setValue(true);
    a.optHoodBird.setValue(true);
    form<frmIDHousing>().optUnitCurb.userClick();
    form<frmIDHousing>().optPlatformAll.setValue(true);
    auto& k = form<frmIDControls>();
    // The list holds pointers so that the loop sets the buttons of the screen itself; a list of
    // buttons by value would hold copies.
    for (OptionButton* yes : {&k.optRP85mod, &k.optSetbackSwitch, &k.optYesExhaustFan1B, &k.optYesLowLimit,
                              &k.optYesClogSwitch, &k.optYesAlarm, &k.OptYesSmokeDetector})
        yes->setValue(true);
    // The carriage return and line feed split the notes into two lines, so the worksheet gets
    // notes of more than one line.
    EnterPricedItemsAndNotes("Harbor Street Kitchen",
                             "Roof unit over the kitchen line.\r\nCrane on site May 4.");
    using namespace IDField;
    // Each pair is a field number of the candidate table and its value, a text or a number. The
    // values are independent of each other: the nine prices add up to 16,650 while ListTotal is
    // entered as 24,810, so changing a price does not move the total.
    const std::pair<int, Variant> fields[] = {{Model, "TMA-350"},
                                              {InternalSP, 0.42},
                                              {TotalSP, 1.37},
                                              {BrakeHP, 3.9},
                                              {MotorHP, 5},
                                              {HeatExchangerPrice, 4200},
                                              {BlowerPrice, 1850},
                                              {BaseUnitPart, "IDB-350-H"},
                                              {BurnerPrice, 2100},
                                              {BurnerPart, "BG-350"},
                                              {TrainPrice, 1450},
                                              {TrainPart, "MG-100"},
                                              {MotorPrice, 890},
                                              {MotorPart, "M5-ODP"},
                                              {DisconnectPrice, 310},
                                              {FilterSectionPrice, 2300},
                                              {CurbPrice, 1650},
                                              {CurbPart, "C16-350"},
                                              {RemotePanelPrice, 1900},
                                              {GasTrainSize, 1},
                                              {WeightTotal, 2650},
                                              {ListTotal, 24810}};
    // The first index is the candidate column and the second the field. It has to stay 1 to agree
    // with the column chosen at the end of this function; fields not in the list keep what they
    // held before.
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    // A ratio of 1 leaves unchanged whatever is multiplied or divided by it.
    AltitudeRatio = 1;
    ChooseTwoUnitsOfColumnOne();
}

// The job is handed over as a function, not entered here, and the file names list the data files
// the folder is to hold. The folder object is a local of the benchmark, so it outlives the drawing
// that uses its path.
void BM_CreateIDWorksheet(benchmark::State& state) {
    // The worksheet is written into a program folder of its own holding the data files it reads.
    const DocumentFolder folder("id-worksheet", enterJob, {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    // CreateIDWorksheet is passed uncalled, because DrawWorksheets is what runs and times it with
    // the benchmark state.
    DrawWorksheets(state, folder.path(), CreateIDWorksheet);
}
BENCHMARK(BM_CreateIDWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
