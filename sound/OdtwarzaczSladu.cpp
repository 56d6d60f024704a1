#include "sound/OdtwarzaczSladu.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "core/sound/SladDzwiekowy.h"

namespace orvanta {

OdtwarzaczSladu::OdtwarzaczSladu(QObject* parent) : QObject(parent) {}

OdtwarzaczSladu::~OdtwarzaczSladu() {
    Zatrzymaj();
}

QString OdtwarzaczSladu::Odtworz(const std::vector<std::int16_t>& probki) {
    Zatrzymaj();
    // Asked again at every play: a device plugged in (or a server started) since the last
    // one is found.
    const QAudioDevice urzadzenie = QMediaDevices::defaultAudioOutput();
    if (urzadzenie.isNull()) {
        return QStringLiteral("no sound device");
    }
    QAudioFormat format;
    format.setSampleRate(CzestotliwoscProbkowania);
    format.setChannelCount(KanalySladu);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!urzadzenie.isFormatSupported(format)) {
        return QStringLiteral("the sound device does not play 16-bit stereo at 44,100 Hz");
    }
    delete wyjscie_;
    wyjscie_ = new QAudioSink(urzadzenie, format, this);
    connect(wyjscie_, &QAudioSink::stateChanged, this, [this] { StanWyjscia(); });

    dane_ = QByteArray(reinterpret_cast<const char*>(probki.data()),
                       static_cast<qsizetype>(probki.size() * sizeof(std::int16_t)));
    bufor_.setData(dane_);
    bufor_.open(QIODevice::ReadOnly);
    gra_ = true;
    wyjscie_->start(&bufor_);
    if (wyjscie_->error() != QAudio::NoError) {
        Zatrzymaj();
        return QStringLiteral("the sound device cannot be opened");
    }
    return {};
}

void OdtwarzaczSladu::Zatrzymaj() {
    gra_ = false;
    if (wyjscie_ != nullptr) {
        wyjscie_->stop();
    }
    bufor_.close();
}

void OdtwarzaczSladu::StanWyjscia() {
    if (!gra_ || wyjscie_ == nullptr) {
        return;
    }
    const QAudio::State stan = wyjscie_->state();
    // Idle with the buffer read to its end: the whole trace has gone to the server.
    const bool koniec = stan == QAudio::IdleState && bufor_.atEnd();
    if (koniec || stan == QAudio::StoppedState) {
        Zatrzymaj();
    }
}

} // namespace orvanta
