// Making the air-turnover worksheet of a chosen model: its pages drawn from the screen and the candidate
// table, written through libharu and handed to the desktop.
#include "air_turnover/documents/at_documents.h"
#include "air_turnover_bench_job.h"
#include "document_folder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

void BM_CreateATWorksheet(benchmark::State& state) {
    // The worksheet is written into a program folder of its own holding the data files it reads.
    const DocumentFolder folder("at-worksheet", EnterAirTurnoverBenchJob,
                                {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawWorksheets(state, folder.path(), CreateATWorksheet);
}
BENCHMARK(BM_CreateATWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
