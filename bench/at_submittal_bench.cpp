// Making the air-turnover submittal of a chosen model: its cover, data sheet and notes drawn from the screen
// and the candidate table, written through libharu and handed to the desktop.
#include "air_turnover/documents/at_documents.h"
#include "air_turnover_bench_job.h"
#include "document_folder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

void BM_CreateATSubmittal(benchmark::State& state) {
    // The submittal is written into a program folder of its own holding the data files it reads.
    const DocumentFolder folder("at-submittal", EnterAirTurnoverBenchJob,
                                {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawSubmittals(state, folder.path(), CreateATSubmittal);
}
BENCHMARK(BM_CreateATSubmittal)->Unit(benchmark::kMillisecond);

} // namespace
