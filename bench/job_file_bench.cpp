// Saving and opening a direct-fired job file whose notes hold 1 to 7 MB of text (a job file holds at most
// 8 MB): the bytes per second stay the same when the cost grows with the size of the file.
#include "direct_fired/jobfile/df_job_reader.h"
#include "direct_fired/jobfile/df_job_writer.h"
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace korvane;
namespace fs = std::filesystem;

// Notes of the given size: lines of a rep's words, some of them in the code page's own letters.
std::string notesOf(std::size_t bytes) {
    const std::string line = "Site visit: roof access by the north stair, crane on the 14th – café side. ";
    std::string notes;
    notes.reserve(bytes + line.size());
    while (notes.size() < bytes)
        notes += line;
    return notes;
}

fs::path jobFile() {
    return fs::temp_directory_path() / ("korvane-job-bench-" + std::to_string(::getpid()) + ".KVN");
}

void setUpNotes(std::size_t megabytes) {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    UnitType = "DF";
    form<frmShipping>().txtNotes.setText(notesOf(megabytes << 20));
}

void BM_SaveJobWithNotes(benchmark::State& state) {
    setUpNotes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        SaveDFJob(jobFile().string());
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
    fs::remove(jobFile());
    Runtime::instance().reset();
}
BENCHMARK(BM_SaveJobWithNotes)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_OpenJobWithNotes(benchmark::State& state) {
    setUpNotes(static_cast<std::size_t>(state.range(0)));
    SaveDFJob(jobFile().string());
    for (auto _ : state) {
        state.PauseTiming();
        form<frmShipping>().txtNotes.setText("");
        state.ResumeTiming();
        LoadDFJob(jobFile().string());
    }
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
    if (form<frmShipping>().txtNotes.Text().size() < (static_cast<std::size_t>(state.range(0)) << 20))
        state.SkipWithError("the notes did not come back");
    fs::remove(jobFile());
    Runtime::instance().reset();
}
BENCHMARK(BM_OpenJobWithNotes)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace
