// The browser module's interface, plain C functions the page calls:
//   orvanta_facts()                           → the core's product facts as JSON (below)
//   orvanta_render(function, a, b, c, size)   → the graph's RGBA pixels (width × height), or 0
//   orvanta_formula(function, a, b, c)        → the formula as the window's label shows it
//   orvanta_formula_plain(function, a, b, c)  → the formula as plain text ("x²")
//   orvanta_name(function, a, b, c)           → "Wykres funkcji y = …"
//   orvanta_description(function, a, b, c, size) → the graph's Polish description
//   orvanta_file_name(function, a, b, c, size) → "wykres_liniowa_a2_b3_rozmiar6.png"
//   orvanta_trace(function, a, b, c, size)    → the graph's audio trace, the very samples
//                                               `orvanta --sound` writes: 16-bit frames,
//                                               left and right interleaved, or 0
// and, for screen readers, the same texts spoken (words for every sign, as the desktop
// speaks them):
//   orvanta_spoken_formula(function, a, b, c) → "y równa się 2 x plus 3"
//   orvanta_spoken_name(function, a, b, c)    → "Wykres funkcji y równa się 2 x plus 3"
//   orvanta_spoken_description(function, a, b, c, size) → the description, spoken
//   orvanta_spoken_general_formula(function)  → "y równa się a x plus b"
//   orvanta_spoken_number(n)                  → "minus 3"
//   orvanta_spoken_range(size)                → "Widoczny zakres osi od minus 6 do 6."
//   orvanta_spoken_caption(text)              → a caption without its symbols ("©")
//   orvanta_slider_description(function, i)   → slider i's hint and the description key's
//                                               sentence (i = 0, 1, 2: a, b, c; 3: size)
//   orvanta_key_name(k), orvanta_key_sentence(k) → the description key (k = 0: "F2") and
//                                               the page-change key (k = 1), named and
//                                               told in a sentence
//   orvanta_curve_digest()                    → the digest of every curve point (hex)
// `function` is 0 for the linear and 1 for the quadratic function. A setting outside the
// sliders' ranges gives 0 (no pixels) or an empty text, never a drawing. Texts are UTF-8,
// valid until the next call.

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Skala.h"
#include "graph/RysunekWykresu.h"
#include "graph/SladWykresu.h"
#include "graph/StanWykresu.h"
#include "graph/Suwak.h"
#include "labels/KomorkiZTabeli.h"
#include "layout/Podpowiedzi.h"
#include "layout/UkladOkna.h"
#include "module/SumaPunktow.h"
#include "raster/Canvas.h"
#include "raster/PixelBuffer.h"
#include "texts/OpisWykresu.h"
#include "texts/OpisWykresuMowiony.h"
#include "texts/PrzepisFunkcji.h"
#include "texts/TekstyCzytnika.h"
#include "texts/TekstyDzwieku.h"

