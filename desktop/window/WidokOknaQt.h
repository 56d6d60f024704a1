#pragma once
// The Linux desktop's side of the window's behaviour (core form/ModelOkna.h): TfrmOrvanta
// forwards its controls' events to the model, and this carries out on the window's
// controls what the model says. The parts of the contract (form/WidokOkna.h) it
// implements, and the events forwarded for them:
//
//   labels and graphs  yes: the value and formula labels' captions; each graph through
//                      the frame routine and the curve (RysujWykresWObrazie). Events: every
//                      slider's change notification with its kind, FormCreate.
//   pages              yes: the graph-size box's visibility, the page shown by F4 and
//                      Shift+F4, closing. Events: the page control's change, the close
//                      button's click, F4 and Shift+F4 (window keys).
//   focus              yes: the focus the page key moves. The page control itself passes
//                      the focus into the new page on a change of tab (TPageControl).
//   speech             yes: the formula after a settled change and the description on F2,
//                      through the announcer (Announcer.h), which times the words after
//                      the value; the window-wide no-sound message through
//                      AnnounceInWindow. Events:
//                      each slider's settle, F2 on a slider.
//   time, hints        no: hints belong to the whole application, whose hint controller
//                      (the component layer's Hints.h) drives the core's hint timing
//                      (form/CzasPodpowiedzi.h) itself, with the toolkit's timers.
//   sound              yes: the trace played and stopped by the sound key's player
//                      (DzwiekWykresu.h), when the window has one; that nothing can play
//                      is told back (BrakDzwieku). Events: D (its window action); the end
//                      of the trace is noted before the next event.
//   export             yes: the graph to the clipboard and into a PNG file
//                      (EksportWykresu.h). Events: Ctrl+C and Ctrl+S and the graph's
//                      context menu (its window actions).
//
// Before each event it forwards, the window tells the model the state its controls hold
// (positions, page, focus, a trace played out) as assignments, which run no handler: code may
// assign a slider's position or the active page at any time (the tests do), as the components
// allow.

#include <QWidget>

#include "form/WidokOkna.h"

namespace orvanta {

class TfrmOrvanta;

class TWidokOknaQt : public WidokOkna {
public:
    explicit TWidokOknaQt(TfrmOrvanta& okno) : okno_(okno) {}

    // The window's control for a handle of the model, and the other way round.
    QWidget* Widget(Kontrolka k) const;
    std::optional<Kontrolka> KontrolkaWidgetu(const QWidget* w) const;

    void UstawNapis(Kontrolka etykieta, const std::string& tekst) override;
    void RysujWykres(Kontrolka obraz, const StanWykresu& stan) override;
    void UstawWidocznosc(Kontrolka k, bool widoczna) override;
    void PokazStrone(Strona s) override;
    void Zamknij() override;
    void UstawFokus(Kontrolka k) override;
    void Oglos(Kontrolka przez, const Ogloszenie& ogloszenie) override;

    void OdtworzDzwiek(const StanWykresu& stan) override;
    void ZatrzymajDzwiek() override;
    void KopiujWykres(Kontrolka obraz, const StanWykresu& stan,
                      const std::string& przepis) override;
    void ZapiszWykres(Kontrolka obraz, const StanWykresu& stan,
                      const std::string& nazwaPliku) override;

    // Parts not implemented here (see above): never called, since their events are not
    // forwarded.
    void StartTimer(Timer, int) override {}
    void StopTimer(Timer) override {}
    void PokazPodpowiedz(const TLayoutRow&, const std::string&) override {}
    void UkryjPodpowiedz() override {}

private:
    TfrmOrvanta& okno_;
};

} // namespace orvanta
