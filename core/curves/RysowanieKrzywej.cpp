#include "curves/RysowanieKrzywej.h"

#include "curves/PunktyWykresu.h"
#include "frame/KoloryWykresu.h"

namespace orvanta {

void RysujProsta(TCanvas& canvas, const Ramka<Extended>& ramka, int a, int b) {
    canvas.Pen.Color = KolorProstej;
    canvas.Pen.Width = GruboscKrzywej;
    const auto ends = KonceProstej(ramka, a, b);
    canvas.MoveTo(ends[0].x, ends[0].y);
    canvas.LineTo(ends[1].x, ends[1].y);
}

void RysujParabole(TCanvas& canvas, const Ramka<Extended>& ramka, int a, int b, int c) {
    canvas.Pen.Color = KolorParaboli;
    canvas.Pen.Width = GruboscKrzywej;
    const PunktyParaboli points = PunktyFunkcjiKwadratowej(ramka, a, b, c);
    canvas.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.LineTo(points[i].x, points[i].y);
    }
}

} // namespace orvanta
