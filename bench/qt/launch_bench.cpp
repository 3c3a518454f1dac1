// From the launch of the program to its first window painted (the conditions of use), beside a bare Qt
// window of the same size launched and timed the same way, the two launches interleaved. Each launch is a
// process of its own: this program started again with "--launch", which writes into a pipe once the window
// is painted.
#include "launch.h"
#include "process_run.h"

#include "platform/form.h"
#include "platform/runtime.h"
#include "qt/font_configuration.h"
#include "qt/renderer.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {

namespace {

// Tells the launching benchmark, by one byte each into a pipe, when a window has had its first paint and
// when it is ready: painted again once the work the program left for after its first paint is done (at
// once when it left none). The paint of a whole window is one pass, so the next turn of the event loop
// comes after it. The launch ends when the window is ready.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window covered by its controls is not painted itself: the paint of any of them counts.
        if (event->type() != QEvent::Paint || !qobject_cast<QWidget*>(watched)) return false;
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, [this] { tell(); });
        }
        if (!ready_ && !Runtime::instance().workLeftForPaint()) {
            ready_ = true;
            QTimer::singleShot(0, [this] {
                tell();
                ::_exit(0);
            });
        }
        return false;
    }

private:
    void tell() const {
        const char byte = 1;
        if (::write(fd_, &byte, 1) != 1) ::_exit(3);
    }
    int fd_;
    bool painted_ = false;
    bool ready_ = false;
};

struct Launch {
    double painted = NAN; // seconds from the start to the first paint
    double ready = NAN;   // to the window painted with the work left for after the paint done
    double cpu = NAN;     // processor seconds the launch took, its own and the system's for it
};

Launch launch(const char* what) {
    const ProcessRun run = RunInOwnProcess({"--launch", what}, 2);
    Launch result;
    if (!run.steps.empty()) result.painted = run.steps[0];
    if (run.steps.size() > 1) result.ready = run.steps[1];
    result.cpu = run.cpuSeconds;
    return result;
}

// The program's launch and a bare window's, one pair each iteration, timed in turn: on a machine whose
// load comes and goes, only launches made side by side compare. Which of the two starts a pair changes
// every iteration, so neither always finds the caches the other has just warmed. The iteration's time is
// the program's launch to its first paint; the counters are medians: median_ms of that, bare_ms of the bare
// window's, x_bare of the pairs' ratios (program over bare), ready_ms of the program's launch to its window
// painted with the work left for after the first paint done, and x_bare_cpu of the pairs' ratios of the
// processor time the launches took, which the machine's other load disturbs less than the clock.
void BM_LaunchToPaintedFirstWindow(benchmark::State& state) {
    // The bare window is as large as the client area of the program's first window, in pixels.
    const frmSplash splash;
    const std::string bare =
        "bare:" + std::to_string((splash.Width() - splash.frameWidth()) / TwipsPerPixel) + "x" +
        std::to_string((splash.Height() - splash.frameHeight()) / TwipsPerPixel);
    std::vector<double> program, bareWindow, ratios, ready, cpuRatios;
    bool programFirst = true;
    for (auto _ : state) {
        Launch own, other;
        if (programFirst) {
            own = launch("korvane");
            other = launch(bare.c_str());
        } else {
            other = launch(bare.c_str());
            own = launch("korvane");
        }
        programFirst = !programFirst;
        if (std::isnan(own.ready) || std::isnan(other.ready)) {
            state.SkipWithError("a launch painted no window");
            return;
        }
        state.SetIterationTime(own.painted);
        program.push_back(own.painted);
        bareWindow.push_back(other.painted);
        ratios.push_back(own.painted / other.painted);
        ready.push_back(own.ready);
        cpuRatios.push_back(own.cpu / other.cpu);
    }
    state.counters["median_ms"] = Median(program) * 1e3;
    state.counters["bare_ms"] = Median(bareWindow) * 1e3;
    state.counters["x_bare"] = Median(ratios);
    state.counters["ready_ms"] = Median(ready) * 1e3;
    state.counters["x_bare_cpu"] = Median(cpuRatios);
}
BENCHMARK(BM_LaunchToPaintedFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int RunLaunch(const char* what, const char* fd) {
    int argc = 1;
    char name[] = "korvane_qt_bench";
    char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    FirstPaint firstPaint(std::stoi(fd));
    if (const std::string bare = what; bare.starts_with("bare:")) {
        QApplication app(argc, argv);
        app.installEventFilter(&firstPaint);
        QWidget window;
        const std::size_t x = bare.find('x');
        window.setFixedSize(std::stoi(bare.substr(5, x - 5)), std::stoi(bare.substr(x + 1)));
        window.show();
        return QApplication::exec();
    }
    // As the program's main starts it.
    StartReadingFontConfiguration();
    QApplication app(argc, argv);
    app.installEventFilter(&firstPaint);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    auto& runtime = Runtime::instance();
    runtime.setProgramFolder(KORVANE_BENCH_PROGRAM_FOLDER);
    QtFrontEnd frontEnd;
    RegisterKorvaneForms();
    runtime.dispatch(StartKorvane);
    frontEnd.sync();
    return QApplication::exec();
}

} // namespace korvane
