// Rectangle fills of the raster layer against a pixel-by-pixel reference: every pixel
// inside both the rectangle and the surface takes the colour, nothing else changes (the
// padding at the end of each row included), for full-width blocks, single columns,
// rectangles reaching past any edge or wholly outside, reversed ones, and for colours whose
// four bytes are equal or not.

#include <QTest>
#include <vector>

#include "raster/Raster.h"

using namespace orvanta;

namespace {

// Small enough to check each pixel for every row of the table, while the width and height differ,
// so swapping them would show up.
constexpr int kWidth = 37;
constexpr int kHeight = 23;
constexpr int kStride = 41; // four pixels of padding after each row, or none (kWidth)
// Differs from all the fill colours and has four different bytes, so both a missed pixel and a
// stray write are visible, even a write of single bytes.
constexpr std::uint32_t kBackground = 0x12345678;

} // namespace

class TestRasterFill : public QObject {
    Q_OBJECT
private slots:
    void fill_data() {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("bottom");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("stride");
        // The first and last have four equal bytes, the two in between do not, which covers a fill
        // that treats byte-uniform colours separately.
        const quint32 colours[] = {0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0x00000000};
        for (const int stride : {kWidth, kStride})
            for (const quint32 c : colours) {
                const QByteArray hex = QByteArray::number(c, 16);
                // Starts a table row whose name carries the colour and stride, keeping names
                // distinct across the eight combinations. The caller streams the seven column
                // values in the order declared above.
                auto row = [&, stride](const char* name) -> QTestData& {
                    return QTest::addRow("%s, colour %s, stride %d", name, hex.constData(), stride);
                };
                // With stride 37 these rows form one contiguous block. With stride 41 the same
                // rectangle must leave four pixels untouched after each row.
                row("whole surface")
                    << qint64(0) << qint64(0) << qint64(kWidth) << qint64(kHeight) << c << stride;
                row("full-width band")
                    << qint64(0) << qint64(5) << qint64(kWidth) << qint64(9) << c << stride;
                row("inside") << qint64(3) << qint64(4) << qint64(20) << qint64(11) << c << stride;
                // Column 36 is the last one of the surface, right beside the padding when the
                // stride is 41.
                row("one column") << qint64(36) << qint64(0) << qint64(37) << qint64(23) << c
                                  << stride;
                // The right edge needs 64 bits: cut to 32 bits, 2^40 becomes 0 and the rectangle
                // would look empty.
                row("past every edge") << qint64(-1000) << qint64(-5) << qint64(1LL << 40)
                                       << qint64(9999) << c << stride;
                row("wholly left")
                    << qint64(-50) << qint64(0) << qint64(-1) << qint64(10) << c << stride;
                // With stride 41, column 40 is the last padding pixel of a row, so a fill without
                // clipping would show up in the padding check.
                row("wholly right")
                    << qint64(40) << qint64(0) << qint64(90) << qint64(10) << c << stride;
                row("wholly below")
                    << qint64(0) << qint64(23) << qint64(10) << qint64(40) << c << stride;
                row("reversed") << qint64(20) << qint64(3) << qint64(5) << qint64(10) << c
                                << stride;
                row("empty") << qint64(7) << qint64(7) << qint64(7) << qint64(12) << c << stride;
                // The width, right - left, does not fit in 64 bits here, so the edges have to be
                // clipped before they are subtracted.
                row("extremes") << qint64(INT64_MIN) << qint64(INT64_MIN) << qint64(INT64_MAX)
                                << qint64(INT64_MAX) << c << stride;
            }
    }
    void fill() {
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(qint64, right);
        QFETCH(qint64, bottom);
        QFETCH(quint32, colour);
        QFETCH(int, stride);
        // The buffer holds exactly the surface rows and their padding. There is no spare row above
        // or below to catch a vertical overrun.
        std::vector<std::uint32_t> pixels(std::size_t(stride) * kHeight, kBackground);
        raster::FillRect({pixels.data(), kWidth, kHeight, stride}, left, top, right, bottom,
                         colour);
        for (int y = 0; y < kHeight; ++y) {
            // Runs to the stride and not to kWidth, so that the padding is compared too.
            for (int x = 0; x < stride; ++x) {
                // Left and top are included, right and bottom excluded. The test against kWidth
                // keeps padding pixels at the background even when the rectangle extends over
                // them.
                const bool inside = x < kWidth && x >= left && x < right && y >= top && y < bottom;
                const std::uint32_t want = inside ? colour : kBackground;
                const std::uint32_t got = pixels[std::size_t(y) * stride + x];
                if (got != want) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16, QLatin1Char('0'))
                                         .arg(want, 8, 16, QLatin1Char('0'))));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRasterFill)
#include "test_raster_fill.moc"
