#pragma once
// TBitmap, TCanvas and its TPen, TBrush and TFont: the drawing surface of the graph
// images.
//
// Raster conventions: a line with a 1-pixel pen paints its start pixel and not its end
// pixel; a wider pen paints a solid square brush along the same pixels; every coordinate
// is clipped by the bitmap. TextOut fills the text's measured w × h cell with the brush
// colour, then draws the glyphs (unsmoothed) in the font colour, inside the cell.
//
// Speed: shaping a text and opening a QPainter cost microseconds each, and a frame draws
// the same few labels over and over. So a font remembers the widths it has measured, and
// a canvas remembers each finished text cell (brush background plus glyphs) and copies it
// in; the pixels are those QPainter draws into the cell, since glyphs land on whole pixels
// and a cell's content does not depend on where it is placed.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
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
    // The advance of `text` in pixels, measured once per text while the font stays.
    int Width(const QString& text) const;
    int Height() const { return height_; } // line height in pixels
    int Ascent() const { return ascent_; } // baseline below the cell's top, in pixels
    // Changes with every SetSpec; lets a canvas drop the text cells of an older font.
    unsigned Generation() const { return generation_; }

private:
    TFontSpec spec_;
    QFont font_ = Make(spec_);
    QFontMetrics metrics_{font_};
    int height_ = metrics_.height();
    int ascent_ = metrics_.ascent();
    unsigned generation_ = 0;
    mutable QHash<QString, int> widths_;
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
    // Copies `picture` (any format; 32-bit RGB is copied as it is) with its top-left corner
    // at (x, y), clipped by the bitmap.
    void Draw(std::int32_t x, std::int32_t y, const QImage& picture);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QPoint PenPos() const { return {penX_, penY_}; }
    // The bitmap's pixels as drawn so far.
    const QImage& Pixels() const { return image_; }
    // How many drawing operations the canvas has done: equal counts mean equal pixels.
    std::uint64_t Changes() const { return changes_; }

    // The part of the bitmap changed since the last call (a bounding rectangle, empty when
    // nothing changed): what needs repainting.
    QRect TakeChangedArea();

    // A layer that put known pixels on the whole bitmap marks it with a tag of its own
    // (not 0); the bounding rectangle of everything drawn since is then the only part
    // that can differ from those pixels. CopyArea copies `area` of `picture` (of the
    // bitmap's size; converted to the bitmap's format if need be) to the same place.
    void Mark(std::uint64_t tag);
    std::uint64_t MarkTag() const { return markTag_; }
    QRect ChangedSinceMark() const { return sinceMark_; }
    void CopyArea(const QImage& picture, const QRect& area);

    // Called after every drawing operation (the image marks itself for repainting), or
    // once at the end of a batch that drew anything (see TCanvasBatch).
    std::function<void()> OnChange;

private:
    friend class TCanvasBatch;
    // A text cell as TextOut paints it: brush colour, then glyphs in the font colour.
    struct CellKey {
        QString text;
        QRgb font = 0;  // resolved font colour
        QRgb brush = 0; // brush colour
        friend bool operator==(const CellKey&, const CellKey&) = default;
        friend size_t qHash(const CellKey& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.font, k.brush);
        }
    };
    const QImage& TextCell(const QString& text, int w, int h);
    void Changed();
    // Records that the pixels of [left, right) × [top, bottom) (clipped) may have changed.
    void Touched(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    void TouchedByLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    QImage& image_;
    QRect changedArea_;
    QRect sinceMark_;
    std::uint64_t markTag_ = 0;
    QHash<CellKey, QImage> cells_;
    unsigned cellsGeneration_ = 0; // the font generation the cells were made with
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    std::uint64_t changes_ = 0;
    int batchDepth_ = 0;
    std::uint64_t changesAtBatch_ = 0; // changes_ when the outermost batch began
};

// Groups the drawing operations of one routine: while an object of this class lives, the
// canvas's OnChange is held back, and it runs once when the outermost batch ends if
// anything was drawn. A whole redraw then asks for one repaint, not one per line.
class TCanvasBatch {
public:
    explicit TCanvasBatch(TCanvas& canvas);
    ~TCanvasBatch();
    TCanvasBatch(const TCanvasBatch&) = delete;
    TCanvasBatch& operator=(const TCanvasBatch&) = delete;

private:
    TCanvas& canvas_;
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
