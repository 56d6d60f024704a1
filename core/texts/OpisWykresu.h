#pragma once
// What a screen reader says about a graph instead of showing it: the graph's name and a
// description in Polish, with every value exact (whole numbers, fractions in lowest terms,
// square roots in simplest form). Free of any GUI type.

#include <string>

namespace orvanta {

// An exact rational number licznik/mianownik in lowest terms, mianownik > 0.
struct Ulamek {
    long long licznik = 0;
    long long mianownik = 1;
    friend bool operator==(const Ulamek&, const Ulamek&) = default;
};
// licznik/mianownik reduced; mianownik must not be zero.
Ulamek Skroc(long long licznik, long long mianownik);

// (p + q·√m)/d in simplest form: d > 0, gcd(|p|, |q|, d) = 1, and either q = 0 (a
// rational number, m = 1) or m > 1 square-free.
struct LiczbaNiewymierna {
    long long p = 0;
    long long q = 0;
    long long m = 1;
    long long d = 1;
    friend bool operator==(const LiczbaNiewymierna&, const LiczbaNiewymierna&) = default;
};
// (p + q·√r)/d simplified; r ≥ 0, d ≠ 0.
LiczbaNiewymierna Uprosc(long long p, long long q, long long r, long long d);

// Texts with the typographic minus (U+2212): "7", "−3/2", "(−3 − √7)/2", "−√2/2",
// "1 + √3".
std::string TekstDokladny(long long n);
std::string TekstDokladny(const Ulamek& u);
std::string TekstDokladny(const LiczbaNiewymierna& x);

// "Wykres funkcji y = 2x + 3" from the formula text as the screen shows it.
std::string NazwaWykresu(const std::string& przepis);

// The line y = ax + b on axes from −zakres to zakres: whether it rises or falls, its
// slope, where it crosses the y axis and the x axis (or that it does not), the range.
std::string OpisFunkcjiLiniowej(int a, int b, int zakres);

// The parabola y = ax² + bx + c (a line when a = 0) on axes from −zakres to zakres: which
// way its arms open, the discriminant Δ, the vertex W(p, q), the zeros x₁ = (−b − √Δ)/2a
// and x₂ = (−b + √Δ)/2a (or the one zero, or none), the y-intercept, the range.
std::string OpisFunkcjiKwadratowej(int a, int b, int c, int zakres);

} // namespace orvanta
