#pragma once
// What a screen reader on Windows reads from the window's controls through Active
// Accessibility (IAccessible, asked for with WM_GETOBJECT): each control answers with the
// system's own object for it, except for the texts the program gives (name, value,
// description, role), made anew at every question, so they always follow the window.

#include <windows.h>

#include <functional>
#include <string>

namespace orvanta {

struct TTekstyDostepnosci {
    long Rola = 0;       // ROLE_SYSTEM_…
    std::string Nazwa;   // UTF-8
    std::string Wartosc; // empty: the system's own
    std::string Opis;    // empty: the system's own
};

// From now on `okno` answers WM_GETOBJECT for its client area with the texts `teksty`
// gives at the time of each question.
void UdostepnijTeksty(HWND okno, std::function<TTekstyDostepnosci()> teksty);

// What a screen reader reads from `okno`'s client area, asked for as it asks
// (AccessibleObjectFromWindow, that is WM_GETOBJECT): "ROLE | NAME | VALUE | DESCRIPTION"
// (UTF-8, the role as its number), or "none" when the window gives no object.
std::string CzytajDostepnosc(HWND okno);

// The message that has the window write what its shown controls give (for whoever checks
// what a screen reader hears, where no reader of another program can ask).
UINT KomunikatCzytaniaDostepnosci();

} // namespace orvanta
