#pragma once
// The audio trace of one graph state: the function as the trace takes it, its samples and
// its WAV file's bytes. Every front end that plays or writes the trace (the window, the
// command line, the browser page) takes it from here.

#include <cstdint>
#include <vector>

#include "graph/StanWykresu.h"
#include "sound/SladDzwiekowy.h"

namespace orvanta {

// The function of `stan` as the trace takes it: y = ax + b is {0, a, b}.
FunkcjaSladu FunkcjaWykresu(const StanWykresu& stan);

// The trace of `stan` at its graph size: RamkiSladu frames, interleaved left, right.
std::vector<std::int16_t> SladWykresu(const StanWykresu& stan);

// The trace of `stan` as the bytes of a WAV file (PCM, 2 channels, 44,100 Hz, 16 bits).
std::vector<std::uint8_t> PlikWavWykresu(const StanWykresu& stan);

} // namespace orvanta
