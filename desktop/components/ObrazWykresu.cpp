/*
 * Renders a graph off screen and stores pictures as PNG files, encoding in memory before the disk
 * is touched.
 */
#include "ObrazWykresu.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

#include "Bitmap.h"

#include "graph/RysunekWykresu.h"

namespace orvanta {

QByteArray PngBytes(const QImage& obraz) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!obraz.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

QImage ObrazWykresu(const StanWykresu& stan) {
    TBitmap bitmap(SzerokoscWykresu, WysokoscWykresu);
    RysujWykres(bitmap.Canvas(), stan, SzerokoscWykresu, WysokoscWykresu);
    return bitmap.Image().copy(); // the bitmap's pixels end with it
}

QString ZapiszObrazPng(const QImage& obraz, const QString& sciezka) {
    const QByteArray bytes = PngBytes(obraz);
    if (bytes.isEmpty()) {
        return QStringLiteral("the PNG encoder failed");
    }
    QSaveFile file(sciezka);
    // The chain stops at the first failure, so commit() runs only once the full byte count was
    // accepted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        // An empty string means success to the caller, so a failure without a system text still
        // needs words.
        return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    }
    return {};
}

} // namespace orvanta
