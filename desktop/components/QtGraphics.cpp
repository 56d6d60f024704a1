#include "QtGraphics.h"

#include <QApplication>
#include <QPalette>
#include <QString>

namespace orvanta {

QColor ToQColor(TColor c) {
    if (c == clWindowText) {
        return QApplication::palette().color(QPalette::WindowText);
    }
    return QColor::fromRgb(static_cast<QRgb>(c));
}

QFont ToQFont(const TFontSpec& spec) {
    QFont font(QString::fromStdString(spec.Name));
    font.setPixelSize(spec.Height);
    font.setBold(spec.Style == TFontStyle::Bold);
    // The character set needs no separate font on this platform: the face carries the
    // Latin Extended-A letters of Polish, so EASTEUROPE text renders from the same face.
    return font;
}

} // namespace orvanta
