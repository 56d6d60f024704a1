#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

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

void TCanvas::Touched(std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
    left = std::clamp<std::int64_t>(left, 0, image_.width());
    right = std::clamp<std::int64_t>(right, 0, image_.width());
    top = std::clamp<std::int64_t>(top, 0, image_.height());
    bottom = std::clamp<std::int64_t>(bottom, 0, image_.height());
    if (left >= right || top >= bottom) {
        return;
    }
    const QRect area(QPoint(static_cast<int>(left), static_cast<int>(top)),
                     QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
    changedArea_ |= area;
    sinceMark_ |= area;
}

void TCanvas::TouchedByLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    // The line's pixels lie within half a pixel of the segment, each widened by the pen's
    // square: the part of the segment inside the bitmap grown by that reach (Liang-Barsky
    // clipping), widened by it again and by a pixel, holds them all.
    const double reach = 1.0 + std::clamp(Pen.Width, 1, std::max(image_.width(), image_.height()));
    const double lo[2] = {-reach, -reach};
    const double hi[2] = {image_.width() - 1 + reach, image_.height() - 1 + reach};
    const double start[2] = {double(x0), double(y0)};
    const double delta[2] = {double(x1) - x0, double(y1) - y0};
    double from = 0.0;
    double to = 1.0;
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0.0) {
            if (start[axis] < lo[axis] || start[axis] > hi[axis]) {
                return; // parallel to this side and outside it: nothing drawn
            }
            continue;
        }
        double t0 = (lo[axis] - start[axis]) / delta[axis];
        double t1 = (hi[axis] - start[axis]) / delta[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        from = std::max(from, t0);
        to = std::min(to, t1);
    }
    if (from > to) {
        return;
    }
    const double ax = start[0] + from * delta[0];
    const double bx = start[0] + to * delta[0];
    const double ay = start[1] + from * delta[1];
    const double by = start[1] + to * delta[1];
    Touched(static_cast<std::int64_t>(std::floor(std::min(ax, bx) - reach)),
            static_cast<std::int64_t>(std::floor(std::min(ay, by) - reach)),
            static_cast<std::int64_t>(std::ceil(std::max(ax, bx) + reach)) + 1,
            static_cast<std::int64_t>(std::ceil(std::max(ay, by) + reach)) + 1);
}

QRect TCanvas::TakeChangedArea() {
    return std::exchange(changedArea_, QRect());
}

void TCanvas::Mark(std::uint64_t tag) {
    markTag_ = tag;
    sinceMark_ = QRect();
}

void TCanvas::CopyArea(const QImage& picture, const QRect& area) {
    const QRect part = area & image_.rect() & picture.rect();
    if (part.isEmpty()) {
        return;
    }
    if (picture.format() != image_.format()) {
        CopyArea(picture.convertToFormat(image_.format()), part);
        return;
    }
    const auto bytes = static_cast<std::size_t>(part.width()) * sizeof(std::uint32_t);
    if (part.width() == image_.width() && picture.bytesPerLine() == image_.bytesPerLine() &&
        static_cast<qsizetype>(bytes) == image_.bytesPerLine()) {
        // Whole rows of the same length: one copy of the block.
        std::memcpy(image_.scanLine(part.top()), picture.constScanLine(part.top()),
                    bytes * static_cast<std::size_t>(part.height()));
    } else {
        for (int row = part.top(); row <= part.bottom(); ++row) {
            std::memcpy(reinterpret_cast<std::uint32_t*>(image_.scanLine(row)) + part.left(),
                        reinterpret_cast<const std::uint32_t*>(picture.constScanLine(row)) +
                            part.left(),
                        bytes);
        }
    }
    Touched(part.left(), part.top(), std::int64_t{part.right()} + 1,
            std::int64_t{part.bottom()} + 1);
    Changed();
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
            Touched(left, top, right, bottom);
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
        Touched(left, top, right, bottom);
    }
    Changed();
}

void TCanvas::FillRect(const TRect& r) {
    raster::FillRect(SurfaceOf(image_), r.Left, r.Top, r.Right, r.Bottom, Pixel(Brush.Color));
    Touched(r.Left, r.Top, r.Right, r.Bottom);
    Changed();
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    raster::Line(SurfaceOf(image_), penX_, penY_, x, y, Pixel(Pen.Color), Pen.Width);
    TouchedByLine(penX_, penY_, x, y);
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
        Touched(left, top, clippedRight, clippedBottom);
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
