#include "platform/Canvas.h"

#include <algorithm>

#include "platform/Raster.h"
#include "web/labels/TabelaEtykiet.h"

namespace orvanta {
namespace {

// The browser's byte order: R, G, B, A in memory, a little-endian 0xAABBGGRR word.
std::uint32_t Pixel(TColor c) {
    const std::uint32_t rgb = c == clWindowText ? 0U : c;
    return 0xFF000000U | ((rgb & 0xFFU) << 16) | (rgb & 0xFF00U) | ((rgb >> 16) & 0xFFU);
}

} // namespace

TCanvas::TCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Pixel(clWhite)) {}

void TCanvas::FillRect(const TRect& r) {
    raster::FillRect({pixels_.data(), width_, height_, width_}, r.Left, r.Top, r.Right, r.Bottom,
                     Pixel(Brush.Color));
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    raster::Line({pixels_.data(), width_, height_, width_}, penX_, penY_, x, y, Pixel(Pen.Color),
                 Pen.Width);
    penX_ = x;
    penY_ = y;
}

int TCanvas::TextWidth(const QString& text) const {
    const web::KomorkaEtykiety* cell = web::ZnajdzEtykiete(text);
    return cell != nullptr ? cell->szerokosc : 0;
}

int TCanvas::TextHeight(const QString& text) const {
    const web::KomorkaEtykiety* cell = web::ZnajdzEtykiete(text);
    return cell != nullptr ? cell->wysokosc : 0;
}

void TCanvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    const web::KomorkaEtykiety* cell = web::ZnajdzEtykiete(text);
    if (cell == nullptr) {
        return;
    }
    const std::uint32_t glyph = Pixel(Font.Color);
    const std::uint32_t background = Pixel(Brush.Color);
    for (int row = 0; row < cell->wysokosc; ++row) {
        const std::int64_t py = std::int64_t{y} + row;
        if (py < 0 || py >= height_) {
            continue;
        }
        for (int column = 0; column < cell->szerokosc; ++column) {
            const std::int64_t px = std::int64_t{x} + column;
            if (px >= 0 && px < width_) {
                pixels_[static_cast<std::size_t>(py * width_ + px)] =
                    cell->Glif(column, row) ? glyph : background;
            }
        }
    }
    penX_ = x + cell->szerokosc;
    penY_ = y;
}

} // namespace orvanta
