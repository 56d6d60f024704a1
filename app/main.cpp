// Entry point: the application object, its title and icon, the main window, the loop.

#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "DzwiekWykresu.h"
#include "EksportWykresu.h"
#include "Main.h"

int main(int argc, char** argv) {
    // The command line first: --help, --version, --render and --sound need no display.
    const orvanta::CommandLine command = orvanta::ParseCommandLine(argc, argv, /*withPdf=*/true);
    if (command.action != orvanta::CommandLine::Action::Window) {
        return orvanta::RunWithoutWindow(command, argv[0]);
    }
    // The toolkit aborts when it cannot open its display: say so in one line instead.
    if (const std::string problem = orvanta::DisplayProblem(argc > 0 ? argv[0] : "orvanta");
        !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return EXIT_FAILURE;
    }
    // The toolkit receives only the program's name: none of its own options (-reverse,
    // -style, -stylesheet …) may change the window.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    orvanta::TApplication app(toolkitArgc, toolkitArgv);
    app.Initialize();
    app.SetTitle(QString::fromUtf8(orvanta::TytulAplikacji));
    app.SetIcon(QString::fromUtf8(orvanta::IkonaAplikacji));
    // The desktop entry's id: on Wayland the window reports it, so the desktop shows the
    // entry's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    app.CreateForm(orvanta::frmOrvanta);
    new orvanta::EksportWykresu(*orvanta::frmOrvanta); // owned by the window
    new orvanta::DzwiekWykresu(*orvanta::frmOrvanta);  // owned by the window
    return app.Run();
}
