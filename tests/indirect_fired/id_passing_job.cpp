/*
 * Fills the engineering and configuration screens of an indirect-fired job and pairs that step
 * with the product line, for use with a CFM alone.
 */
#include "indirect_fired/id_passing_job.h"

#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/id_product_line.h"
#include "platform/runtime.h"
#include "support/passing_jobs.h"

namespace korvane::testing {

void EnterIndirectFiredJob(const std::string& cfm, const std::string& rise) {
    auto& eng = form<frmIDEngineering>();
    eng.txtCFM.setText(cfm);
    eng.txtTempRise.setText(rise);
    eng.txtInletGas.setText("14");
    form<frmIDConfiguration>().optUnitHHL.setValue(true);
}

namespace {
// The lambda is needed because a default argument is not part of a function's type; the rise stays
// at 50.
const PassingJob registered{IndirectFiredLine, [](const std::string& cfm) { EnterIndirectFiredJob(cfm); }};
} // namespace

} // namespace korvane::testing
