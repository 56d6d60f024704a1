#pragma once
// The scale tables: the graph-size slider's position p (1…PozycjaSkaliMax) selects the
// half-range of both axes and the step between labelled ticks. The tables are the one place
// that says how many graph sizes there are: the slider's range follows their length.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace orvanta {

// Indexed by p; index 0 is unused.
inline constexpr auto ZakresOsi = std::to_array<std::int32_t>({0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20});
inline constexpr auto KrokOpisu = std::to_array<std::int32_t>({0, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5});
static_assert(KrokOpisu.size() == ZakresOsi.size(), "one label step for every graph size");

inline constexpr int PozycjaSkaliMin = 1;
inline constexpr int PozycjaSkaliMax = static_cast<int>(ZakresOsi.size()) - 1;

// The widest axes' half-range: every tick label of every graph size lies within ± this.
inline constexpr std::int32_t NajwiekszyZakresOsi = [] {
    std::int32_t najwiekszy = 0;
    for (const std::int32_t zakres : ZakresOsi) {
        najwiekszy = std::max(najwiekszy, zakres);
    }
    return najwiekszy;
}();

} // namespace orvanta
