#pragma once
// The printed sheet of one graph, composed once for every front end: one portrait page
// (A4 or Letter) with the page's name, the general formula, the current formula as the
// window writes it, the graph, its written description and a footer with the program's
// name and version. Every position is in printer dots of the page (origin at the paper's
// top-left corner); the front end only puts the texts and the graph's bitmap on paper.
//
// The graph is printed with each of its pixels an exact square of `krotnosc` × `krotnosc`
// dots: the largest whole factor whose width (465 · krotnosc dots) is at most 12 cm at the
// printer's resolution, and at least 1 (below 99 dpi even k = 1 is wider than 12 cm).

#include <string>
#include <vector>

#include "graph/StanWykresu.h"

namespace orvanta {

enum class Papier { A4, Letter };

// The paper's size in tenths of a millimetre, portrait: A4 2100 × 2970, Letter 2159 × 2794.
struct WymiaryPapieru {
    int szerokosc = 0;
    int wysokosc = 0;
};
WymiaryPapieru Wymiary(Papier papier);

// "A4" or "Letter".
const char* NazwaPapieru(Papier papier);

// The widest graph on paper, in tenths of a millimetre (12 cm).
inline constexpr int NajwiekszaSzerokoscWykresu = 1200;

// The largest whole factor k ≥ 1 with 465 · k dots no wider than 12 cm at `dpi` dots per
// inch (dpi ≥ 1): 300 dpi → 3, 600 → 6, 1200 → 12.
int KrotnoscWykresu(int dpi);

// Tenths of a millimetre as whole dots at `dpi`, rounded to the nearest.
int Punkty(int dziesiateMm, int dpi);

enum class Wyrownanie { DoLewej, DoSrodka };

// One text of the sheet in its box (dots): drawn from the box's top, at `punkty` points,
// aligned in the box, wrapped at the box's width when it is longer.
struct NapisArkusza {
    std::string tekst; // UTF-8
    int x = 0;
    int y = 0;
    int szerokosc = 0;
    int wysokosc = 0;
    int punkty = 11;
    bool pogrubiony = false;
    Wyrownanie wyrownanie = Wyrownanie::DoLewej;
};

struct ArkuszWydruku {
    int szerokosc = 0; // the page, in dots
    int wysokosc = 0;
    int dpi = 0;
    int krotnosc = 1; // each graph pixel: krotnosc × krotnosc dots
    int xWykresu = 0; // the graph's top-left corner, in dots
    int yWykresu = 0;
    int SzerokoscObrazu() const { return SzerokoscWykresu * krotnosc; }
    int WysokoscObrazu() const { return WysokoscWykresu * krotnosc; }
    // The name, the formulas, the description's sentences and the footer, top to bottom.
    std::vector<NapisArkusza> napisy;
};

// The sheet of `stan` on `papier` printed at `dpi` dots per inch (1 … 10 000; outside,
// the nearest of the two).
ArkuszWydruku SkladArkusza(const StanWykresu& stan, Papier papier, int dpi);

// The texts of the sheet, as printed: the page's name ("Funkcja liniowa"), the general
// formula ("y = ax + b", "y = ax² + bx + c"), the current formula as the window's label
// writes it ("y = 2x^ + 3x + 4", without the trailing space), the description's
// sentences, and the footer ("Orvanta, wersja 1.0.0").
std::string NazwaStrony(RodzajFunkcji rodzaj);
std::string WzorOgolny(RodzajFunkcji rodzaj);
std::string PrzepisNaArkuszu(const StanWykresu& stan);
std::vector<std::string> ZdaniaOpisu(const StanWykresu& stan);
std::string StopkaArkusza();

} // namespace orvanta
