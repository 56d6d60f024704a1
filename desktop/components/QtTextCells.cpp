#include "QtTextCells.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include "QtGraphics.h"

namespace orvanta {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QFont TQtTextCells::CanvasFont(const TFontSpec& spec) {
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

void TQtTextCells::Use(const TFontSpec& spec) {
    if (made_ && SameFace(spec, spec_)) {
        return;
    }
    spec_ = spec;
    font_ = CanvasFont(spec);
    metrics_ = QFontMetrics(font_);
    made_ = true;
}

int TQtTextCells::Height(const TFontSpec& font) {
    Use(font);
    return metrics_.height();
}

int TQtTextCells::Width(const TFontSpec& font, std::string_view text) {
    Use(font);
    return metrics_.horizontalAdvance(FromUtf8(text));
}

void TQtTextCells::DrawCell(const TFontSpec& font, std::string_view text, std::uint32_t ink,
                            std::uint32_t paper, const raster::Surface& cell) {
    Use(font);
    // The cell's own pixels, painted in place.
    QImage image(reinterpret_cast<uchar*>(cell.pixels), cell.width, cell.height,
                 static_cast<qsizetype>(cell.stride) * 4, QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.setFont(font_);
    p.setPen(QColor::fromRgb(ink));
    p.drawText(QPoint(0, metrics_.ascent()), FromUtf8(text));
}

std::uint32_t TQtTextCells::WindowTextPixel() {
    return ToQColor(clWindowText).rgb();
}

} // namespace orvanta
