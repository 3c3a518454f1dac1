/*
 * Types a job's air volume and rise into frmAT unparsed, with the inlet gas entry fixed at 7.
 */
#include "support/air_turnover_job.h"

#include "air_turnover/frm_at.h"
#include "platform/runtime.h"

namespace korvane::testing {

void EnterAirTurnoverJob(const std::string& cfm, const std::string& rise) {
    auto& at = form<frmAT>();
    at.txtCFM.setText(cfm);
    at.txtTempRise.setText(rise);
    at.txtInletGas.setText("7");
}

} // namespace korvane::testing
