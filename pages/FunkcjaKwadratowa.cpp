// The quadratic function page: slider handlers, formula text and the parabola.

#include "app/Main.h"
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
    TImage* image = imgWykresFunkcjiKwadratowej;
    const int a = tbrRegulacjaWspKwA->Position();
    const int b = tbrRegulacjaWspKwB->Position();
    const int c = tbrRegulacjaWspKwC->Position();
    // As for the linear graph: a picture the image shows already is not drawn again.
    const std::vector<int> key{
        tbrRegulacjaSkaliWykresu->Position(), image->width(), image->height(), a, b, c};
    if (image->ShowsPicture(key)) {
        UstawWartosciRamki(ObliczRamke<Extended>(key[0], key[1], key[2]));
        return;
    }
    TCanvas& canvas = image->Canvas();
    const TCanvasBatch batch(canvas); // one repaint request for the whole picture
    RysujUkladWspolrzednych(image);
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    const PunktyParaboli points = PunktyFunkcjiKwadratowej(BiezacaRamka(), a, b, c);
    canvas.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.LineTo(points[i].x, points[i].y);
    }
    image->SetPictureKey(key);
}

} // namespace orvanta
