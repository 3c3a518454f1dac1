// From the launch of the program to its first window painted (the conditions of use), beside a bare Qt
// window of the same size launched and timed the same way in the same run. Each launch is a process of its
// own: this program started again with "--launch", which writes one byte into a pipe once the window is
// painted.
#include "launch.h"

#include "platform/form.h"
#include "platform/runtime.h"
#include "qt/renderer.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {

namespace {

// Ends the launch once a window has had its first paint: the paint of a whole window is one pass, so the
// next turn of the event loop comes after it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            // A window covered by its controls is not painted itself: the paint of any of them counts.
            if (qobject_cast<QWidget*>(watched)) {
                seen_ = true;
                QTimer::singleShot(0, [this] {
                    const char painted = 1;
                    if (::write(fd_, &painted, 1) != 1) ::_exit(3);
                    ::_exit(0);
                });
            }
        }
        return false;
    }

private:
    int fd_;
    bool seen_ = false;
};

// Seconds from the start of a launch to its first window painted.
double launch(const char* what) {
    int pipe[2];
    if (::pipe(pipe) != 0) return NAN;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string fd = std::to_string(pipe[1]);
        ::execl("/proc/self/exe", "korvane_qt_bench", "--launch", what, fd.c_str(), nullptr);
        ::_exit(4);
    }
    ::close(pipe[1]);
    char painted = 0;
    const bool ok = child > 0 && ::read(pipe[0], &painted, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    ::close(pipe[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return ok ? std::chrono::duration<double>(end - start).count() : NAN;
}

void timeLaunches(benchmark::State& state, const char* what) {
    for (auto _ : state) {
        const double seconds = launch(what);
        if (std::isnan(seconds)) {
            state.SkipWithError("the launch painted no window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_LaunchToPaintedFirstWindow(benchmark::State& state) { timeLaunches(state, "korvane"); }
BENCHMARK(BM_LaunchToPaintedFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LaunchBareWindow(benchmark::State& state) {
    // The client area of the program's first window, in pixels.
    const frmSplash splash;
    const std::string size =
        "bare:" + std::to_string((splash.Width() - splash.frameWidth()) / TwipsPerPixel) + "x" +
        std::to_string((splash.Height() - splash.frameHeight()) / TwipsPerPixel);
    timeLaunches(state, size.c_str());
}
BENCHMARK(BM_LaunchBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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