namespace orvanta {
namespace {

// The functions as the page numbers them (`function`), in the order the facts list them.
constexpr RodzajFunkcji Rodzaje[] = {RodzajFunkcji::Liniowa, RodzajFunkcji::Kwadratowa};

bool FromPage(int funkcja, int a, int b, int c, int rozmiar, StanWykresu& stan) {
    if (funkcja < 0 || funkcja >= static_cast<int>(std::size(Rodzaje))) {
        return false;
    }
    stan.rodzaj = Rodzaje[funkcja];
    stan.a = a;
    stan.b = b;
    stan.c = stan.rodzaj == RodzajFunkcji::Liniowa ? 0 : c;
    stan.rozmiar = rozmiar;
    const int wspolczynniki[] = {a, b, c};
    for (int i = 0; i < LiczbaWspolczynnikow(stan.rodzaj); ++i) {
        if (!ZakresWspolczynnika(stan.rodzaj, i).Zawiera(wspolczynniki[i])) {
            return false;
        }
    }
    return ZakresRozmiaru().Zawiera(rozmiar);
}

// The core's pixels (0xAARRGGBB words) of `obszar` in the browser's byte order: R, G, B, A
// in memory, in `rgba`, which holds the whole bitmap.
void ToRgba(const TPixelBuffer& piksele, const TRect& obszar, std::vector<std::uint8_t>& rgba) {
    const std::size_t szerokosc = static_cast<std::size_t>(piksele.Width());
    rgba.resize(szerokosc * static_cast<std::size_t>(piksele.Height()) * 4);
    for (int y = obszar.Top; y < obszar.Bottom; ++y) {
        const std::size_t poczatek = static_cast<std::size_t>(y) * szerokosc;
        const std::uint32_t* p = piksele.Data() + poczatek;
        std::uint8_t* out = rgba.data() + poczatek * 4;
        for (int x = obszar.Left; x < obszar.Right; ++x) {
            const std::uint32_t v = p[x];
            std::uint8_t* o = out + static_cast<std::size_t>(x) * 4;
            o[0] = static_cast<std::uint8_t>(v >> 16);
            o[1] = static_cast<std::uint8_t>(v >> 8);
            o[2] = static_cast<std::uint8_t>(v);
            o[3] = static_cast<std::uint8_t>(v >> 24);
        }
    }
}

std::string& ReturnBuffer() {
    static std::string tekst;
    return tekst;
}

const char* Returned(std::string s) {
    ReturnBuffer() = std::move(s);
    return ReturnBuffer().c_str();
}

// A JSON string of a text without quotes, backslashes or control characters (checked: the
// facts are the core's own texts).
std::string JsonString(const std::string& tekst) {
    for (const char z : tekst) {
        if (z == '"' || z == '\\' || static_cast<unsigned char>(z) < 0x20) {
            return "null";
        }
    }
    return "\"" + tekst + "\"";
}

std::string JsonRange(const ZakresSuwaka& zakres, int start) {
    return "{\"min\":" + std::to_string(zakres.min) + ",\"max\":" + std::to_string(zakres.max) +
           ",\"start\":" + std::to_string(start) + "}";
}

template <std::size_t N> std::string JsonArray(const std::array<std::int32_t, N>& t) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) {
        out += (i ? "," : "") + std::to_string(t[i]);
    }
    return out + "]";
}

// Every fact the page needs from the core, written here from the core's own constants and
// tables, read by the page once when the module is ready:
//   {"width":…,"height":…,                       the graph image, in pixels
//    "functions":{"liniowa":{"a":{"min":…,"max":…,"start":…},"b":…},"kwadratowa":{…}},
//    "size":{"min":…,"max":…,"start":…},          the graph-size slider
//    "axes":[…],"labelSteps":[…],                 indexed by the graph size (0 unused)
//    "slider":{"keyStep":…,"pageStep":…,"repeatDelayMs":…,"repeatIntervalMs":…},
//    "hint":{"pauseMs":…,"shortPauseMs":…,"shownMs":…},  when a hint shows and hides
//    "sound":{"sampleRate":…,"channels":…,"frames":…,  the audio trace (orvanta_trace)
//             "key":"D","keySentence":"…","noDevice":"…"}}  its key and texts
std::string FactsJson() {
    std::string funkcje;
    for (const RodzajFunkcji rodzaj : Rodzaje) {
        const StanWykresu start = StanPoczatkowy(rodzaj);
        const int wartosci[] = {start.a, start.b, start.c};
        std::string wspolczynniki;
        for (int i = 0; i < LiczbaWspolczynnikow(rodzaj); ++i) {
            wspolczynniki += std::string(i ? "," : "") + "\"" + static_cast<char>('a' + i) +
                             "\":" + JsonRange(ZakresWspolczynnika(rodzaj, i), wartosci[i]);
        }
        funkcje += std::string(funkcje.empty() ? "" : ",") + "\"" + NazwaRodzaju(rodzaj) + "\":{" +
                   wspolczynniki + "}";
    }
    return "{\"width\":" + std::to_string(SzerokoscWykresu) +
           ",\"height\":" + std::to_string(WysokoscWykresu) + ",\"functions\":{" + funkcje +
           "},\"size\":" +
           JsonRange(ZakresRozmiaru(), StanPoczatkowy(RodzajFunkcji::Liniowa).rozmiar) +
           ",\"axes\":" + JsonArray(ZakresOsi) + ",\"labelSteps\":" + JsonArray(KrokOpisu) +
           ",\"slider\":{\"keyStep\":" + std::to_string(KrokKlawisza) +
           ",\"pageStep\":" + std::to_string(KrokStrony) +
           ",\"repeatDelayMs\":" + std::to_string(OpoznieniePowtarzaniaMs) +
           ",\"repeatIntervalMs\":" + std::to_string(OdstepPowtarzaniaMs) +
           "},\"hint\":{\"pauseMs\":" + std::to_string(PauzaPodpowiedziMs) +
           ",\"shortPauseMs\":" + std::to_string(KrotkaPauzaPodpowiedziMs) +
           ",\"shownMs\":" + std::to_string(CzasPodpowiedziMs) +
           "},\"sound\":{\"sampleRate\":" + std::to_string(CzestotliwoscProbkowania) +
           ",\"channels\":" + std::to_string(KanalySladu) +
           ",\"frames\":" + std::to_string(RamkiSladu) +
           ",\"key\":" + JsonString(NazwaKlawiszaDzwieku) +
           ",\"keySentence\":" + JsonString(ZdanieKlawiszaDzwieku()) +
           ",\"noDevice\":" + JsonString(TekstBrakuDzwieku) + "}}";
}

