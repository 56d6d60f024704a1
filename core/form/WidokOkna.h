#pragma once
// What the window's behaviour (form/ModelOkna.h) asks of a front end: the one interface
// through which it tells a front end what changed. A front end makes its native controls
// from the layout table, forwards its controls' events to the model and carries out these
// calls on its own controls. The calls come in parts; a front end states at its top which
// parts it implements (and forwards the events of those parts only):
//
//   labels and graphs  UstawNapis, RysujWykres
//   pages              UstawWidocznosc, PokazStrone, Zamknij
//   focus              UstawFokus
//   speech             Oglos
//   time               StartTimer, StopTimer
//   hints              PokazPodpowiedz, UkryjPodpowiedz
//   sound              OdtworzDzwiek, ZatrzymajDzwiek
//   export             KopiujWykres, ZapiszWykres
//
// Every call comes while the model handles an event, never on its own.

#include <string>

#include "form/KontrolkiOkna.h"
#include "graph/StanWykresu.h"

namespace orvanta {

struct TLayoutRow;

// Words for the screen reader, said through the control that has the focus.
struct Ogloszenie {
    std::string tekst;
    // After the control's new value: the screen reader reads the value first, and the words
    // wait until it has had PauzaPoWartosciMs to say it.
    bool poWartosci = false;
    // After a held key, the final value (in words), said first: the screen reader, still
    // working through the repeats, may have cut it short.
    std::string wartoscPoPrzytrzymaniu;
    // About the window as a whole (no sound output), not about the control.
    bool oOknie = false;
};

// The screen reader's time to say a slider's new value before the formula follows (ms).
inline constexpr int PauzaPoWartosciMs = 700;

// The timers the model asks for; each fires once (TimerMinal) unless stopped first.
enum class Timer { PokazPodpowiedz, UkryjPodpowiedz };

class WidokOkna {
public:
    virtual ~WidokOkna() = default;

    // A label's caption (UTF-8).
    virtual void UstawNapis(Kontrolka etykieta, const std::string& tekst) = 0;
    // The graph image drawn anew for `stan`: its frame, then its curve.
    virtual void RysujWykres(Kontrolka obraz, const StanWykresu& stan) = 0;

    virtual void UstawWidocznosc(Kontrolka k, bool widoczna) = 0;
    // The page shown changes to `s`, as the user's choice of its tab would change it; the
    // front end may report it back (StronaWybrana) while it does so.
    virtual void PokazStrone(Strona s) = 0;
    virtual void Zamknij() = 0;

    virtual void UstawFokus(Kontrolka k) = 0;

    // Words said through `przez`, which has the focus.
    virtual void Oglos(Kontrolka przez, const Ogloszenie& ogloszenie) = 0;

    virtual void StartTimer(Timer t, int ms) = 0;
    virtual void StopTimer(Timer t) = 0;

    // The hint of the control of layout row `wiersz`, below the pointer; hidden again.
    virtual void PokazPodpowiedz(const TLayoutRow& wiersz, const std::string& tekst) = 0;
    virtual void UkryjPodpowiedz() = 0;

    // The audio trace of `stan`; the front end tells DzwiekSkonczony when it ends by
    // itself and BrakDzwieku when nothing can play.
    virtual void OdtworzDzwiek(const StanWykresu& stan) = 0;
    virtual void ZatrzymajDzwiek() = 0;

    // The graph of `obraz` to the clipboard, with its formula as plain text.
    virtual void KopiujWykres(Kontrolka obraz, const StanWykresu& stan,
                              const std::string& przepis) = 0;
    // The graph of `obraz` into a file the user chooses, `nazwaPliku` offered.
    virtual void ZapiszWykres(Kontrolka obraz, const StanWykresu& stan,
                              const std::string& nazwaPliku) = 0;
};

} // namespace orvanta
