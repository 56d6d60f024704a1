#include "core/export/RysunekWykresu.h"

#include "core/curves/RysowanieKrzywej.h"
#include "core/frame/RysowanieRamki.h"

namespace orvanta {

void RysujWykres(TCanvas& canvas, const StanWykresu& stan, int width, int height) {
    const Ramka<Extended> ramka = RysujRamke(canvas, stan.rozmiar, width, height);
    if (stan.rodzaj == RodzajFunkcji::Liniowa) {
        RysujProsta(canvas, ramka, stan.a, stan.b);
    } else {
        RysujParabole(canvas, ramka, stan.a, stan.b, stan.c);
    }
}

} // namespace orvanta
