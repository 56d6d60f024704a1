// The linear function page: slider handlers, formula text and the line.

#include "app/Main.h"
#include "pages/OpisWykresuDlaCzytnika.h"
#include "pages/PrzepisFunkcji.h"
#include "pages/PunktyWykresu.h"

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
    TCanvas& canvas = imgWykresFunkcjiLiniowej->Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    const auto ends = KonceProstej(BiezacaRamka(), tbrRegulacjaWspLinA->Position(),
                                   tbrRegulacjaWspLinB->Position());
    canvas.MoveTo(ends[0].x, ends[0].y);
    canvas.LineTo(ends[1].x, ends[1].y);
    PokazOpisWykresuLiniowego(*this);
}

} // namespace orvanta
