#pragma once
// The text cells of the desktop: measured and drawn by the toolkit's font engine, glyphs
// unsmoothed, exactly the pixels QPainter draws into a cell. Each bitmap has its own
// source, which keeps the font it was last asked about.

#include <QFont>
#include <QFontMetrics>
#include <cstdint>
#include <string_view>

#include "raster/TextCells.h"

namespace orvanta {

class TQtTextCells : public TTextCellSource {
public:
    int Height(const TFontSpec& font) override;
    int Width(const TFontSpec& font, std::string_view text) override;
    void DrawCell(const TFontSpec& font, std::string_view text, std::uint32_t ink,
                  std::uint32_t paper, const raster::Surface& cell) override;
    // The palette's window text colour at the time of drawing.
    std::uint32_t WindowTextPixel() override;

    // The toolkit font the cells of `spec` are drawn in.
    static QFont CanvasFont(const TFontSpec& spec);

private:
    // Makes `spec` the font in use (the font and its metrics are made once per change).
    void Use(const TFontSpec& spec);

    bool made_ = false;
    TFontSpec spec_;
    QFont font_;
    QFontMetrics metrics_{font_};
};

} // namespace orvanta
