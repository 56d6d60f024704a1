#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "platform/Raster.h"

namespace orvanta {
namespace {

raster::Surface SurfaceOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4)};
}

std::uint32_t Pixel(TColor c) { return ToQColor(c).rgb(); } // 0xFFRRGGBB

} // namespace

QFont TCanvasFont::Make(const TFontSpec& spec) {
    QFont font = ToQFont(spec);
    // Pixel-exact text: glyphs in the font colour only, no smoothing into the background.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void TCanvasFont::SetSpec(const TFontSpec& spec) {
    spec_ = spec;
    font_ = Make(spec);
    metrics_ = QFontMetrics(font_);
}

void TCanvas::Changed() {
    if (OnChange) {
        OnChange();
    }
}

void TCanvas::FillRect(const TRect& r) {
    raster::FillRect(SurfaceOf(image_), r.Left, r.Top, r.Right, r.Bottom, Pixel(Brush.Color));
    Changed();
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    raster::Line(SurfaceOf(image_), penX_, penY_, x, y, Pixel(Pen.Color), Pen.Width);
    penX_ = x;
    penY_ = y;
    Changed();
}

int TCanvas::TextWidth(const QString& text) const {
    return Font.Metrics().horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return Font.Metrics().height();
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    const int w = TextWidth(text);
    const int h = TextHeight(text);
    const std::int64_t right = std::int64_t{x} + w;
    const std::int64_t bottom = std::int64_t{y} + h;
    raster::FillRect(SurfaceOf(image_), x, y, right, bottom, Pixel(Brush.Color));
    // Glyphs only where the cell meets the bitmap; QPainter works in int coordinates.
    if (right > 0 && bottom > 0 && x < image_.width() && y < image_.height()) {
        QPainter p(&image_);
        p.setClipRect(QRect(x, y, w, h));
        p.setFont(Font.QtFont());
        p.setPen(ToQColor(Font.Color));
        p.drawText(QPoint(x, y + Font.Metrics().ascent()), text);
    }
    penX_ = static_cast<std::int32_t>(std::min<std::int64_t>(right, INT32_MAX));
    penY_ = y;
    Changed();
}

TBitmap::TBitmap(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    if (image_.isNull()) {
        throw std::runtime_error("Cannot create a bitmap of this size");
    }
    image_.fill(Qt::white);
}

} // namespace orvanta
