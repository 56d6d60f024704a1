#pragma once
// TBitmap, TCanvas and its TPen, TBrush and TFont: the drawing surface of the graph
// images.
//
// Raster conventions: a line with a 1-pixel pen paints its start pixel and not its end
// pixel; a wider pen paints a solid square brush along the same pixels; every coordinate
// is clipped by the bitmap. TextOut fills the text's measured w × h cell with the brush
// colour, then draws the glyphs (unsmoothed) in the font colour, inside the cell.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Graphics.h"

namespace orvanta {

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

class TCanvasFont {
public:
    TColor Color = clWindowText;

    const TFontSpec& Spec() const { return spec_; }
    void SetSpec(const TFontSpec& spec);
    const QFont& QtFont() const { return font_; }
    const QFontMetrics& Metrics() const { return metrics_; }

private:
    TFontSpec spec_;
    QFont font_ = Make(spec_);
    QFontMetrics metrics_{font_};
    static QFont Make(const TFontSpec& spec);
};

class TCanvas {
public:
    explicit TCanvas(QImage& image) : image_(image) {}

    TPen Pen;
    TBrush Brush;
    TCanvasFont Font;

    void FillRect(const TRect& r);
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    void TextOut(std::int32_t x, std::int32_t y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QPoint PenPos() const { return {penX_, penY_}; }

    // Called after every drawing operation (the image marks itself for repainting).
    std::function<void()> OnChange;

private:
    void Changed();
    QImage& image_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
};

class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete; // the canvas refers to this bitmap's image
    TBitmap& operator=(const TBitmap&) = delete;
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    TCanvas& Canvas() { return canvas_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    TCanvas canvas_{image_};
};

} // namespace orvanta
