// The customer screens of a rep who keeps 100,000 customers beside one who keeps 10: the order-information
// screen with its two name lists and the customer window, each a whole process from its launch to the
// screens painted, with its peak memory; and, inside one process, a keystroke in the customer-name box and
// the first drop-down of its list.
#include "customer_folder.h"
#include "customer_screens.h"
#include "navigation/program_services.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"
#include "order_screen.h"
#include "platform/runtime.h"
#include "process_run.h"
#include "qt/renderer.h"
#include "shell/frm_splash.h"
#include "shell/screen_dispatcher.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {

namespace {

constexpr int Few = 10;
constexpr int Many = 100000;

// --- Whole processes -------------------------------------------------------------------------------

// The steps of one run: each shows a screen, whose window is then waited for until it is painted.
class Steps : public QObject {
public:
    Steps(QtFrontEnd& front,
          std::vector<std::pair<std::function<void()>, std::function<const Form*()>>> steps, int fd)
        : front_(front), steps_(std::move(steps)), fd_(fd) {}

    void next() {
        if (at_ == steps_.size()) {
            const char painted = 1;
            if (::write(fd_, &painted, 1) != 1) ::_exit(3);
            ::_exit(0);
        }
        front_.deliver(nullptr, steps_[at_].first);
        waited_ = steps_[at_].second();
        ++at_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !waited_) return false;
        // The window's own paint or that of any widget on it.
        const auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* window = front_.windowOf(*waited_);
        if (widget && window && widget->window() == window) {
            waited_ = nullptr;
            QTimer::singleShot(0, this, [this] { next(); });
        }
        return false;
    }

    // The first paint of the conditions of use starts the steps.
    void waitFor(const Form* form) { waited_ = form; }

private:
    QtFrontEnd& front_;
    std::vector<std::pair<std::function<void()>, std::function<const Form*()>>> steps_;
    std::size_t at_ = 0;
    const Form* waited_ = nullptr;
    int fd_;
};

struct Run {
    double seconds = NAN;
    double cpuSeconds = NAN; // the processor time of the run, user and system: less swayed by a busy machine
    double peakMB = NAN;
};

// One run in a process of its own: the time from its start to its last screen painted, and its peak
// resident memory.
Run runProcess(const std::string& folder, const char* what) {
    const ProcessRun run = RunInOwnProcess({"--customers", folder, what}, 1);
    if (run.steps.empty()) return {};
    return {run.steps[0], run.cpuSeconds, run.peakMB};
}

// Runs with 10 and with 100,000 customers, one after the other in each iteration so that a drift of the
// machine touches both alike. The time is the run with 100,000; the counters say what they add to the run
// with 10, in time, in processor time and in peak memory (medians).
void timeRunsWithFewAndMany(benchmark::State& state, const char* what) {
    const std::string few = CustomerFolder::of(Few).path().string();
    const std::string many = CustomerFolder::of(Many).path().string();
    std::vector<double> addedMs, addedCpuMs, peakFew, peakMany;
    for (auto _ : state) {
        const Run a = runProcess(few, what);
        const Run b = runProcess(many, what);
        if (std::isnan(a.seconds) || std::isnan(b.seconds)) {
            state.SkipWithError("a run painted no window");
            return;
        }
        state.SetIterationTime(b.seconds);
        addedMs.push_back((b.seconds - a.seconds) * 1000);
        addedCpuMs.push_back((b.cpuSeconds - a.cpuSeconds) * 1000);
        peakFew.push_back(a.peakMB);
        peakMany.push_back(b.peakMB);
    }
    state.counters["added_ms"] = Median(addedMs);
    state.counters["added_cpu_ms"] = Median(addedCpuMs);
    state.counters["peak_MB"] = Median(peakMany);
    state.counters["peak_MB_10"] = Median(peakFew);
    state.counters["added_MB"] = Median(peakMany) - Median(peakFew);
}

void BM_CustomerWindowProcess(benchmark::State& state) { timeRunsWithFewAndMany(state, "window"); }
BENCHMARK(BM_CustomerWindowProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OrderScreenAndCustomerWindowProcess(benchmark::State& state) {
    timeRunsWithFewAndMany(state, "order+window");
}
BENCHMARK(BM_OrderScreenAndCustomerWindowProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// --- Inside one process ------------------------------------------------------------------------------

// A key typed into the customer-name box, as the desktop hands it over, and the windows brought in line.
void BM_KeystrokeInCustomerName(benchmark::State& state) {
    auto front = orderScreenShown(CustomerFolder::of(static_cast<int>(state.range(0))).path(), 2);
    auto* box = static_cast<QComboBox*>(front->widgetOf(form<frmShipping>().cboCustName));
    QLineEdit* edit = box ? box->lineEdit() : nullptr;
    if (!edit) {
        state.SkipWithError("the customer-name box has no edit field");
        done(front);
        return;
    }
    int k = 0;
    for (auto _ : state) {
        // Typed and taken back, so the text stays short.
        QKeyEvent key = (k++ % 2 == 0) ? QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a")
                                       : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
        QCoreApplication::sendEvent(edit, &key);
        QCoreApplication::processEvents();
    }
    state.counters["names"] = form<frmShipping>().cboCustName.ListCount();
    if (form<frmShipping>().cboCustName.Text().size() > 1) state.SkipWithError("the keys did not arrive");
    done(front);
}
BENCHMARK(BM_KeystrokeInCustomerName)->Arg(0)->Arg(Many)->Unit(benchmark::kMicrosecond);

// The first drop-down of the customer-name list after the screen was first shown, until it is painted.
void BM_FirstDropDownOfCustomerNames(benchmark::State& state) {
    const auto folder = CustomerFolder::of(static_cast<int>(state.range(0))).path();
    for (auto _ : state) {
        state.PauseTiming();
        auto front = orderScreenShown(folder, 2);
        QCoreApplication::processEvents();
        auto* box = static_cast<QComboBox*>(front->widgetOf(form<frmShipping>().cboCustName));
        state.ResumeTiming();
        box->showPopup();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const int shown = box->view()->model()->rowCount();
        box->hidePopup();
        state.counters["names"] = shown;
        done(front);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstDropDownOfCustomerNames)->Arg(Few)->Arg(Many)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int RunCustomerScreens(const char* folder, const char* what, const char* fd) {
    int argc = 1;
    char name[] = "korvane_qt_bench";
    char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main starts it.
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    auto& runtime = Runtime::instance();
    runtime.setProgramFolder(folder);
    QtFrontEnd frontEnd;
    RegisterKorvaneForms();

    using Step = std::pair<std::function<void()>, std::function<const Form*()>>;
    std::vector<Step> steps;
    const auto start = [] {
        form<frmSplash>().cmdStart.userClick();
        UnitType = "DF";
    };
    const auto customerWindow = [] { Program().showCustomerList(); };
    const auto window = []() -> const Form* { return &form<frmCustomers>(); };
    if (std::string(what) == "order+window") {
        steps.emplace_back(
            [start] {
                start();
                CurrentScreen = 8;
                ShowScreen();
            },
            []() -> const Form* { return &form<frmShipping>(); });
        steps.emplace_back(customerWindow, window);
    } else {
        steps.emplace_back(
            [start, customerWindow] {
                start();
                customerWindow();
            },
            window);
    }
    Steps run(frontEnd, std::move(steps), std::stoi(fd));
    app.installEventFilter(&run);
    runtime.dispatch(StartKorvane);
    frontEnd.sync();
    run.waitFor(&form<frmSplash>());
    return QApplication::exec();
}

} // namespace korvane
