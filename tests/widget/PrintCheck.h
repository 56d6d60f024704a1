#pragma once
// A printed sheet judged as its reader sees it, with poppler's tools: the page, the graph
// image (pixels, encoding, resolution) and the texts. Shared by the print tests.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ExportDriver.h"

namespace orvanta::test {

// One of poppler's tools; its standard output, or an empty array when it failed.
inline QByteArray Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// The largest whole k with 465 · k dots at most 12 cm at `dpi`, counted in millimetres.
inline int Factor(int dpi) {
    int k = 1;
    while (465.0 * (k + 1) * 25.4 / dpi <= 120.0) {
        ++k;
    }
    return k;
}

// What is wrong with the printed file `pdf`: one page of `pageSize` ("595 x 842 pts
// (A4)"), one image, `picture` pixel for pixel, stored losslessly, not interpolated, at
// dpi / k pixels per inch (rounded as pdfimages rounds), and the page's texts holding `texts`.
// Empty when all is well.
inline QString SheetFault(const QString& pdf, const QString& pageSize, const QImage& picture,
                          int dpi, const QStringList& texts) {
    const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
    if (!info.contains(QRegularExpression(QStringLiteral("\nPages: +1\n"))) ||
        !info.contains(QRegularExpression(QStringLiteral("\nPage size: +") +
                                          QRegularExpression::escape(pageSize) + '\n'))) {
        return "pdfinfo: " + info;
    }
    const QStringList rows =
        QString::fromUtf8(Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}))
            .split('\n', Qt::SkipEmptyParts)
            .mid(2);
    if (rows.size() != 1) {
        return QStringLiteral("%1 images").arg(rows.size());
    }
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi …
    const QStringList f = rows[0].simplified().split(' ');
    const QString ppi = QString::number(qRound(double(dpi) / Factor(dpi)));
    if (f.size() < 14 || f[3] != QLatin1String("465") || f[4] != QLatin1String("433") ||
        f[8] != QLatin1String("image") || f[9] != QLatin1String("no") || f[12] != ppi ||
        f[13] != ppi) {
        return "pdfimages -list: " + rows[0] + " (expected " + ppi + " ppi)";
    }
    QTemporaryDir images;
    Poppler(QStringLiteral("pdfimages"),
            {QStringLiteral("-png"), pdf, images.filePath(QStringLiteral("img"))});
    const QImage printed(images.filePath(QStringLiteral("img-000.png")));
    if (Rgb32(printed) != Rgb32(picture)) {
        return QStringLiteral("the printed graph differs from the window's");
    }
    const QString words =
        QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
            .simplified();
    for (const QString& text : texts) {
        if (!words.contains(text)) {
            return "the page lacks \"" + text + "\": " + words;
        }
    }
    return {};
}

} // namespace orvanta::test
