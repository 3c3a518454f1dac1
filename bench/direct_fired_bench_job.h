#pragma once
// The direct-fired options the document benchmarks print: an inlet with permanent filters and a washable
// hood, a curb with insulation on 36-inch legs, a remote panel and the usual controls.
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_housing.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <utility>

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

// A T-2000 in candidate column 1 priced for the options above, as the worksheet reads it.
inline void PriceBenchModelOfColumnOne() {
    const std::pair<int, Variant> fields[] = {
        {1, "T-2000"}, {3, 0.4},  {4, 1.2},    {7, 5},     {10, 14250}, {12, 980},   {54, 610},
        {56, 720},     {57, 540}, {150, 2100}, {183, 450}, {198, 1.25}, {199, 2900}, {200, 24810}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    AltitudeRatio = 1;
}

} // namespace korvane
