#include "graph/SladWykresu.h"

#include "sound/PlikWav.h"

namespace orvanta {

FunkcjaSladu FunkcjaWykresu(const StanWykresu& stan) {
    if (stan.rodzaj == RodzajFunkcji::Liniowa) {
        return {0, stan.a, stan.b};
    }
    return {stan.a, stan.b, stan.c};
}

std::vector<std::int16_t> SladWykresu(const StanWykresu& stan) {
    return SladDzwiekowy(FunkcjaWykresu(stan), stan.rozmiar);
}

std::vector<std::uint8_t> PlikWavWykresu(const StanWykresu& stan) {
    return PlikWav(SladWykresu(stan), KanalySladu, CzestotliwoscProbkowania);
}

} // namespace orvanta
