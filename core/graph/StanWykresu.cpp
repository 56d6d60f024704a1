#include "graph/StanWykresu.h"

#include "frame/Skala.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {

std::string TekstZakresu(const ZakresSuwaka& zakres, const char* miedzy) {
    return TekstLiczby(zakres.min) + miedzy + TekstLiczby(zakres.max);
}

const char* NazwaRodzaju(RodzajFunkcji rodzaj) {
    return rodzaj == RodzajFunkcji::Liniowa ? "liniowa" : "kwadratowa";
}

int LiczbaWspolczynnikow(RodzajFunkcji rodzaj) {
    return rodzaj == RodzajFunkcji::Liniowa ? 2 : 3;
}

StanWykresu StanPoczatkowy(RodzajFunkcji rodzaj) {
    StanWykresu stan;
    stan.rodzaj = rodzaj;
    return stan;
}

ZakresSuwaka ZakresWspolczynnika(RodzajFunkcji rodzaj, int indeks) {
    // The layout's ranges: only the quadratic a slider stops at 5.
    if (rodzaj == RodzajFunkcji::Kwadratowa && indeks == 0) {
        return {-5, 5};
    }
    return {-10, 10};
}

ZakresSuwaka ZakresRozmiaru() {
    return {PozycjaSkaliMin, PozycjaSkaliMax};
}

std::string NazwaPlikuWykresu(const StanWykresu& stan) {
    std::string name = std::string("wykres_") + NazwaRodzaju(stan.rodzaj);
    name += "_a" + TekstLiczby(stan.a) + "_b" + TekstLiczby(stan.b);
    if (stan.rodzaj == RodzajFunkcji::Kwadratowa) {
        name += "_c" + TekstLiczby(stan.c);
    }
    return name + "_rozmiar" + TekstLiczby(stan.rozmiar) + ".png";
}

std::string PrzepisWykresu(const StanWykresu& stan) {
    return PrzepisDoOdczytu(stan.rodzaj == RodzajFunkcji::Liniowa
                                ? PrzepisFunkcjiLiniowej(stan.a, stan.b)
                                : PrzepisFunkcjiKwadratowej(stan.a, stan.b, stan.c));
}

} // namespace orvanta
