// Making the direct-fired submittal of a chosen model: the cover, the data sheet with its tables and a full
// options list, and the notes page, written through libharu and handed to the desktop.
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired_bench_job.h"
#include "document_folder.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

// A job with a long options list, chosen in candidate column 1.
void enterJob() {
    auto& e = form<frmDFEngineering>();
    e.txtCFM.setText("8000");
    e.txtTempRise.setText("70");
    e.lblBTUH.setCaption("604,800");
    e.txtInletDFGas.setText("7");
    EnterDirectFiredBenchOptions();
    form<frmAirflow>().chkVFDExUnit.setValue(1);
    auto& s = form<frmSpecials>();
    for (int n = 1; n <= 10; ++n)
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
    auto& shipping = form<frmShipping>();
    shipping.txtProject.setText("Harbor Street Kitchen");
    shipping.txtTag.setText("MAU-1");
    shipping.cboShipTo.setText("Harbor Street Kitchen LLC");
    const std::pair<int, Variant> fields[] = {{1, "T-2000"}, {3, 0.4}, {4, 1.2}, {7, 5}, {199, 2900}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    AltitudeRatio = 1;
    form<frmMain>().optSelect(1).setValue(true);
}

void BM_CreateDFSubmittal(benchmark::State& state) {
    const DocumentFolder folder("submittal", enterJob, {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawSubmittals(state, folder.path(), CreateDFSubmittal);
}
BENCHMARK(BM_CreateDFSubmittal)->Unit(benchmark::kMillisecond);

} // namespace
