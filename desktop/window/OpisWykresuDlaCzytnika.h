#pragma once
// The graphs as a screen reader presents them, in spoken Polish (core/texts/OpisWykresuMowiony.h):
// each graph image is named after its formula ("Wykres funkcji y równa się 2 x plus 3") and
// described in words, and each formula label is read in words ("x kwadrat" for the screen's
// "x^"). The graph routines call these after every redraw; the texts are built only when
// assistive technology reads them.

#include <QString>

namespace orvanta {

class TfrmOrvanta;

void PokazOpisWykresuLiniowego(TfrmOrvanta& okno);
void PokazOpisWykresuKwadratowego(TfrmOrvanta& okno);

// The formula and the whole description of each graph, spoken, for the sliders as they
// stand now.
QString PrzepisLiniowyMowiony(const TfrmOrvanta& okno);
QString PrzepisKwadratowyMowiony(const TfrmOrvanta& okno);
QString OpisLiniowyMowiony(const TfrmOrvanta& okno);
QString OpisKwadratowyMowiony(const TfrmOrvanta& okno);

} // namespace orvanta
