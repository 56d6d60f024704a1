#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/Raster.h"

namespace orvanta {
namespace {

raster::Surface SurfaceOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4)};
}

// 0xFFRRGGBB
std::uint32_t Pixel(TColor c) {
    return ToQColor(c).rgb();
}

// Remembered widths and text cells per font or canvas; a program draws a few dozen
// different labels, so past this many entries the memory is simply cleared.
constexpr qsizetype MaxRemembered = 512;

} // namespace

QFont TCanvasFont::Make(const TFontSpec& spec) {
    QFont font = ToQFont(spec);
    // Pixel-exact text: glyphs in the font colour only, no smoothing into the background.
    font.setStyleStrategy(QFont::NoAntialias);
    // The bitmap is drawn at its own size whatever the screen's scale: its glyphs keep the
    // light (vertical) hinting they have at scale 1, which the toolkit would otherwise
    // drop on a scaled screen, changing the digits' shapes. The screen then enlarges
    // every bitmap pixel to an N × N square.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void TCanvasFont::SetSpec(const TFontSpec& spec) {
    spec_ = spec;
    font_ = Make(spec);
    metrics_ = QFontMetrics(font_);
    height_ = metrics_.height();
    ascent_ = metrics_.ascent();
    widths_.clear();
    ++generation_;
}

int TCanvasFont::Width(const QString& text) const {
    if (const auto it = widths_.constFind(text); it != widths_.cend()) {
        return it.value();
    }
    if (widths_.size() >= MaxRemembered) {
        widths_.clear();
    }
    const int w = metrics_.horizontalAdvance(text);
    widths_.insert(text, w);
    return w;
}

void TCanvas::Changed() {
    ++changes_;
    if (batchDepth_ == 0 && OnChange) {
        OnChange();
    }
}

TCanvasBatch::TCanvasBatch(TCanvas& canvas) : canvas_(canvas) {
    if (canvas_.batchDepth_++ == 0) {
        canvas_.changesAtBatch_ = canvas_.changes_;
    }
}

TCanvasBatch::~TCanvasBatch() {
    if (--canvas_.batchDepth_ == 0 && canvas_.changes_ != canvas_.changesAtBatch_ &&
        canvas_.OnChange) {
        canvas_.OnChange();
    }
}

void TCanvas::Draw(std::int32_t x, std::int32_t y, const QImage& picture) {
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // The part of the picture inside the bitmap, in bitmap pixels.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{x} + source.width(), image_.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{y} + source.height(), image_.height());
    if (left < right && top < bottom) {
        const auto bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
        if (x == 0 && source.width() == image_.width() &&
            source.bytesPerLine() == image_.bytesPerLine() &&
            static_cast<qsizetype>(bytes) == image_.bytesPerLine()) {
            // Whole rows of the same length: one copy of the block.
            std::memcpy(image_.scanLine(static_cast<int>(top)),
                        source.constScanLine(static_cast<int>(top - y)),
                        bytes * static_cast<std::size_t>(bottom - top));
            Changed();
            return;
        }
        for (std::int64_t row = top; row < bottom; ++row) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(
                                   source.constScanLine(static_cast<int>(row - y))) +
                               (left - x);
            auto* to =
                reinterpret_cast<std::uint32_t*>(image_.scanLine(static_cast<int>(row))) + left;
            std::memcpy(to, from, bytes);
        }
    }
    Changed();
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
    return Font.Width(text);
}

int TCanvas::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return Font.Height();
}

const QImage& TCanvas::TextCell(const QString& text, int w, int h) {
    if (cellsGeneration_ != Font.Generation() || cells_.size() >= MaxRemembered) {
        cells_.clear();
        cellsGeneration_ = Font.Generation();
    }
    const CellKey key{text, ToQColor(Font.Color).rgb(), Pixel(Brush.Color)};
    if (const auto it = cells_.constFind(key); it != cells_.cend()) {
        return it.value();
    }
    QImage cell(w, h, QImage::Format_RGB32);
    cell.fill(key.brush);
    {
        QPainter p(&cell);
        p.setFont(Font.QtFont());
        p.setPen(QColor::fromRgb(key.font));
        p.drawText(QPoint(0, Font.Ascent()), text);
    }
    return cells_.insert(key, cell).value();
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    const int w = TextWidth(text);
    const int h = TextHeight(text);
    const std::int64_t right = std::int64_t{x} + w;
    const std::int64_t bottom = std::int64_t{y} + h;
    // The part of the cell inside the bitmap, in bitmap pixels.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t clippedRight = std::min<std::int64_t>(right, image_.width());
    const std::int64_t clippedBottom = std::min<std::int64_t>(bottom, image_.height());
    if (left < clippedRight && top < clippedBottom) {
        const QImage& cell = TextCell(text, w, h);
        const auto columns = static_cast<std::size_t>(clippedRight - left);
        for (std::int64_t row = top; row < clippedBottom; ++row) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(
                                   cell.constScanLine(static_cast<int>(row - y))) +
                               (left - x);
            auto* to =
                reinterpret_cast<std::uint32_t*>(image_.scanLine(static_cast<int>(row))) + left;
            std::memcpy(to, from, columns * sizeof(std::uint32_t));
        }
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
