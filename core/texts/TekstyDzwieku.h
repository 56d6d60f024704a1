#pragma once
// The texts of the audio trace's key, for every front end that plays the trace: the key's
// name, the sentence that names it in the sliders' descriptions, and what the pupil hears
// when nothing can play.

#include <string>

namespace orvanta {

// The key that plays the graph shown and stops it when pressed again, as the user reads
// and hears it: D (dźwięk).
inline constexpr const char* NazwaKlawiszaDzwieku = "D";

// "Klawisz D odtwarza dźwięk wykresu."
inline std::string ZdanieKlawiszaDzwieku() {
    return std::string("Klawisz ") + NazwaKlawiszaDzwieku + " odtwarza dźwięk wykresu.";
}

// Said when the trace cannot be played (no sound server, no output device).
inline constexpr const char* TekstBrakuDzwieku =
    "Nie można odtworzyć dźwięku wykresu: brak dostępnego urządzenia dźwiękowego.";

} // namespace orvanta
