#include "ZapisWykresu.h"

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <vector>

#include "Application.h"
#include "ObrazWykresu.h"
#include "WydrukArkusza.h"

#include "graph/SladWykresu.h"

namespace orvanta {
namespace {

// Writes every byte to standard output; false when it could not (a closed pipe, a full
// disk behind a redirection).
bool WriteToStdout(const char* data, std::size_t size) {
    return std::fwrite(data, 1, size, stdout) == size && std::fflush(stdout) == 0;
}

} // namespace

std::string RenderujWykres(const StanWykresu& stan, const std::string& plik, char* programName) {
    // The program chooses the platform itself: no display is needed, and the pixels are
    // those of the window's bitmap, which no display changes.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    TApplication app(argc, argv);
    const QImage obraz = ObrazWykresu(stan);
    if (plik == "-") {
        const QByteArray bytes = PngBytes(obraz);
        return !bytes.isEmpty() &&
                       WriteToStdout(bytes.constData(), static_cast<std::size_t>(bytes.size()))
                   ? std::string()
                   : "could not be written in full";
    }
    return ZapiszObrazPng(obraz, QString::fromLocal8Bit(plik.c_str())).toStdString();
}

std::string ZapiszArkusze(const std::vector<StanWykresu>& stany, Papier papier,
                          const std::string& plik, char* programName) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    TApplication app(argc, argv);
    if (plik == "-") {
        const QByteArray bytes = PdfArkuszy(stany, papier);
        return !bytes.isEmpty() &&
                       WriteToStdout(bytes.constData(), static_cast<std::size_t>(bytes.size()))
                   ? std::string()
                   : "could not be written in full";
    }
    return ZapiszPdfArkuszy(stany, papier, QString::fromLocal8Bit(plik.c_str())).toStdString();
}

std::string ZapiszSladWykresu(const StanWykresu& stan, const std::string& plik) {
    const std::vector<std::uint8_t> bajty = PlikWavWykresu(stan);
    const auto rozmiar = static_cast<qint64>(bajty.size());
    const auto* dane = reinterpret_cast<const char*>(bajty.data());
    if (plik == "-") {
        return WriteToStdout(dane, bajty.size()) ? std::string() : "could not be written in full";
    }
    QSaveFile file(QString::fromLocal8Bit(plik.c_str()));
    if (!file.open(QIODevice::WriteOnly) || file.write(dane, rozmiar) != rozmiar ||
        !file.commit()) {
        const std::string reason = file.errorString().toStdString();
        return reason.empty() ? "Unknown error" : reason;
    }
    return {};
}

} // namespace orvanta
