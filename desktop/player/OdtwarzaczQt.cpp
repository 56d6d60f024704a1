// The player module: the trace played through the toolkit's default audio output
// (PulseAudio, or PipeWire through its PulseAudio service). Loaded by UtworzOdtwarzacz.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>

#include "OdtwarzaczSladu.h"
#include "sound/SladDzwiekowy.h"

namespace orvanta {
namespace {

class OdtwarzaczQt : public OdtwarzaczSladu {
public:
    ~OdtwarzaczQt() override { Zatrzymaj(); }

    QString Odtworz(const std::vector<std::int16_t>& probki) override {
        Zatrzymaj();
        // Asked again at every play: a device plugged in (or a server started) since the
        // last one is found.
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
        wyjscie_ = std::make_unique<QAudioSink>(urzadzenie, format);
        QObject::connect(wyjscie_.get(), &QAudioSink::stateChanged, [this] { StanWyjscia(); });
        dane_ = QByteArray(reinterpret_cast<const char*>(probki.data()),
                           static_cast<qsizetype>(probki.size() * sizeof(std::int16_t)));
        bufor_.setData(dane_);
        bufor_.open(QIODevice::ReadOnly);
        // Half a second kept ahead at the sound server: a program that the machine's other
        // work keeps from running for a moment leaves no gap in the tone (the default buffer
        // ran dry under a loaded machine and shifted the rest of the trace).
        wyjscie_->setBufferSize(
            qsizetype(CzestotliwoscProbkowania * KanalySladu * sizeof(std::int16_t) / 2));
        gra_ = true;
        wyjscie_->start(&bufor_);
        if (wyjscie_->error() != QAudio::NoError) {
            Zatrzymaj();
            return QStringLiteral("the sound device cannot be opened");
        }
        return {};
    }

    void Zatrzymaj() override {
        gra_ = false;
        if (wyjscie_) {
            wyjscie_->stop();
        }
        bufor_.close();
    }

    bool Gra() const override { return gra_; }

private:
    void StanWyjscia() {
        if (!gra_ || !wyjscie_) {
            return;
        }
        const QAudio::State stan = wyjscie_->state();
        // Idle with the buffer read to its end: the whole trace has gone to the server.
        if ((stan == QAudio::IdleState && bufor_.atEnd()) || stan == QAudio::StoppedState) {
            Zatrzymaj();
        }
    }

    std::unique_ptr<QAudioSink> wyjscie_;
    QByteArray dane_;
    QBuffer bufor_;
    bool gra_ = false;
};

} // namespace
} // namespace orvanta

extern "C" Q_DECL_EXPORT orvanta::OdtwarzaczSladu* orvanta_utworz_odtwarzacz() {
    return new orvanta::OdtwarzaczQt;
}
