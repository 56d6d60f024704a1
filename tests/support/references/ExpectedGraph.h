#pragma once
// What every pixel of a graph image must be, built from the drawing rules alone: the
// frame (background, axes, arrowheads, ticks, label cells) and an optional curve.
// Independent of the frame routine and of the rasterizer it judges: the frame comes from
// the exact reference (ReferenceGraph.h); only the point type of the curves is shared.
//
// Coordinates are image pixels: column x to the right, row y downwards, (0, 0) the
// image's top-left pixel.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "curves/PunktyWykresu.h"

namespace orvanta::test {

// The frame's value of a pixel, after the whole frame is drawn.
enum class FramePixel : std::uint8_t {
    White,
    Black,
    BlackOrWhite, // a sloping stroke passes exactly between two pixels here
    Text,         // inside a label cell: white background or a navy glyph pixel
};

// What the 2-pixel curve does to a pixel (in the curve's colour, ExpectedGraph::curveColour).
enum class CurvePixel : std::uint8_t {
    None, // never the curve's colour
    May,  // within 1.5 px (in x and in y) of a segment: the curve's colour or the frame value
    Must, // on the 1-pixel path of a segment: the curve's colour
};

struct ExpectedGraph {
    QSize size;
    QRgb curveColour = 0;          // the curve's pen colour, 0xRRGGBB
    std::vector<FramePixel> frame; // row-major, size.width() per row
    std::vector<CurvePixel> curve; // row-major, size.width() per row
    std::vector<QRect> labelCells; // every label cell, clipped to the image, drawing order
    // Pixel pairs of sloping strokes where the ideal line passes midway: exactly one of the
    // two is black (checked while both are still BlackOrWhite).
    std::vector<std::pair<QPoint, QPoint>> eitherPixel;

    FramePixel FrameAt(int x, int y) const {
        return frame[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) +
                     static_cast<std::size_t>(x)];
    }
    CurvePixel CurveAt(int x, int y) const {
        return curve[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width()) +
                     static_cast<std::size_t>(x)];
    }
};

// The canvas font of the graph images: "MS Sans Serif" (DejaVu Sans by substitution),
// 11 px, regular, unsmoothed. Needs the application's font substitution installed.
QFont LabelFont();

// The expected image for scale position p (1…10) on an image of `size` pixels, with the
// curve drawn in `curveColour` (0xRRGGBB) as a polyline through `curve` (pixel points, any
// distance outside).
ExpectedGraph BuildExpectedGraph(int p, QSize size = QSize(465, 433),
                                 std::span<const Punkt> curve = {}, QRgb curveColour = 0);

// The same with the curve of the linear graph y = ax + b or of the quadratic graph
// y = ax² + bx + c, its points computed in the extended real type, in the colour the core
// names for that function's curve (frame/KoloryWykresu.h).
ExpectedGraph BuildExpectedLinearGraph(int p, int a, int b, QSize size = QSize(465, 433));
ExpectedGraph BuildExpectedQuadraticGraph(int p, int a, int b, int c, QSize size = QSize(465, 433));

// Empty when the region of `image` whose top-left pixel is `origin` matches `expected`;
// otherwise a message naming the first mismatching pixels with expected and actual
// colours, the number of mismatches, broken midway pairs and label cells with no glyph.
QString CompareWithExpected(const QImage& image, QPoint origin, const ExpectedGraph& expected);

} // namespace orvanta::test
