#include "sound/SladDzwiekowy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "curves/PunktyWykresu.h"
#include "frame/Skala.h"
#include "numbers/ExtendedReal.h"

namespace orvanta {
namespace {

// A burst: a sine of `czestotliwosc` Hz under a Hann window of `czas` seconds, centred on
// frame `srodek` (a real frame position: the time of a zero or of the vertex).
struct Znacznik {
    double srodek = 0;
    double czestotliwosc = 0;
    double czas = 0;
    double glosnosc = 0;
};

// The frame position of world x: x = −Z at frame 0, x = +Z at frame RamkiSladu.
double RamkaPunktu(long double x, int zakres) {
    return static_cast<double>((x + zakres) / (2.0L * zakres) * RamkiSladu);
}

// The bursts of f on [−Z, Z]: the zeros (2 kHz) and the visible vertex (1.5 kHz).
std::vector<Znacznik> Znaczniki(const FunkcjaSladu& f, int zakres) {
    std::vector<Znacznik> znaczniki;
    const auto zero = [&](long double x) {
        if (x >= -zakres && x <= zakres) {
            znaczniki.push_back(
                {RamkaPunktu(x, zakres), CzestotliwoscZera, CzasZera, GlosnoscZera});
        }
    };
    const long double a = f.a;
    const long double b = f.b;
    const long double c = f.c;
    if (f.a == 0) {
        // bx + c: one zero when b ≠ 0; none (c ≠ 0) or the whole axis (c = 0) otherwise.
        if (f.b != 0) {
            zero(-c / b);
        }
        return znaczniki;
    }
    // Products of two ints are exact in the 64-bit significand, and a difference of two
    // exact values keeps its sign when it is rounded: the case below is always the right one.
    const long double delta = b * b - 4.0L * a * c;
    // Vertex (−b / 2a, −Δ / 4a): visible when |b| ≤ 2|a|Z and |Δ| ≤ 4|a|Z.
    const long double xw = -b / (2.0L * a);
    const bool wierzcholekWidoczny = std::fabs(b) <= 2.0L * std::fabs(a) * zakres &&
                                     std::fabs(delta) <= 4.0L * std::fabs(a) * zakres;
    if (wierzcholekWidoczny) {
        znaczniki.push_back({RamkaPunktu(xw, zakres), CzestotliwoscWierzcholka, CzasWierzcholka,
                             GlosnoscWierzcholka});
    }
    if (delta > 0) {
        const long double pierwiastek = std::sqrt(delta);
        zero((-b - pierwiastek) / (2.0L * a));
        zero((-b + pierwiastek) / (2.0L * a));
    }
    // delta == 0: the vertex is the one zero and its burst alone marks it.
    return znaczniki;
}

// Fade-in (and, mirrored, fade-out) gain after `k` of `dlugosc` frames: a raised cosine
// from 0 to 1.
double Narastanie(long k, long dlugosc) {
    if (k >= dlugosc) {
        return 1.0;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (static_cast<double>(k) + 0.5) /
                                static_cast<double>(dlugosc));
}

} // namespace

std::vector<std::int16_t> SladDzwiekowy(const FunkcjaSladu& f, int pozycjaSkali) {
    if (pozycjaSkali < PozycjaSkaliMin || pozycjaSkali > PozycjaSkaliMax) {
        throw std::out_of_range("the graph size position must be " +
                                std::to_string(PozycjaSkaliMin) + " to " +
                                std::to_string(PozycjaSkaliMax));
    }
    const int zakres = ZakresOsi[static_cast<std::size_t>(pozycjaSkali)];
    const Extended xMax = Extended(zakres);
    const Extended xMin = -xMax;
    const Extended szerokosc = xMax - xMin;

    // The tone, mono, before the pan: level (0 silent, 1 on) and sample per frame.
    std::vector<double> ton(RamkiSladu, 0.0);
    std::vector<char> slychac(RamkiSladu, 0);
    double faza = 0; // in cycles, [0, 1)
    for (long n = 0; n < RamkiSladu; ++n) {
        // x of frame n and y there, in the curve's own order of operations.
        const Extended x = szerokosc * Extended(n) / Extended(RamkiSladu) + xMin;
        const Extended y = WartoscKwadratowa(x, f.a, f.b, f.c);
        if (y < xMin || y > xMax) {
            continue;
        }
        slychac[static_cast<std::size_t>(n)] = 1;
        const double wysokosc = static_cast<double>((y + xMax) / (2 * xMax)); // 0…1
        const double czestotliwosc = CzestotliwoscDolu * std::exp2(2.0 * wysokosc);
        ton[static_cast<std::size_t>(n)] = std::sin(2.0 * std::numbers::pi * faza);
        faza += czestotliwosc / CzestotliwoscProbkowania;
        faza -= std::floor(faza);
    }

    // Each stretch of tone fades in and out inside itself; the ends of the trace have
    // their own fades below.
    const long wejscie = std::lround(CzasWejsciaTonu * CzestotliwoscProbkowania);
    for (long poczatek = 0; poczatek < RamkiSladu;) {
        if (!slychac[static_cast<std::size_t>(poczatek)]) {
            ++poczatek;
            continue;
        }
        long koniec = poczatek; // one past the stretch
        while (koniec < RamkiSladu && slychac[static_cast<std::size_t>(koniec)]) {
            ++koniec;
        }
        const long dlugosc = std::min(wejscie, (koniec - poczatek) / 2);
        for (long k = 0; k < dlugosc; ++k) {
            if (poczatek > 0) {
                ton[static_cast<std::size_t>(poczatek + k)] *= Narastanie(k, dlugosc);
            }
            if (koniec < RamkiSladu) {
                ton[static_cast<std::size_t>(koniec - 1 - k)] *= Narastanie(k, dlugosc);
            }
        }
        poczatek = koniec;
    }

    std::vector<double> mono(RamkiSladu);
    for (long n = 0; n < RamkiSladu; ++n) {
        mono[static_cast<std::size_t>(n)] = GlosnoscTonu * ton[static_cast<std::size_t>(n)];
    }
    for (const Znacznik& z : Znaczniki(f, zakres)) {
        const double dlugosc = z.czas * CzestotliwoscProbkowania; // frames
        const double start = z.srodek - dlugosc / 2;
        const long pierwsza = std::max(0L, static_cast<long>(std::ceil(start)));
        const long ostatnia =
            std::min(static_cast<long>(RamkiSladu) - 1, static_cast<long>(start + dlugosc));
        for (long n = pierwsza; n <= ostatnia; ++n) {
            const double od = static_cast<double>(n) - start; // 0…dlugosc
            const double okno = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * od / dlugosc);
            const double faza =
                z.czestotliwosc * (static_cast<double>(n) - z.srodek) / CzestotliwoscProbkowania;
            mono[static_cast<std::size_t>(n)] +=
                z.glosnosc * okno * std::sin(2.0 * std::numbers::pi * faza);
        }
    }

    const long wyciszenie = std::lround(CzasWyciszenia * CzestotliwoscProbkowania);
    std::vector<std::int16_t> probki(static_cast<std::size_t>(RamkiSladu) * KanalySladu);
    for (long n = 0; n < RamkiSladu; ++n) {
        const double poziom =
            Narastanie(n, wyciszenie) * Narastanie(RamkiSladu - 1 - n, wyciszenie);
        const double v = poziom * mono[static_cast<std::size_t>(n)];
        const double kat = std::numbers::pi / 2 * static_cast<double>(n) / RamkiSladu;
        const auto i = static_cast<std::size_t>(n) * KanalySladu;
        probki[i] = static_cast<std::int16_t>(std::lrint(v * std::cos(kat) * 32767.0));
        probki[i + 1] = static_cast<std::int16_t>(std::lrint(v * std::sin(kat) * 32767.0));
    }
    return probki;
}

} // namespace orvanta
