// The Wine tests' helper, run beside orvanta.exe under Wine: what a user's system does to
// the window, and what a screen reader or the taskbar reads back from it.
//   pomocnik dpi N             sends the window WM_DPICHANGED for N dpi (a monitor of
//                              another density, or the scale changed while it runs)
//   pomocnik texts CLASS|TITLE prints the top-level window's text, its owner and every
//                              child's class and text (UTF-8, one a line)
//   pomocnik taskbar           prints every top-level window of the program's process: its
//                              class, whether it is shown, minimised, its owner's class,
//                              whether the taskbar and the window switcher give
//                              it a button by Windows' rule (shown, not a tool window, and
//                              unowned or an app window), and its text
//   pomocnik minimise          sends the main window what its minimise box sends
//   pomocnik restore           sends the window with the taskbar button what a click on
//                              the button of a minimised program sends
//   pomocnik close             sends it what Close in the taskbar button's menu sends
//   pomocnik accessible        has the window write (debug output) what a screen reader
//                              reads through Active Accessibility from each shown control
//                              (Wine has no marshaller for IAccessible between programs)
//   pomocnik hold              keeps the Wine session and its desktop up: makes a hidden
//                              top-level window (which fails while the session has no
//                              desktop), prints "held" and waits until it is ended
//   pomocnik start PROGRAM ... starts PROGRAM without a console and without standard
//                              handles (as Explorer does) and prints its exit code

#include <windows.h>

#include <string>

