#pragma once
// The picture of one graph, and writing a picture as a PNG file.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "graph/StanWykresu.h"

namespace orvanta {

// The graph image's bitmap for `stan`, pixel for pixel as the window shows it once its
// sliders stand there: a bitmap of the graph image's size (465 × 433, unscaled),
// the frame and the curve drawn by the routines the window's own drawing uses. Needs the
// application object (fonts and their substitution).
QImage ObrazWykresu(const StanWykresu& stan);

// Encodes `obraz` as PNG and writes it to `sciezka` atomically (QSaveFile): on failure
// nothing is written and an existing file keeps its bytes. Returns an empty string, or
// the reason as the system gives it ("Permission denied", "No space left on device").
// `obraz` as the bytes of a PNG file; empty when the encoder fails.
QByteArray PngBytes(const QImage& obraz);

QString ZapiszObrazPng(const QImage& obraz, const QString& sciezka);

} // namespace orvanta
