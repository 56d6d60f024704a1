// The linear function page: slider handlers, formula text and the line.

#include "Main.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {

// Sender is the slider that moved; its label is updated first, then the formula, which in turn
// redraws the line.
void TfrmOrvanta::tbrRegulacjaWspLinAChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspLinA, Sender);
    PokazPrzepisFunkcjiLiniowej();
}

void TfrmOrvanta::tbrRegulacjaWspLinBChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspLinB, Sender);
    PokazPrzepisFunkcjiLiniowej();
}

// Both coefficients are read afresh, so it can be called without any slider event.
void TfrmOrvanta::PokazPrzepisFunkcjiLiniowej() {
    lblPrzepisFunkcjiLiniowej->SetCaption(QString::fromStdString(
        PrzepisFunkcjiLiniowej(tbrRegulacjaWspLinA->Position(), tbrRegulacjaWspLinB->Position())));
    RysujWykresFunkcjiLiniowej();
}

void TfrmOrvanta::RysujWykresFunkcjiLiniowej() {
    // Starts from the linear initial state and overwrites a, b and the size; c keeps the value it
    // has there.
    StanWykresu stan = StanPoczatkowy(RodzajFunkcji::Liniowa);
    stan.a = tbrRegulacjaWspLinA->Position();
    stan.b = tbrRegulacjaWspLinB->Position();
    stan.rozmiar = tbrRegulacjaSkaliWykresu->Position();
    RysujWykresWObrazie(imgWykresFunkcjiLiniowej, stan);
}

} // namespace orvanta
