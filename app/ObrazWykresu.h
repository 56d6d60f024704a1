#pragma once
// The picture of one graph, and writing a picture as a PNG file.

#include <QImage>
#include <QString>
#include <string>

#include "app/StanWykresu.h"

namespace orvanta {

// The graph image's bitmap for `stan`, pixel for pixel as the window shows it after its
// sliders were moved there: a hidden window is built from the same layout, unscaled (the
// graph is 465 × 433 whatever the display), its sliders set and the page's own drawing
// routine run. Needs the application object.
QImage ObrazWykresu(const StanWykresu& stan);

// Encodes `obraz` as PNG and writes it to `sciezka` atomically (QSaveFile): on failure
// nothing is written and an existing file keeps its bytes. Returns an empty string, or
// the reason as the system gives it ("Permission denied", "No space left on device").
QString ZapiszObrazPng(const QImage& obraz, const QString& sciezka);

// The command line's render: an offscreen application object (no display needed), the
// picture, the PNG written to `plik` ("-": standard output). Returns the exit code: 0, or
// 2 after one line on stderr when the file cannot be written.
int RenderujWykres(const StanWykresu& stan, const std::string& plik, char* programName);

} // namespace orvanta
