#include "labels/TabelaEtykiet.h"

namespace orvanta::web {

const KomorkaEtykiety* ZnajdzEtykiete(std::string_view tekst) {
    for (const KomorkaEtykiety& k : TabelaEtykiet()) {
        if (k.tekst == tekst) {
            return &k;
        }
    }
    return nullptr;
}

} // namespace orvanta::web
