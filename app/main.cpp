// Entry point: the application object, its title and icon, the main window, the loop.

#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "app/PaintReport.h"
#include "platform/DisplayCheck.h"

int main(int argc, char** argv) {
    // The toolkit aborts when it cannot open its display: say so in one line instead.
    if (const std::string problem = orvanta::DisplayProblem(argc > 0 ? argv[0] : "orvanta");
        !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return EXIT_FAILURE;
    }
    orvanta::TApplication app(argc, argv);
    app.Initialize();
    app.SetTitle(QString::fromUtf8(orvanta::TytulAplikacji));
    app.SetIcon(QString::fromUtf8(orvanta::IkonaAplikacji));
    app.CreateForm(orvanta::frmOrvanta);
    orvanta::InstallPaintReportIfRequested(orvanta::frmOrvanta); // measuring scripts only
    return app.Run();
}
