#pragma once
// When a hint shows and hides (layout/Podpowiedzi.h): it shows PauzaPodpowiedziMs after
// the pointer comes to rest on a control with a hint, or KrotkaPauzaPodpowiedziMs after it
// when the pointer moves on from a control whose hint is showing (also while it moves a
// little more inside the new control), and hides after CzasPodpowiedziMs, or at once when
// the pointer leaves the control, a button or key is pressed or the wheel turns.
//
// Driven by events; the timers and the hint itself belong to the one who drives it
// (`Wyjscie`), so tests fire the timers themselves. A target is any identity the driver
// chooses (a control, a layout row); nullptr or an empty text is no hint.

#include <functional>
#include <string>

namespace orvanta {

class CzasPodpowiedzi {
public:
    struct Wyjscie {
        std::function<void(int ms)> startPokazu; // (re)starts the show timer
        std::function<void()> stopPokazu;
        std::function<void(int ms)> startUkrycia; // (re)starts the hide timer
        std::function<void()> stopUkrycia;
        std::function<void(const void* cel, const std::string& tekst)> pokaz;
        std::function<void()> ukryj; // also when nothing shows: hiding is idempotent
    };

    explicit CzasPodpowiedzi(Wyjscie wyjscie);

    // The pointer moved over `cel`, whose hint reads `tekst`.
    void WskaznikNad(const void* cel, const std::string& tekst);
    // The pointer left `cel` (before it moves onto the next control).
    void WskaznikOpuscil(const void* cel);
    // A mouse button, a key or the wheel.
    void Nacisnieto();
    // The show timer fired.
    void CzasPokazu();
    // The hide timer fired.
    void CzasUkrycia();
    // The hint went off the screen for a reason of the driver's own.
    void Ukryta();

    bool Pokazana() const { return widoczna_; }
    const std::string& Tekst() const { return tekst_; }

private:
    void Anuluj();

    Wyjscie wyjscie_;
    const void* cel_ = nullptr;
    std::string tekst_;
    bool pokazano_ = false;           // the hint of cel_ has been shown (it may be gone)
    bool widoczna_ = false;           // it is on the screen
    bool szybko_ = false;             // cel_ was entered from a control whose hint showed
    bool opuszczonoPokazana_ = false; // the pointer has just left a control whose hint showed
};

} // namespace orvanta
