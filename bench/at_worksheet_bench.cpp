// Making the air-turnover worksheet of a chosen model: its pages drawn from the screen and the candidate
// table, written through libharu and handed to the desktop.
#include "air_turnover/at_fields.h"
#include "air_turnover/documents/at_documents.h"
#include "air_turnover/frm_at.h"
#include "air_turnover_bench_job.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace korvane;

// A job with every equipment row, a remote panel and the usual controls, chosen in candidate column 1.
void enterJob() {
    EnterAirTurnoverBenchScreen();
    auto& s = form<frmSpecials>();
    for (int n = 1; n <= 5; ++n) {
        s.itemRow(n).description.setText("Supplemental item " + std::to_string(n));
        s.itemRow(n).listPrice.setText(std::to_string(100 * n));
    }
    form<frmShipping>().txtProject.setText("Warehouse 7");
    form<frmShipping>().txtNotes.setText("Roof unit over the dock.");
    using namespace ATField;
    const std::pair<int, Variant> fields[] = {
        {Model, "TAR-136"},   {HeatType, "45-1.0"},   {MotorHP, 1},        {BaseUnitPrice, 8210},
        {BaseWeight, 1100},   {BaseUnitPart, "A136"}, {BurnerPrice, 3200}, {TrainPrice, -9},
        {MotorPrice, 330},    {DisconnectPrice, 290}, {FilterPrice, 640},  {RemotePanelPrice, 1060},
        {GasTrainSize, 0.75}, {WeightTotal, 1663},    {ListTotal, 12940}};
    for (const auto& [field, value] : fields)
        ChoiceTable(1, field) = value;
    auto& main = form<frmMain>();
    main.optSelect(1).setValue(true);
    main.txtQty.setText("2");
    main.txtFreight.setText("1,500");
}

void BM_CreateATWorksheet(benchmark::State& state) {
    auto& runtime = Runtime::instance();
    RegisterKorvaneForms();
    runtime.reset();
    ResetProgramState();
    runtime.setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    runtime.dispatch(StartKorvane);
    runtime.dispatch([] { form<frmSplash>().cmdStart.userClick(); });
    runtime.dispatch(enterJob);

    // The worksheet is written into a program folder of its own holding the data files it reads.
    const auto folder =
        std::filesystem::temp_directory_path() / ("korvane-bench-at-worksheet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    for (const char* name : {"KORVANE page header.jpg", "KORVANE-QX-OP.FIL"})
        std::filesystem::copy_file(std::filesystem::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data" / name,
                                   folder / "data" / name, std::filesystem::copy_options::overwrite_existing);
    runtime.setProgramFolder(folder);

    for (auto _ : state)
        runtime.dispatch(CreateATWorksheet);

    if (!std::filesystem::exists(folder / "KorvaneOutput.pdf"))
        state.SkipWithError("no worksheet was written");
    std::filesystem::remove_all(folder);
    runtime.reset();
}
BENCHMARK(BM_CreateATWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
