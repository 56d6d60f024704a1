#pragma once
// The graph as described, computed another way, for the tests' expectations:
//   - the two scale tables, written out here;
//   - the frame and the line's end points in exact rational arithmetic (every frame value
//     and every tick lies on a whole or half pixel, or well away from a half, so exact
//     rounding gives the described pixels);
//   - the parabola's points in the 64-bit-significand real, step by step in the described
//     order of operations (its half-pixel points depend on that precision and order).
// None of it calls the program's frame, mapping or curve routines or reads its tables, so
// a fault there cannot move the expectation with it.
//
// Coordinates are image pixels: column x to the right, row y downwards.

#include <array>
#include <cstdint>

#include <boost/rational.hpp>

#include "curves/PunktyWykresu.h"

namespace orvanta::test {

// Indexed by the graph-size position p; index 0 is unused.
inline constexpr auto kAxisRange = std::to_array({0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20});
inline constexpr auto kLabelStep = std::to_array({0, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5});
inline constexpr int kFirstSize = 1;
inline constexpr int kLastSize = static_cast<int>(kAxisRange.size()) - 1;

using Exact = boost::rational<std::int64_t>;

// The nearest integer, halves to the even neighbour.
std::int64_t RoundHalfEven(const Exact& v);

// The frame of one graph size on one image, exact: world −R…R on both axes maps onto the
// plotting area 10 pixels inside the image's edges, world y upwards.
struct ExactFrame {
    std::int64_t range = 0;             // R
    Exact left, right;                  // pixel columns of world x = −R and x = R
    Exact top, bottom;                  // pixel rows of world y = R and y = −R
    Exact Column(const Exact& x) const; // pixel column of world x
    Exact Row(const Exact& y) const;    // pixel row of world y
};
ExactFrame MakeExactFrame(int p, int width, int height);

// The ends of the line y = ax + b: world x = −R and x = R.
std::array<Punkt, 2> ReferenceLineEnds(int p, int a, int b, int width = 465, int height = 433);

// The 101 points of y = ax² + bx + c.
PunktyParaboli ReferenceParabola(int p, int a, int b, int c, int width = 465, int height = 433);

// The same steps in double precision: what the program would draw with doubles.
PunktyParaboli ReferenceParabolaInDouble(int p, int a, int b, int c, int width = 465,
                                         int height = 433);

} // namespace orvanta::test
