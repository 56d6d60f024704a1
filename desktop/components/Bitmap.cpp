/*
 * Connects the core's pixel buffer and rectangles with the toolkit's image types, so that both
 * sides work on the same memory where the format allows.
 */
#include "Bitmap.h"

#include <algorithm>

namespace orvanta {

QRect ToQRect(const TRect& r) {
    return r.IsEmpty() ? QRect() : QRect(r.Left, r.Top, r.Width(), r.Height());
}

// QRect's right() is the last column inside, TRect's Right the one after it: left 10, width 5
// gives right() 14 and Right 15.
TRect ToTRect(const QRect& r) {
    return r.isEmpty() ? TRect{} : TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// The view owns nothing: `image`, or `converted` when it was filled, must outlive it.
raster::View ViewOf(const QImage& image, QImage& converted) {
    const QImage* source = &image;
    if (image.format() != QImage::Format_RGB32) {
        converted = image.convertToFormat(QImage::Format_RGB32);
        source = &converted;
    }
    return {reinterpret_cast<const std::uint32_t*>(source->constBits()), source->width(),
            source->height(), static_cast<int>(source->bytesPerLine() / 4)};
}

void TQtCanvas::Draw(std::int32_t x, std::int32_t y, const QImage& picture) {
    QImage converted;
    Draw(x, y, ViewOf(picture, converted));
}

void TQtCanvas::CopyArea(const QImage& picture, const QRect& area) {
    QImage converted;
    CopyArea(ViewOf(picture, converted), ToTRect(area));
}

// A size below 1 becomes 1. The buffer is built first because the image and the canvas take its
// memory.
TBitmap::TBitmap(int width, int height)
    : pixels_(std::max(width, 1), std::max(height, 1), 0xFFFFFFFFu),
      image_(reinterpret_cast<uchar*>(pixels_.Data()), pixels_.Width(), pixels_.Height(),
             static_cast<qsizetype>(pixels_.Stride()) * 4, QImage::Format_RGB32),
      canvas_(pixels_.Surface(), cells_) {}

} // namespace orvanta
