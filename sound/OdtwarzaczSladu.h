#pragma once
// Plays an audio trace through the desktop's sound server (the toolkit's default audio
// output: PulseAudio, or PipeWire through its PulseAudio service). The output is opened
// at the first play, never before: a window that is not asked to play costs nothing.

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class QAudioSink;

namespace orvanta {

class OdtwarzaczSladu : public QObject {
    Q_OBJECT

public:
    explicit OdtwarzaczSladu(QObject* parent = nullptr);
    ~OdtwarzaczSladu() override;

    // Starts playing `probki` (interleaved stereo, 16 bits, 44,100 Hz), stopping what
    // plays. Returns an empty string, or why nothing plays ("no sound device").
    QString Odtworz(const std::vector<std::int16_t>& probki);
    void Zatrzymaj();
    // True from Odtworz until the trace has been played out or stopped.
    bool Gra() const { return gra_; }

private:
    void StanWyjscia();

    QAudioSink* wyjscie_ = nullptr;
    QByteArray dane_;
    QBuffer bufor_;
    bool gra_ = false;
};

} // namespace orvanta
