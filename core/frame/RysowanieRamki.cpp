#include "frame/RysowanieRamki.h"

#include <string>

#include "frame/KoloryWykresu.h"
#include "graph/StanWykresu.h"
#include "numbers/Precondition.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {
namespace {

using R = Extended;

void Odcinek(TCanvas& c, R x0, R y0, R x1, R y1) {
    c.MoveTo(Round(x0), Round(y0));
    c.LineTo(Round(x1), Round(y1));
}

} // namespace

Ramka<Extended> RysujRamke(TCanvas& canvas, int p, int width, int height) {
    // The message is built only when the check fails.
    ORVANTA_EXPECTS(ZakresRozmiaru().Zawiera(p), ("RysujRamke: the scale position p must lie in " +
                                                  TekstZakresu(ZakresRozmiaru(), "..."))
                                                     .c_str());
    const Ramka<R> f = ObliczRamke<R>(p, width, height);

    canvas.Brush.Color = KolorTla;
    canvas.FillRect(TRect{0, 0, width, height});
    canvas.Pen.Color = KolorOsi;
    canvas.Pen.Width = 1;

    // Axes and arrowheads; the second stroke of each arrowhead continues from its tip.
    Odcinek(canvas, f.ekranLewy - 5, f.ekranY0, f.ekranPrawy + 5, f.ekranY0);
    Odcinek(canvas, f.ekranPrawy, f.ekranY0 - 5, f.ekranPrawy + 5, f.ekranY0);
    canvas.LineTo(Round(f.ekranPrawy), Round(f.ekranY0 + 5));
    Odcinek(canvas, f.ekranX0, f.ekranDolny + 5, f.ekranX0, f.ekranGorny - 5);
    Odcinek(canvas, f.ekranX0 - 5, f.ekranGorny, f.ekranX0, f.ekranGorny - 5);
    canvas.LineTo(Round(f.ekranX0 + 5), Round(f.ekranGorny));

    canvas.Font.Color = KolorOpisuOsi;

    const std::int32_t lo = Round(f.xMin);
    const std::int32_t hi = Round(f.xMax);
    const std::int32_t step = KrokOpisu.at(static_cast<std::size_t>(p));
    for (std::int64_t i = lo; i <= hi; ++i) {
        const R world = R(i);
        const std::int32_t px = Round(EkranX(f, world));
        const std::int32_t py = Round(EkranY(f, world));
        if (i % step != 0) {
            Odcinek(canvas, px, f.ekranY0, px, f.ekranY0 + 2);
            Odcinek(canvas, f.ekranX0 - 1, py, f.ekranX0, py);
            continue;
        }
        const std::string text = TekstLiczby(static_cast<int>(i));
        const int w = canvas.TextWidth(text);
        const int h = canvas.TextHeight(text);
        Odcinek(canvas, px, f.ekranY0 - 3, px, f.ekranY0 + 3);
        canvas.TextOut(px - w / 2, Round(f.ekranY0 + 4), text);
        Odcinek(canvas, f.ekranX0 - 3, py, f.ekranX0 + 3, py);
        canvas.TextOut(Round((f.ekranX0 - 5) - R(w)), py - h / 2, text);
    }
    return f;
}

} // namespace orvanta
