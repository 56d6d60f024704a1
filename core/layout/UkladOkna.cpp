#include "layout/UkladOkna.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <vector>

#include "graph/StanWykresu.h"
#include "layout/Wersja.h"
#include "numbers/Precondition.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {
namespace {

TFontSpec Czcionka(int height, TFontStyle style = TFontStyle::Regular, TColor colour = clWindowText,
                   TFontCharset charset = TFontCharset::Default) {
    return TFontSpec{"MS Sans Serif", height, style, colour, charset};
}

// Captions built from the core's facts, kept for the program's lifetime (the rows point
// into them).
const char* Zachowaj(std::string tekst) {
    // Reserved once and never grown, so every pointer handed out stays valid: the layout
    // holds far fewer captions than this.
    constexpr std::size_t Miejsca = 64;
    static std::vector<std::string> teksty = [] {
        std::vector<std::string> v;
        v.reserve(Miejsca);
        return v;
    }();
    ORVANTA_EXPECTS(teksty.size() < Miejsca, "Zachowaj: more captions than reserved");
    return teksty.emplace_back(std::move(tekst)).c_str();
}

// The caption of tick `k` of the `n` evenly spread beneath a slider of range `zakres`:
// its ends, its middle and, with five, its quarters ("-10", "-5", "0", "5", "10").
const char* Podzialka(const ZakresSuwaka& zakres, int k, int n) {
    return Zachowaj(TekstLiczby(zakres.min + (zakres.max - zakres.min) * k / (n - 1)));
}

const char* Liczba(int v) {
    return Zachowaj(TekstLiczby(v));
}

constexpr auto Bold = TFontStyle::Bold;
constexpr auto Right = TAlignment::RightJustify;
constexpr auto Centre = TAlignment::Center;
using K = TKind;

std::vector<TLayoutRow> Wiersze() {
    const TFontSpec wzor = Czcionka(16, Bold);
    const TFontSpec ramka = Czcionka(13);
    const TFontSpec opisWsp = Czcionka(13, Bold, clRed);
    const TFontSpec skala = Czcionka(13, TFontStyle::Regular, clBlue);
    const TFontSpec wartosc = Czcionka(19, Bold, clMaroon);
    const TFontSpec wielkosc = Czcionka(13, TFontStyle::Regular, clGreen);
    const char* hintA = "Ustawia wartość współczynnika a";
    const char* hintB = "Ustawia wartość współczynnika b";
    const char* hintC = "Ustawia wartość współczynnika c";
    const char* gbxLin = "gbxWspolczynnikiLiniowe";
    const char* gbxKw = "gbxWspolczynnikiKwadratowe";
    // The sliders' ranges and start positions, the core's.
    const StanWykresu startLin = StanPoczatkowy(RodzajFunkcji::Liniowa);
    const StanWykresu startKw = StanPoczatkowy(RodzajFunkcji::Kwadratowa);
    const ZakresSuwaka linZakres[] = {ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0),
                                      ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1)};
    const ZakresSuwaka kwZakres[] = {ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 0),
                                     ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 1),
                                     ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 2)};

    // One row per control, in creation order.
    // clang-format off
    return {
        {.Name = "pctOrvanta", .Kind = K::PageControl, .Left = 0, .Top = 0, .Width = SzerokoscOkna,
         .Height = WysokoscOkna, .TabOrder = 0},

        // The linear function page.
        {.Name = "tshFunkcjaLiniowa", .Kind = K::TabSheet, .Parent = "pctOrvanta",
         .Caption = "Funkcja liniowa"},
        {.Name = "lblWzorFunkcjiLiniowej", .Parent = "tshFunkcjaLiniowa", .Left = 208, .Top = 10,
         .Width = 81, .Height = 20, .Caption = "y = ax + b", .Font = wzor},
        {.Name = "imgWykresFunkcjiLiniowej", .Kind = K::Image, .Parent = "tshFunkcjaLiniowa",
         .Left = 8, .Top = 40, .Width = SzerokoscWykresu, .Height = WysokoscWykresu},
        {.Name = "gbxWspolczynnikiLiniowe", .Kind = K::GroupBox, .Parent = "tshFunkcjaLiniowa",
         .Left = 480, .Top = 128, .Width = 201, .Height = 201,
         .Caption = "Wartości współczynników", .Font = ramka, .TabOrder = 0, .ShowHint = true,
         .ParentShowHint = false},
        {.Name = "lblOpisWspLinA", .Parent = gbxLin, .Left = 17, .Top = 24, .Width = 109,
         .Height = 16, .Caption = "Współczynnik a", .Font = opisWsp,
         .FocusControl = "tbrRegulacjaWspLinA"},
        {.Name = "lblOpisWspLinB", .Parent = gbxLin, .Left = 17, .Top = 112, .Width = 109,
         .Height = 16, .Caption = "Współczynnik b", .Font = opisWsp,
         .FocusControl = "tbrRegulacjaWspLinB"},
        {.Name = "lblOpis1", .Parent = gbxLin, .Left = 12, .Top = 80, .Width = 18, .Height = 16,
         .Caption = Podzialka(linZakres[0], 0, 5), .Font = skala},
        {.Name = "lblOpis6", .Parent = gbxLin, .Left = 12, .Top = 168, .Width = 18, .Height = 16,
         .Caption = Podzialka(linZakres[1], 0, 5), .Font = skala},
        {.Name = "lblOpis5", .Parent = gbxLin, .Left = 175, .Top = 80, .Width = 14, .Height = 16,
         .Caption = Podzialka(linZakres[0], 4, 5), .Font = skala},
        {.Name = "lblOpis10", .Parent = gbxLin, .Left = 175, .Top = 168, .Width = 14,
         .Height = 16, .Caption = Podzialka(linZakres[1], 4, 5), .Font = skala},
        {.Name = "lblOpis3", .Parent = gbxLin, .Left = 99, .Top = 80, .Width = 7, .Height = 16,
         .Caption = Podzialka(linZakres[0], 2, 5), .Font = skala},
        {.Name = "lblOpis8", .Parent = gbxLin, .Left = 99, .Top = 168, .Width = 7, .Height = 16,
         .Caption = Podzialka(linZakres[1], 2, 5), .Font = skala},
        {.Name = "lblOpis2", .Parent = gbxLin, .Left = 56, .Top = 80, .Width = 11, .Height = 16,
         .Caption = Podzialka(linZakres[0], 1, 5), .Font = skala},
        {.Name = "lblOpis7", .Parent = gbxLin, .Left = 56, .Top = 168, .Width = 11, .Height = 16,
         .Caption = Podzialka(linZakres[1], 1, 5), .Font = skala},
        {.Name = "lblOpis4", .Parent = gbxLin, .Left = 138, .Top = 80, .Width = 7, .Height = 16,
         .Caption = Podzialka(linZakres[0], 3, 5), .Font = skala},
        {.Name = "lblOpis9", .Parent = gbxLin, .Left = 138, .Top = 168, .Width = 7, .Height = 16,
         .Caption = Podzialka(linZakres[1], 3, 5), .Font = skala},
        {.Name = "lblWartoscWspLinA", .Parent = gbxLin, .Left = 144, .Top = 24, .Width = 41,
         .Height = 24, .Caption = Liczba(startLin.a), .Font = wartosc, .AutoSize = false, .Alignment = Right},
        {.Name = "lblWartoscWspLinB", .Parent = gbxLin, .Left = 144, .Top = 112, .Width = 41,
         .Height = 24, .Caption = Liczba(startLin.b), .Font = wartosc, .AutoSize = false, .Alignment = Right},
        {.Name = "tbrRegulacjaWspLinA", .Kind = K::TrackBar, .Parent = gbxLin, .Left = 9,
         .Top = 46, .Width = 184, .Height = 35, .TabOrder = 0, .Hint = hintA, .ShowHint = true,
         .ParentShowHint = false, .Min = linZakres[0].min, .Max = linZakres[0].max, .Position = startLin.a},
        {.Name = "tbrRegulacjaWspLinB", .Kind = K::TrackBar, .Parent = gbxLin, .Left = 9,
         .Top = 134, .Width = 184, .Height = 35, .TabOrder = 1, .Hint = hintB, .Min = linZakres[1].min, .Max = linZakres[1].max, .Position = startLin.b},
        {.Name = "gbxPostacFunkcjiLiniowej", .Kind = K::GroupBox, .Parent = "tshFunkcjaLiniowa",
         .Left = 480, .Top = 33, .Width = 201, .Height = 72,
         .Caption = "Aktualna postać funkcji", .Font = ramka, .TabOrder = 1},
        {.Name = "lblPrzepisFunkcjiLiniowej", .Parent = "gbxPostacFunkcjiLiniowej", .Left = 8,
         .Top = 24, .Width = 185, .Height = 33, .Caption = Zachowaj(PrzepisFunkcjiLiniowej(startLin.a, startLin.b)), .Font = wartosc,
         .AutoSize = false, .Alignment = Centre},

        // The quadratic function page.
        {.Name = "tshFunkcjaKwadratowa", .Kind = K::TabSheet, .Parent = "pctOrvanta",
         .Caption = "Funkcja kwadratowa"},
        {.Name = "imgWykresFunkcjiKwadratowej", .Kind = K::Image,
         .Parent = "tshFunkcjaKwadratowa", .Left = 8, .Top = 40, .Width = SzerokoscWykresu, .Height = WysokoscWykresu},
        {.Name = "lblWzorFunkcjiKwadratowej", .Parent = "tshFunkcjaKwadratowa", .Left = 208,
         .Top = 10, .Width = 121, .Height = 20, .Caption = "y = ax + bx + c", .Font = wzor},
        // The exponent of the general formula, raised after its "ax"; no font of its own.
        // Its column is measured once the formula label has its font (UmiescWykladnik).
        {.Name = "lblKwadrat", .Parent = "tshFunkcjaKwadratowa", .Left = 256, .Top = 2,
         .Width = 6, .Height = 13, .Caption = "2", .Transparent = true},
        {.Name = "gbxPostacFunkcjiKwadratowej", .Kind = K::GroupBox,
         .Parent = "tshFunkcjaKwadratowa", .Left = 480, .Top = 33, .Width = 201, .Height = 48,
         .Caption = "Aktualna postać funkcji", .Font = ramka, .TabOrder = 0},
        {.Name = "lblPrzepisFunkcjiKwadratowej", .Parent = "gbxPostacFunkcjiKwadratowej",
         .Left = 8, .Top = 16, .Width = 185, .Height = 25, .Caption = Zachowaj(PrzepisFunkcjiKwadratowej(startKw.a, startKw.b, startKw.c)),
         .Font = Czcionka(16, Bold, clMaroon, TFontCharset::EastEurope), .AutoSize = false,
         .Alignment = Centre},
        {.Name = "gbxWspolczynnikiKwadratowe", .Kind = K::GroupBox,
         .Parent = "tshFunkcjaKwadratowa", .Left = 480, .Top = 96, .Width = 201, .Height = 249,
         .Caption = "Wartości współczynników", .Font = ramka, .TabOrder = 1, .ShowHint = true,
         .ParentShowHint = false},
        {.Name = "lblOpisWspKwA", .Parent = gbxKw, .Left = 17, .Top = 24, .Width = 109,
         .Height = 16, .Caption = "Współczynnik a", .Font = opisWsp,
         .FocusControl = "tbrRegulacjaWspKwA"},
        {.Name = "lblOpisWspKwB", .Parent = gbxKw, .Left = 17, .Top = 96, .Width = 109,
         .Height = 16, .Caption = "Współczynnik b", .Font = opisWsp,
         .FocusControl = "tbrRegulacjaWspKwB"},
        {.Name = "lblOpis14", .Parent = gbxKw, .Left = 12, .Top = 144, .Width = 18, .Height = 16,
         .Caption = Podzialka(kwZakres[1], 0, 5), .Font = skala},
        {.Name = "lblOpis18", .Parent = gbxKw, .Left = 175, .Top = 144, .Width = 14,
         .Height = 16, .Caption = Podzialka(kwZakres[1], 4, 5), .Font = skala},
        {.Name = "lblOpis12", .Parent = gbxKw, .Left = 99, .Top = 72, .Width = 7, .Height = 16,
         .Caption = Podzialka(kwZakres[0], 1, 3), .Font = skala},
        {.Name = "lblOpis16", .Parent = gbxKw, .Left = 99, .Top = 144, .Width = 7, .Height = 16,
         .Caption = Podzialka(kwZakres[1], 2, 5), .Font = skala},
        {.Name = "lblOpis11", .Parent = gbxKw, .Left = 16, .Top = 72, .Width = 11, .Height = 16,
         .Caption = Podzialka(kwZakres[0], 0, 3), .Font = skala},
        {.Name = "lblOpis15", .Parent = gbxKw, .Left = 56, .Top = 144, .Width = 11, .Height = 16,
         .Caption = Podzialka(kwZakres[1], 1, 5), .Font = skala},
        {.Name = "lblOpis13", .Parent = gbxKw, .Left = 178, .Top = 72, .Width = 7, .Height = 16,
         .Caption = Podzialka(kwZakres[0], 2, 3), .Font = skala},
        {.Name = "lblOpis17", .Parent = gbxKw, .Left = 138, .Top = 144, .Width = 7, .Height = 16,
         .Caption = Podzialka(kwZakres[1], 3, 5), .Font = skala},
        {.Name = "lblWartoscWspKwA", .Parent = gbxKw, .Left = 144, .Top = 24, .Width = 41,
         .Height = 24, .Caption = Liczba(startKw.a), .Font = wartosc, .AutoSize = false, .Alignment = Right},
        {.Name = "lblWartoscWspKwB", .Parent = gbxKw, .Left = 144, .Top = 96, .Width = 41,
         .Height = 24, .Caption = Liczba(startKw.b), .Font = wartosc, .AutoSize = false, .Alignment = Right},
        {.Name = "lblOpisWspKwC", .Parent = gbxKw, .Left = 17, .Top = 168, .Width = 108,
         .Height = 16, .Caption = "Współczynnik c", .Font = opisWsp,
         .FocusControl = "tbrRegulacjaWspKwC"},
        {.Name = "lblWartoscWspKwC", .Parent = gbxKw, .Left = 144, .Top = 168, .Width = 41,
         .Height = 24, .Caption = Liczba(startKw.c), .Font = wartosc, .AutoSize = false, .Alignment = Right},
        {.Name = "lblOpis19", .Parent = gbxKw, .Left = 12, .Top = 216, .Width = 18, .Height = 16,
         .Caption = Podzialka(kwZakres[2], 0, 5), .Font = skala},
        {.Name = "lblOpis20", .Parent = gbxKw, .Left = 56, .Top = 216, .Width = 11, .Height = 16,
         .Caption = Podzialka(kwZakres[2], 1, 5), .Font = skala},
        {.Name = "lblOpis21", .Parent = gbxKw, .Left = 99, .Top = 216, .Width = 7, .Height = 16,
         .Caption = Podzialka(kwZakres[2], 2, 5), .Font = skala},
        {.Name = "lblOpis22", .Parent = gbxKw, .Left = 138, .Top = 216, .Width = 7, .Height = 16,
         .Caption = Podzialka(kwZakres[2], 3, 5), .Font = skala},
        {.Name = "lblOpis23", .Parent = gbxKw, .Left = 175, .Top = 216, .Width = 14,
         .Height = 16, .Caption = Podzialka(kwZakres[2], 4, 5), .Font = skala},
        {.Name = "tbrRegulacjaWspKwA", .Kind = K::TrackBar, .Parent = gbxKw, .Left = 9,
         .Top = 46, .Width = 184, .Height = 28, .TabOrder = 0, .Hint = hintA, .ShowHint = true,
         .ParentShowHint = false, .Min = kwZakres[0].min, .Max = kwZakres[0].max, .Position = startKw.a},
        {.Name = "tbrRegulacjaWspKwB", .Kind = K::TrackBar, .Parent = gbxKw, .Left = 9,
         .Top = 118, .Width = 184, .Height = 28, .TabOrder = 1, .Hint = hintB, .Min = kwZakres[1].min, .Max = kwZakres[1].max, .Position = startKw.b},
        {.Name = "tbrRegulacjaWspKwC", .Kind = K::TrackBar, .Parent = gbxKw, .Left = 9,
         .Top = 190, .Width = 184, .Height = 28, .TabOrder = 2, .Hint = hintC, .ShowHint = true,
         .ParentShowHint = false, .Min = kwZakres[2].min, .Max = kwZakres[2].max, .Position = startKw.c},

        // The about page.
        {.Name = "tshStronaAutora", .Kind = K::TabSheet, .Parent = "pctOrvanta",
         .Caption = "Prawa Autorskie"},
        {.Name = "imgZelwo", .Kind = K::Image, .Parent = "tshStronaAutora", .Left = 20,
         .Top = 110, .Width = 195, .Height = 196, .AutoSize = true,
         .Picture = ":/orvanta/emblem.bmp"},
        {.Name = "pnlZelwo", .Kind = K::Panel, .Parent = "tshStronaAutora", .Left = 220,
         .Top = 110, .Width = 453, .Height = 195, .TabOrder = 0},
        {.Name = "lblZelwo", .Parent = "pnlZelwo", .Left = 16, .Top = 40, .Width = 425,
         .Height = 16, .Caption = "Zespół Orvanta", .Font = Czcionka(13, Bold, clNavy),
         .AutoSize = false, .Alignment = Centre},
        {.Name = "Label1", .Parent = "pnlZelwo", .Left = 24, .Top = 89, .Width = 409,
         .Height = 16, .Caption = NapisWersji(), .Font = Czcionka(13, Bold, clBlue),
         .AutoSize = false, .Alignment = Centre},
        {.Name = "Label2", .Parent = "pnlZelwo", .Left = 24, .Top = 65, .Width = 409,
         .Height = 16, .Caption = "Wykresy funkcji liniowej i kwadratowej",
         .Font = Czcionka(13, Bold, clGreen), .AutoSize = false, .Alignment = Centre},
        {.Name = "Label3", .Parent = "pnlZelwo", .Left = 24, .Top = 113, .Width = 417,
         .Height = 16, .Caption = "Program do nauki matematyki w szkole",
         .Font = Czcionka(13, Bold, clRed), .AutoSize = false, .Alignment = Centre},
        {.Name = "Label4", .Parent = "pnlZelwo", .Left = 24, .Top = 137, .Width = 409,
         .Height = 16, .Caption = "Copyright © 2026 Zespół Orvanta",
         .Font = Czcionka(13, TFontStyle::Regular, clYellow), .AutoSize = false,
         .Alignment = Centre},

        // The window's own controls, above the pages.
        {.Name = "btnKoniecPracy", .Kind = K::Button, .Left = 486, .Top = 464, .Width = 200,
         .Height = 33, .Caption = "Koniec pracy z programem", .Font = ramka, .TabOrder = 1},
        {.Name = "gbxSkalaWykresu", .Kind = K::GroupBox, .Left = 484, .Top = 376, .Width = 201,
         .Height = 73, .Caption = "Wielkość wykresu", .Font = ramka, .TabOrder = 2},
        {.Name = "lblOpis24", .Parent = "gbxSkalaWykresu", .Left = 8, .Top = 50, .Width = 30,
         .Height = 16, .Caption = "Mała", .Font = wielkosc},
        {.Name = "lblOpis26", .Parent = "gbxSkalaWykresu", .Left = 160, .Top = 50, .Width = 31,
         .Height = 16, .Caption = "Duża", .Font = wielkosc},
        {.Name = "lblOpis25", .Parent = "gbxSkalaWykresu", .Left = 88, .Top = 50, .Width = 47,
         .Height = 16, .Caption = "Średnia", .Font = wielkosc},
        {.Name = "tbrRegulacjaSkaliWykresu", .Kind = K::TrackBar, .Parent = "gbxSkalaWykresu",
         .Left = 8, .Top = 16, .Width = 185, .Height = 33, .TabOrder = 0,
         .Hint = "Ustawia zakres wartości na osiach wykresu", .ShowHint = true,
         .ParentShowHint = false, .Min = ZakresRozmiaru().min, .Max = ZakresRozmiaru().max,
         .Position = startLin.rozmiar},
    };
    // clang-format on
}

} // namespace

