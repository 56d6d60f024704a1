#pragma once
// The colours and pens of a graph image, for every routine and front end that draws or
// judges one: the background, the frame (axes, arrowheads, ticks) with its tick labels, and
// each function's curve.

#include "raster/Graphics.h"

namespace orvanta {

inline constexpr TColor KolorTla = clWhite;     // the image, and the cells of tick labels
inline constexpr TColor KolorOsi = clBlack;     // axes, arrowheads and ticks, 1 pixel wide
inline constexpr TColor KolorOpisuOsi = clNavy; // the tick labels' glyphs
inline constexpr TColor KolorProstej = clRed;   // the linear function's line
inline constexpr TColor KolorParaboli = clRed;  // the quadratic function's parabola
inline constexpr int GruboscKrzywej = 2;        // both curves' pen width, in pixels

} // namespace orvanta
