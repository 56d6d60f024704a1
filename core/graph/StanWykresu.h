#pragma once
// One graph as the window can show it: the function, its integer coefficients and the
// graph size, each a slider position, with the facts every front end reads from here: the
// graph image's size, each slider's range and where it starts. Pure values and texts, no
// toolkit: the command line checks them, and the copy and save actions name and describe
// the graph from them.

#include <string>

namespace orvanta {

enum class RodzajFunkcji { Liniowa, Kwadratowa };

// The size of both graph images, in pixels (the bitmap every front end draws).
inline constexpr int SzerokoscWykresu = 465;
inline constexpr int WysokoscWykresu = 433;

// A default state is the window's state at start: linear a = 2, b = 3 (quadratic c = 4),
// graph size 6.
struct StanWykresu {
    RodzajFunkcji rodzaj = RodzajFunkcji::Liniowa;
    int a = 2;
    int b = 3;
    int c = 4;       // the quadratic page only
    int rozmiar = 6; // the graph size the window starts with
};

// The state a function's page starts with: linear y = 2x + 3, quadratic y = 2x² + 3x + 4,
// both at graph size 6.
StanWykresu StanPoczatkowy(RodzajFunkcji rodzaj);

// A slider's range, both ends included.
struct ZakresSuwaka {
    int min = 0;
    int max = 0;
    bool Zawiera(long long v) const { return v >= min && v <= max; }
};

// A range as its two ends joined by `miedzy`: "1...10", "-5 to 5".
std::string TekstZakresu(const ZakresSuwaka& zakres, const char* miedzy);

// "liniowa" or "kwadratowa": the function's name on the command line and in file names.
const char* NazwaRodzaju(RodzajFunkcji rodzaj);

// How many coefficients the function takes: 2 (a, b) or 3 (a, b, c).
int LiczbaWspolczynnikow(RodzajFunkcji rodzaj);

// The range of coefficient number `indeks` (0 = a, 1 = b, 2 = c), as its slider allows:
// linear a, b −10…10; quadratic a −5…5, b and c −10…10.
ZakresSuwaka ZakresWspolczynnika(RodzajFunkcji rodzaj, int indeks);

// The graph-size slider's range, 1…10: one position for each row of the axis table.
ZakresSuwaka ZakresRozmiaru();

// The default file name when the graph is saved, ASCII only:
// "wykres_kwadratowa_a2_b3_c4_rozmiar6.png", "wykres_liniowa_a-1_b0_rozmiar10.png".
std::string NazwaPlikuWykresu(const StanWykresu& stan);

// The formula as plain text, as the window's formula label reads: "y = 2x + 3",
// "y = 2x² + 3x + 4" (UTF-8).
std::string PrzepisWykresu(const StanWykresu& stan);

} // namespace orvanta
