// main() of the benchmarks: the program's application object on the offscreen platform
// (unless the caller chose a platform), one shown main window, then Google Benchmark.

#include <QApplication>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include "Application.h"
#include "BenchWindow.h"

namespace orvanta::bench {
namespace {
TfrmOrvanta* window = nullptr;
}

TfrmOrvanta& Window() {
    return *window;
}

} // namespace orvanta::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    orvanta::TApplication app(argc, argv);
    app.Initialize();
    app.SetTitle(QString::fromUtf8(orvanta::TytulAplikacji));
    app.CreateForm(orvanta::bench::window);
    orvanta::bench::window->Show();
    // Let the window be exposed and painted once, as after start-up.
    QApplication::processEvents();
    QApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
