#pragma once
// Small helpers for judging images in tests.

#include <QImage>
#include <QString>

namespace orvanta::test {

// "(x, y) = #rrggbb" for failure messages.
QString DescribePixel(const QImage& image, int x, int y);

} // namespace orvanta::test
