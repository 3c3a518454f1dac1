// korvane_qt_bench: the benchmarks that go through the renderer. Run as "korvane_qt_bench --launch WHAT FD"
// it is instead one launch of the launch benchmark (see launch_bench.cpp), and as "korvane_qt_bench
// --customers FOLDER WHAT FD" one run of the customer-screens benchmark (see customer_screens_bench.cpp).
#include "customer_screens.h"
#include "launch.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--launch") == 0) return korvane::RunLaunch(argv[2], argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "--customers") == 0)
        return korvane::RunCustomerScreens(argv[2], argv[3], argv[4]);
    // Off the screen unless a platform is named: the figures are the program's, not the desktop's.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
