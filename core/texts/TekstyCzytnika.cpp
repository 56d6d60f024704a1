#include "texts/TekstyCzytnika.h"

#include "texts/TekstyDzwieku.h"

namespace orvanta {

std::string ZdaniaKlawiszySuwaka() {
    return ZdanieKlawiszaDzwieku() + " " + ZdanieKlawiszaOpisu();
}

std::string ZdanieKlawiszaOpisu() {
    return std::string("Klawisz ") + NazwaKlawiszaOpisu + " czyta cały opis wykresu.";
}

std::string OpisSuwaka(const std::string& podpowiedz) {
    return podpowiedz.empty() ? ZdanieKlawiszaOpisu() : podpowiedz + ". " + ZdanieKlawiszaOpisu();
}

std::string ZdanieKlawiszaStrony() {
    return std::string("Klawisz ") + NazwaKlawiszaStrony +
           " przechodzi na następną stronę, Shift+" + NazwaKlawiszaStrony + " na poprzednią.";
}

} // namespace orvanta
