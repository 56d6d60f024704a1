// A bare Win32 window that shows one line of text and nothing else: the start-up figure of
// the program is measured beside this one.

#include <windows.h>

namespace {

LRESULT CALLBACK Procedura(HWND okno, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(okno, &ps);
        TextOutW(dc, 10, 10, L"Orvanta", 7);
        EndPaint(okno, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(okno, msg, w, l);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW klasa{};
    klasa.lpfnWndProc = Procedura;
    klasa.hInstance = instance;
    klasa.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasa.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasa.lpszClassName = L"OrvantaBare";
    RegisterClassW(&klasa);
    HWND okno = CreateWindowW(L"OrvantaBare", L"Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 300, 120, nullptr, nullptr, instance, nullptr);
    ShowWindow(okno, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
