#include "print/ArkuszWydruku.h"

#include <algorithm>
#include <string_view>

#include "frame/Skala.h"
#include "layout/UkladOkna.h"
#include "layout/Wersja.h"
#include "texts/OpisWykresu.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {
namespace {

// The caption of the window's control `name` in the layout table.
std::string Napis(std::string_view name) {
    for (const TLayoutRow& row : UkladOkna()) {
        if (row.Name != nullptr && name == row.Name && row.Caption != nullptr) {
            return row.Caption;
        }
    }
    return {};
}

// The sheet's rows, in tenths of a millimetre from the paper's edges.
constexpr int Margines = 200;      // left and right
constexpr int Gora = 150;          // the page's name starts here
constexpr int WysokoscNazwy = 110; // 20 pt
constexpr int WysokoscWzoru = 80;  // 13 pt
constexpr int OdstepWykresu = 60;  // between the current formula and the graph
constexpr int OdstepOpisu = 80;    // between the graph and the description
constexpr int WysokoscZdania = 60; // 11 pt
constexpr int WysokoscStopki = 50; // 9 pt
constexpr int Dol = 150;           // the footer ends here above the paper's bottom

} // namespace

WymiaryPapieru Wymiary(Papier papier) {
    return papier == Papier::Letter ? WymiaryPapieru{2159, 2794} : WymiaryPapieru{2100, 2970};
}

const char* NazwaPapieru(Papier papier) {
    return papier == Papier::Letter ? "Letter" : "A4";
}

int KrotnoscWykresu(int dpi) {
    // 465 · k dots ≤ 12 cm = 1200/254 inch · dpi  ⇔  465 · k · 254 ≤ 1200 · dpi.
    const long long k =
        1LL * NajwiekszaSzerokoscWykresu * std::max(dpi, 1) / (254LL * SzerokoscWykresu);
    return static_cast<int>(std::max(k, 1LL));
}

int Punkty(int dziesiateMm, int dpi) {
    const long long iloczyn = 1LL * dziesiateMm * dpi;
    return static_cast<int>(iloczyn >= 0 ? (iloczyn + 127) / 254 : -((-iloczyn + 127) / 254));
}

std::string NazwaStrony(RodzajFunkcji rodzaj) {
    return Napis(rodzaj == RodzajFunkcji::Liniowa ? "tshFunkcjaLiniowa" : "tshFunkcjaKwadratowa");
}

std::string WzorOgolny(RodzajFunkcji rodzaj) {
    if (rodzaj == RodzajFunkcji::Liniowa) {
        return Napis("lblWzorFunkcjiLiniowej");
    }
    // The window raises its exponent label after the formula's "ax"; on paper it is "²".
    std::string wzor = Napis("lblWzorFunkcjiKwadratowej");
    const std::size_t ax = wzor.find("ax");
    if (ax != std::string::npos) {
        wzor.insert(ax + 2, "\xC2\xB2");
    }
    return wzor;
}

std::string PrzepisNaArkuszu(const StanWykresu& stan) {
    std::string przepis = stan.rodzaj == RodzajFunkcji::Liniowa
                              ? PrzepisFunkcjiLiniowej(stan.a, stan.b)
                              : PrzepisFunkcjiKwadratowej(stan.a, stan.b, stan.c);
    while (!przepis.empty() && przepis.back() == ' ') {
        przepis.pop_back();
    }
    return przepis;
}

std::vector<std::string> ZdaniaOpisu(const StanWykresu& stan) {
    // The axes' half-range of the graph size (size 10: −20 … 20).
    const int zakres = ZakresOsi[static_cast<std::size_t>(
        std::clamp(stan.rozmiar, PozycjaSkaliMin, PozycjaSkaliMax))];
    const std::string opis = stan.rodzaj == RodzajFunkcji::Liniowa
                                 ? OpisFunkcjiLiniowej(stan.a, stan.b, zakres)
                                 : OpisFunkcjiKwadratowej(stan.a, stan.b, stan.c, zakres);
    // One sentence a line: each ends in ". " (the last in ".").
    std::vector<std::string> zdania;
    std::size_t poczatek = 0;
    while (poczatek < opis.size()) {
        std::size_t koniec = opis.find(". ", poczatek);
        koniec = koniec == std::string::npos ? opis.size() : koniec + 1;
        std::string zdanie = opis.substr(poczatek, koniec - poczatek);
        if (!zdanie.empty() && zdanie.find_first_not_of(' ') != std::string::npos) {
            zdania.push_back(std::move(zdanie));
        }
        poczatek = koniec + 1;
    }
    return zdania;
}

std::string StopkaArkusza() {
    return std::string(TytulAplikacji) + ", wersja " + WersjaProgramu();
}

ArkuszWydruku SkladArkusza(const StanWykresu& stan, Papier papier, int dpi) {
    dpi = std::clamp(dpi, 1, 10000);
    const WymiaryPapieru wymiary = Wymiary(papier);
    ArkuszWydruku arkusz;
    arkusz.dpi = dpi;
    arkusz.szerokosc = Punkty(wymiary.szerokosc, dpi);
    arkusz.wysokosc = Punkty(wymiary.wysokosc, dpi);
    arkusz.krotnosc = KrotnoscWykresu(dpi);

    const int lewy = Punkty(Margines, dpi);
    const int szerokoscTekstu = arkusz.szerokosc - 2 * lewy;
    int y = Punkty(Gora, dpi);
    const auto wiersz = [&](std::string tekst, int wysokosc, int punkty, bool pogrubiony,
                            Wyrownanie wyrownanie) {
        const int h = Punkty(wysokosc, dpi);
        arkusz.napisy.push_back(NapisArkusza{std::move(tekst), lewy, y, szerokoscTekstu, h, punkty,
                                             pogrubiony, wyrownanie});
        y += h;
    };
    wiersz(NazwaStrony(stan.rodzaj), WysokoscNazwy, 20, true, Wyrownanie::DoSrodka);
    wiersz(WzorOgolny(stan.rodzaj), WysokoscWzoru, 13, false, Wyrownanie::DoSrodka);
    const char* postac = stan.rodzaj == RodzajFunkcji::Liniowa ? "gbxPostacFunkcjiLiniowej"
                                                               : "gbxPostacFunkcjiKwadratowej";
    wiersz(Napis(postac) + ": " + PrzepisNaArkuszu(stan), WysokoscWzoru, 13, true,
           Wyrownanie::DoSrodka);

    y += Punkty(OdstepWykresu, dpi);
    arkusz.xWykresu = std::max(0, (arkusz.szerokosc - arkusz.SzerokoscObrazu()) / 2);
    arkusz.yWykresu = y;
    y += arkusz.WysokoscObrazu() + Punkty(OdstepOpisu, dpi);

    for (std::string& zdanie : ZdaniaOpisu(stan)) {
        wiersz(std::move(zdanie), WysokoscZdania, 11, false, Wyrownanie::DoLewej);
    }

    y = arkusz.wysokosc - Punkty(Dol + WysokoscStopki, dpi);
    wiersz(StopkaArkusza(), WysokoscStopki, 9, false, Wyrownanie::DoSrodka);
    return arkusz;
}

} // namespace orvanta
