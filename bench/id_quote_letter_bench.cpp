// Making the indirect-fired quotation letter of a chosen model: the letter typed from the screens and the
// candidate table, with its closing and important notes, written as a .docx file.
#include "document_folder.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired_bench_job.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// The job with five supplemental items, a customer, notes and freight, two units.
void enterJob() {
    EnterIndirectFiredBenchJob(5);
    EnterBenchCustomer("Harbor Street Plant");
    form<frmShipping>().txtNotes.setText(
        "Roof unit over the process line; crane on site May 4.\r\n\r\nCall before delivery.");
    auto& main = form<frmMain>();
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
}

void BM_CreateIDQuoteLetter(benchmark::State& state) {
    const DocumentFolder folder("id-letter", enterJob, {"KORVANE-QX-OP.FIL"});
    TypeLetters(state, folder.path(), CreateIDQuoteLetter);
}
BENCHMARK(BM_CreateIDQuoteLetter)->Unit(benchmark::kMicrosecond);

} // namespace
