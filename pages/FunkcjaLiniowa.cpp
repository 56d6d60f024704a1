// The linear function page: slider handlers, formula text and the line.

#include "app/Main.h"
#include "pages/OpisWykresuDlaCzytnika.h"
#include "pages/PrzepisFunkcji.h"
#include "pages/RysowanieKrzywej.h"

namespace orvanta {

void TfrmOrvanta::tbrRegulacjaWspLinAChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspLinA, Sender);
    PokazPrzepisFunkcjiLiniowej();
}

void TfrmOrvanta::tbrRegulacjaWspLinBChange(TObject* Sender) {
    PokazWartoscSuwaka(lblWartoscWspLinB, Sender);
    PokazPrzepisFunkcjiLiniowej();
}

void TfrmOrvanta::PokazPrzepisFunkcjiLiniowej() {
    lblPrzepisFunkcjiLiniowej->SetCaption(QString::fromStdString(
        PrzepisFunkcjiLiniowej(tbrRegulacjaWspLinA->Position(), tbrRegulacjaWspLinB->Position())));
    RysujWykresFunkcjiLiniowej();
}

void TfrmOrvanta::RysujWykresFunkcjiLiniowej() {
    RysujUkladWspolrzednych(imgWykresFunkcjiLiniowej);
    RysujProsta(imgWykresFunkcjiLiniowej->Canvas(), BiezacaRamka(), tbrRegulacjaWspLinA->Position(),
                tbrRegulacjaWspLinB->Position());
    PokazOpisWykresuLiniowego(*this);
}

} // namespace orvanta
