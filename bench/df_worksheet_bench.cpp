// Making the direct-fired worksheet of a chosen model: three pages drawn from the screens and the candidate
// table, written through libharu and handed to the desktop.
#include "direct_fired/documents/df_documents.h"
#include "direct_fired_bench_job.h"
#include "document_folder.h"
#include "platform/runtime.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// A job with a full option list, chosen in candidate column 1.
void enterJob() {
    EnterDirectFiredBenchOptions();
    EnterPricedItemsAndNotes("Harbor Street Kitchen",
                             "Roof unit over the kitchen line.\r\nCrane on site May 4.");
    PriceBenchModelOfColumnOne();
    ChooseTwoUnitsOfColumnOne();
}

void BM_CreateDFWorksheet(benchmark::State& state) {
    // The worksheet is written into a program folder of its own holding the data files it reads.
    const DocumentFolder folder("worksheet", enterJob, {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawWorksheets(state, folder.path(), CreateDFWorksheet);
}
BENCHMARK(BM_CreateDFWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
