#include "form/ModelOkna.h"

#include <algorithm>
#include <utility>

#include "frame/Skala.h"
#include "layout/UkladOkna.h"
#include "texts/OpisWykresuMowiony.h"
#include "texts/PrzepisFunkcji.h"
#include "texts/TekstyDzwieku.h"

namespace orvanta {
namespace {

ZakresSuwaka ZakresSuwakaOkna(Suwak s) {
    const std::optional<RodzajFunkcji> rodzaj = RodzajSuwaka(s);
    return rodzaj ? ZakresWspolczynnika(*rodzaj, IndeksWspolczynnika(s)) : ZakresRozmiaru();
}

// The slider's position in the layout table; the range's low end for a row without one.
int PozycjaUkladu(Suwak s) {
    const TLayoutRow* wiersz = WierszUkladu(NazwaKontrolki(KontrolkaSuwaka(s)));
    const ZakresSuwaka zakres = ZakresSuwakaOkna(s);
    const int pozycja = wiersz != nullptr && wiersz->Position ? *wiersz->Position : zakres.min;
    return std::clamp(pozycja, zakres.min, zakres.max);
}

int ZakresWykresu(int pozycjaSkali) {
    return ZakresOsi.at(static_cast<std::size_t>(pozycjaSkali));
}

// Words said at once.
Ogloszenie Zaraz(std::string tekst) {
    Ogloszenie o;
    o.tekst = std::move(tekst);
    return o;
}

} // namespace

ModelOkna::ModelOkna(WidokOkna& widok)
    : widok_(widok),
      podpowiedzi_({
          .startPokazu = [this](int ms) { widok_.StartTimer(Timer::PokazPodpowiedz, ms); },
          .stopPokazu = [this] { widok_.StopTimer(Timer::PokazPodpowiedz); },
          .startUkrycia = [this](int ms) { widok_.StartTimer(Timer::UkryjPodpowiedz, ms); },
          .stopUkrycia = [this] { widok_.StopTimer(Timer::UkryjPodpowiedz); },
          .pokaz =
              [this](const void* cel, const std::string& tekst) {
                  widok_.PokazPodpowiedz(*static_cast<const TLayoutRow*>(cel), tekst);
              },
          .ukryj = [this] { widok_.UkryjPodpowiedz(); },
      }) {
    for (Suwak s : WszystkieSuwaki) {
        pozycje_[Indeks(s)] = PozycjaUkladu(s);
    }
    powiedziane_ = pozycje_;
}

StanWykresu ModelOkna::Stan(RodzajFunkcji r) const {
    StanWykresu stan = StanPoczatkowy(r);
    const bool liniowa = r == RodzajFunkcji::Liniowa;
    stan.a = Pozycja(liniowa ? Suwak::WspLinA : Suwak::WspKwA);
    stan.b = Pozycja(liniowa ? Suwak::WspLinB : Suwak::WspKwB);
    if (!liniowa) {
        stan.c = Pozycja(Suwak::WspKwC);
    }
    stan.rozmiar = Pozycja(Suwak::Skala);
    return stan;
}

std::string ModelOkna::PrzepisMowionyFunkcji(RodzajFunkcji r) const {
    const StanWykresu s = Stan(r);
    return PrzepisMowiony(r == RodzajFunkcji::Liniowa ? PrzepisFunkcjiLiniowej(s.a, s.b)
                                                      : PrzepisFunkcjiKwadratowej(s.a, s.b, s.c));
}

std::string ModelOkna::OpisMowionyFunkcji(RodzajFunkcji r) const {
    const StanWykresu s = Stan(r);
    const int zakres = ZakresWykresu(s.rozmiar);
    return r == RodzajFunkcji::Liniowa ? OpisFunkcjiLiniowejMowiony(s.a, s.b, zakres)
                                       : OpisFunkcjiKwadratowejMowiony(s.a, s.b, s.c, zakres);
}

std::string ModelOkna::SlowaPoZmianie(Suwak s) const {
    const std::optional<RodzajFunkcji> rodzaj = RodzajSuwaka(s);
    return rodzaj ? PrzepisMowionyFunkcji(*rodzaj)
                  : ZakresMowiony(ZakresWykresu(Pozycja(Suwak::Skala)));
}

// ---- Events ----

void ModelOkna::SuwakZmieniony(Suwak s, int pozycja, Powiadomienie) {
    const ZakresSuwaka zakres = ZakresSuwakaOkna(s);
    pozycje_[Indeks(s)] = std::clamp(pozycja, zakres.min, zakres.max);
    // Any slider's notification stops the sound first, before the handler redraws.
    ZatrzymajDzwiek();
    Uruchom(s);
}

void ModelOkna::SuwakOsiadl(Suwak s) {
    // Spoken once per change: an action that moved nothing says nothing more.
    if (Pozycja(s) == powiedziane_[Indeks(s)]) {
        return;
    }
    powiedziane_[Indeks(s)] = Pozycja(s);
    widok_.Oglos(KontrolkaSuwaka(s), {.tekst = SlowaPoZmianie(s),
                                      .poWartosci = true,
                                      .wartoscPoPrzytrzymaniu = MowaLiczby(Pozycja(s))});
}

void ModelOkna::StronaWybrana(Strona s) {
    if (pokazujeStrone_ && s == strona_) {
        // The page the key chose, reported back while the front end shows it.
        stronaZgloszona_ = true;
        PoZmianieStrony();
        return;
    }
    ZmienStrone(s, false);
}

void ModelOkna::PozycjaUstawiona(Suwak s, int pozycja) {
    const ZakresSuwaka zakres = ZakresSuwakaOkna(s);
    pozycje_[Indeks(s)] = std::clamp(pozycja, zakres.min, zakres.max);
}

void ModelOkna::StronaUstawiona(Strona s) {
    strona_ = s;
}

void ModelOkna::PrzyciskKlikniety(Kontrolka k) {
    if (k == Kontrolka::btnKoniecPracy) {
        btnKoniecPracyClick();
    }
}

void ModelOkna::KlawiszWcisniety(Klawisz k) {
    switch (k) {
    case Klawisz::F4:
    case Klawisz::ShiftF4: {
        const int n = static_cast<int>(WszystkieStrony.size());
        const int krok = k == Klawisz::F4 ? 1 : n - 1;
        ZmienStrone(
            WszystkieStrony[static_cast<std::size_t>((static_cast<int>(strona_) + krok) % n)],
            true);
        return;
    }
    default:
        break;
    }
    const std::optional<RodzajFunkcji> funkcja = FunkcjaPokazana();
    if (!funkcja) {
        return; // the about page has no graph: D, F2, Ctrl+C and Ctrl+S do nothing there
    }
    const StanWykresu stan = Stan(*funkcja);
    switch (k) {
    case Klawisz::D:
        if (gra_) {
            ZatrzymajDzwiek();
        } else {
            gra_ = true;
            widok_.OdtworzDzwiek(stan);
        }
        break;
    case Klawisz::F2:
        // On a slider of the page shown (the graph size's too): the whole description.
        if (fokus_ && SuwakKontrolki(*fokus_)) {
            widok_.Oglos(*fokus_, Zaraz(OpisMowionyFunkcji(*funkcja)));
        }
        break;
    case Klawisz::CtrlC:
        widok_.KopiujWykres(ObrazFunkcji(*funkcja), stan, PrzepisWykresu(stan));
        break;
    case Klawisz::CtrlS:
        widok_.ZapiszWykres(ObrazFunkcji(*funkcja), stan, NazwaPlikuWykresu(stan));
        break;
    case Klawisz::F4:
    case Klawisz::ShiftF4:
        break;
    }
}

void ModelOkna::FokusNa(std::optional<Kontrolka> k) {
    fokus_ = k;
}

void ModelOkna::TimerMinal(Timer t) {
    switch (t) {
    case Timer::PokazPodpowiedz:
        podpowiedzi_.CzasPokazu();
        break;
    case Timer::UkryjPodpowiedz:
        podpowiedzi_.CzasUkrycia();
        break;
    }
}

void ModelOkna::WskaznikNad(const TLayoutRow* wiersz) {
    const PodpowiedzUkladu p = PodpowiedzNad(wiersz);
    podpowiedzi_.WskaznikNad(p.decydujacy, p.tekst);
}

void ModelOkna::WskaznikOpuscil(const TLayoutRow* wiersz) {
    podpowiedzi_.WskaznikOpuscil(PodpowiedzNad(wiersz).decydujacy);
}

void ModelOkna::Nacisnieto() {
    podpowiedzi_.Nacisnieto();
}

void ModelOkna::DzwiekSkonczony() {
    gra_ = false;
}

void ModelOkna::BrakDzwieku() {
    gra_ = false;
    Ogloszenie o = Zaraz(TekstBrakuDzwieku);
    o.oOknie = true;
    widok_.Oglos(fokus_.value_or(Kontrolka::pctOrvanta), o);
}

// ---- Helpers ----

void ModelOkna::ZmienStrone(Strona s, bool klawiszem) {
    const Strona poprzednia = strona_;
    strona_ = s;
    if (!klawiszem) {
        PoZmianieStrony();
        if (s != poprzednia && fokus_ && StronaKontrolki(*fokus_) == poprzednia) {
            // A control on the page left had the focus: the new page's first tab stop.
            fokus_ = PierwszaNaStronie(s);
            widok_.UstawFokus(*fokus_);
        }
        return;
    }
    pokazujeStrone_ = true;
    stronaZgloszona_ = false;
    widok_.PokazStrone(s);
    pokazujeStrone_ = false;
    if (!stronaZgloszona_) {
        PoZmianieStrony();
    }
    // The page key: on the tab strip the focus stays; elsewhere it goes to the new page's
    // first slider, on the about page to the tab strip.
    if (fokus_ != Kontrolka::pctOrvanta) {
        fokus_ = FunkcjaStrony(s) ? PierwszaNaStronie(s) : Kontrolka::pctOrvanta;
        widok_.UstawFokus(*fokus_);
    }
}

void ModelOkna::PoZmianieStrony() {
    ZatrzymajDzwiek();
    pctOrvantaChange();
}

void ModelOkna::ZatrzymajDzwiek() {
    if (gra_) {
        gra_ = false;
        widok_.ZatrzymajDzwiek();
    }
}

} // namespace orvanta