namespace {

void Pisz(const std::wstring& wiersz) {
    const std::wstring z = wiersz + L"\n";
    const int n = WideCharToMultiByte(CP_UTF8, 0, z.c_str(), static_cast<int>(z.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string bajty(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, z.c_str(), static_cast<int>(z.size()), bajty.data(), n, nullptr,
                        nullptr);
    DWORD zapisane = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bajty.data(), static_cast<DWORD>(bajty.size()),
              &zapisane, nullptr);
}

std::wstring Tekst(HWND okno) {
    wchar_t tekst[1024] = {};
    // WM_GETTEXT, as any other program (a screen reader) reads it.
    SendMessageTimeoutW(okno, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(tekst), SMTO_BLOCK, 5000,
                        nullptr);
    return tekst;
}

std::wstring Klasa(HWND okno) {
    wchar_t klasa[256] = {};
    GetClassNameW(okno, klasa, 256);
    return klasa;
}

HWND Znajdz(const wchar_t* nazwa) {
    HWND okno = FindWindowW(nazwa, nullptr);
    return okno != nullptr ? okno : FindWindowW(nullptr, nazwa);
}

BOOL CALLBACK Dziecko(HWND okno, LPARAM) {
    Pisz(L"child " + Klasa(okno) + L" " + (IsWindowVisible(okno) ? L"shown " : L"hidden ") +
         Tekst(okno));
    return TRUE;
}

struct TOkna {
    DWORD proces;
    std::wstring wiersze;
    HWND przycisk = nullptr; // the window with the taskbar button
};

// Windows' rule for a taskbar button and a switcher entry.
bool MaPrzycisk(HWND okno) {
    const LONG_PTR ex = GetWindowLongPtrW(okno, GWL_EXSTYLE);
    return IsWindowVisible(okno) && (ex & WS_EX_TOOLWINDOW) == 0 &&
           ((ex & WS_EX_APPWINDOW) != 0 || GetWindow(okno, GW_OWNER) == nullptr);
}

BOOL CALLBACK Najwyzsze(HWND okno, LPARAM l) {
    auto* okna = reinterpret_cast<TOkna*>(l);
    DWORD proces = 0;
    GetWindowThreadProcessId(okno, &proces);
    if (proces != okna->proces) {
        return TRUE;
    }
    const HWND wlasciciel = GetWindow(okno, GW_OWNER);
    const LONG_PTR ex = GetWindowLongPtrW(okno, GWL_EXSTYLE);
    const bool przycisk = MaPrzycisk(okno);
    if (przycisk) {
        okna->przycisk = okno;
    }
    okna->wiersze += L"top " + Klasa(okno) + (IsWindowVisible(okno) ? L" shown" : L" hidden") +
                     (IsIconic(okno) ? L" minimised" : L" normal") + L" owner " +
                     (wlasciciel != nullptr ? Klasa(wlasciciel) : L"-") +
                     ((ex & WS_EX_APPWINDOW) != 0 ? L" appwindow" : L"") +
                     ((ex & WS_EX_TOOLWINDOW) != 0 ? L" toolwindow" : L"") +
                     (przycisk ? L" button " : L" nobutton ") + Tekst(okno) + L"\n";
    return TRUE;
}

TOkna Najwyzsze(HWND glowne) {
    TOkna okna{};
    GetWindowThreadProcessId(glowne, &okna.proces);
    EnumWindows(Najwyzsze, reinterpret_cast<LPARAM>(&okna));
    return okna;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring polecenie = argc > 1 ? argv[1] : L"";
    if (polecenie == L"dpi" && argc == 3) {
        const HWND okno = FindWindowW(L"TfrmOrvanta", nullptr);
        if (okno == nullptr) {
            Pisz(L"no window");
            return 1;
        }
        const int dpi = _wtoi(argv[2]);
        RECT r;
        GetWindowRect(okno, &r);
        DWORD_PTR wynik = 0;
        SendMessageTimeoutW(okno, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r),
                            SMTO_BLOCK, 10000, &wynik);
        Pisz(L"sent");
        return 0;
    }
    if (polecenie == L"texts" && argc == 3) {
        const HWND okno = Znajdz(argv[2]);
        if (okno == nullptr) {
            Pisz(L"no window");
            return 1;
        }
        Pisz(L"window " + Klasa(okno) + L" " + Tekst(okno));
        const HWND wlasciciel = GetWindow(okno, GW_OWNER);
        if (wlasciciel != nullptr) {
            const LONG_PTR styl = GetWindowLongPtrW(wlasciciel, GWL_EXSTYLE);
            Pisz(std::wstring(L"owner ") + (IsWindowVisible(wlasciciel) ? L"shown " : L"hidden ") +
                 ((styl & WS_EX_TOOLWINDOW) != 0 ? L"tool " : L"app ") +
                 (SendMessageW(wlasciciel, WM_GETICON, ICON_BIG, 0) != 0 ? L"icon " : L"noicon ") +
                 Tekst(wlasciciel));
        }
        EnumChildWindows(okno, Dziecko, 0);
        return 0;
    }
    if (polecenie == L"taskbar" || polecenie == L"minimise" || polecenie == L"restore" ||
        polecenie == L"close") {
        const HWND okno = FindWindowW(L"TfrmOrvanta", nullptr);
        if (okno == nullptr) {
            Pisz(L"no window");
            return 1;
        }
        const TOkna okna = Najwyzsze(okno);
        if (polecenie == L"taskbar") {
            Pisz(okna.wiersze + L"active " +
                 (GetForegroundWindow() != nullptr ? Klasa(GetForegroundWindow()) : L"-"));
            return 0;
        }
        const HWND cel = polecenie == L"minimise" ? okno : okna.przycisk;
        if (cel == nullptr) {
            Pisz(L"no taskbar button");
            return 1;
        }
        DWORD_PTR wynik = 0;
        const WPARAM polecenieSystemu = polecenie == L"minimise"  ? SC_MINIMIZE
                                        : polecenie == L"restore" ? SC_RESTORE
                                                                  : SC_CLOSE;
        SendMessageTimeoutW(cel, WM_SYSCOMMAND, polecenieSystemu, 0, SMTO_BLOCK, 10000, &wynik);
        Pisz(L"sent");
        return 0;
    }
    if (polecenie == L"accessible") {
        const HWND okno = FindWindowW(L"TfrmOrvanta", nullptr);
        if (okno == nullptr) {
            Pisz(L"no window");
            return 1;
        }
        DWORD_PTR wynik = 0;
        SendMessageTimeoutW(okno, RegisterWindowMessageW(L"OrvantaReadAccessibility"), 0, 0,
                            SMTO_BLOCK, 10000, &wynik);
        Pisz(L"sent");
        return 0;
    }
    if (polecenie == L"hold") {
        const HWND okno = CreateWindowExW(0, L"STATIC", L"pomocnik", WS_POPUP, 0, 0, 1, 1, nullptr,
                                          nullptr, nullptr, nullptr);
        if (okno == nullptr) {
            Pisz(L"no desktop (error " + std::to_wstring(GetLastError()) + L")");
            return 3;
        }
        Pisz(L"held");
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            DispatchMessageW(&msg);
        }
        return 0;
    }
    if (polecenie == L"start" && argc >= 3) {
        std::wstring linia;
        for (int i = 2; i < argc; ++i) {
            linia += (i > 2 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
        }
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(nullptr, linia.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                            nullptr, nullptr, &si, &pi)) {
            Pisz(L"cannot start");
            return 1;
        }
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD kod = 0;
        GetExitCodeProcess(pi.hProcess, &kod);
        Pisz(L"exit " + std::to_wstring(kod));
        return 0;
    }
    Pisz(L"usage: pomocnik dpi N | texts CLASS|TITLE | taskbar | minimise | restore | close | "
         L"accessible | "
         L"hold | "
         L"start PROGRAM [ARGS...]");
    return 2;
}
