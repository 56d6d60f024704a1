#pragma once
// A digest of every curve point the two pages can draw: each graph size, each coefficient
// setting the sliders allow, the line's two ends and the parabola's 101 points, in that
// order, folded with 64-bit FNV-1a. The browser build and the desktop compute it with
// their own arithmetic; equal digests mean equal points.

#include <cstdint>

#include "curves/PunktyWykresu.h"
#include "frame/Ramka.h"
#include "graph/StanWykresu.h"

namespace orvanta {

struct SumaPunktow {
    std::uint64_t skrot = 14695981039346656037ULL;
    std::uint64_t liczba = 0; // points folded in

    void Dodaj(const Punkt& p) {
        for (const std::int32_t v : {p.x, p.y}) {
            auto u = static_cast<std::uint32_t>(v);
            for (int i = 0; i < 4; ++i) {
                skrot = (skrot ^ (u & 0xFFU)) * 1099511628211ULL;
                u >>= 8;
            }
        }
        ++liczba;
    }
};

// Over graph images of szerokosc × wysokosc pixels (the core's SzerokoscWykresu × WysokoscWykresu).
template <class R> SumaPunktow PoliczSumePunktow(int szerokosc, int wysokosc) {
    SumaPunktow suma;
    for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
        const Ramka<R> f = ObliczRamke<R>(p, szerokosc, wysokosc);
        const ZakresSuwaka la = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0);
        const ZakresSuwaka lb = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1);
        for (int a = la.min; a <= la.max; ++a) {
            for (int b = lb.min; b <= lb.max; ++b) {
                for (const Punkt& pt : KonceProstej(f, a, b)) {
                    suma.Dodaj(pt);
                }
            }
        }
        const ZakresSuwaka ka = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 0);
        const ZakresSuwaka kb = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 1);
        const ZakresSuwaka kc = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 2);
        for (int a = ka.min; a <= ka.max; ++a) {
            for (int b = kb.min; b <= kb.max; ++b) {
                for (int c = kc.min; c <= kc.max; ++c) {
                    for (const Punkt& pt : PunktyFunkcjiKwadratowej(f, a, b, c)) {
                        suma.Dodaj(pt);
                    }
                }
            }
        }
    }
    return suma;
}

} // namespace orvanta
