#pragma once
// The texts that tell a pupil with a screen reader which keys to use: the sentence naming
// the description key, which the sliders' descriptions add to their hints (the hints are
// the layout's, layout/UkladOkna.h), the browser page's page-change key, and the pages'
// general formulas. Every front end reads them from here.

#include <string>

namespace orvanta {

// The key that speaks the whole description of the graph from any slider of a function
// page, and the sentence the sliders' descriptions end with:
// "Klawisz F2 czyta cały opis wykresu."
inline constexpr const char* NazwaKlawiszaOpisu = "F2";
std::string ZdanieKlawiszaOpisu();

// The keys a slider of the window names after its hint: the sound key's sentence
// (texts/TekstyDzwieku.h), then the description key's, which the window's descriptions
// have always ended with:
// "Klawisz D odtwarza dźwięk wykresu. Klawisz F2 czyta cały opis wykresu."
std::string ZdaniaKlawiszySuwaka();

// A slider's description as a screen reader reads it: its hint, then the key's sentence:
// "Ustawia wartość współczynnika a. Klawisz F2 czyta cały opis wykresu."
std::string OpisSuwaka(const std::string& podpowiedz);

// The browser page's key that changes the page from anywhere on it (with Shift: back), one
// that no browser or screen reader on Linux takes for itself, and its sentence:
// "Klawisz F4 przechodzi na następną stronę, Shift+F4 na poprzednią."
inline constexpr const char* NazwaKlawiszaStrony = "F4";
std::string ZdanieKlawiszaStrony();

// The about page's emblem, as its picture's text alternative.
inline constexpr const char* OpisGodla =
    "Godło programu Orvanta, prosta i parabola w układzie współrzędnych na papierze w kratkę";

// The general formulas heading the function pages, as plain text.
inline constexpr const char* WzorFunkcjiLiniowej = "y = ax + b";
inline constexpr const char* WzorFunkcjiKwadratowej = "y = ax\xC2\xB2 + bx + c";

} // namespace orvanta
