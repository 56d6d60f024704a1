#include "graph/RysunekWykresu.h"

#include "curves/RysowanieKrzywej.h"
#include "frame/RysowanieRamki.h"

namespace orvanta {

void RysujKrzywa(TCanvas& canvas, const StanWykresu& stan, const Ramka<Extended>& ramka) {
    if (stan.rodzaj == RodzajFunkcji::Liniowa) {
        RysujProsta(canvas, ramka, stan.a, stan.b);
    } else {
        RysujParabole(canvas, ramka, stan.a, stan.b, stan.c);
    }
}

void RysujWykres(TCanvas& canvas, const StanWykresu& stan, int width, int height) {
    RysujKrzywa(canvas, stan, RysujRamke(canvas, stan.rozmiar, width, height));
}

void RysujWykres(TCanvas& canvas, const StanWykresu& stan, int width, int height,
                 WarstwaRamki& warstwa) {
    RysujKrzywa(canvas, stan, warstwa.Wstaw(canvas, stan.rozmiar, width, height));
}

} // namespace orvanta
