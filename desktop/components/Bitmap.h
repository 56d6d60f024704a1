#pragma once
// The drawing surface at the desktop edge: TBitmap, a core pixel buffer that the toolkit
// sees as a QImage over the same pixels (no copy per paint), and its canvas, the core's
// TCanvas (core/raster/Canvas.h) with text cells from the toolkit's font engine, which
// also takes the toolkit's pictures.

#include <QImage>
#include <QRect>
#include <cstdint>

#include "QtGraphics.h"
#include "QtTextCells.h"
#include "raster/Canvas.h"
#include "raster/PixelBuffer.h"

namespace orvanta {

QRect ToQRect(const TRect& r);
TRect ToTRect(const QRect& r);
// A view of an image's pixels, converted to 32-bit RGB first into `converted` if need be.
raster::View ViewOf(const QImage& image, QImage& converted);

class TQtCanvas : public TCanvas {
public:
    using TCanvas::CopyArea;
    using TCanvas::Draw;
    using TCanvas::TCanvas;

    // Copies `picture` (any format; 32-bit RGB is copied as it is) with its top-left corner
    // at (x, y), clipped by the bitmap.
    void Draw(std::int32_t x, std::int32_t y, const QImage& picture);
    // Copies `area` of `picture` (of the bitmap's size; converted to 32-bit RGB if need
    // be) to the same place.
    void CopyArea(const QImage& picture, const QRect& area);
};

class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete; // the canvas and the image refer to these pixels
    TBitmap& operator=(const TBitmap&) = delete;
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    TQtCanvas& Canvas() { return canvas_; }
    // The pixels as an image over the bitmap's own buffer: it shows every later drawing
    // too, while the bitmap lives. Image().copy() keeps the picture as it is now.
    const QImage& Image() const { return image_; }

private:
    TPixelBuffer pixels_;
    QImage image_;
    TQtTextCells cells_;
    TQtCanvas canvas_;
};

} // namespace orvanta
