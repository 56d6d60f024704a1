// The window's handlers and routines, under the names the window has always had: what
// each slider's change, the page control's change, the close button and the window's
// creation do.

#include "form/ModelOkna.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {

void ModelOkna::FormCreate() {
    RysujWykresFunkcjiLiniowej();
    RysujWykresFunkcjiKwadratowej();
}

void ModelOkna::tbrRegulacjaWspLinAChange() {
    PokazWartosc(Suwak::WspLinA);
    PokazPrzepisFunkcjiLiniowej();
}

void ModelOkna::tbrRegulacjaWspLinBChange() {
    PokazWartosc(Suwak::WspLinB);
    PokazPrzepisFunkcjiLiniowej();
}

void ModelOkna::tbrRegulacjaSkaliWykresuChange() {
    RysujWykresFunkcjiLiniowej();
    RysujWykresFunkcjiKwadratowej();
}

void ModelOkna::tbrRegulacjaWspKwAChange() {
    PokazWartosc(Suwak::WspKwA);
    PokazPrzepisFunkcjiKwadratowej();
}

void ModelOkna::tbrRegulacjaWspKwCChange() {
    PokazWartosc(Suwak::WspKwC);
    PokazPrzepisFunkcjiKwadratowej();
}

void ModelOkna::tbrRegulacjaWspKwBChange() {
    PokazWartosc(Suwak::WspKwB);
    PokazPrzepisFunkcjiKwadratowej();
}

void ModelOkna::pctOrvantaChange() {
    widok_.UstawWidocznosc(Kontrolka::gbxSkalaWykresu, strona_ != Strona::StronaAutora);
}

void ModelOkna::btnKoniecPracyClick() {
    widok_.Zamknij();
}

void ModelOkna::RysujWykresFunkcjiLiniowej() {
    widok_.RysujWykres(Kontrolka::imgWykresFunkcjiLiniowej, Stan(RodzajFunkcji::Liniowa));
}

void ModelOkna::PokazPrzepisFunkcjiLiniowej() {
    widok_.UstawNapis(Kontrolka::lblPrzepisFunkcjiLiniowej,
                      PrzepisFunkcjiLiniowej(Pozycja(Suwak::WspLinA), Pozycja(Suwak::WspLinB)));
    RysujWykresFunkcjiLiniowej();
}

void ModelOkna::RysujWykresFunkcjiKwadratowej() {
    widok_.RysujWykres(Kontrolka::imgWykresFunkcjiKwadratowej, Stan(RodzajFunkcji::Kwadratowa));
}

void ModelOkna::PokazPrzepisFunkcjiKwadratowej() {
    widok_.UstawNapis(Kontrolka::lblPrzepisFunkcjiKwadratowej,
                      PrzepisFunkcjiKwadratowej(Pozycja(Suwak::WspKwA), Pozycja(Suwak::WspKwB),
                                                Pozycja(Suwak::WspKwC)));
    RysujWykresFunkcjiKwadratowej();
}

void ModelOkna::Uruchom(Suwak s) {
    switch (s) {
    case Suwak::WspLinA:
        tbrRegulacjaWspLinAChange();
        break;
    case Suwak::WspLinB:
        tbrRegulacjaWspLinBChange();
        break;
    case Suwak::WspKwA:
        tbrRegulacjaWspKwAChange();
        break;
    case Suwak::WspKwB:
        tbrRegulacjaWspKwBChange();
        break;
    case Suwak::WspKwC:
        tbrRegulacjaWspKwCChange();
        break;
    case Suwak::Skala:
        tbrRegulacjaSkaliWykresuChange();
        break;
    }
}

void ModelOkna::PokazWartosc(Suwak s) {
    if (const std::optional<Kontrolka> etykieta = EtykietaWartosci(s)) {
        widok_.UstawNapis(*etykieta, TekstLiczby(Pozycja(s)));
    }
}

} // namespace orvanta
