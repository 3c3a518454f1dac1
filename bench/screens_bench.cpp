// Moving between screens: every move looks at all fourteen screen forms and places the next one.
#include "direct_fired/frm_configuration.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "shell/frm_splash.h"
#include "shell/screen_dispatcher.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WalkDirectFiredScreens(benchmark::State& state) {
    using namespace korvane;
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    Runtime::instance().dispatch(StartKorvane);
    Runtime::instance().dispatch([] { form<frmSplash>().cmdStart.userClick(); });
    for (auto _ : state) {
        Runtime::instance().dispatch([] {
            for (int screen = 1; screen <= 6; ++screen) {
                CurrentScreen = static_cast<std::int16_t>(screen);
                ShowScreen();
            }
            CurrentScreen = 0;
            ShowScreen();
        });
    }
    Runtime::instance().reset();
}
BENCHMARK(BM_WalkDirectFiredScreens);

} // namespace
