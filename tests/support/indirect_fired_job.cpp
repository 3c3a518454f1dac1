/*
 * Spreads a job over two forms: the caller's texts and a fixed inlet gas entry on
 * frmIDEngineering, the unit option on frmIDConfiguration.
 */
#include "support/indirect_fired_job.h"

#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_engineering.h"
#include "platform/runtime.h"

namespace korvane::testing {

void EnterIndirectFiredJob(const std::string& cfm, const std::string& rise) {
    auto& eng = form<frmIDEngineering>();
    eng.txtCFM.setText(cfm);
    eng.txtTempRise.setText(rise);
    eng.txtInletGas.setText("14");
    form<frmIDConfiguration>().optUnitHHL.setValue(true);
}

} // namespace korvane::testing
