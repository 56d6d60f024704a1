#pragma once
// The printed sheet (the core's print/ArkuszWydruku.h) put on paper through the toolkit's
// painter: on a PDF file here, on a printer in the window. The graph is the window's
// bitmap drawn unsmoothed at the sheet's whole factor, so each of its pixels is an exact
// square of printer dots.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "print/ArkuszWydruku.h"

class QPainter;

namespace orvanta {

// Draws `arkusz` with `painter`, whose device has the sheet's resolution and its origin at
// the paper's top-left corner; `obraz` is the graph's bitmap (465 × 433).
void RysujArkusz(QPainter& painter, const ArkuszWydruku& arkusz, const QImage& obraz);

// The resolution of the PDF files: 600 dots per inch, the graph at factor 6 (11.8 cm).
inline constexpr int RozdzielczoscPdf = 600;

// The sheets of `stany`, one page each in order, as the bytes of a PDF file on `papier`;
// empty when the toolkit could not write it. Needs the application object (fonts).
QByteArray PdfArkuszy(const std::vector<StanWykresu>& stany, Papier papier);

// The same, written to `sciezka` whole or not at all (QSaveFile: on failure nothing is
// written and an existing file keeps its bytes). Returns an empty string, or the reason as
// the system gives it.
QString ZapiszPdfArkuszy(const std::vector<StanWykresu>& stany, Papier papier,
                         const QString& sciezka);

} // namespace orvanta
