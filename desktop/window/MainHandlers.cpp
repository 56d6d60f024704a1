#include "MainHandlers.h"

#include "Main.h"

namespace orvanta {

std::span<const THandlerBinding> ObslugaOkna() {
    using F = TfrmOrvanta;
    static const THandlerBinding handlers[] = {
        {.Name = "pctOrvanta", .OnChange = Handler(&F::pctOrvantaChange)},
        {.Name = "tbrRegulacjaWspLinA", .OnChange = Handler(&F::tbrRegulacjaWspLinAChange)},
        {.Name = "tbrRegulacjaWspLinB", .OnChange = Handler(&F::tbrRegulacjaWspLinBChange)},
        {.Name = "tbrRegulacjaWspKwA", .OnChange = Handler(&F::tbrRegulacjaWspKwAChange)},
        {.Name = "tbrRegulacjaWspKwB", .OnChange = Handler(&F::tbrRegulacjaWspKwBChange)},
        {.Name = "tbrRegulacjaWspKwC", .OnChange = Handler(&F::tbrRegulacjaWspKwCChange)},
        {.Name = "btnKoniecPracy", .OnClick = Handler(&F::btnKoniecPracyClick)},
        {.Name = "tbrRegulacjaSkaliWykresu",
         .OnChange = Handler(&F::tbrRegulacjaSkaliWykresuChange)},
    };
    return handlers;
}

} // namespace orvanta
