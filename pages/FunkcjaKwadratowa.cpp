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
    // Drawn now on the page shown; on a hidden page, when the picture is first needed.
    const bool drawn = image->DrawWhenNeeded(key, [this, image, key, a, b, c] {
        {
            const TCanvasBatch batch(image->Canvas()); // one repaint request for the picture
            RysujUkladWspolrzednych(image);
            RysujParabole(image->Canvas(), BiezacaRamka(), a, b, c);
        }
        image->SetPictureKey(key);
    });
    if (!drawn) {
        // The frame values are set now, as the frame routine would set them.
        UstawWartosciRamki(ObliczRamke<Extended>(key[0], key[1], key[2]));
    }
    PokazOpisWykresuKwadratowego(*this);
}

} // namespace orvanta
