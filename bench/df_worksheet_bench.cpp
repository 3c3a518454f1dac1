// Making the direct-fired worksheet of a chosen model: three pages drawn from the screens and the candidate
// table, written through libharu and handed to the desktop.
#include "direct_fired/documents/df_documents.h"
#include "direct_fired_bench_job.h"
#include "document_folder.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// A job with a full option list, chosen in candidate column 1.
void enterJob() {
    EnterDirectFiredBenchOptions();
    EnterPricedItemsAndNotes("Harbor Street Kitchen",
                             "Roof unit over the kitchen line.\r\nCrane on site May 4.");
    const std::pair<int, Variant> fields[] = {
        {1, "T-2000"}, {3, 0.4},  {4, 1.2},    {7, 5},     {10, 14250}, {12, 980},   {54, 610},
        {56, 720},     {57, 540}, {150, 2100}, {183, 450}, {198, 1.25}, {199, 2900}, {200, 24810}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    AltitudeRatio = 1;
    ChooseTwoUnitsOfColumnOne();
}

void BM_CreateDFWorksheet(benchmark::State& state) {
    // The worksheet is written into a program folder of its own holding the data files it reads.
    const DocumentFolder folder("worksheet", enterJob, {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawWorksheets(state, folder.path(), CreateDFWorksheet);
}
BENCHMARK(BM_CreateDFWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
