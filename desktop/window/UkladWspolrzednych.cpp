#include "Main.h"
#include "OpisWykresuDlaCzytnika.h"
#include "frame/WarstwaRamki.h"
#include "graph/RysunekWykresu.h"

namespace orvanta {

Extended xMin = 0, xMax = 0, ekranLewy = 0, ekranPrawy = 0, ekranGorny = 0, ekranDolny = 0,
         ekranX0 = 0, ekranY0 = 0;

Ramka<Extended> BiezacaRamka() {
    return {xMin, xMax, ekranLewy, ekranPrawy, ekranGorny, ekranDolny, ekranX0, ekranY0};
}

Extended EkranX(const Extended& x) {
    return EkranX(BiezacaRamka(), x);
}

Extended EkranY(const Extended& y) {
    return EkranY(BiezacaRamka(), y);
}

void UstawWartosciRamki(const Ramka<Extended>& f) {
    xMin = f.xMin;
    xMax = f.xMax;
    ekranLewy = f.ekranLewy;
    ekranPrawy = f.ekranPrawy;
    ekranGorny = f.ekranGorny;
    ekranDolny = f.ekranDolny;
    ekranX0 = f.ekranX0;
    ekranY0 = f.ekranY0;
}

void TfrmOrvanta::RysujUkladWspolrzednych(TImage* image) {
    TCanvas& canvas = image->Canvas();
    const TCanvasBatch batch(canvas); // one repaint request for the whole frame
    UstawWartosciRamki(WspolnaWarstwaRamki().Wstaw(canvas, tbrRegulacjaSkaliWykresu->Position(),
                                                   image->width(), image->height()));
}

void TfrmOrvanta::RysujWykresWObrazie(TImage* image, const StanWykresu& stan) {
    const bool liniowa = stan.rodzaj == RodzajFunkcji::Liniowa;
    // The picture follows from the graph size, the image size and the coefficients.
    std::vector<int> key{stan.rozmiar, image->width(), image->height(), stan.a, stan.b};
    if (!liniowa) {
        key.push_back(stan.c);
    }
    const auto draw = [this, image, key, stan] {
        const TCanvasBatch batch(image->Canvas()); // one repaint request for the picture
        RysujUkladWspolrzednych(image);
        RysujKrzywa(image->Canvas(), stan, BiezacaRamka());
        image->SetPictureKey(key);
    };
    // Drawn now on the page shown, when first needed on a hidden page, and not again while
    // the image shows it (the notification at a key-up repeats the one before it).
    const bool shown = image->ShowsPicture(key);
    if (shown || !image->DrawWhenNeeded(key, draw)) {
        // Nothing drawn now: the frame values are set as the frame routine sets them.
        UstawWartosciRamki(ObliczRamke<Extended>(key[0], key[1], key[2]));
    }
    if (!shown) {
        if (liniowa) {
            PokazOpisWykresuLiniowego(*this);
        } else {
            PokazOpisWykresuKwadratowego(*this);
        }
    }
}

} // namespace orvanta
