// The quadratic function page: slider handlers, formula text and the parabola.

#include "app/Main.h"
#include "pages/OpisWykresuDlaCzytnika.h"
#include "pages/PrzepisFunkcji.h"
#include "pages/PunktyWykresu.h"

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
    TCanvas& canvas = imgWykresFunkcjiKwadratowej->Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    const PunktyParaboli points =
        PunktyFunkcjiKwadratowej(BiezacaRamka(), tbrRegulacjaWspKwA->Position(),
                                 tbrRegulacjaWspKwB->Position(), tbrRegulacjaWspKwC->Position());
    canvas.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.LineTo(points[i].x, points[i].y);
    }
    PokazOpisWykresuKwadratowego(*this);
}

} // namespace orvanta
