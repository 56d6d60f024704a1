#pragma once
// INTERIM (until the Qt-free core lands): a canvas without Qt with the operations the frame
// and curve routines use. Lines and fills come from the program's own rasteriser
// (platform/Raster.h), text cells from the label table. It goes away when the browser
// build links the core's canvas.

#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace orvanta {

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TCanvasFont {
    TColor Color = clWindowText;
};

class TCanvas {
public:
    TCanvas(int width, int height);

    TPen Pen;
    TBrush Brush;
    TCanvasFont Font;

    void FillRect(const TRect& r);
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    // A text without a cell in the label table draws nothing and measures 0 × 0.
    void TextOut(std::int32_t x, std::int32_t y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major, in the browser's byte order: the bytes R, G, B, A of each pixel.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
};

} // namespace orvanta
