#include "app/ObrazWykresu.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>
#include <cstdio>

#include "app/Main.h"
#include "platform/Application.h"

namespace orvanta {
namespace {

// The height of "0" in the window font at 96 dpi: the layout is then used unscaled.
constexpr int kZeroHeightUnscaled = 13;

QByteArray PngBytes(const QImage& obraz) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!obraz.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

// Writes every byte to standard output; false when it could not (a closed pipe, a full
// disk behind a redirection).
bool WriteToStdout(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
}

} // namespace

QImage ObrazWykresu(const StanWykresu& stan) {
    TfrmOrvanta okno(kZeroHeightUnscaled);
    okno.tbrRegulacjaSkaliWykresu->SetPosition(stan.rozmiar);
    if (stan.rodzaj == RodzajFunkcji::Liniowa) {
        okno.tbrRegulacjaWspLinA->SetPosition(stan.a);
        okno.tbrRegulacjaWspLinB->SetPosition(stan.b);
        okno.RysujWykresFunkcjiLiniowej();
        return okno.imgWykresFunkcjiLiniowej->Picture();
    }
    okno.tbrRegulacjaWspKwA->SetPosition(stan.a);
    okno.tbrRegulacjaWspKwB->SetPosition(stan.b);
    okno.tbrRegulacjaWspKwC->SetPosition(stan.c);
    okno.RysujWykresFunkcjiKwadratowej();
    return okno.imgWykresFunkcjiKwadratowej->Picture();
}

QString ZapiszObrazPng(const QImage& obraz, const QString& sciezka) {
    const QByteArray bytes = PngBytes(obraz);
    if (bytes.isEmpty()) {
        return QStringLiteral("the PNG encoder failed");
    }
    QSaveFile file(sciezka);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    }
    return {};
}

int RenderujWykres(const StanWykresu& stan, const std::string& plik, char* programName) {
    // The program chooses the platform itself: no display is needed, and the pixels are
    // those of the window's bitmap, which no display changes.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    TApplication app(argc, argv);
    const QImage obraz = ObrazWykresu(stan);
    if (plik == "-") {
        const QByteArray bytes = PngBytes(obraz);
        if (bytes.isEmpty() || !WriteToStdout(bytes)) {
            std::fputs("orvanta: could not write the PNG to standard output\n", stderr);
            return 2;
        }
        return 0;
    }
    const QString error = ZapiszObrazPng(obraz, QString::fromLocal8Bit(plik.c_str()));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orvanta: cannot write '%s': %s\n", plik.c_str(),
                     error.toLocal8Bit().constData());
        return 2;
    }
    return 0;
}

} // namespace orvanta
