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

// Screens first to last of one line, then the start page, on a started program.
void walkScreens(benchmark::State& state, int first, int last) {
    using namespace korvane;
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    Runtime::instance().dispatch(StartKorvane);
    Runtime::instance().dispatch([] { form<frmSplash>().cmdStart.userClick(); });
    for (auto _ : state) {
        Runtime::instance().dispatch([first, last] {
            for (int screen = first; screen <= last; ++screen) {
                CurrentScreen = static_cast<std::int16_t>(screen);
                ShowScreen();
            }
            CurrentScreen = 0;
            ShowScreen();
        });
    }
    Runtime::instance().reset();
}

void BM_WalkDirectFiredScreens(benchmark::State& state) { walkScreens(state, 1, 6); }
BENCHMARK(BM_WalkDirectFiredScreens);

void BM_WalkIndirectFiredScreens(benchmark::State& state) { walkScreens(state, 30, 34); }
BENCHMARK(BM_WalkIndirectFiredScreens);

} // namespace
