// The three direct-fired documents of a job whose notes are as long as the notes box takes, in the shapes
// that cost the documents most: prose that wraps, short lines, empty lines and one word that never wraps.
// Each should take well under a second.
#include "direct_fired/documents/df_documents.h"
#include "direct_fired_bench_job.h"
#include "document_folder.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

// Notes of the longest length the box takes, made of one piece repeated.
std::string longestNotes(int shape) {
    const std::string piece = shape == 0   ? "Roof unit over the kitchen line, crane on site May 4. "
                              : shape == 1 ? "Call ahead.\r\n"
                              : shape == 2 ? "\r\n"
                                           : "x";
    std::string notes;
    while (notes.size() + piece.size() <= static_cast<std::size_t>(frmShipping::LongestNotes))
        notes += piece;
    return notes;
}

// A job with a full option list and the longest notes of the shape, chosen in candidate column 1.
std::function<void()> jobWithNotes(int shape) {
    return [shape] {
        EnterDirectFiredBenchOptions();
        EnterPricedItemsAndNotes("Harbor Street Kitchen", longestNotes(shape));
        EnterBenchCustomer("Harbor Street Kitchen");
        PriceBenchModelOfColumnOne();
        ChooseTwoUnitsOfColumnOne();
    };
}

void BM_LongestNotesDFWorksheet(benchmark::State& state) {
    const DocumentFolder folder("notes-worksheet", jobWithNotes(static_cast<int>(state.range(0))),
                                {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawWorksheets(state, folder.path(), CreateDFWorksheet);
}
BENCHMARK(BM_LongestNotesDFWorksheet)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_LongestNotesDFSubmittal(benchmark::State& state) {
    const DocumentFolder folder("notes-submittal", jobWithNotes(static_cast<int>(state.range(0))),
                                {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"});
    DrawSubmittals(state, folder.path(), CreateDFSubmittal);
}
BENCHMARK(BM_LongestNotesDFSubmittal)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_LongestNotesDFQuoteLetter(benchmark::State& state) {
    const DocumentFolder folder("notes-letter", jobWithNotes(static_cast<int>(state.range(0))),
                                {"KORVANE-QX-OP.FIL"});
    TypeLetters(state, folder.path(), CreateDFQuoteLetter);
}
BENCHMARK(BM_LongestNotesDFQuoteLetter)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
