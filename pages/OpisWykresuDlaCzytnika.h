#pragma once
// The graphs as a screen reader presents them: each graph image is named after its formula
// ("Wykres funkcji y = 2x + 3") and described in words (core/texts/OpisWykresu.h), and each
// formula label is read with the square spelt "x²". The graph routines call these after
// every redraw; the texts are built only when assistive technology reads them.

namespace orvanta {

class TfrmOrvanta;

void PokazOpisWykresuLiniowego(TfrmOrvanta& okno);
void PokazOpisWykresuKwadratowego(TfrmOrvanta& okno);

} // namespace orvanta
