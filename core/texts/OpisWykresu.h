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

// How a description puts its values and its few symbolic phrases: as the screen writes them
// (Δ, x₁, "(p, q)") or as a teacher says them. The facts and their order are the same.
struct SlownikOpisu {
    std::string (*liczba)(long long);
    std::string (*ulamek)(const Ulamek&);
    std::string (*niewymierna)(const LiczbaNiewymierna&);
    // "w punkcie (0, 3)" or "w punkcie o współrzędnych 0 i 3"
    std::string (*wPunkcie)(const std::string& x, const std::string& y);
    // "Wierzchołek W(3/4, 41/8)" or "Wierzchołek w punkcie o współrzędnych …"
    std::string (*wierzcholek)(const std::string& x, const std::string& y);
    const char* wyroznik;   // before the discriminant's value
    const char* dwaZera;    // before x₁'s value
    const char* drugieZero; // between x₁'s value and x₂'s
    const char* jednoZero;  // before the one zero's value
    std::string (*zakres)(int zakres);
};

std::string OpisFunkcjiLiniowej(int a, int b, int zakres, const SlownikOpisu& slownik);
std::string OpisFunkcjiKwadratowej(int a, int b, int c, int zakres, const SlownikOpisu& slownik);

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
