// The Windows program: with arguments the command line (--render, --sound, --help,
// --version), without them the window.

#include <windows.h>

#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "Eksport.h"
#include "GdiTextCells.h"
#include "Konsola.h"
#include "Okno.h"
#include "Precyzja.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace orvanta;
    UstawPelnaPrecyzjeX87();
    int argc = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        args.push_back(Utf8(wide[i]));
    }
    LocalFree(wide);
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    const CommandLine command = ParseCommandLine(argc, argv.data());
    // A command line that names no action (a file dropped on the program, "Open with", a
    // shortcut with a stray argument: nothing begins with "-") opens the window as usual.
    bool bezAkcji = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        bezAkcji = bezAkcji && (args[i].empty() || args[i].front() != '-');
    }
    if (command.action != CommandLine::Action::Window && !bezAkcji) {
        const bool konsola = PolaczZKonsola();
        if (command.action == CommandLine::Action::Error && !konsola) {
            // Started without a console: the line and the usage in a message box.
            OutputDebugStringA(("orvanta: usage box " + command.error + "\n").c_str());
            MessageBoxW(nullptr, Szeroki(command.error + "\n\n" + UsageText()).c_str(), L"Orvanta",
                        MB_OK | MB_ICONERROR);
            return 2;
        }
        return RunWithoutWindow(command);
    }
    try {
        return UruchomOkno(instance, show);
    } catch (const std::exception& blad) {
        // Only the platform can fail here (a window or a bitmap that cannot be made).
        OutputDebugStringA(blad.what());
        MessageBoxW(nullptr, Szeroki(blad.what()).c_str(), L"Orvanta", MB_OK | MB_ICONSTOP);
        return 1;
    }
}
