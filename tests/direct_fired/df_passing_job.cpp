#include "direct_fired/df_passing_job.h"

#include "direct_fired/df_product_line.h"
#include "direct_fired/frm_df_engineering.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "support/passing_jobs.h"

namespace korvane::testing {

std::string EngineeringBtuhCaption(const std::string& cfm, const std::string& rise) {
    const double c = Val(cfm);
    const double r = Val(rise);
    if (c == 0 || r == 0) return " ";
    return FormatNumber(c * r * 1.08, "###,###,###");
}

void EnterDirectFiredJob(const std::string& cfm, const std::string& rise) {
    auto& eng = form<frmDFEngineering>();
    eng.txtCFM.setText(cfm);
    eng.txtTempRise.setText(rise);
    eng.txtInletDFGas.setText("7");
    // The screen's own rule writes the same caption once it runs on every change of the two boxes.
    eng.lblBTUH.setCaption(EngineeringBtuhCaption(cfm, rise));
}

namespace {
const PassingJob registered{DirectFiredLine, [](const std::string& cfm) { EnterDirectFiredJob(cfm); }};
} // namespace

} // namespace korvane::testing
