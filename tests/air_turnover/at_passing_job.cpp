/*
 * Types a CFM, a rise and 7 into the air-turnover screen, and at static initialization builds a
 * PassingJob for AirTurnoverLine whose lambda takes the default rise of 50.
 */
#include "air_turnover/at_passing_job.h"

#include "air_turnover/at_product_line.h"
#include "air_turnover/frm_at.h"
#include "platform/runtime.h"
#include "support/passing_jobs.h"

namespace korvane::testing {

void EnterAirTurnoverJob(const std::string& cfm, const std::string& rise) {
    auto& at = form<frmAT>();
    at.txtCFM.setText(cfm);
    at.txtTempRise.setText(rise);
    at.txtInletGas.setText("7");
}

namespace {
const PassingJob registered{AirTurnoverLine, [](const std::string& cfm) { EnterAirTurnoverJob(cfm); }};
} // namespace

} // namespace korvane::testing
