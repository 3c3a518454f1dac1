// The renderer keeping the windows in line with the forms: a keystroke on the order-information screen
// with no customers and with 100,000, and a job file with notes of 1 to 7 MB opened and saved while that
// screen shows them (the bytes per second stay the same when the cost grows with the size of the file).
#include "customer_folder.h"
#include "direct_fired/jobfile/df_job_reader.h"
#include "direct_fired/jobfile/df_job_writer.h"
#include "order/frm_shipping.h"
#include "order_screen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace korvane {
namespace {

void BM_KeystrokeOnOrderScreen(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    auto front = orderScreenShown(CustomerFolder::of(customers).path(), 1);
    auto& box = form<frmShipping>().txtProject;
    QWidget* widget = front->widgetOf(box);
    int k = 0;
    for (auto _ : state) {
        // Typed and taken back, so the text stays short.
        const int key = (k++ % 2 == 0) ? 'a' : 8;
        front->deliver(widget, [&box, key] { box.typeKey(key); });
    }
    state.counters["names"] = form<frmShipping>().cboCustName.ListCount();
    done(front);
}
BENCHMARK(BM_KeystrokeOnOrderScreen)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A job file with notes of the given size in megabytes, saved by the program itself.
std::string jobWithNotes(std::size_t megabytes) {
    const std::string line = "Site visit: roof access by the north stair, crane on the 14th – café side.\r\n";
    std::string notes;
    while (notes.size() < (megabytes << 20))
        notes += line;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("korvane-qt-bench-" + std::to_string(::getpid()) + ".KVN"))
            .string();
    form<frmShipping>().txtNotes.setText(notes);
    SaveDFJob(path);
    form<frmShipping>().txtNotes.setText("");
    return path;
}

// Notes of 1, 2, 4 and 7 MB (a job file holds at most 8 MB), timed in milliseconds.
void notesOf1To7MB(benchmark::internal::Benchmark* b) {
    for (int megabytes : {1, 2, 4, 7})
        b->Arg(megabytes);
    b->Unit(benchmark::kMillisecond);
}

void BM_OpenJobWithNotesOnScreen(benchmark::State& state) {
    auto front = orderScreenShown(KORVANE_BENCH_PROGRAM_FOLDER, 4);
    const std::string path = jobWithNotes(static_cast<std::size_t>(state.range(0)));
    auto& notes = form<frmShipping>().txtNotes;
    for (auto _ : state) {
        front->deliver(nullptr, [&] { LoadDFJob(path); });
        state.PauseTiming();
        front->deliver(nullptr, [&] { notes.setText(""); });
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
    std::filesystem::remove(path);
    done(front);
}
BENCHMARK(BM_OpenJobWithNotesOnScreen)->Apply(notesOf1To7MB);

// Saved from the order-information screen, whose notes the window shows.
void BM_SaveJobWithNotesOnScreen(benchmark::State& state) {
    auto front = orderScreenShown(KORVANE_BENCH_PROGRAM_FOLDER, 4);
    const std::string path = jobWithNotes(static_cast<std::size_t>(state.range(0)));
    front->deliver(nullptr, [&] { LoadDFJob(path); });
    for (auto _ : state)
        front->deliver(nullptr, [&] { SaveDFJob(path); });
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
    std::filesystem::remove(path);
    done(front);
}
BENCHMARK(BM_SaveJobWithNotesOnScreen)->Apply(notesOf1To7MB);

} // namespace
} // namespace korvane
