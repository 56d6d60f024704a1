// Entry point: the application object, its title and icon, the main window, the loop.

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "app/PaintReport.h"

namespace {

// Qt aborts when no display can be opened; say how to run the program instead.
bool DisplayAvailable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fputs("orvanta: no display found (DISPLAY is not set); "
                   "to run without a screen use: xvfb-run -a build/orvanta\n",
                   stderr);
        return EXIT_FAILURE;
    }
    orvanta::TApplication app(argc, argv);
    app.Initialize();
    app.SetTitle(QString::fromUtf8(orvanta::TytulAplikacji));
    app.SetIcon(QString::fromUtf8(orvanta::IkonaAplikacji));
    // The desktop entry's id: on Wayland the window reports it, so the desktop shows the
    // entry's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    app.CreateForm(orvanta::frmOrvanta);
    orvanta::InstallPaintReportIfRequested(orvanta::frmOrvanta); // measuring scripts only
    return app.Run();
}