std::string Przepis(const StanWykresu& s) {
    return s.rodzaj == RodzajFunkcji::Liniowa ? PrzepisFunkcjiLiniowej(s.a, s.b)
                                              : PrzepisFunkcjiKwadratowej(s.a, s.b, s.c);
}

} // namespace
} // namespace orvanta

using namespace orvanta;

extern "C" {

const char* orvanta_facts() {
    return Returned(FactsJson());
}

const std::uint8_t* orvanta_render(int funkcja, int a, int b, int c, int rozmiar) {
    // One bitmap for every graph, drawn by the core's routine for a whole graph, its text
    // cells from the label table. The frame is kept as the window keeps it: at a step of a
    // coefficient only the curve is drawn anew, and only the part of the bitmap that
    // changed is converted to the browser's byte order.
    static TPixelBuffer piksele(SzerokoscWykresu, WysokoscWykresu, 0xFFFFFFFFu);
    static web::TKomorkiZTabeli komorki;
    static TCanvas canvas(piksele.Surface(), komorki);
    static WarstwaRamki warstwa;
    static std::vector<std::uint8_t> rgba;
    StanWykresu stan;
    if (!FromPage(funkcja, a, b, c, rozmiar, stan)) {
        return nullptr;
    }
    RysujWykres(canvas, stan, SzerokoscWykresu, WysokoscWykresu, warstwa);
    const TRect zmiana = canvas.TakeChangedArea();
    ToRgba(piksele, rgba.empty() ? TRect{0, 0, SzerokoscWykresu, WysokoscWykresu} : zmiana, rgba);
    return rgba.data();
}

const char* orvanta_formula(int funkcja, int a, int b, int c) {
    StanWykresu stan;
    return Returned(FromPage(funkcja, a, b, c, PozycjaSkaliMin, stan) ? Przepis(stan) : "");
}

const char* orvanta_formula_plain(int funkcja, int a, int b, int c) {
    StanWykresu stan;
    return Returned(FromPage(funkcja, a, b, c, PozycjaSkaliMin, stan) ? PrzepisWykresu(stan) : "");
}

const char* orvanta_name(int funkcja, int a, int b, int c) {
    StanWykresu stan;
    return Returned(FromPage(funkcja, a, b, c, PozycjaSkaliMin, stan) ? NazwaWykresu(Przepis(stan))
                                                                      : "");
}

const char* orvanta_description(int funkcja, int a, int b, int c, int rozmiar) {
    StanWykresu stan;
    if (!FromPage(funkcja, a, b, c, rozmiar, stan)) {
        return Returned("");
    }
    const int zakres = ZakresOsi.at(static_cast<std::size_t>(rozmiar));
    return Returned(stan.rodzaj == RodzajFunkcji::Liniowa
                        ? OpisFunkcjiLiniowej(stan.a, stan.b, zakres)
                        : OpisFunkcjiKwadratowej(stan.a, stan.b, stan.c, zakres));
}

const char* orvanta_spoken_formula(int funkcja, int a, int b, int c) {
    StanWykresu stan;
    return Returned(
        FromPage(funkcja, a, b, c, PozycjaSkaliMin, stan) ? PrzepisMowiony(Przepis(stan)) : "");
}

const char* orvanta_spoken_name(int funkcja, int a, int b, int c) {
    StanWykresu stan;
    return Returned(FromPage(funkcja, a, b, c, PozycjaSkaliMin, stan)
                        ? NazwaWykresuMowiona(Przepis(stan))
                        : "");
}

const char* orvanta_spoken_description(int funkcja, int a, int b, int c, int rozmiar) {
    StanWykresu stan;
    if (!FromPage(funkcja, a, b, c, rozmiar, stan)) {
        return Returned("");
    }
    const int zakres = ZakresOsi.at(static_cast<std::size_t>(rozmiar));
    return Returned(stan.rodzaj == RodzajFunkcji::Liniowa
                        ? OpisFunkcjiLiniowejMowiony(stan.a, stan.b, zakres)
                        : OpisFunkcjiKwadratowejMowiony(stan.a, stan.b, stan.c, zakres));
}

const char* orvanta_spoken_general_formula(int funkcja) {
    if (funkcja != 0 && funkcja != 1) {
        return Returned("");
    }
    return Returned(PrzepisMowiony(funkcja == 0 ? WzorFunkcjiLiniowej : WzorFunkcjiKwadratowej));
}

const char* orvanta_spoken_number(int n) {
    return Returned(MowaLiczby(static_cast<long long>(n)));
}

const char* orvanta_spoken_range(int rozmiar) {
    if (!ZakresRozmiaru().Zawiera(rozmiar)) {
        return Returned("");
    }
    return Returned(ZakresMowiony(ZakresOsi.at(static_cast<std::size_t>(rozmiar))));
}

const char* orvanta_spoken_caption(const char* napis) {
    return Returned(napis == nullptr ? std::string() : NapisMowiony(napis));
}

const char* orvanta_slider_description(int funkcja, int suwak) {
    // The window's sliders, whose hints the layout holds.
    static const char* const nazwy[2][3] = {
        {"tbrRegulacjaWspLinA", "tbrRegulacjaWspLinB", nullptr},
        {"tbrRegulacjaWspKwA", "tbrRegulacjaWspKwB", "tbrRegulacjaWspKwC"}};
    if (funkcja != 0 && funkcja != 1) {
        return Returned("");
    }
    const char* nazwa = suwak == 3                ? "tbrRegulacjaSkaliWykresu"
                        : suwak >= 0 && suwak < 3 ? nazwy[funkcja][suwak]
                                                  : nullptr;
    for (const TLayoutRow& wiersz : UkladOkna()) {
        if (nazwa != nullptr && std::string_view(wiersz.Name) == nazwa) {
            return Returned(OpisSuwaka(wiersz.Hint != nullptr ? wiersz.Hint : ""));
        }
    }
    return Returned("");
}

const char* orvanta_key_name(int klawisz) {
    return Returned(klawisz == 0 ? NazwaKlawiszaOpisu : klawisz == 1 ? NazwaKlawiszaStrony : "");
}

const char* orvanta_key_sentence(int klawisz) {
    return Returned(klawisz == 0   ? ZdanieKlawiszaOpisu()
                    : klawisz == 1 ? ZdanieKlawiszaStrony()
                                   : std::string());
}

const char* orvanta_file_name(int funkcja, int a, int b, int c, int rozmiar) {
    StanWykresu stan;
    return Returned(FromPage(funkcja, a, b, c, rozmiar, stan) ? NazwaPlikuWykresu(stan) : "");
}

const std::int16_t* orvanta_trace(int funkcja, int a, int b, int c, int rozmiar) {
    static std::vector<std::int16_t> probki;
    StanWykresu stan;
    if (!FromPage(funkcja, a, b, c, rozmiar, stan)) {
        return nullptr;
    }
    probki = SladWykresu(stan);
    return probki.data();
}

const char* orvanta_curve_digest() {
    // "%016llx %llu", written without the C library's formatted output, which would bring
    // its whole formatter (floating point included) into the module the page loads.
    const SumaPunktow suma = PoliczSumePunktow<Extended>(SzerokoscWykresu, WysokoscWykresu);
    std::string text(16, '0');
    for (int i = 15, shift = 0; i >= 0; --i, shift += 4) {
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[(suma.skrot >> shift) & 0xF];
    }
    return Returned(text + " " + std::to_string(suma.liczba));
}

} // extern "C"
