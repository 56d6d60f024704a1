// The quadratic function page: slider handlers, formula text and the parabola.

#include "app/Main.h"
#include "pages/OpisWykresuDlaCzytnika.h"
#include "pages/PrzepisFunkcji.h"
#include "pages/RysowanieKrzywej.h"

namespace orvanta {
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

void TfrmOrvanta::PokazPrzepisFunkcjiKwadratowej() {
    lblPrzepisFunkcjiKwadratowej->SetCaption(QString::fromStdString(
        PrzepisFunkcjiKwadratowej(tbrRegulacjaWspKwA->Position(), tbrRegulacjaWspKwB->Position(),
                                  tbrRegulacjaWspKwC->Position())));
    RysujWykresFunkcjiKwadratowej();
}

void TfrmOrvanta::RysujWykresFunkcjiKwadratowej() {
    RysujUkladWspolrzednych(imgWykresFunkcjiKwadratowej);
    RysujParabole(imgWykresFunkcjiKwadratowej->Canvas(), BiezacaRamka(),
                  tbrRegulacjaWspKwA->Position(), tbrRegulacjaWspKwB->Position(),
                  tbrRegulacjaWspKwC->Position());
    PokazOpisWykresuKwadratowego(*this);
}

} // namespace orvanta
