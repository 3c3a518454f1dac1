/*
 * Fills the indirect-fired screens and column 1 of the candidate table with fixed values, then
 * chooses that column, without calling the selection or the pricing. Everything goes into global
 * state that the documents read afterwards. Values are set and none are cleared, so a call after
 * one with a larger item count leaves the extra item rows as they were.
 */
#pragma once
// The indirect-fired job the document benchmarks print: many options on every screen, the given number of
// supplemental items, a TMA-1000 chosen in candidate column 1.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "navigation/frm_main.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <string>
#include <utility>

namespace korvane {

// Inline because the header is included by more than one benchmark source, and each would
// otherwise define the function again at link time.
inline void EnterIndirectFiredBenchJob(int supplementalItems) {
    UnitType = "ID";
    form<frmIDConfiguration>().OptUnitHBL.setValue(true);
    auto& e = form<frmIDEngineering>();
    e.txtCFM.setText("12000");
    e.txtTempRise.setText("70");
    e.txtInletGas.setText("14");
    e.optBurnFull101.setValue(true);
    e.optInletHighReg.setValue(true);
    e.optDisconnectMount.setValue(true);
    auto& a = form<frmIDAirflow>();
    a.optInlet.setValue(true);
    a.optFilterCartridge.setValue(true);
    a.optHoodBird.setValue(true);
    auto& h = form<frmIDHousing>();
    h.optUnitCurb.setValue(true);
    h.optPlatformAll.setValue(true);
    h.optInsulationAll.setValue(true);
    auto& k = form<frmIDControls>();
    k.optRP85mod.setValue(true);
    for (OptionButton* yes :
         {&k.optYesPhotoMtd, &k.optYesLowLimit, &k.optYesClogSwitch, &k.OptYesSmokeDetector})
        yes->setValue(true);
    auto& s = form<frmSpecials>();
    // Item rows count from 1: a count of 5 fills rows 1 to 5, and zero or less fills none. Only
    // the description is set.
    for (int n = 1; n <= supplementalItems; ++n)
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
    using namespace IDField;
    // Only these eight fields are written; the others of the column keep their earlier content.
    const std::pair<int, Variant> fields[] = {{Model, "TMA-1000"}, {InternalSP, 0.6}, {TotalSP, 1.4},
                                              {FanRPM, 910},       {BrakeHP, 9.2},    {MotorHP, 10},
                                              {WeightTotal, 5200}, {ListTotal, 38250}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    AltitudeRatio = 1;
    // The number has to match the column filled above.
    form<frmMain>().optSelect(1).setValue(true);
}

} // namespace korvane
