#pragma once
// The direct-fired options the document benchmarks print: an inlet with permanent filters and a washable
// hood, a curb with insulation on 36-inch legs, a remote panel and the usual controls.
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"

namespace korvane {

inline void EnterDirectFiredBenchOptions() {
    auto& a = form<frmAirflow>();
    a.optInlet.setValue(true);
    a.optFiltPerm.setValue(true);
    a.optHoodWashable.setValue(true);
    auto& h = form<frmHousing>();
    h.optCurb.setValue(true);
    h.optInsulation.setValue(true);
    h.optLegs36.setValue(true);
    auto& k = form<frmControls>();
    k.optNEBLORemote.setValue(true);
    for (CheckBox* box : {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkFailSafe, &k.chkGFIWired, &k.chkROS})
        box->setValue(1);
}

} // namespace korvane
