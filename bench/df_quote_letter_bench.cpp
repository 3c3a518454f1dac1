// Making the direct-fired quotation letter of a chosen model: the letter typed from the screens and the
// candidate table, with its closing and important notes, written as a .docx file.
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired_bench_job.h"
#include "document_folder.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

// A job with a long option list, five supplemental items and notes that wrap, chosen in candidate column 1.
void enterJob() {
    auto& e = form<frmDFEngineering>();
    e.txtCFM.setText("12000");
    e.txtTempRise.setText("60");
    e.txtInletDFGas.setText("7");
    e.optCanada.setValue(true);
    EnterDirectFiredBenchOptions();
    form<frmAirflow>().chkVFDExUnit.setValue(1);
    form<frmControls>().txtAuxiliaryRelay.setText("2");
    auto& s = form<frmSpecials>();
    for (int n = 1; n <= 5; ++n)
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
    EnterBenchCustomer("Harbor Street Kitchen");
    auto& o = form<frmShipping>();
    std::string notes;
    for (int i = 0; i < 6; ++i)
        notes +=
            "Roof unit over the kitchen line, crane on site May 4, the curb set a week before the unit. ";
    o.txtNotes.setText(notes + "\r\n\r\nCall the site office before delivery.");
    const std::pair<int, Variant> fields[] = {{1, "T-2000"}, {4, 1.2}, {7, 5}, {200, 24810}, {286, 650}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    ChooseTwoUnitsOfColumnOne();
}

void BM_CreateDFQuoteLetter(benchmark::State& state) {
    const DocumentFolder folder("letter", enterJob, {"KORVANE-QX-OP.FIL"});
    TypeLetters(state, folder.path(), CreateDFQuoteLetter);
}
BENCHMARK(BM_CreateDFQuoteLetter)->Unit(benchmark::kMicrosecond);

} // namespace
