#pragma once
// The air-turnover screen the document benchmarks print: 4,500 CFM at a rise of 50 on natural gas, every
// equipment row, a remote panel and the usual controls.
#include "air_turnover/frm_at.h"
#include "platform/runtime.h"
#include "state/job_state.h"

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

} // namespace korvane
