#include "Pixels.h"

#include <QColor>

namespace orvanta::test {

QString DescribePixel(const QImage& image, int x, int y) {
    return QStringLiteral("(%1, %2) = %3").arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
}

} // namespace orvanta::test
