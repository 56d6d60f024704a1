#include "WydrukArkusza.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "ObrazWykresu.h"

#include "layout/UkladOkna.h"
#include "layout/Wersja.h"

namespace orvanta {
namespace {

// A font every Linux desktop this program runs on has (the package depends on it); the
// toolkit substitutes another when it is missing.
constexpr const char* RodzinaCzcionki = "DejaVu Sans";

// Writes one page per graph into `urzadzenie` (open for writing).
bool PiszPdf(QIODevice* urzadzenie, const std::vector<StanWykresu>& stany, Papier papier) {
    QPdfWriter pdf(urzadzenie);
    pdf.setResolution(RozdzielczoscPdf);
    pdf.setCreator(QString::fromUtf8(TytulAplikacji) + QLatin1Char(' ') +
                   QString::fromUtf8(WersjaProgramu()));
    pdf.setTitle(QString::fromUtf8(TytulAplikacji));
    const QPageSize rozmiar(papier == Papier::Letter ? QPageSize::Letter : QPageSize::A4);
    if (!pdf.setPageLayout(QPageLayout(rozmiar, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)))) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    bool pierwsza = true;
    for (const StanWykresu& stan : stany) {
        if (!pierwsza && !pdf.newPage()) {
            painter.end();
            return false;
        }
        pierwsza = false;
        RysujArkusz(painter, SkladArkusza(stan, papier, RozdzielczoscPdf), ObrazWykresu(stan));
    }
    return painter.end();
}

} // namespace

void RysujArkusz(QPainter& painter, const ArkuszWydruku& arkusz, const QImage& obraz) {
    painter.save();
    // Each graph pixel a square of whole dots: no smoothing of the enlarged bitmap, and
    // the bitmap stored as it is (a PDF stores images as JPEG unless told otherwise).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(
        QRect(arkusz.xWykresu, arkusz.yWykresu, arkusz.SzerokoscObrazu(), arkusz.WysokoscObrazu()),
        obraz);
    painter.setPen(Qt::black);
    for (const NapisArkusza& napis : arkusz.napisy) {
        QFont czcionka(QString::fromLatin1(RodzinaCzcionki));
        czcionka.setPointSize(napis.punkty);
        czcionka.setBold(napis.pogrubiony);
        painter.setFont(czcionka);
        const int wyrownanie =
            napis.wyrownanie == Wyrownanie::DoSrodka ? Qt::AlignHCenter : Qt::AlignLeft;
        painter.drawText(QRect(napis.x, napis.y, napis.szerokosc, napis.wysokosc),
                         wyrownanie | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(napis.tekst));
    }
    painter.restore();
}

QByteArray PdfArkuszy(const std::vector<StanWykresu>& stany, Papier papier) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    if (!bufor.open(QIODevice::WriteOnly) || !PiszPdf(&bufor, stany, papier)) {
        return {};
    }
    return bajty;
}

QString ZapiszPdfArkuszy(const std::vector<StanWykresu>& stany, Papier papier,
                         const QString& sciezka) {
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) {
        const QString powod = plik.errorString();
        return powod.isEmpty() ? QStringLiteral("Unknown error") : powod;
    }
    if (!PiszPdf(&plik, stany, papier)) {
        plik.cancelWriting();
        const QString powod = plik.errorString();
        return powod.isEmpty() ? QStringLiteral("the PDF writer failed") : powod;
    }
    if (!plik.commit()) {
        const QString powod = plik.errorString();
        return powod.isEmpty() ? QStringLiteral("Unknown error") : powod;
    }
    return {};
}

} // namespace orvanta
