// The quadratic function page: slider handlers, formula text and the parabola.

#include "Main.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {
// The three handlers share one path: the moved slider, passed as Sender, updates its own value
// label, then the formula and the graph follow.
void TfrmOrvanta::tbrRegulacjaWspKwAChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspKwA, Sender);
    PokazPrzepisFunkcjiKwadratowej();
}

void TfrmOrvanta::tbrRegulacjaWspKwBChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspKwB, Sender);
    PokazPrzepisFunkcjiKwadratowej();
}

void TfrmOrvanta::tbrRegulacjaWspKwCChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspKwC, Sender);
    PokazPrzepisFunkcjiKwadratowej();
}

// Reads all three sliders instead of taking the changed value, so it gives the same result
// whichever one moved. It ends by redrawing, which keeps the formula and the parabola in step.
void TfrmOrvanta::PokazPrzepisFunkcjiKwadratowej() {
    lblPrzepisFunkcjiKwadratowej->SetCaption(QString::fromStdString(
        PrzepisFunkcjiKwadratowej(tbrRegulacjaWspKwA->Position(), tbrRegulacjaWspKwB->Position(),
                                  tbrRegulacjaWspKwC->Position())));
    RysujWykresFunkcjiKwadratowej();
}

void TfrmOrvanta::RysujWykresFunkcjiKwadratowej() {
    StanWykresu stan = StanPoczatkowy(RodzajFunkcji::Kwadratowa);
    stan.a = tbrRegulacjaWspKwA->Position();
    stan.b = tbrRegulacjaWspKwB->Position();
    stan.c = tbrRegulacjaWspKwC->Position();
    // The formula does not contain the size, so a change of size needs only this method.
    stan.rozmiar = tbrRegulacjaSkaliWykresu->Position();
    RysujWykresWObrazie(imgWykresFunkcjiKwadratowej, stan);
}

} // namespace orvanta
