// Making the indirect-fired submittal of a chosen model: the cover, the data sheet with its tables and a
// long options list that goes on to a further page, and the notes page, written through libharu and
// handed to the desktop.
#include "document_folder.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired_bench_job.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// The job with twenty supplemental items.
void enterJob() {
    EnterIndirectFiredBenchJob(20);
    auto& shipping = form<frmShipping>();
    shipping.txtProject.setText("Harbor Street Plant");
    shipping.txtTag.setText("IF-1");
    shipping.cboShipTo.setText("Harbor Street Plant LLC");
}

void BM_CreateIDSubmittal(benchmark::State& state) {
    const DocumentFolder folder("id-submittal", enterJob, {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawSubmittals(state, folder.path(), CreateIDSubmittal);
}
BENCHMARK(BM_CreateIDSubmittal)->Unit(benchmark::kMillisecond);

} // namespace
