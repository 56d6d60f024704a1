#pragma once
// The window's controls built from the core's layout table as the system's standard
// controls: the tab control, trackbars, group boxes, a push button, static labels, a
// panel and the images (the graph bitmaps shown one to one). Screen readers read their
// names, values and hints from these controls as from any Windows program.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GdiTextCells.h"
#include "layout/UkladOkna.h"
#include "raster/Canvas.h"
#include "raster/PixelBuffer.h"

namespace orvanta {

// One control of the layout, created.
struct TKontrolka {
    const TLayoutRow* Wiersz = nullptr;
    HWND Okno = nullptr;
    TFontSpec Czcionka;     // its font (the parent's when the row stores none), scaled
    std::string Podpowiedz; // the hint shown over it, empty for none
    std::string Nadrzedna;  // the parent's name, empty for the window
    // Images: the bitmap drawn on (a graph) or shown (the emblem).
    std::unique_ptr<TPixelBuffer> Bitmapa;
    std::unique_ptr<TCanvas> Canvas;
    HBITMAP Obrazek = nullptr;
};

// The layout's scale: pixels at 96 dpi for a window font whose "0" is 13 pixels high. At a
// whole-number display scale N of 2 or more every position, size and font is N times its
// value at 96 dpi, and each graph pixel an N × N square; at N = 1 the layout follows the
// measured height of "0" in the window font scaled by the density, and the graph is shown
// one to one.
struct TSkala {
    int Dpi = 96;
    int Zmierzona = 13; // the measured height of "0" (N = 1)
    int Obraz = 1;      // N: whole screen pixels per graph pixel
    int operator()(int v) const { return Obraz > 1 ? v * Obraz : MulDiv(v, Zmierzona, 13); }
};

class TKontrolki {
public:
    TKontrolki(HWND okno, HINSTANCE instance, TGdiTextCells& komorki, TSkala skala);

    // Creates every control of the table in its order, each with its stored settings; no
    // handler runs meanwhile (positions are assigned without notifications).
    void Zbuduj();
    // Places every control again, with its font, by `skala` (the display's density changed).
    void Przeloz(TSkala skala);
    const TSkala& Skala() const { return skala_; }

    TKontrolka& operator[](const std::string& nazwa);
    const TKontrolka* PoOknie(HWND okno) const;
    const std::vector<std::string>& Kolejnosc() const { return kolejnosc_; }

    int Pozycja(const std::string& suwak);
    void UstawNapis(const std::string& etykieta, const std::string& tekst);
    // The names of the tab stops inside `nadrzedna`, in tab order (visible or not).
    std::vector<std::string> PrzystankiTab(const std::string& nadrzedna) const;
    std::vector<std::string> Dzieci(const std::string& nadrzedna) const;
    HBRUSH Tlo() const { return GetSysColorBrush(COLOR_BTNFACE); }

private:
    void Utworz(const TLayoutRow& wiersz);
    HWND Rodzic(const TKontrolka& k) const;
    RECT Miejsce(const TLayoutRow& wiersz) const;
    void Rozmiesc(TKontrolka& k);
    void DopasujRozmiar(TKontrolka& k);
    void DodajPodpowiedz(TKontrolka& k);

    HWND okno_;
    HINSTANCE instance_;
    TGdiTextCells& komorki_;
    TSkala skala_;
    HWND podpowiedzi_ = nullptr;
    std::map<std::string, TKontrolka> kontrolki_;
    std::vector<std::string> kolejnosc_;
};

// The classes of the page, image and panel windows (registered once).
void ZarejestrujKlasy(HINSTANCE instance);

} // namespace orvanta
