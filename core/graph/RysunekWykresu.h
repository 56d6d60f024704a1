#pragma once
// One whole graph drawn from its state: the coordinate frame for the graph size, then the
// function's curve, by the same routines the window's graph routines run. Front ends
// without a window (the command-line render, the browser page) draw their pictures here.

#include "frame/WarstwaRamki.h"
#include "graph/StanWykresu.h"
#include "raster/Canvas.h"

namespace orvanta {

// Draws the curve of `stan`'s function over the frame `ramka` drawn before it: the line
// or the parabola, 2 pixels wide, clipped by the bitmap.
void RysujKrzywa(TCanvas& canvas, const StanWykresu& stan, const Ramka<Extended>& ramka);

// Draws the graph of `stan` on `canvas`, a bitmap of width × height pixels.
void RysujWykres(TCanvas& canvas, const StanWykresu& stan, int width, int height);

// The same pixels, the frame put on by `warstwa` (see WarstwaRamki): a front end that
// redraws its graph at every step keeps the frame there and draws only the curve anew.
void RysujWykres(TCanvas& canvas, const StanWykresu& stan, int width, int height,
                 WarstwaRamki& warstwa);

} // namespace orvanta
