#include "graph/WarstwaRamki.h"

#include "graph/RysowanieRamki.h"

namespace orvanta {
namespace {

// Marks are unique over all layers of the program.
std::uint64_t NowyZnacznik() {
    static std::uint64_t ostatni = 0;
    return ++ostatni;
}

bool TaSamaCzcionka(const TFontSpec& a, const TFontSpec& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Charset == b.Charset;
}

} // namespace

bool WarstwaRamki::Ostatnia(int p, int width, int height, const TFontSpec& font) const {
    return p == p_ && width == szerokosc_ && height == wysokosc_ && TaSamaCzcionka(font, czcionka_);
}

bool WarstwaRamki::Trzyma(int p, int width, int height, const TFontSpec& font) const {
    return !piksele_.isNull() && Ostatnia(p, width, height, font);
}

Ramka<Extended> WarstwaRamki::Wstaw(TCanvas& canvas, int p, int width, int height) {
    const QImage& bitmap = canvas.Pixels();
    const bool calaBitmapa = bitmap.width() == width && bitmap.height() == height;
    if (!calaBitmapa) {
        // Only a frame that covers its whole bitmap is kept; any other is simply drawn.
        return RysujRamke(canvas, p, width, height);
    }
    if (!Trzyma(p, width, height, canvas.Font.Spec())) {
        const bool powtorzona = Ostatnia(p, width, height, canvas.Font.Spec());
        ramka_ = RysujRamke(canvas, p, width, height);
        p_ = p;
        szerokosc_ = width;
        wysokosc_ = height;
        czcionka_ = canvas.Font.Spec();
        if (!powtorzona) {
            piksele_ = QImage(); // drawn once so far: not kept
            znacznik_ = 0;
            return ramka_;
        }
        piksele_ = bitmap.copy();
        znacznik_ = NowyZnacznik();
        canvas.Mark(znacznik_);
        pioro_ = canvas.Pen;
        pedzel_ = canvas.Brush;
        kolorCzcionki_ = canvas.Font.Color;
        pozycjaPiora_ = canvas.PenPos();
        return ramka_;
    }
    if (canvas.MarkTag() == znacznik_) {
        canvas.CopyArea(piksele_, canvas.ChangedSinceMark()); // only what was drawn over
    } else {
        canvas.Draw(0, 0, piksele_);
    }
    canvas.Mark(znacznik_);
    canvas.Pen = pioro_;
    canvas.Brush = pedzel_;
    canvas.Font.Color = kolorCzcionki_;
    canvas.MoveTo(pozycjaPiora_.x(), pozycjaPiora_.y());
    return ramka_;
}

WarstwaRamki& WspolnaWarstwaRamki() {
    // Holds only pixels and numbers, so it may outlive the toolkit at exit.
    static WarstwaRamki warstwa;
    return warstwa;
}

} // namespace orvanta
