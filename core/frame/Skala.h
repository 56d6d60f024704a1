#pragma once
// The scale tables: the graph-size slider's position p (1…10) selects the half-range of
// both axes and the step between labelled ticks.

#include <array>
#include <cstdint>

namespace orvanta {

inline constexpr int PozycjaSkaliMin = 1;
inline constexpr int PozycjaSkaliMax = 10;

// Indexed by p; index 0 is unused.
inline constexpr std::array<std::int32_t, 11> ZakresOsi = {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20};
inline constexpr std::array<std::int32_t, 11> KrokOpisu = {0, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5};

} // namespace orvanta
