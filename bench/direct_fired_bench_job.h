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
    auto& h = form<frmHousing>();
    auto& k = form<frmControls>();
    for (OptionButton* chosen : {&a.optInlet, &a.optFiltPerm, &a.optHoodWashable, &h.optCurb,
                                 &h.optInsulation, &h.optLegs36, &k.optNEBLORemote})
        chosen->setValue(true);
    for (CheckBox* box : {&k.chkBurnerLLT, &k.chkCloggedFL, &k.chkFailSafe, &k.chkGFIWired, &k.chkROS})
        box->setValue(1);
}

} // namespace korvane
