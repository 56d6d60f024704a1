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
    TImage* image = imgWykresFunkcjiLiniowej;
    const int a = tbrRegulacjaWspLinA->Position();
    const int b = tbrRegulacjaWspLinB->Position();
    // The picture follows from the graph size, the image size and the two coefficients.
    // When the image shows them already (the notification at a key-up repeats the one
    // before it), only the frame values are set again, as the frame routine sets them.
    const std::vector<int> key{tbrRegulacjaSkaliWykresu->Position(), image->width(),
                               image->height(), a, b};
    if (image->ShowsPicture(key)) {
        UstawWartosciRamki(ObliczRamke<Extended>(key[0], key[1], key[2]));
        return;
    }
    // Drawn now on the page shown; on a hidden page, when the picture is first needed.
    const bool drawn = image->DrawWhenNeeded(key, [this, image, key, a, b] {
        {
            const TCanvasBatch batch(image->Canvas()); // one repaint request for the picture
            RysujUkladWspolrzednych(image);
            RysujProsta(image->Canvas(), BiezacaRamka(), a, b);
        }
        image->SetPictureKey(key);
    });
    if (!drawn) {
        // The frame values are set now, as the frame routine would set them.
        UstawWartosciRamki(ObliczRamke<Extended>(key[0], key[1], key[2]));
    }
    PokazOpisWykresuLiniowego(*this);
}

} // namespace orvanta
