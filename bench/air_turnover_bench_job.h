#pragma once
// The air-turnover screen the document benchmarks print: 4,500 CFM at a rise of 50 on natural gas, every
// equipment row, a remote panel and the usual controls.
#include "air_turnover/at_fields.h"
#include "air_turnover/frm_at.h"
#include "document_folder.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <utility>

namespace korvane {

inline void EnterAirTurnoverBenchScreen() {
    UnitType = "AT";
    auto& f = form<frmAT>();
    f.txtCFM.setText("4500");
    f.txtTempRise.setText("50");
    f.txtInletGas.setText("7");
    f.optInletHighReg.setValue(true);
    f.optDisconnectMount.setValue(true);
    f.optFilterPleat2.setValue(true);
    f.optHeatSS.setValue(true);
    f.optPadNeo.setValue(true);
    f.txtFieldQty.setText("2");
    for (OptionButton* yes : {&f.optRP81SL, &f.optSetbackSwitch, &f.optYesExhaustFan1B, &f.optYesAlarm,
                              &f.OptYesSmokeDetector, &f.optYesCO2})
        yes->setValue(true);
}

// The air-turnover job the submittal and worksheet benchmarks print: the screen above, five priced
// supplemental items and notes, two units of a priced TAR-136 chosen in candidate column 1, with freight.
inline void EnterAirTurnoverBenchJob() {
    EnterAirTurnoverBenchScreen();
    EnterPricedItemsAndNotes("Warehouse 7", "Roof unit over the dock.");
    using namespace ATField;
    const std::pair<int, Variant> fields[] = {
        {Model, "TAR-136"},   {HeatType, "45-1.0"},   {MotorHP, 1},        {BaseUnitPrice, 8210},
        {BaseWeight, 1100},   {BaseUnitPart, "A136"}, {BurnerPrice, 3200}, {TrainPrice, -9},
        {MotorPrice, 330},    {DisconnectPrice, 290}, {FilterPrice, 640},  {RemotePanelPrice, 1060},
        {GasTrainSize, 0.75}, {WeightTotal, 1663},    {ListTotal, 12940}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    ChooseTwoUnitsOfColumnOne();
}

} // namespace korvane
