#pragma once
// Plays an audio trace through the desktop's sound server. The player itself lives in a
// module of its own (the toolkit's audio output and the sound server's client library),
// loaded at the first play: the program starts without them and pays for them only when
// a pupil asks to hear a graph.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class OdtwarzaczSladu {
public:
    virtual ~OdtwarzaczSladu() = default;

    // Starts playing `probki` (interleaved stereo, 16 bits, 44,100 Hz), stopping what
    // plays. Returns an empty string, or why nothing plays ("no sound device").
    virtual QString Odtworz(const std::vector<std::int16_t>& probki) = 0;
    virtual void Zatrzymaj() = 0;
    // True from Odtworz until the trace has been played out or stopped.
    virtual bool Gra() const = 0;
};

// Loads the player module and makes a player; on failure nullptr and `*powod` says why.
std::unique_ptr<OdtwarzaczSladu> UtworzOdtwarzacz(QString* powod);

// The module's one entry point: a new player, owned by the caller.
using UtworzOdtwarzaczFn = OdtwarzaczSladu* (*)();
inline constexpr const char* NazwaFunkcjiOdtwarzacza = "orvanta_utworz_odtwarzacz";

} // namespace orvanta
