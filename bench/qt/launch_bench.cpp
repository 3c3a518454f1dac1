// From the launch of the program to its first window painted (the conditions of use), beside a bare Qt
// window of the same size and beside that window showing one word, each launched and timed the same way,
// the three launches interleaved. Each launch is a process of its own: this program started again with
// "--launch", which writes into a pipe once the window is painted.
#include "launch.h"
#include "process_run.h"

#include "platform/form.h"
#include "platform/runtime.h"
#include "qt/font_configuration.h"
#include "qt/renderer.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"

#include <QApplication>
#include <QLabel>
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

// The program's launch, a bare window's and a worded window's, one of each every iteration, timed in turn:
// on a machine whose load comes and goes, only launches made side by side compare. Which of them starts
// changes every iteration, so none always finds the caches another has just warmed. The worded window is
// the bare one with one label: what any window that shows text pays over a bare one (Qt reading the
// desktop's fonts, loading a face, drawing glyphs), so x_text says what the program costs beyond showing
// text at all. The iteration's time is the program's launch to its first paint; the counters are medians:
// median_ms of that, bare_ms and text_ms of the other two windows', x_bare and x_text of the iterations'
// ratios (program over bare window, program over worded window), ready_ms of the program's launch to its
// window painted with the work left for after the first paint done, and x_bare_cpu of the ratios of the
// processor time the program's and the bare window's launches took, which the machine's other load
// disturbs less than the clock.
void BM_LaunchToPaintedFirstWindow(benchmark::State& state) {
    // The bare window is as large as the client area of the program's first window, in pixels.
    const frmSplash splash;
    const std::string size = std::to_string((splash.Width() - splash.frameWidth()) / TwipsPerPixel) + "x" +
                             std::to_string((splash.Height() - splash.frameHeight()) / TwipsPerPixel);
    const std::string kinds[] = {"korvane", "bare:" + size, "text:" + size};
    std::vector<double> program, bareWindow, textWindow, ratios, textRatios, ready, cpuRatios;
    std::size_t first = 0;
    for (auto _ : state) {
        Launch launches[3];
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t k = (first + i) % 3;
            launches[k] = launch(kinds[k].c_str());
        }
        first = (first + 1) % 3;
        const Launch& own = launches[0];
        const Launch& bare = launches[1];
        const Launch& text = launches[2];
        if (std::isnan(own.ready) || std::isnan(bare.ready) || std::isnan(text.ready)) {
            state.SkipWithError("a launch painted no window");
            return;
        }
        state.SetIterationTime(own.painted);
        program.push_back(own.painted);
        bareWindow.push_back(bare.painted);
        textWindow.push_back(text.painted);
        ratios.push_back(own.painted / bare.painted);
        textRatios.push_back(own.painted / text.painted);
        ready.push_back(own.ready);
        cpuRatios.push_back(own.cpu / bare.cpu);
    }
    state.counters["median_ms"] = Median(program) * 1e3;
    state.counters["bare_ms"] = Median(bareWindow) * 1e3;
    state.counters["text_ms"] = Median(textWindow) * 1e3;
    state.counters["x_bare"] = Median(ratios);
    state.counters["x_text"] = Median(textRatios);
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
    if (const std::string plain = what; plain.starts_with("bare:") || plain.starts_with("text:")) {
        QApplication app(argc, argv);
        app.installEventFilter(&firstPaint);
        QWidget window;
        const std::size_t x = plain.find('x', 5);
        window.setFixedSize(std::stoi(plain.substr(5, x - 5)), std::stoi(plain.substr(x + 1)));
        // One word in the desktop's own face, as plain Qt shows it.
        if (plain.starts_with("text:")) (new QLabel(QStringLiteral("Start"), &window))->move(16, 16);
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
