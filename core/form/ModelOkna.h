#pragma once
// The window's behaviour, once, for every front end: what a slider's movement, a page
// change, a key, the pointer or a timer does to the window. It holds the pages and the
// sliders' positions (from the layout table and the graph facts) and tells its front end
// what to change through WidokOkna (form/WidokOkna.h), which it is given. It draws
// nothing, owns no control and knows no toolkit: the front end forwards its controls'
// events and carries out the calls.
//
// The handlers and routines keep the window's names: a coefficient slider's change
// handler (tbr…Change) sets its value label, then calls its page's formula routine
// (PokazPrzepisFunkcji…), which sets the formula label and calls the page's graph routine
// (RysujWykresFunkcji…); the graph-size slider's handler redraws both graphs, the linear
// first; pctOrvantaChange shows the graph-size box on the function pages only;
// btnKoniecPracyClick closes the window; FormCreate draws both graphs, the linear first,
// and leaves the labels as the layout wrote them.

#include <array>
#include <optional>

#include "form/CzasPodpowiedzi.h"
#include "form/KontrolkiOkna.h"
#include "form/PodpowiedzUkladu.h"
#include "form/WidokOkna.h"
#include "graph/StanWykresu.h"

namespace orvanta {

// How a slider notifies a change: a movement (the thumb moved: a key and its repeats, a
// step of a held press on the track, a drag), or the end of the action (key-up, release),
// which also notifies when nothing moved.
enum class Powiadomienie { Ruch, KoniecAkcji };

class ModelOkna {
public:
    // The layout's start: the linear page shown, each slider at its layout position.
    explicit ModelOkna(WidokOkna& widok);

    // ---- Events a front end forwards ----

    // Slider `s` notifies, its thumb now at `pozycja` (clamped to its range).
    void SuwakZmieniony(Suwak s, int pozycja, Powiadomienie rodzaj);
    // The user's action on slider `s` has ended after its last notification: a changed
    // position is spoken then, once.
    void SuwakOsiadl(Suwak s);
    // The user chose page `s` (a tab, the tab strip's arrows, Ctrl+Tab) and the page
    // control has shown it (a click on the tab already shown is no choice: the page
    // control reports none).
    void StronaWybrana(Strona s);
    // Assignments from code: the state changes, no handler runs and nothing is told (a
    // slider's position, the page shown), as the components allow.
    void PozycjaUstawiona(Suwak s, int pozycja);
    void StronaUstawiona(Strona s);
    void PrzyciskKlikniety(Kontrolka k);
    void KlawiszWcisniety(Klawisz k);
    // The keyboard focus is now on `k` (none: on no control the model knows).
    void FokusNa(std::optional<Kontrolka> k);
    void TimerMinal(Timer t);
    // The pointer moved over the control of layout row `wiersz` (the innermost one; none:
    // over nothing of the layout), or left it; a mouse button, a key or the wheel.
    void WskaznikNad(const TLayoutRow* wiersz);
    void WskaznikOpuscil(const TLayoutRow* wiersz);
    void Nacisnieto();
    // The graph's sound ended by itself; nothing could play it.
    void DzwiekSkonczony();
    void BrakDzwieku();

    // ---- The window's handlers and routines ----

    void FormCreate();
    void tbrRegulacjaWspLinAChange();
    void tbrRegulacjaWspLinBChange();
    void tbrRegulacjaSkaliWykresuChange();
    void tbrRegulacjaWspKwAChange();
    void tbrRegulacjaWspKwCChange();
    void tbrRegulacjaWspKwBChange();
    void pctOrvantaChange();
    void btnKoniecPracyClick();
    void RysujWykresFunkcjiLiniowej();
    void PokazPrzepisFunkcjiLiniowej();
    void RysujWykresFunkcjiKwadratowej();
    void PokazPrzepisFunkcjiKwadratowej();

    // ---- State ----

    int Pozycja(Suwak s) const { return pozycje_[Indeks(s)]; }
    Strona StronaPokazana() const { return strona_; }
    std::optional<Kontrolka> Fokus() const { return fokus_; }
    bool Gra() const { return gra_; }
    // The graph of a function as its sliders stand now.
    StanWykresu Stan(RodzajFunkcji r) const;
    // The spoken formula and the spoken whole description of a function's graph now.
    std::string PrzepisMowionyFunkcji(RodzajFunkcji r) const;
    std::string OpisMowionyFunkcji(RodzajFunkcji r) const;
    // The words a settled change of `s` speaks: its page's formula, or for the graph size
    // the axes' range.
    std::string SlowaPoZmianie(Suwak s) const;

private:
    static std::size_t Indeks(Suwak s) { return static_cast<std::size_t>(s); }
    void Uruchom(Suwak s); // the slider's change handler
    void PokazWartosc(Suwak s);
    void ZmienStrone(Strona s, bool klawiszem);
    void PoZmianieStrony(); // the page's handler and what a page change stops
    void ZatrzymajDzwiek();
    // The function page shown, none on the about page.
    std::optional<RodzajFunkcji> FunkcjaPokazana() const { return FunkcjaStrony(strona_); }

    WidokOkna& widok_;
    std::array<int, WszystkieSuwaki.size()> pozycje_{};
    std::array<int, WszystkieSuwaki.size()> powiedziane_{}; // the position last spoken
    Strona strona_ = Strona::FunkcjaLiniowa;
    std::optional<Kontrolka> fokus_;
    bool gra_ = false;
    bool pokazujeStrone_ = false;  // the front end is showing the page the key chose
    bool stronaZgloszona_ = false; // and has reported it back meanwhile
    CzasPodpowiedzi podpowiedzi_;
};

} // namespace orvanta
