#pragma once
// The controls the window's behaviour speaks of, as typed handles: each front end maps a
// handle to its native control once, and the layout table (layout/UkladOkna.h) holds a row
// of the same name for each. The pages, the sliders and the keys the window answers.

#include <array>
#include <optional>

#include "graph/StanWykresu.h"

namespace orvanta {

enum class Strona { FunkcjaLiniowa, FunkcjaKwadratowa, StronaAutora };
inline constexpr std::array WszystkieStrony{Strona::FunkcjaLiniowa, Strona::FunkcjaKwadratowa,
                                            Strona::StronaAutora};

enum class Suwak { WspLinA, WspLinB, WspKwA, WspKwB, WspKwC, Skala };
inline constexpr std::array WszystkieSuwaki{Suwak::WspLinA, Suwak::WspLinB, Suwak::WspKwA,
                                            Suwak::WspKwB,  Suwak::WspKwC,  Suwak::Skala};

enum class Kontrolka {
    pctOrvanta,
    tshFunkcjaLiniowa,
    tshFunkcjaKwadratowa,
    tshStronaAutora,
    tbrRegulacjaWspLinA,
    tbrRegulacjaWspLinB,
    tbrRegulacjaWspKwA,
    tbrRegulacjaWspKwB,
    tbrRegulacjaWspKwC,
    tbrRegulacjaSkaliWykresu,
    lblWartoscWspLinA,
    lblWartoscWspLinB,
    lblWartoscWspKwA,
    lblWartoscWspKwB,
    lblWartoscWspKwC,
    lblPrzepisFunkcjiLiniowej,
    lblPrzepisFunkcjiKwadratowej,
    imgWykresFunkcjiLiniowej,
    imgWykresFunkcjiKwadratowej,
    gbxSkalaWykresu,
    btnKoniecPracy,
    pnlZelwo,
};
inline constexpr int LiczbaKontrolek = static_cast<int>(Kontrolka::pnlZelwo) + 1;

// The control's name in the layout table: "tbrRegulacjaWspLinA".
const char* NazwaKontrolki(Kontrolka k);

// The keys the window answers beyond the sliders' own and Tab: D plays or stops the graph's
// sound, F2 speaks the graph's description, F4 (Shift+F4) shows the next (previous) page,
// Ctrl+C copies the graph, Ctrl+S saves it.
enum class Klawisz { D, F2, F4, ShiftF4, CtrlC, CtrlS };

// A slider's handle, and the other way round (none for a control that is no slider).
Kontrolka KontrolkaSuwaka(Suwak s);
std::optional<Suwak> SuwakKontrolki(Kontrolka k);

// The function a coefficient slider sets and the coefficient's index (0 = a, 1 = b,
// 2 = c); none for the graph-size slider.
std::optional<RodzajFunkcji> RodzajSuwaka(Suwak s);
int IndeksWspolczynnika(Suwak s);

// The value label beside a coefficient slider; none for the graph-size slider.
std::optional<Kontrolka> EtykietaWartosci(Suwak s);

Kontrolka KontrolkaStrony(Strona s);
// The function page of a function; the page of a function page's function (none on the
// about page).
Strona StronaFunkcji(RodzajFunkcji r);
std::optional<RodzajFunkcji> FunkcjaStrony(Strona s);
// A function's graph image and formula label.
Kontrolka ObrazFunkcji(RodzajFunkcji r);
Kontrolka PrzepisFunkcji(RodzajFunkcji r);

// The page a control lies on; none for the controls outside the pages (the page control,
// the close button, the graph-size box and its slider).
std::optional<Strona> StronaKontrolki(Kontrolka k);

// The control that takes the focus when the page becomes shown and the focus was on the
// page left: the page's first tab stop, or the about page's panel (it has no tab stop).
Kontrolka PierwszaNaStronie(Strona s);

} // namespace orvanta