TFontSpec CzcionkaOkna() {
    return Czcionka(11);
}

std::span<const TLayoutRow> UkladOkna() {
    static const std::vector<TLayoutRow> rows = Wiersze();
    return rows;
}

const TLayoutRow* WierszUkladu(std::string_view nazwa) {
    for (const TLayoutRow& wiersz : UkladOkna()) {
        if (nazwa == wiersz.Name) {
            return &wiersz;
        }
    }
    return nullptr;
}

std::vector<const TLayoutRow*> PodzialkaSuwaka(std::string_view suwak) {
    std::vector<const TLayoutRow*> podzialka;
    const TLayoutRow* wiersz = WierszUkladu(suwak);
    if (wiersz == nullptr || wiersz->Kind != TKind::TrackBar || wiersz->Parent == nullptr) {
        return podzialka;
    }
    const std::string_view rodzic = wiersz->Parent;
    auto wRodzicu = [&](const TLayoutRow& w) { return w.Parent != nullptr && rodzic == w.Parent; };
    int dol = INT_MAX; // the next slider's top
    for (const TLayoutRow& w : UkladOkna()) {
        if (wRodzicu(w) && w.Kind == TKind::TrackBar && w.Top > wiersz->Top) {
            dol = std::min(dol, w.Top);
        }
    }
    constexpr std::string_view przedrostek = "lblOpis";
    for (const TLayoutRow& w : UkladOkna()) {
        const std::string_view nazwa = w.Name;
        const bool opis = nazwa.size() > przedrostek.size() && nazwa.starts_with(przedrostek) &&
                          std::all_of(nazwa.begin() + przedrostek.size(), nazwa.end(), [](char z) {
                              return std::isdigit(static_cast<unsigned char>(z)) != 0;
                          });
        if (opis && wRodzicu(w) && w.Top > wiersz->Top && w.Top < dol) {
            podzialka.push_back(&w);
        }
    }
    std::sort(podzialka.begin(), podzialka.end(),
              [](const TLayoutRow* l, const TLayoutRow* r) { return l->Left < r->Left; });
    return podzialka;
}

} // namespace orvanta
