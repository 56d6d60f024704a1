#include "core/texts/OpisWykresuMowiony.h"

#include <cstddef>

namespace orvanta {
namespace {

long long Modul(long long v) {
    return v < 0 ? -v : v;
}

std::string Punkt(const std::string& x, const std::string& y) {
    return "w punkcie o współrzędnych " + x + " i " + y;
}

} // namespace

std::string ZakresMowiony(int zakres) {
    return "Widoczny zakres osi od " + MowaLiczby(-static_cast<long long>(zakres)) + " do " +
           MowaLiczby(zakres) + ".";
}

namespace {

// One word of a formula: "=", "+", "-" or a term such as "-2x^", "ax²", "x", "10".
std::string SlowoPrzepisu(const std::string& slowo) {
    if (slowo == "=") {
        return "równa się";
    }
    if (slowo == "+") {
        return "plus";
    }
    if (slowo == "-") {
        return "minus";
    }
    std::string reszta = slowo;
    std::string text;
    if (!reszta.empty() && reszta.front() == '-') {
        text = "minus ";
        reszta.erase(0, 1);
    }
    bool kwadrat = false;
    if (!reszta.empty() && reszta.back() == '^') {
        reszta.pop_back();
        kwadrat = true;
    } else if (reszta.size() >= 2 && reszta.compare(reszta.size() - 2, 2, "\xC2\xB2") == 0) {
        reszta.erase(reszta.size() - 2);
        kwadrat = true;
    }
    if (!reszta.empty() && reszta.back() == 'x' && reszta.size() > 1) {
        // A coefficient before x is said apart from it: "2 x", "a x".
        reszta.insert(reszta.size() - 1, " ");
    }
    text += reszta;
    if (kwadrat) {
        text += " kwadrat";
    }
    return text;
}

} // namespace

std::string MowaLiczby(long long n) {
    return n < 0 ? "minus " + std::to_string(Modul(n)) : std::to_string(n);
}

std::string MowaLiczby(const Ulamek& u) {
    std::string text = MowaLiczby(u.licznik);
    if (u.mianownik != 1) {
        text += " przez " + std::to_string(u.mianownik);
    }
    return text;
}

std::string MowaLiczby(const LiczbaNiewymierna& x) {
    if (x.q == 0) {
        return MowaLiczby(Ulamek{x.p, x.d});
    }
    const std::string pierwiastek =
        (Modul(x.q) == 1 ? std::string() : std::to_string(Modul(x.q)) + " razy ") +
        "pierwiastek z " + std::to_string(x.m);
    if (x.p == 0) {
        std::string text = (x.q < 0 ? "minus " : "") + pierwiastek;
        if (x.d != 1) {
            text += ", całość przez " + std::to_string(x.d);
        }
        return text;
    }
    std::string text = MowaLiczby(x.p) + (x.q < 0 ? " minus " : " plus ") + pierwiastek;
    if (x.d != 1) {
        text += ", całość przez " + std::to_string(x.d);
    }
    return text;
}

std::string PrzepisMowiony(const std::string& przepis) {
    std::string text;
    std::size_t i = 0;
    while (i < przepis.size()) {
        if (przepis[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t koniec = przepis.find(' ', i);
        const std::string slowo =
            przepis.substr(i, koniec == std::string::npos ? std::string::npos : koniec - i);
        if (!text.empty()) {
            text += ' ';
        }
        text += SlowoPrzepisu(slowo);
        i = koniec == std::string::npos ? przepis.size() : koniec;
    }
    return text;
}

std::string NazwaWykresuMowiona(const std::string& przepis) {
    return "Wykres funkcji " + PrzepisMowiony(przepis);
}

std::string OpisFunkcjiLiniowejMowiony(int a, int b, int zakres) {
    std::string text;
    if (a > 0) {
        text = "Prosta rosnąca";
    } else if (a < 0) {
        text = "Prosta malejąca";
    } else {
        text = "Prosta pozioma";
    }
    text += ", współczynnik kierunkowy " + MowaLiczby(a) + ". ";
    text += "Przecina oś y " + Punkt("0", MowaLiczby(b)) + ". ";
    if (a != 0) {
        text += "Przecina oś x " + Punkt(MowaLiczby(Skroc(-b, a)), "0") + ". ";
    } else if (b != 0) {
        text += "Nie przecina osi x. ";
    } else {
        text += "Pokrywa się z osią x. ";
    }
    return text + ZakresMowiony(zakres);
}

std::string OpisFunkcjiKwadratowejMowiony(int a, int b, int c, int zakres) {
    if (a == 0) {
        return OpisFunkcjiLiniowejMowiony(b, c, zakres);
    }
    const long long A = a;
    const long long B = b;
    const long long delta = B * B - 4 * A * c;
    std::string text = a > 0 ? "Parabola o ramionach skierowanych w górę. "
                             : "Parabola o ramionach skierowanych w dół. ";
    text += "Wyróżnik delta równa się " + MowaLiczby(delta) + ". ";
    text += "Wierzchołek " + Punkt(MowaLiczby(Skroc(-B, 2 * A)), MowaLiczby(Skroc(-delta, 4 * A))) +
            ". ";
    if (delta > 0) {
        text += "Miejsca zerowe. x jeden równa się " + MowaLiczby(Uprosc(-B, -1, delta, 2 * A)) +
                ". x dwa równa się " + MowaLiczby(Uprosc(-B, 1, delta, 2 * A)) + ". ";
    } else if (delta == 0) {
        text += "Jedno miejsce zerowe. x zero równa się " + MowaLiczby(Skroc(-B, 2 * A)) + ". ";
    } else {
        text += "Brak miejsc zerowych. ";
    }
    text += "Przecina oś y " + Punkt("0", MowaLiczby(c)) + ". ";
    return text + ZakresMowiony(zakres);
}

std::string NapisMowiony(const std::string& napis) {
    const std::string znak = "\xC2\xA9"; // ©
    const std::string slowo = "Copyright";
    std::string text;
    std::size_t i = 0;
    while (i < napis.size()) {
        if (napis.compare(i, znak.size(), znak) == 0) {
            const bool poSlowie =
                text.size() >= slowo.size() + 1 &&
                text.compare(text.size() - slowo.size() - 1, std::string::npos, slowo + " ") == 0;
            if (poSlowie) {
                i += znak.size();
                while (i < napis.size() && napis[i] == ' ') {
                    ++i;
                }
            } else {
                text += slowo;
                i += znak.size();
            }
            continue;
        }
        const bool minus =
            napis[i] == '-' && i + 1 < napis.size() && napis[i + 1] >= '0' && napis[i + 1] <= '9';
        text += minus ? std::string("minus ") : std::string(1, napis[i]);
        ++i;
    }
    return text;
}

} // namespace orvanta
